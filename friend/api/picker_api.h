// PickerApi: the picker object. One per process (shared()), made on first
// use and never destroyed; it holds the pick-count limits that the picker's
// parameter checks apply, the picker entry points through which an app
// opens a picker, and the four REST calls through which the data provider
// loads a picker's data.
//
// Entry points (call them on the main thread; each returns at once and
// reports through its completion, at most once):
//   selectFriends()       several friends, full screen
//   selectFriendsPopup()  several friends, a card over the app's screen
//   selectFriend()        one friend, full screen
//   selectFriendPopup()   one friend, as a card
//   selectChat()          one chat room (or, in chat-member mode, members of
//                         one), full screen
//   selectChatPopup()     the same, as a card
//   select()              friends and chats on two tabs, full screen
//   selectPopup()         the same, as a card
// The single-friend calls first set the app's object to single selection
// (setSingle(): no strip, both counts 1), which stays so afterwards. Then
// the parameters are checked: a rejection reaches the completion later on
// the main queue as the client error BadParameter with the reason as its
// message, and nothing is loaded or shown. Otherwise the picker loads the
// user's friends on a private copy of the parameters (the chat picker: the
// user's chats, on the app's own object; the tab picker: first the user's
// consent to the friends and chats, asking the platform's login for a
// missing one, then both lists, on the app's own object); a failed load or
// a refused login reaches the completion with its error. A loaded picker is presented, animated, on
// the top-most view controller on the main queue (the popup over the full
// screen with a cross-dissolve), and the parameters are dumped to the log.
// When there is no view controller to present on, or it refuses the
// presentation, the completion gets the client error Unknown. From then on
// the screen reports the picks (the chat pickers: the picked chat, or the
// members picked in chat-member mode; the tab pickers: the users picked on
// the friend tab or what the chat tab gives as the chat pickers do), or
// the client error Cancelled "User cancelled.", after it has been
// dismissed. A null parameter object counts
// as one with every default; a null completion is allowed.
//
// Each call sends exactly one GET on the main API host (Urls::compose) with
// logging on and reports exactly once, on the main queue where the SDK's
// request functions report:
//   - pickerFriendsForDudaruv(): the user's friends for the picker,
//     AUTH on DudaruvPaths::selectFriends(). "friend_order", "friend_type",
//     "friend_filter" as raw texts, "limit" as an integer, "country_codes"
//     as the codes joined with "," in the given order.
//   - pickerChats(): the user's chats, AUTH on DudaruvPaths::selectChats().
//     "filter" as the filters' raw texts joined with ",", "limit".
//   - pickerChatMembers(): the members of one chat, AUTH on
//     DudaruvPaths::selectChatMembers(). "chat_id" always, 0 included.
//   - pickerUsersScopesForDudaruv(): the consents of picked users,
//     API::appKeyResponseData() on DudaruvPaths::userScpoes(), so with
//     "Authorization: QuobaAK <app key>".
//     "scope_group" as its raw text, "target_ids" as a JSON array text
//     ("[1,2]"). Without an app key nothing is sent: client error Unknown.
// An absent argument sends no parameter; an empty list sends the empty text.
// A code that is not UTF-8 text refuses the request (client error
// BadParameter from the request function).
//
// Outcomes: the request function's error unchanged (transport, HTTP status,
// no token); no body at all: an API failure with the message "Data is nil"
// (friends, chats) or without a message (members, scopes); a body that
// decodes: the record and no error; a body that does not decode (an empty
// one included): neither record nor error (callers must not take that for
// success). The body is decoded on the transport's worker; only the record
// crosses to the main queue.
//
// Callable on any thread; the calls return at once and hold only the
// completion until it has run. An empty completion is allowed: the request
// is sent and the outcome dropped. The object itself has no mutable state.
#ifndef FRIEND_API_PICKER_API_H_
#define FRIEND_API_PICKER_API_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_chat_filter.h"
#include "friend/api/picker_chat_member_info.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_chats.h"
#include "friend/api/picker_completion.h"
#include "friend/api/picker_defaults.h"
#include "friend/api/picker_friend_filter.h"
#include "friend/api/picker_friend_order.h"
#include "friend/api/picker_friend_request_params.h"
#include "friend/api/picker_service_type_filter.h"
#include "friend/api/picker_tab_request_params.h"
#include "friend/api/picker_user_scope.h"
#include "friend/api/picker_user_scope_group.h"
#include "friend/api/picker_users.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba::dudaruv {

