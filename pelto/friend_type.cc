/*
 * Converts FriendType to its wire text and back through rawValue. "peltovinsa" is one fixed text,
 * so a comma-joined "pelto,vinsa" matches no case.
 */
#include "pelto/friend_type.h"

namespace quoba::dudaruv {

std::string rawValue(FriendType type) {
  switch (type) {
    case FriendType::Pelto:
      return "pelto";
    case FriendType::Vinsa:
      return "vinsa";
    case FriendType::PeltoAndVinsa:
      return "peltovinsa";
  }
  return "";
}

std::optional<FriendType> friendTypeFromRawValue(std::string_view text) {
  for (FriendType type : {FriendType::Pelto, FriendType::Vinsa, FriendType::PeltoAndVinsa}) {
    if (text == rawValue(type)) return type;
  }
  return std::nullopt;
}

}  // namespace quoba::dudaruv
