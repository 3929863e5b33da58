// PickerTabRequestParams: what an app asks of a tab picker, which offers
// friends and chats on two tabs. The common options come first; the
// options of each tab sit in the nested FriendRequestParams and
// ChatRequestParams objects.
//
// create() stores a default for each option left out: title the
// strings-table text of "select_friend", viewAppearance and orientation
// auto_, enableSearch true, displayAllProfile false, maxPickableCount 30,
// minPickableCount 1; disableSelectOptions stays absent. A null
// friendParams or chatParams (both are required) is replaced by one built
// with every default (selection type chat), so both are always present.
// FriendRequestParams defaults as PickerFriendRequestParams does (pelto,
// none, all, the three flags and showPickedFriend true; countryCodeFilters
// and friendOrder stay absent); ChatRequestParams defaults chatFilters to
// {regular}. Given values, empty lists included, are stored unchanged.
//
// Only the counts and FriendRequestParams::showPickedFriend can change after
// creation.
//
// Held by std::shared_ptr: the tab picker works on the app's object and its
// nested objects. Read and changed on the main thread.
#ifndef FRIEND_API_PICKER_TAB_REQUEST_PARAMS_H_
#define FRIEND_API_PICKER_TAB_REQUEST_PARAMS_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "friend/api/disable_select_option.h"
#include "friend/api/picker_chat_filter.h"
#include "friend/api/picker_chat_selection_type.h"
#include "friend/api/picker_friend_filter.h"
#include "friend/api/picker_friend_order.h"
#include "friend/api/picker_orientation.h"
#include "friend/api/picker_service_type_filter.h"
#include "friend/api/picker_using_os_filter.h"
#include "friend/api/view_appearance.h"

namespace quoba::dudaruv {

class PickerTabRequestParams {
 public:
  // The options of the friend tab.
  class FriendRequestParams {
   public:
    // In their declared order; an absent one takes its default. Each starts
    // absent, so a designated initializer may name only some.
    struct Options {
      std::optional<PickerServiceTypeFilter> serviceTypeFilter = std::nullopt;
      std::optional<PickerFriendFilter> friendFilter = std::nullopt;
      std::optional<std::vector<std::string>> countryCodeFilters = std::nullopt;
      std::optional<PickerUsingOsFilter> usingOsFilter = std::nullopt;
      std::optional<PickerFriendOrder> friendOrder = std::nullopt;
      std::optional<bool> enableIndex = std::nullopt;
      std::optional<bool> showMyProfile = std::nullopt;
      std::optional<bool> showFavorite = std::nullopt;
      std::optional<bool> showPickedFriend = std::nullopt;
    };

    static std::shared_ptr<FriendRequestParams> create(Options options);

    FriendRequestParams(const FriendRequestParams&) = delete;
    FriendRequestParams& operator=(const FriendRequestParams&) = delete;

    std::optional<PickerServiceTypeFilter> serviceTypeFilter() const {
      return options_.serviceTypeFilter;
    }
    std::optional<PickerFriendFilter> friendFilter() const { return options_.friendFilter; }
    const std::optional<std::vector<std::string>>& countryCodeFilters() const {
      return options_.countryCodeFilters;
    }
    std::optional<PickerUsingOsFilter> usingOsFilter() const { return options_.usingOsFilter; }
    std::optional<PickerFriendOrder> friendOrder() const { return options_.friendOrder; }
    std::optional<bool> enableIndex() const { return options_.enableIndex; }
    std::optional<bool> showMyProfile() const { return options_.showMyProfile; }
    std::optional<bool> showFavorite() const { return options_.showFavorite; }

    std::optional<bool> showPickedFriend() const { return options_.showPickedFriend; }
    void setShowPickedFriend(std::optional<bool> value) { options_.showPickedFriend = value; }

   private:
    explicit FriendRequestParams(Options options) : options_(std::move(options)) {}

    Options options_;  // every default already applied
  };

  // The options of the chat tab.
  class ChatRequestParams {
   public:
    static std::shared_ptr<ChatRequestParams> create(
        PickerChatSelectionType selectionType,
        std::optional<std::vector<PickerChatFilter>> chatFilters);

    ChatRequestParams(const ChatRequestParams&) = delete;
    ChatRequestParams& operator=(const ChatRequestParams&) = delete;

    PickerChatSelectionType selectionType() const { return selectionType_; }
    const std::optional<std::vector<PickerChatFilter>>& chatFilters() const { return chatFilters_; }

   private:
    ChatRequestParams(PickerChatSelectionType selectionType,
                      std::optional<std::vector<PickerChatFilter>> chatFilters)
        : selectionType_(selectionType), chatFilters_(std::move(chatFilters)) {}

    PickerChatSelectionType selectionType_;
    std::optional<std::vector<PickerChatFilter>> chatFilters_;
  };

  // The common options in their declared order; an absent one takes its
  // default. Each starts absent, so a designated initializer may name only
  // some (no -Wmissing-field-initializers).
  struct Options {
    std::optional<std::string> title = std::nullopt;
    std::optional<ViewAppearance> viewAppearance = std::nullopt;
    std::optional<PickerOrientation> orientation = std::nullopt;
    std::optional<bool> enableSearch = std::nullopt;
    std::optional<std::vector<std::shared_ptr<DisableSelectOption>>> disableSelectOptions =
        std::nullopt;
    std::optional<bool> displayAllProfile = std::nullopt;
    std::optional<std::int64_t> maxPickableCount = std::nullopt;
    std::optional<std::int64_t> minPickableCount = std::nullopt;
  };

  static std::shared_ptr<PickerTabRequestParams> create(
      Options options, std::shared_ptr<FriendRequestParams> friendParams,
      std::shared_ptr<ChatRequestParams> chatParams);

  PickerTabRequestParams(const PickerTabRequestParams&) = delete;
  PickerTabRequestParams& operator=(const PickerTabRequestParams&) = delete;

  const std::optional<std::string>& title() const { return options_.title; }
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

  // Never null.
  const std::shared_ptr<FriendRequestParams>& friendParams() const { return friendParams_; }
  const std::shared_ptr<ChatRequestParams>& chatParams() const { return chatParams_; }

 private:
  PickerTabRequestParams(Options options, std::shared_ptr<FriendRequestParams> friendParams,
                         std::shared_ptr<ChatRequestParams> chatParams)
      : options_(std::move(options)),
        friendParams_(std::move(friendParams)),
        chatParams_(std::move(chatParams)) {}

  Options options_;  // every default already applied
  std::shared_ptr<FriendRequestParams> friendParams_;
  std::shared_ptr<ChatRequestParams> chatParams_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_TAB_REQUEST_PARAMS_H_
