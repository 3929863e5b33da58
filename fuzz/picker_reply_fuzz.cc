// The friend picker's replies: a body read as each record the picker's
// calls decode must survive an encode and decode unchanged
// (reply_round_trip.h), and no body may crash the decoder.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "friend/api/picker_chat_member_info.h"
#include "friend/api/picker_chats.h"
#include "friend/api/picker_user_scope.h"
#include "friend/api/picker_users.h"
#include "fuzz/reply_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quoba::dudaruv;
  const foundation::Data body(reinterpret_cast<const char*>(data), size);
  kitfuzz::checkReplyRoundTrip<PickerUsers>(body);
  kitfuzz::checkReplyRoundTrip<PickerChats>(body);
  kitfuzz::checkReplyRoundTrip<PickerChatMemberInfo>(body);
  kitfuzz::checkReplyRoundTrip<std::vector<PickerUserScope>>(body);
  return 0;
}
