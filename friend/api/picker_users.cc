/*
 * Reads and writes the picker's friends reply. Every key is read as optional, so an absent or null
 * key leaves its field unset instead of failing.
 */
#include "friend/api/picker_users.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<PickerUsers> PickerUsers::decode(KeyedReader& in) {
  PickerUsers out;
  in.optional("displayAllProfile", out.displayAllProfile);
  in.optional("me", out.me);
  in.optional("friends", out.friends);
  return in.result(std::move(out));
}

void PickerUsers::encode(KeyedWriter& out) const {
  out.write("displayAllProfile", displayAllProfile);
  out.write("me", me);
  out.write("friends", friends);
}

}  // namespace quoba::dudaruv
