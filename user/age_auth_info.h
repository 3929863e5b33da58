// AgeAuthInfo: the signed-in user's age verification, the reply of
// ageAuthInfo(): id, the level of verification (as AuthLevel and as the
// plain number "authLevelCode", decoded independently of each other),
// whether the age limit is bypassed, when the verification took place, and
// the ci value with its agreement flag.
//
// Every field is optional and its JSON key is its own name; the decoding and
// encoding rules are DudaruvUser's. An "authLevel" that AuthLevel does not
// know fails the record.
//
// A plain value: copy freely, read from any thread.
#ifndef USER_AGE_AUTH_INFO_H_
#define USER_AGE_AUTH_INFO_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/dudaruv_auth/auth_level.h"

namespace quoba::dudaruv {

struct AgeAuthInfo {
  std::optional<std::int64_t> id;
  std::optional<AuthLevel> authLevel;
  std::optional<std::int64_t> authLevelCode;
  std::optional<bool> bypassAgeLimit;
  std::optional<Date> authenticatedAt;
  std::optional<bool> ciNeedsAgreement;
  std::optional<std::string> ci;

  static std::optional<AgeAuthInfo> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // USER_AGE_AUTH_INFO_H_
