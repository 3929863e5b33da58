// Profile: the public profile an account shares (nickname and pictures).
//
// Decoding (json_decoding.h rules): "nickname", "isDefaultImage" and
// "isDefaultNickname" are optional (a present value of the wrong kind fails
// the profile); the two image URLs are lenient, so a URL the platform got
// wrong leaves only that picture empty instead of losing the profile and the
// record around it. Encoding writes present fields only. A plain value; safe
// on any thread.
#ifndef PLATFORM_SDK_USER_PROFILE_H_
#define PLATFORM_SDK_USER_PROFILE_H_

#include <optional>
#include <string>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba {

struct Profile {
  std::optional<std::string> nickname;
  std::optional<foundation::URL> thumbnailImageUrl;
  std::optional<foundation::URL> profileImageUrl;
  std::optional<bool> isDefaultImage;
  std::optional<bool> isDefaultNickname;

  static std::optional<Profile> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_USER_PROFILE_H_
