/*
 * Builds picker request parameters by filling each absent option with its default and storing the
 * result behind a shared_ptr. After creation only the two pickable counts can change, through
 * setSingle or their setters.
 */
#include "friend/api/picker_chat_request_params.h"

#include "friend/api/picker_defaults.h"
#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {

std::shared_ptr<PickerChatRequestParams> PickerChatRequestParams::create(
    PickerChatSelectionType selectionType, Options options) {
  // The default title depends on the selection type: chat takes the select-chat string and
  // chatMember the select-friend one.
  if (!options.title) {
    options.title = SdkResource::LocalizedString(selectionType == PickerChatSelectionType::chat
                                                     ? kSelectChatTitleKey
                                                     : kSelectFriendTitleKey);
  }
  if (!options.chatFilters) options.chatFilters = std::vector{PickerChatFilter::regular};
  if (!options.viewAppearance) options.viewAppearance = ViewAppearance::auto_;
  if (!options.orientation) options.orientation = PickerOrientation::auto_;
  // Only an absent value is replaced, so an explicit false stays false.
  if (!options.enableSearch) options.enableSearch = true;
  if (!options.displayAllProfile) options.displayAllProfile = false;
  if (!options.maxPickableCount) options.maxPickableCount = kDefaultMaxPickableCount;
  if (!options.minPickableCount) options.minPickableCount = kDefaultMinPickableCount;
  // Built with new because the constructor is private, and std::make_shared cannot reach it.
  return std::shared_ptr<PickerChatRequestParams>(
      new PickerChatRequestParams(selectionType, std::move(options)));
}

void PickerChatRequestParams::setSingle() {
  setMaxPickableCount(1);
  setMinPickableCount(1);
}

}  // namespace quoba::dudaruv
