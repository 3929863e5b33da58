/*
 * Maps each AuthLevel to its wire text, and maps text back by searching the three levels.
 */
#include "platform/sdk/dudaruv_auth/auth_level.h"

namespace quoba {

std::string_view rawValue(AuthLevel level) {
  switch (level) {
    case AuthLevel::unverified:
      return "unverified";
    case AuthLevel::selfCertified:
      return "self_certified";
    case AuthLevel::identityVerified:
      return "identity_verified";
  }
  // Reached only for a value outside the three enumerators.
  return "unverified";
}

std::optional<AuthLevel> authLevelFromRawValue(std::string_view text) {
  for (AuthLevel level :
       {AuthLevel::unverified, AuthLevel::selfCertified, AuthLevel::identityVerified}) {
    // The comparison is exact, so "Unverified" or "selfCertified" match nothing.
    if (rawValue(level) == text) return level;
  }
  return std::nullopt;
}

}  // namespace quoba
