// The partner messenger calls' replies: a body read as a friends page, a
// chat page, a chat's members or a message send result must survive an
// encode and decode unchanged (reply_round_trip.h), and no body may crash
// the decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/reply_round_trip.h"
#include "pelto/chat_members.h"
#include "pelto/chats.h"
#include "pelto/dudaruv_friend.h"
#include "pelto/dudaruv_message_send_result.h"
#include "platform/sdk/pelto/friends.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quoba::dudaruv;
  const foundation::Data body(reinterpret_cast<const char*>(data), size);
  kitfuzz::checkReplyRoundTrip<quoba::Friends<DudaruvFriend>>(body);
  kitfuzz::checkReplyRoundTrip<Chats>(body);
  kitfuzz::checkReplyRoundTrip<ChatMembers>(body);
  kitfuzz::checkReplyRoundTrip<DudaruvMessageSendResult>(body);
  return 0;
}
