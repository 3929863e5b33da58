// ChatFilter: a kind of chat room a chat-list request asks for. Several go
// at once in "filter", each as its parameterValue(): Direct "direct", Multi
// "multi", Regular "regular", Open "open". There is deliberately no reading
// back from text and no JSON form. Pure values; safe on any thread.
#ifndef PELTO_CHAT_FILTER_H_
#define PELTO_CHAT_FILTER_H_

#include <string>

namespace quoba::dudaruv {

enum class ChatFilter { Direct, Multi, Regular, Open };

std::string parameterValue(ChatFilter filter);

}  // namespace quoba::dudaruv

#endif  // PELTO_CHAT_FILTER_H_
