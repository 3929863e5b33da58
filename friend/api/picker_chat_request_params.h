// PickerChatRequestParams: what an app asks of a chat picker. With
// selectionType chat the picker returns one chat; with chatMember the user
// picks one chat and then members of it, and the counts, disable rules and
// displayAllProfile apply to that member list.
//
// create() takes the selection type and every other option as optional,
// storing a default for each one left out: title the strings-table text of
// "select_chat" (selection type chat) or "select_friend" (chatMember),
// chatFilters the one-element list {regular}, viewAppearance and
// orientation auto_, enableSearch true, displayAllProfile false,
// maxPickableCount 30, minPickableCount 1; disableSelectOptions stays
// absent. A given value, an empty title or an empty filter list included,
// is stored unchanged; ranges are the picker entry points' to check.
//
// Only the two counts can change after creation.
//
// Held by std::shared_ptr: the chat picker works on the app's object
// itself. Read and changed on the main thread.
#ifndef FRIEND_API_PICKER_CHAT_REQUEST_PARAMS_H_
#define FRIEND_API_PICKER_CHAT_REQUEST_PARAMS_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "friend/api/disable_select_option.h"
#include "friend/api/picker_chat_filter.h"
#include "friend/api/picker_chat_selection_type.h"
#include "friend/api/picker_orientation.h"
#include "friend/api/view_appearance.h"

namespace quoba::dudaruv {

class PickerChatRequestParams {
 public:
  // The options after the selection type, in their declared order; an
  // absent one takes its default. Each starts absent, so a designated
  // initializer may name only some (no -Wmissing-field-initializers).
  struct Options {
    std::optional<std::string> title = std::nullopt;
    std::optional<std::vector<PickerChatFilter>> chatFilters = std::nullopt;
    std::optional<ViewAppearance> viewAppearance = std::nullopt;
    std::optional<PickerOrientation> orientation = std::nullopt;
    std::optional<bool> enableSearch = std::nullopt;
    std::optional<std::vector<std::shared_ptr<DisableSelectOption>>> disableSelectOptions =
        std::nullopt;
    std::optional<bool> displayAllProfile = std::nullopt;
    std::optional<std::int64_t> maxPickableCount = std::nullopt;
    std::optional<std::int64_t> minPickableCount = std::nullopt;
  };

  static std::shared_ptr<PickerChatRequestParams> create(PickerChatSelectionType selectionType,
                                                         Options options);

  PickerChatRequestParams(const PickerChatRequestParams&) = delete;
  PickerChatRequestParams& operator=(const PickerChatRequestParams&) = delete;

  // Single selection: both counts 1.
  void setSingle();

  PickerChatSelectionType selectionType() const { return selectionType_; }
  const std::optional<std::string>& title() const { return options_.title; }
  const std::optional<std::vector<PickerChatFilter>>& chatFilters() const {
    return options_.chatFilters;
  }
  std::optional<ViewAppearance> viewAppearance() const { return options_.viewAppearance; }
  std::optional<PickerOrientation> orientation() const { return options_.orientation; }
  std::optional<bool> enableSearch() const { return options_.enableSearch; }
  const std::optional<std::vector<std::shared_ptr<DisableSelectOption>>>& disableSelectOptions()
      const {
    return options_.disableSelectOptions;
  }
  std::optional<bool> displayAllProfile() const { return options_.displayAllProfile; }

  std::optional<std::int64_t> maxPickableCount() const { return options_.maxPickableCount; }
  void setMaxPickableCount(std::optional<std::int64_t> value) { options_.maxPickableCount = value; }
  std::optional<std::int64_t> minPickableCount() const { return options_.minPickableCount; }
  void setMinPickableCount(std::optional<std::int64_t> value) { options_.minPickableCount = value; }

 private:
  PickerChatRequestParams(PickerChatSelectionType selectionType, Options options)
      : selectionType_(selectionType), options_(std::move(options)) {}

  PickerChatSelectionType selectionType_;
  Options options_;  // every default already applied
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_CHAT_REQUEST_PARAMS_H_
