/*
 * Builds the query for the picker's four GET calls and hands each one to the SDK's request
 * function, together with a decoder that turns the reply body into that call's record. Each
 * optional argument adds its key only when it is present, and lists are flattened into
 * comma-joined text or into JSON array text. The friends, chats and members calls go through AUTH
 * with the user's token; the scopes call goes through API::appKeyResponseData() with the app key.
 * recordReply() wraps each completion, and only the friends and chats calls give it a message for
 * a reply without a body.
 */
#include "friend/api/picker_api.h"

#include <utility>

#include "common/dudaruv_paths.h"
#include "platform/foundation/json.h"
#include "platform/sdk/auth/auth.h"
#include "platform/sdk/common/api.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/common/record_reply.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/common/urls.h"

namespace quoba::dudaruv {

namespace {

using foundation::Json;

// What the friends and chats calls report for a reply without a body.
constexpr char kDataIsNil[] = "Data is nil";

// The texts in order, joined with "," and no spaces; "" for an empty list.
std::string joinedWithComma(const std::vector<std::string>& texts) {
  // Working by index puts a comma before every element after the first, so {"KR","JP"} gives
  // "KR,JP" and a single element gives just itself.
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += ',';
    joined += texts[i];
  }
  return joined;
}

}  // namespace

PickerApi& PickerApi::shared() {
  // Never destroyed, so calls made while the process ends still find it.
  static PickerApi* const kShared = new PickerApi();
  return *kShared;
}

void PickerApi::pickerFriendsForDudaruv(
    std::optional<PickerFriendOrder> friendOrder,
    std::optional<PickerServiceTypeFilter> serviceTypeFilter,
    std::optional<PickerFriendFilter> friendFilter, std::optional<std::int64_t> limit,
    const std::optional<std::vector<std::string>>& countryCodeFilters,
    PickerUsersCompletion completion) const {
  Json parameters = Json::object();
  // Enum arguments go on the wire as their raw texts; for example, PickerFriendOrder::age is sent
  // as "age".
  if (friendOrder) parameters["friend_order"] = rawValue(*friendOrder);
  if (serviceTypeFilter) parameters["friend_type"] = rawValue(*serviceTypeFilter);
  if (friendFilter) parameters["friend_filter"] = rawValue(*friendFilter);
  if (limit) parameters["limit"] = *limit;
  // An empty vector still sets the key, sending country_codes as the empty text rather than
  // leaving the key out.
  if (countryCodeFilters) parameters["country_codes"] = joinedWithComma(*countryCodeFilters);
  AUTH::responseData(
      HttpMethod::GET, Urls::compose(DudaruvPaths::selectFriends()), std::move(parameters),
      std::nullopt, ApiType::QApi, shouldLogging(),
      recordReply<PickerUsers>(SdkJSONDecoder::custom(), std::move(completion), kDataIsNil));
}

void PickerApi::pickerChats(const std::optional<std::vector<PickerChatFilter>>& filters,
                            std::optional<std::int64_t> limit,
                            PickerChatsCompletion completion) const {
  Json parameters = Json::object();
  if (filters) {
    std::vector<std::string> texts;
    texts.reserve(filters->size());
    for (PickerChatFilter filter : *filters) texts.push_back(rawValue(filter));
    parameters["filter"] = joinedWithComma(texts);
  }
  if (limit) parameters["limit"] = *limit;
  AUTH::responseData(
      HttpMethod::GET, Urls::compose(DudaruvPaths::selectChats()), std::move(parameters),
      std::nullopt, ApiType::QApi, shouldLogging(),
      recordReply<PickerChats>(SdkJSONDecoder::custom(), std::move(completion), kDataIsNil));
}

void PickerApi::pickerChatMembers(std::int64_t chatId,
                                  PickerChatMemberInfoCompletion completion) const {
  AUTH::responseData(
      HttpMethod::GET, Urls::compose(DudaruvPaths::selectChatMembers()), Json{{"chat_id", chatId}},
      std::nullopt, ApiType::QApi, shouldLogging(),
      recordReply<PickerChatMemberInfo>(SdkJSONDecoder::custom(), std::move(completion)));
}

void PickerApi::pickerUsersScopesForDudaruv(PickerUserScopeGroup scopeGroup,
                                            const std::vector<std::int64_t>& targetIds,
                                            PickerUserScopesCompletion completion) const {
  Json parameters = Json::object();
  parameters["scope_group"] = rawValue(scopeGroup);
  // toJsonString() renders the ids as array text such as "[1001,1002]"; when it yields none,
  // target_ids is left out.
  if (std::optional<std::string> ids = toJsonString(targetIds)) parameters["target_ids"] = *ids;
  // Authorised by the app key instead of the user's token, so this call needs no login; like
  // members, it passes no message for a reply without a body.
  API::appKeyResponseData(
      HttpMethod::GET, Urls::compose(DudaruvPaths::userScpoes()), std::move(parameters),
      std::nullopt, ApiType::QApi, shouldLogging(),
      recordReply<std::vector<PickerUserScope>>(SdkJSONDecoder::custom(), std::move(completion)));
}

}  // namespace quoba::dudaruv
