/*
 * Reads and writes one Scope. A missing or mistyped id or agreed fails the scope, while a bad
 * displayName or revocable only leaves that field empty.
 */
#include "platform/sdk/user/scope.h"

#include <utility>

namespace quoba {

std::optional<Scope> Scope::decode(KeyedReader& in) {
  Scope out;
  in.required("id", out.id);
  in.lenient("displayName", out.displayName);
  in.required("agreed", out.agreed);
  in.lenient("revocable", out.revocable);
  return in.result(std::move(out));
}

void Scope::encode(KeyedWriter& out) const {
  out.write("id", id);
  out.write("displayName", displayName);
  out.write("agreed", agreed);
  out.write("revocable", revocable);
}

}  // namespace quoba
