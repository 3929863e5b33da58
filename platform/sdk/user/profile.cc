/*
 * Reads and writes Profile through KeyedReader and KeyedWriter. decode registers each field under
 * its rule and lets result() decide whether the profile survives.
 */
#include "platform/sdk/user/profile.h"

#include <utility>

namespace quoba {

std::optional<Profile> Profile::decode(KeyedReader& in) {
  Profile out;
  // Keys are camelCase here, yet the tests decode snake_case reply keys, so the decoder maps keys
  // before these lookups.
  in.optional("nickname", out.nickname);
  in.lenient("thumbnailImageUrl", out.thumbnailImageUrl);
  in.lenient("profileImageUrl", out.profileImageUrl);
  in.optional("isDefaultImage", out.isDefaultImage);
  in.optional("isDefaultNickname", out.isDefaultNickname);
  return in.result(std::move(out));
}

void Profile::encode(KeyedWriter& out) const {
  out.write("nickname", nickname);
  out.write("thumbnailImageUrl", thumbnailImageUrl);
  out.write("profileImageUrl", profileImageUrl);
  out.write("isDefaultImage", isDefaultImage);
  out.write("isDefaultNickname", isDefaultNickname);
}

}  // namespace quoba
