// ForDudaruv: the partner-only values of a DudaruvUser ("forDudaruv"): a
// uuid and the remaining counts of invitations and group messages.
//
// Every field is optional and its JSON key is its own name; the decoding
// and encoding rules are DudaruvAccount's (absent or null: empty; another
// kind, or a number that is not a whole number in 64 bits: the record
// fails; unknown keys ignored; present fields only are written).
//
// A plain value: copy freely, read from any thread.
#ifndef USER_FOR_DUDARUV_H_
#define USER_FOR_DUDARUV_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct ForDudaruv {
  std::optional<std::string> uuid;
  std::optional<std::int64_t> remainingInviteCount;
  std::optional<std::int64_t> remainingGroupMsgCount;

  static std::optional<ForDudaruv> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // USER_FOR_DUDARUV_H_
