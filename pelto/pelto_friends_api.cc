/*
 * Builds the query of the friends call from optional arguments and sends it as a GET for the
 * signed-in user through sendForUser, whose completion gets the decoded page. The context form
 * unpacks a paging context into the same arguments and forwards them to the first form, so both
 * forms send the same keys for the same values.
 */
#include "pelto/pelto_friends_api.h"

#include <utility>

#include "common/dudaruv_paths.h"
#include "pelto/request_parameters.h"
#include "pelto/user_request.h"

namespace quoba::dudaruv {

namespace {

// Maps an absent enum to absent text, so the parameter sends no key; a present enum becomes its
// raw text.
template <class E>
std::optional<std::string> rawText(const std::optional<E>& value) {
  if (!value) return std::nullopt;
  return rawValue(*value);
}

}  // namespace

void friendsForDudaruv(PeltoApi&, std::optional<FriendType> friendType,
                       std::optional<FriendFilter> friendFilter,
                       std::optional<FriendOrder> friendOrder, std::optional<std::int64_t> offset,
                       std::optional<std::int64_t> limit, std::optional<Order> order,
                       const std::optional<std::vector<std::string>>& countryCodes,
                       FriendsForDudaruvCompletion completion) {
  RequestParameters parameters;
  parameters.text("friend_type", rawText(friendType));
  parameters.text("friend_filter", rawText(friendFilter));
  parameters.text("friend_order", rawText(friendOrder));
  parameters.integer("offset", offset);
  parameters.integer("limit", limit);
  parameters.text("order", rawText(order));
  parameters.joined("country_codes", countryCodes);
  sendForUser<Friends<DudaruvFriend>>(HttpMethod::GET, DudaruvPaths::friends(), parameters,
                                      std::move(completion));
}

void friendsForDudaruv(PeltoApi& api, const std::optional<DudaruvFriendsContext>& context,
                       FriendsForDudaruvCompletion completion) {
  // An absent context becomes a default one, whose empty fields send no keys.
  const DudaruvFriendsContext fields = context.value_or(DudaruvFriendsContext{});
  friendsForDudaruv(api, fields.friendType, fields.friendFilter, fields.friendOrder, fields.offset,
                    fields.limit, fields.order, fields.countryCodes, std::move(completion));
}

}  // namespace quoba::dudaruv
