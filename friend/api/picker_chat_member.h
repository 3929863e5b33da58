// PickerChatMember: one member of a chat, in the reply of the picker's
// chat-members call.
//
// Decoding is lenient: only "uuid" is required (absent, null or not a text
// fails the member, and with it the whole reply). Every other key is read
// with its exact type and converts nothing; absent, null or a value of
// another kind leaves only that field empty. The thumbnail comes from the
// key "thumbnailImage" (not the field's name), read as a text and kept only
// when it parses as an absolute URL. Keys are read in the order id, uuid,
// appRegistered, nickname, thumbnailImage, msgBlocked, isFriend; unknown
// keys are ignored.
//
// Encoding writes the same keys, "uuid" always and the others only when
// set; the thumbnail as its URL text under "thumbnailImage".
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_CHAT_MEMBER_H_
#define FRIEND_API_PICKER_CHAT_MEMBER_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerChatMember {
  std::optional<bool> appRegistered;  // registered with the app
  std::optional<std::int64_t> id;     // user id
  std::string uuid;                   // the member's identifier within the picker
  std::optional<std::string> nickname;
  std::optional<foundation::URL> thumbnailImageUrl;  // key "thumbnailImage"
  std::optional<bool> msgBlocked;                    // messages to the member are blocked
  std::optional<bool> isFriend;                      // the member is the user's friend

  static std::optional<PickerChatMember> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_CHAT_MEMBER_H_
