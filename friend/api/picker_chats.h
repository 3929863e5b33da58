// PickerChats: the reply of the picker's chats call (PickerApi::pickerChats),
// one page of the user's chats.
//
// Strict: "totalCount" is a required integer; "elements", "beforeUrl" and
// "afterUrl" may be missing or null, but a present value must read: one
// chat that fails (see picker_chat.h) fails the reply, and a paging URL
// must be an absolute URL text. Unknown keys are ignored. Encoding writes
// "totalCount" always and the others only when set.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_CHATS_H_
#define FRIEND_API_PICKER_CHATS_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "friend/api/picker_chat.h"
#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerChats {
  std::int64_t totalCount = 0;
  std::optional<std::vector<PickerChat>> elements;
  std::optional<foundation::URL> beforeUrl;
  std::optional<foundation::URL> afterUrl;

  static std::optional<PickerChats> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_CHATS_H_
