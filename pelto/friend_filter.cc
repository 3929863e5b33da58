/*
 * Maps each FriendFilter to its wire text and back. The reverse lookup compares against rawValue
 * of each case, so both directions share one set of texts.
 */
#include "pelto/friend_filter.h"

namespace quoba::dudaruv {

std::string rawValue(FriendFilter filter) {
  switch (filter) {
    case FriendFilter::None:
      return "none";
    case FriendFilter::Registered:
      return "registered";
    case FriendFilter::Invitable:
      return "invitable";
  }
  return "";
}

std::optional<FriendFilter> friendFilterFromRawValue(std::string_view text) {
  for (FriendFilter filter :
       {FriendFilter::None, FriendFilter::Registered, FriendFilter::Invitable}) {
    // The comparison is exact and case-sensitive, so an empty or differently spelled text gives
    // none.
    if (text == rawValue(filter)) return filter;
  }
  return std::nullopt;
}

}  // namespace quoba::dudaruv
