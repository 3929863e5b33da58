// Log lines built from reply text: a body read as the records whose text the
// pickers log (the picked users of a friend or member list, a picked chat)
// and as a server's error reply, each logged the way the pickers log it. The
// property: no control character of the reply reaches a log line, and text
// without one reaches it unchanged. The raw body is checked as text too.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "friend/api/picker_chat_member_info.h"
#include "friend/api/picker_chats.h"
#include "friend/api/picker_users.h"
#include "friend/api/selected_chat.h"
#include "friend/api/selected_users.h"
#include "fuzz/fuzz_check.h"
#include "platform/foundation/unicode.h"
#include "platform/foundation/utf8.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/common/sdk_log.h"

namespace {

using quoba::dudaruv::SelectedChat;
using quoba::dudaruv::SelectedUser;
using quoba::dudaruv::SelectedUsers;

// Well-formed UTF-8 without a C0 control, DEL or a C1 control.
bool isControlFree(std::string_view text) {
  if (!foundation::isValidUtf8(text)) return false;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const char32_t c = foundation::nextCodePoint(text, offset);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  }
  return true;
}

// The last line the SDK's log wrote, as its default sink writes it.
std::string& lastLine() {
  static std::string* line = [] {
    auto* text = new std::string();
    quoba::SdkLog::setSink(
        [text](const quoba::LogRecord& record) { *text = quoba::SdkLog::format(record); });
    return text;
  }();
  return *line;
}

void checkLogged(std::string_view outside) {
  const std::string escaped = quoba::escapeControlCharacters(outside);
  if (isControlFree(outside)) {
    kitfuzz::require(escaped == outside, "text without control characters is logged unchanged");
  }
  std::string& line = lastLine();
  line.clear();
  quoba::SdkLog::i(" SelectedUsers: " + escaped);
  kitfuzz::require(!line.empty(), "the line was logged");
  kitfuzz::require(isControlFree(line), "no control character reaches a log line");
}

template <class Friend>
SelectedUsers selectedUsers(const std::vector<Friend>& friends) {
  SelectedUsers users{static_cast<std::int64_t>(friends.size()), std::vector<SelectedUser>()};
  for (const Friend& picked : friends) {
    users.users->push_back(SelectedUser{.id = picked.id, .uuid = picked.uuid});
  }
  return users;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quoba::dudaruv;
  const foundation::Data body(reinterpret_cast<const char*>(data), size);
  const quoba::SdkJSONDecoder decoder = quoba::SdkJSONDecoder::custom();
  checkLogged(body);

  if (const auto users = decoder.decode<PickerUsers>(body)) {
    std::vector<PickerFriend> listed;
    if (users->me) listed.push_back(*users->me);
    if (users->friends && users->friends->elements) {
      listed.insert(listed.end(), users->friends->elements->begin(),
                    users->friends->elements->end());
    }
    checkLogged(description(selectedUsers(listed)));
  }
  if (const auto info = decoder.decode<PickerChatMemberInfo>(body)) {
    if (info->chatMembers && info->chatMembers->members) {
      checkLogged(description(selectedUsers(*info->chatMembers->members)));
    }
  }
  if (const auto chats = decoder.decode<PickerChats>(body)) {
    for (const PickerChat& chat : chats->elements.value_or(std::vector<PickerChat>())) {
      checkLogged(description(
          SelectedChat{chat.id, chat.memberCount, chat.titleSource, chat.imageUrl, chat.chatType}));
    }
  }
  checkLogged(quoba::SdkError::apiFailedReply(500, body)->describe());
  return 0;
}