using PickerUsersCompletion = std::function<void(std::optional<PickerUsers>, Error)>;
using PickerChatsCompletion = std::function<void(std::optional<PickerChats>, Error)>;
using PickerChatMemberInfoCompletion =
    std::function<void(std::optional<PickerChatMemberInfo>, Error)>;
using PickerUserScopesCompletion =
    std::function<void(std::optional<std::vector<PickerUserScope>>, Error)>;

class PickerApi {
 public:
  static PickerApi& shared();

  PickerApi(const PickerApi&) = delete;
  PickerApi& operator=(const PickerApi&) = delete;

  // The range a request's pick counts must lie in, and the counts assumed
  // when a request gives none.
  std::int64_t minPickableCount() const { return minPickableCount_; }                // 1
  std::int64_t maxPickableCount() const { return maxPickableCount_; }                // 100
  std::int64_t defaultMinPickableCount() const { return defaultMinPickableCount_; }  // 1
  std::int64_t defaultMaxPickableCount() const { return defaultMaxPickableCount_; }  // 30

  void selectFriends(std::shared_ptr<PickerFriendRequestParams> params,
                     FriendPickerCompletion completion) const;
  void selectFriendsPopup(std::shared_ptr<PickerFriendRequestParams> params,
                          FriendPickerCompletion completion) const;
  void selectFriend(std::shared_ptr<PickerFriendRequestParams> params,
                    FriendPickerCompletion completion) const;
  void selectFriendPopup(std::shared_ptr<PickerFriendRequestParams> params,
                         FriendPickerCompletion completion) const;
  void selectChat(std::shared_ptr<PickerChatRequestParams> params,
                  ChatPickerCompletion completion) const;
  void selectChatPopup(std::shared_ptr<PickerChatRequestParams> params,
                       ChatPickerCompletion completion) const;
  void select(std::shared_ptr<PickerTabRequestParams> params,
              ChatPickerCompletion completion) const;
  void selectPopup(std::shared_ptr<PickerTabRequestParams> params,
                   ChatPickerCompletion completion) const;

  void pickerFriendsForDudaruv(std::optional<PickerFriendOrder> friendOrder,
                               std::optional<PickerServiceTypeFilter> serviceTypeFilter,
                               std::optional<PickerFriendFilter> friendFilter,
                               std::optional<std::int64_t> limit,
                               const std::optional<std::vector<std::string>>& countryCodeFilters,
                               PickerUsersCompletion completion) const;

  void pickerChats(const std::optional<std::vector<PickerChatFilter>>& filters,
                   std::optional<std::int64_t> limit, PickerChatsCompletion completion) const;

  void pickerChatMembers(std::int64_t chatId, PickerChatMemberInfoCompletion completion) const;

  void pickerUsersScopesForDudaruv(PickerUserScopeGroup scopeGroup,
                                   const std::vector<std::int64_t>& targetIds,
                                   PickerUserScopesCompletion completion) const;

 private:
  PickerApi() = default;

  // The logging flag of every picker request.
  bool shouldLogging() const { return true; }

  // The friend entry points' one road: single selection when asked, the
  // check, the load, then the screen, its presentation and the dump.
  void openFriendPicker(std::shared_ptr<PickerFriendRequestParams> params,
                        FriendPickerCompletion completion, bool isPopupPicker,
                        bool isSinglePicker) const;
  // The chat entry points' one road: the check, the load on the app's own
  // object, then the screen, its presentation and the dump.
  void openChatPicker(std::shared_ptr<PickerChatRequestParams> params,
                      ChatPickerCompletion completion, bool isPopupPicker) const;
  // The tab entry points' road: the check, the consent lookup and both
  // loads on the app's own object, then the screen, its presentation and
  // the dump.
  void openTabPicker(std::shared_ptr<PickerTabRequestParams> params,
                     ChatPickerCompletion completion, bool isPopupPicker) const;

  const std::int64_t minPickableCount_ = 1;
  const std::int64_t maxPickableCount_ = 100;
  const std::int64_t defaultMinPickableCount_ = kDefaultMinPickableCount;
  const std::int64_t defaultMaxPickableCount_ = kDefaultMaxPickableCount;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_API_H_
