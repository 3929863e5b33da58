// The partner chat calls of the messenger API, for the signed-in user:
//   - chatList(): one page of chat rooms, GET DudaruvPaths::chatList()
//     ("/v1/api/pelto/chat/list"). "filter" carries each filter's
//     parameterValue() in list order joined with "," (repeats kept, an
//     empty list sends the empty text); "offset", "limit" as integers;
//     "order" as its raw text. An absent argument sends no key.
//   - chatMembers(): the members of one chat, GET DudaruvPaths::chatMembers()
//     ("/v1/api/pelto/members"). "chat_id" and "friends_only" (false too)
//     are always sent; "include_profile" and "token" only when given.
//
// Completions get (record, null) on success, (none, error) for a failure the
// request function reports or a reply without any body, and (none, null)
// for a body that does not decode (an empty one included); they run once,
// on the main queue, and the body is decoded before, on the transport's
// worker. An empty completion is allowed: the request is sent and the
// outcome dropped. A token that is not UTF-8 sends nothing: (none,
// BadParameter). Callable on any
// thread; return at once. The PeltoApi object is not used.
#ifndef PELTO_PELTO_CHATS_API_H_
#define PELTO_PELTO_CHATS_API_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pelto/chat_filter.h"
#include "pelto/chat_members.h"
#include "pelto/chats.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/pelto/order.h"
#include "platform/sdk/pelto/pelto_api.h"

namespace quoba::dudaruv {

using ChatListCompletion = std::function<void(std::optional<Chats>, Error)>;
using ChatMembersCompletion = std::function<void(std::optional<ChatMembers>, Error)>;

void chatList(PeltoApi& api, const std::optional<std::vector<ChatFilter>>& filters,
              std::optional<std::int64_t> offset, std::optional<std::int64_t> limit,
              std::optional<Order> order, ChatListCompletion completion);

void chatMembers(PeltoApi& api, std::int64_t chatId, bool friendsOnly,
                 std::optional<bool> includeProfile, const std::optional<std::string>& token,
                 ChatMembersCompletion completion);

}  // namespace quoba::dudaruv

#endif  // PELTO_PELTO_CHATS_API_H_
