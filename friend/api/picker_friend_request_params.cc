/*
 * Builds friend-picker parameters by giving each absent option a default before construction, so a
 * fresh object holds a value for every option create() fills. copy() goes back through create().
 * setSingle() works only through the public setters, so it keeps the same rules as the app's own
 * calls.
 */
#include "friend/api/picker_friend_request_params.h"

#include <utility>

#include "friend/api/picker_defaults.h"
#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {

std::shared_ptr<PickerFriendRequestParams> PickerFriendRequestParams::create(Options options) {
  // The localized text is looked up at each create() call that lacks a title, and that includes
  // calls made through copy().
  if (!options.title) options.title = SdkResource::LocalizedString(kSelectFriendTitleKey);
  if (!options.serviceTypeFilter) options.serviceTypeFilter = PickerServiceTypeFilter::pelto;
  if (!options.friendFilter) options.friendFilter = PickerFriendFilter::none;
  if (!options.usingOsFilter) options.usingOsFilter = PickerUsingOsFilter::all;
  if (!options.viewAppearance) options.viewAppearance = ViewAppearance::auto_;
  if (!options.orientation) options.orientation = PickerOrientation::auto_;
  if (!options.enableSearch) options.enableSearch = true;
  if (!options.enableIndex) options.enableIndex = true;
  if (!options.showMyProfile) options.showMyProfile = true;
  if (!options.showFavorite) options.showFavorite = true;
  if (!options.displayAllProfile) options.displayAllProfile = false;
  if (!options.showPickedFriend) options.showPickedFriend = true;
  if (!options.maxPickableCount) options.maxPickableCount = kDefaultMaxPickableCount;
  if (!options.minPickableCount) options.minPickableCount = kDefaultMinPickableCount;
  return std::shared_ptr<PickerFriendRequestParams>(
      new PickerFriendRequestParams(std::move(options)));
}

// options_ is passed by value, so create() gets its own copy. Any option cleared through a setter
// arrives absent and takes its default again: a maxPickableCount set to nullopt comes back as 30.
std::shared_ptr<PickerFriendRequestParams> PickerFriendRequestParams::copy() const {
  return create(options_);
}

// Each step uses a setter, so no other option changes.
void PickerFriendRequestParams::setSingle() {
  setShowPickedFriend(false);
  setMaxPickableCount(1);
  setMinPickableCount(1);
}

}  // namespace quoba::dudaruv
