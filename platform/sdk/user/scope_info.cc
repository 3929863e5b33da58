/*
 * Reads and writes ScopeInfo. One scope failing its rules fails the whole record, and a missing id
 * does too.
 */
#include "platform/sdk/user/scope_info.h"

#include <utility>

namespace quoba {

std::optional<ScopeInfo> ScopeInfo::decode(KeyedReader& in) {
  ScopeInfo out;
  in.required("id", out.id);
  in.optional("scopes", out.scopes);
  return in.result(std::move(out));
}

void ScopeInfo::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("scopes", scopes);
}

}  // namespace quoba
