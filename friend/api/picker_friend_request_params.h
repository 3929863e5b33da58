// PickerFriendRequestParams: what an app asks of a friend picker.
//
// create() takes every option as optional and stores a default for each one
// left out: title the strings-table text of "select_friend",
// serviceTypeFilter pelto, friendFilter none, usingOsFilter all,
// viewAppearance and orientation auto_, enableSearch, enableIndex,
// showMyProfile, showFavorite and showPickedFriend true, displayAllProfile
// false, maxPickableCount 30, minPickableCount 1. countryCodeFilters,
// friendOrder and disableSelectOptions stay absent (no filter, the server's
// order, no disabled rows). A given value, an empty title or list included,
// is stored unchanged; ranges are the picker entry points' to check.
//
// Only showPickedFriend and the two counts can change after creation.
// copy() builds a new object from this one's current values through
// create(), so an option cleared since then takes its default again; the
// copy shares the DisableSelectOption objects.
//
// Held by std::shared_ptr and shared by the app, the picker and its screens.
// Read and changed on the main thread.
#ifndef FRIEND_API_PICKER_FRIEND_REQUEST_PARAMS_H_
#define FRIEND_API_PICKER_FRIEND_REQUEST_PARAMS_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/disable_select_option.h"
#include "friend/api/picker_friend_filter.h"
#include "friend/api/picker_friend_order.h"
#include "friend/api/picker_orientation.h"
#include "friend/api/picker_service_type_filter.h"
#include "friend/api/picker_using_os_filter.h"
#include "friend/api/view_appearance.h"

namespace quoba::dudaruv {

class PickerFriendRequestParams {
 public:
  // The options in their declared order; an absent one takes its default.
  // Each starts absent, so a designated initializer may name only some (no
  // -Wmissing-field-initializers).
  struct Options {
    std::optional<std::string> title = std::nullopt;
    std::optional<PickerServiceTypeFilter> serviceTypeFilter = std::nullopt;
    std::optional<PickerFriendFilter> friendFilter = std::nullopt;
    std::optional<std::vector<std::string>> countryCodeFilters = std::nullopt;
    std::optional<PickerUsingOsFilter> usingOsFilter = std::nullopt;
    std::optional<PickerFriendOrder> friendOrder = std::nullopt;
    std::optional<ViewAppearance> viewAppearance = std::nullopt;
    std::optional<PickerOrientation> orientation = std::nullopt;
    std::optional<bool> enableSearch = std::nullopt;
    std::optional<bool> enableIndex = std::nullopt;
    std::optional<bool> showMyProfile = std::nullopt;
    std::optional<bool> showFavorite = std::nullopt;
    std::optional<std::vector<std::shared_ptr<DisableSelectOption>>> disableSelectOptions =
        std::nullopt;
    std::optional<bool> displayAllProfile = std::nullopt;
    std::optional<bool> showPickedFriend = std::nullopt;
    std::optional<std::int64_t> maxPickableCount = std::nullopt;
    std::optional<std::int64_t> minPickableCount = std::nullopt;
  };

  static std::shared_ptr<PickerFriendRequestParams> create(Options options);

  PickerFriendRequestParams(const PickerFriendRequestParams&) = delete;
  PickerFriendRequestParams& operator=(const PickerFriendRequestParams&) = delete;

  // A new object made by create() from this one's current values.
  std::shared_ptr<PickerFriendRequestParams> copy() const;

  // Single selection: showPickedFriend false, both counts 1.
  void setSingle();

  const std::optional<std::string>& title() const { return options_.title; }
  std::optional<PickerServiceTypeFilter> serviceTypeFilter() const {
    return options_.serviceTypeFilter;
  }
  std::optional<PickerFriendFilter> friendFilter() const { return options_.friendFilter; }
  const std::optional<std::vector<std::string>>& countryCodeFilters() const {
    return options_.countryCodeFilters;
  }
  std::optional<PickerUsingOsFilter> usingOsFilter() const { return options_.usingOsFilter; }
  std::optional<PickerFriendOrder> friendOrder() const { return options_.friendOrder; }
  std::optional<ViewAppearance> viewAppearance() const { return options_.viewAppearance; }
  std::optional<PickerOrientation> orientation() const { return options_.orientation; }
  std::optional<bool> enableSearch() const { return options_.enableSearch; }
  std::optional<bool> enableIndex() const { return options_.enableIndex; }
  std::optional<bool> showMyProfile() const { return options_.showMyProfile; }
  std::optional<bool> showFavorite() const { return options_.showFavorite; }
  const std::optional<std::vector<std::shared_ptr<DisableSelectOption>>>& disableSelectOptions()
      const {
    return options_.disableSelectOptions;
  }
  std::optional<bool> displayAllProfile() const { return options_.displayAllProfile; }

  std::optional<bool> showPickedFriend() const { return options_.showPickedFriend; }
  void setShowPickedFriend(std::optional<bool> value) { options_.showPickedFriend = value; }
  std::optional<std::int64_t> maxPickableCount() const { return options_.maxPickableCount; }
  void setMaxPickableCount(std::optional<std::int64_t> value) { options_.maxPickableCount = value; }
  std::optional<std::int64_t> minPickableCount() const { return options_.minPickableCount; }
  void setMinPickableCount(std::optional<std::int64_t> value) { options_.minPickableCount = value; }

 private:
  explicit PickerFriendRequestParams(Options options) : options_(std::move(options)) {}

  Options options_;  // every default already applied
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_FRIEND_REQUEST_PARAMS_H_
