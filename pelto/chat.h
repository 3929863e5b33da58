// Chat: one chat room of a chat-list page.
//
// Required: "id" (integer), "chatType" and "titleSource" (free texts, not
// restricted to known values); a missing or mistyped one fails the chat.
// Lenient (any failure leaves only that field empty): "title",
// "memberCount", "imageUrl" (a text kept only when it parses as a URL) and
// "displayMemberImages" (a list of URLs; one unreadable entry or an empty
// list leaves the field empty). Encoding writes required fields always and
// the others only when set. A plain value; safe on any thread.
#ifndef PELTO_CHAT_H_
#define PELTO_CHAT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct Chat {
  std::int64_t id = 0;
  std::optional<std::string> title;
  std::optional<foundation::URL> imageUrl;
  std::optional<std::int64_t> memberCount;
  std::optional<std::vector<foundation::URL>> displayMemberImages;
  std::string chatType;
  std::string titleSource;

  static std::optional<Chat> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_CHAT_H_
