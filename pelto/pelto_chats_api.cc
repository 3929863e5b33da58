/*
 * Builds the query parameters for the two chat calls and hands them to sendForUser with the record
 * type to decode. Filters are turned into their parameter texts before they are joined. An order
 * is turned into its raw text.
 */
#include "pelto/pelto_chats_api.h"

#include <utility>

#include "common/dudaruv_paths.h"
#include "pelto/request_parameters.h"
#include "pelto/user_request.h"

namespace quoba::dudaruv {

void chatList(PeltoApi&, const std::optional<std::vector<ChatFilter>>& filters,
              std::optional<std::int64_t> offset, std::optional<std::int64_t> limit,
              std::optional<Order> order, ChatListCompletion completion) {
  std::optional<std::vector<std::string>> filterTexts;
  // A given but empty filter list still leaves filterTexts present, so the key is sent with empty
  // text. For example, {Open, Open, Multi} gives "open,open,multi". Absent filters leave it unset
  // and send no key.
  if (filters) {
    filterTexts.emplace();
    for (ChatFilter filter : *filters) filterTexts->push_back(parameterValue(filter));
  }
  RequestParameters parameters;
  parameters.joined("filter", filterTexts);
  parameters.integer("offset", offset);
  parameters.integer("limit", limit);
  // An absent order sends no key at all.
  if (order) parameters.text("order", rawValue(*order));
  sendForUser<Chats>(HttpMethod::GET, DudaruvPaths::chatList(), parameters, std::move(completion));
}

void chatMembers(PeltoApi&, std::int64_t chatId, bool friendsOnly,
                 std::optional<bool> includeProfile, const std::optional<std::string>& token,
                 ChatMembersCompletion completion) {
  RequestParameters parameters;
  // chat_id and friends_only are plain values, so both are always sent, friends_only false
  // included.
  parameters.integer("chat_id", chatId);
  parameters.boolean("friends_only", friendsOnly);
  parameters.boolean("include_profile", includeProfile);
  // The token is sent only when given.
  parameters.text("token", token);
  sendForUser<ChatMembers>(HttpMethod::GET, DudaruvPaths::chatMembers(), parameters,
                           std::move(completion));
}

}  // namespace quoba::dudaruv
