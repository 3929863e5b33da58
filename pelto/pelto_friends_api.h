// The partner friends calls of the messenger API: one page of the signed-in
// user's friends, GET DudaruvPaths::friends() ("/v1/friends").
//
// Parameters (an absent argument sends no key): "friend_type",
// "friend_filter", "friend_order", "order" as raw texts; "offset" and
// "limit" as integers (0 and negatives are sent as given); "country_codes"
// as the codes joined with "," (an empty list sends the empty text). The
// context form sends exactly the fields its context holds, nothing for an
// absent context.
//
// The completion gets (page, null) on success, (none, error) for a failure
// the request function reports or a reply without any body, and (none,
// null) for a body that does not decode (an empty one included); it runs
// once, on the main queue, and the body is decoded before, on the
// transport's worker. An empty completion is allowed: the request is sent
// and the outcome dropped. A country code that is not UTF-8 sends nothing:
// (none, BadParameter).
// Callable on any thread; returns at once. The PeltoApi object is not used.
#ifndef PELTO_PELTO_FRIENDS_API_H_
#define PELTO_PELTO_FRIENDS_API_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pelto/dudaruv_friend.h"
#include "pelto/dudaruv_friends_context.h"
#include "pelto/friend_filter.h"
#include "pelto/friend_type.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/pelto/friend_order.h"
#include "platform/sdk/pelto/friends.h"
#include "platform/sdk/pelto/order.h"
#include "platform/sdk/pelto/pelto_api.h"

namespace quoba::dudaruv {

using FriendsForDudaruvCompletion =
    std::function<void(std::optional<Friends<DudaruvFriend>>, Error)>;

void friendsForDudaruv(PeltoApi& api, std::optional<FriendType> friendType,
                       std::optional<FriendFilter> friendFilter,
                       std::optional<FriendOrder> friendOrder, std::optional<std::int64_t> offset,
                       std::optional<std::int64_t> limit, std::optional<Order> order,
                       const std::optional<std::vector<std::string>>& countryCodes,
                       FriendsForDudaruvCompletion completion);

void friendsForDudaruv(PeltoApi& api, const std::optional<DudaruvFriendsContext>& context,
                       FriendsForDudaruvCompletion completion);

}  // namespace quoba::dudaruv

#endif  // PELTO_PELTO_FRIENDS_API_H_
