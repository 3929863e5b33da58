// PickerChat: one chat of the picker's chat list.
//
// Required: "id" (integer), "chatType" (exactly "regular" or "open") and
// "titleSource" (text); a missing, null or mistyped one fails the chat and
// with it the whole reply. Lenient (any failure leaves only that field
// empty): "title", "memberCount", "imageUrl" (a text kept only when it
// parses as an absolute URL) and "displayMemberImages" (a list of URL
// texts: one entry that is not a URL loses the whole list, and an empty
// list is stored as none). Unknown keys are ignored.
//
// Encoding writes the required keys always and the others only when set;
// URLs as their text.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_CHAT_H_
#define FRIEND_API_PICKER_CHAT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_chat_type.h"
#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerChat {
  std::int64_t id = 0;
  std::optional<std::string> title;  // the chat's title as shown
  std::optional<foundation::URL> imageUrl;
  std::optional<std::int64_t> memberCount;
  std::optional<std::vector<foundation::URL>> displayMemberImages;  // never an empty list
  PickerChatType chatType = PickerChatType::regular;
  std::string titleSource;  // as the server gives it; the picker does not read it

  static std::optional<PickerChat> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_CHAT_H_
