// Chats: one page of the user's chat rooms, the reply of chatList().
//
// Strict: "totalCount" is required; "elements", "beforeUrl" and "afterUrl"
// may be missing or null, but a present value must read, and one chat that
// fails (see chat.h) fails the page. Encoding writes "totalCount" always
// and the others only when set. A plain value; safe on any thread.
#ifndef PELTO_CHATS_H_
#define PELTO_CHATS_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "pelto/chat.h"
#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct Chats {
  std::int64_t totalCount = 0;
  std::optional<std::vector<Chat>> elements;
  std::optional<foundation::URL> beforeUrl;
  std::optional<foundation::URL> afterUrl;

  static std::optional<Chats> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_CHATS_H_
