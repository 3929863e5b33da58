/*
 * Reads and writes AgeAuthInfo through keyed reader and writer, with the same camelCase keys in
 * the same order both ways. Each field is read with optional, so a missing key leaves that field's
 * default, and in.result decides whether decode yields a value.
 */
#include "user/age_auth_info.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<AgeAuthInfo> AgeAuthInfo::decode(KeyedReader& in) {
  AgeAuthInfo out;
  in.optional("id", out.id);
  in.optional("authLevel", out.authLevel);
  in.optional("authLevelCode", out.authLevelCode);
  in.optional("bypassAgeLimit", out.bypassAgeLimit);
  in.optional("authenticatedAt", out.authenticatedAt);
  in.optional("ciNeedsAgreement", out.ciNeedsAgreement);
  in.optional("ci", out.ci);
  return in.result(std::move(out));
}

void AgeAuthInfo::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("authLevel", authLevel);
  out.write("authLevelCode", authLevelCode);
  out.write("bypassAgeLimit", bypassAgeLimit);
  out.write("authenticatedAt", authenticatedAt);
  out.write("ciNeedsAgreement", ciNeedsAgreement);
  out.write("ci", ci);
}

}  // namespace quoba::dudaruv
