/*
 * Fills defaults for the tab picker's common options and for its two nested parameter objects,
 * each in its own create(). The outer create() also builds a defaulted nested object wherever the
 * caller passes null, so friendParams() and chatParams() never return null. Nested objects the app
 * passes are kept as the same shared_ptr, so both sides see later changes.
 */
#include "friend/api/picker_tab_request_params.h"

#include "friend/api/picker_defaults.h"
#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {

using FriendRequestParams = PickerTabRequestParams::FriendRequestParams;
using ChatRequestParams = PickerTabRequestParams::ChatRequestParams;

// Applies the same friend-tab defaults as PickerFriendRequestParams::create. The title,
// appearance, search, selection-rule, profile-display and count options are not filled here; the
// outer object holds them.
std::shared_ptr<FriendRequestParams> FriendRequestParams::create(Options options) {
  if (!options.serviceTypeFilter) options.serviceTypeFilter = PickerServiceTypeFilter::pelto;
  if (!options.friendFilter) options.friendFilter = PickerFriendFilter::none;
  if (!options.usingOsFilter) options.usingOsFilter = PickerUsingOsFilter::all;
  if (!options.enableIndex) options.enableIndex = true;
  if (!options.showMyProfile) options.showMyProfile = true;
  if (!options.showFavorite) options.showFavorite = true;
  if (!options.showPickedFriend) options.showPickedFriend = true;
  return std::shared_ptr<FriendRequestParams>(new FriendRequestParams(std::move(options)));
}

std::shared_ptr<ChatRequestParams> ChatRequestParams::create(
    PickerChatSelectionType selectionType,
    std::optional<std::vector<PickerChatFilter>> chatFilters) {
  // Only an absent list is replaced with {regular}. An empty vector is kept and stays empty, so
  // that tab shows no chat filters.
  if (!chatFilters) chatFilters = std::vector{PickerChatFilter::regular};
  return std::shared_ptr<ChatRequestParams>(
      new ChatRequestParams(selectionType, std::move(chatFilters)));
}

std::shared_ptr<PickerTabRequestParams> PickerTabRequestParams::create(
    Options options, std::shared_ptr<FriendRequestParams> friendParams,
    std::shared_ptr<ChatRequestParams> chatParams) {
  // The title defaults to the select_friend text, even though the tab picker also shows chats.
  if (!options.title) options.title = SdkResource::LocalizedString(kSelectFriendTitleKey);
  if (!options.viewAppearance) options.viewAppearance = ViewAppearance::auto_;
  if (!options.orientation) options.orientation = PickerOrientation::auto_;
  if (!options.enableSearch) options.enableSearch = true;
  if (!options.displayAllProfile) options.displayAllProfile = false;
  if (!options.maxPickableCount) options.maxPickableCount = kDefaultMaxPickableCount;
  if (!options.minPickableCount) options.minPickableCount = kDefaultMinPickableCount;
  // Replacing null here is what lets callers dereference friendParams() without a check.
  if (!friendParams) friendParams = FriendRequestParams::create({});
  // The default chat object uses selection type chat with the {regular} filter list.
  if (!chatParams)
    chatParams = ChatRequestParams::create(PickerChatSelectionType::chat, std::nullopt);
  return std::shared_ptr<PickerTabRequestParams>(new PickerTabRequestParams(
      std::move(options), std::move(friendParams), std::move(chatParams)));
}

}  // namespace quoba::dudaruv
