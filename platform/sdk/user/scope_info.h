// ScopeInfo: a user's consent items as the platform reports them after a
// consent lookup or change.
//
// Decoding (json_decoding.h rules): "id", the user's id, is a required
// 64-bit integer; "scopes" is optional, and one undecodable scope fails the
// whole record (a consent list with holes would misreport what the user
// agreed to). Encoding writes the same keys. A plain value; safe on any
// thread.
#ifndef PLATFORM_SDK_USER_SCOPE_INFO_H_
#define PLATFORM_SDK_USER_SCOPE_INFO_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/user/scope.h"

namespace quoba {

struct ScopeInfo {
  std::int64_t id = 0;
  std::optional<std::vector<Scope>> scopes;

  static std::optional<ScopeInfo> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_USER_SCOPE_INFO_H_
