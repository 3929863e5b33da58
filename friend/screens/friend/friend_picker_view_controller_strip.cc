// FriendPickerViewController: the strip of picked-friend chips.
#include <string>

#include "friend/api/sdk_resource.h"
#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/friend/friend_picker_selected_base_cell.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "platform/uikit/animation.h"

namespace quoba::dudaruv {

namespace {

// Read out after a chip's nickname when the strings table has no text.
constexpr char kUnselectFallback[] = "unselect";

}  // namespace

// One chip per pick. This is zero only when showPickedFriend is explicitly false, so syncStrip
// then sees no change.
std::int64_t FriendPickerViewController::stripItemCount() const {
  if (!properties_->showPickedFriend().value_or(true)) return 0;
  return static_cast<std::int64_t>(dataProvider_->selectedCount());
}

std::int64_t FriendPickerViewController::numberOfSections(
    uikit::UICollectionView& /*collectionView*/) {
  return 1;
}

std::int64_t FriendPickerViewController::numberOfItemsInSection(
    uikit::UICollectionView& /*collectionView*/, std::int64_t section) {
  return section == 0 ? stripItemCount() : 0;
}

std::shared_ptr<uikit::UICollectionViewCell> FriendPickerViewController::cellForItemAt(
    uikit::UICollectionView& collectionView, const uikit::IndexPath& indexPath) {
  // A cell that is not a chip, or an item past the end of selectedFriends, is handed back
  // unconfigured.
  std::shared_ptr<uikit::UICollectionViewCell> cell = collectionView.dequeueReusableCell(
      isPopupPicker_ ? kPopupSelectedFriendCellIdentifier : kSelectedFriendCellIdentifier,
      indexPath);
  auto chip = std::dynamic_pointer_cast<FriendPickerSelectedBaseCell>(cell);
  const std::optional<std::vector<PickerUserViewModel>>& picks = dataProvider_->selectedFriends;
  if (!chip || !picks || indexPath.item() < 0 ||
      indexPath.item() >= static_cast<std::int64_t>(picks->size())) {
    return cell;
  }
  const PickerUserViewModel& user = (*picks)[static_cast<std::size_t>(indexPath.item())];
  chip->setUser(user);
  // Worked example: for nickname "Ann" with no table text, the label is "Ann, unselect". A missing
  // nickname leaves it starting with ", ".
  std::string unselect = SdkResource::LocalizedString("accessibility_unselect").value_or("");
  if (unselect.empty()) unselect = kUnselectFallback;
  chip->setAccessibilityLabel(user.profileNickname.value_or("") + ", " + unselect);
  return cell;
}

void FriendPickerViewController::didSelectItemAt(uikit::UICollectionView& /*collectionView*/,
                                                 const uikit::IndexPath& indexPath) {
  // Taps are ignored after the outcome has been reported, during the consent check, and for items
  // outside the picks.
  const std::optional<std::vector<PickerUserViewModel>>& picks = dataProvider_->selectedFriends;
  if (ended_ || checkingScopes_ || !picks || indexPath.item() < 0 ||
      indexPath.item() >= static_cast<std::int64_t>(picks->size())) {
    return;
  }
  // A copy, because unpick changes selectedFriends.
  const PickerUserViewModel user = (*picks)[static_cast<std::size_t>(indexPath.item())];
  if (!user.selected) return;
  unpick(user.uuid);
}

// countBefore must be the strip's item count read before the data changed. Each insert or delete
// has to match the change in count, or the collection view rejects the update. When it cannot be
// shown as a single step, the strip is reloaded instead.
void FriendPickerViewController::syncStrip(std::int64_t countBefore, StripChange change,
                                           std::optional<std::int64_t> removedAt) {
  uikit::UICollectionView& strip = *selectedFriendCollectionView_;
  const std::int64_t countAfter = stripItemCount();
  // With no chips before or after there is nothing to show, as when picked friends are hidden.
  if (countBefore == 0 && countAfter == 0) return;
  if (change == StripChange::insertedAtFront && countAfter == countBefore + 1) {
    const auto insert = [&strip] { strip.insertItems({uikit::IndexPath::forItem(0, 0)}); };
    // The first chip appears without animation; later ones slide in.
    if (countAfter == 1) {
      uikit::performWithoutAnimation(insert);
    } else {
      insert();
    }
  } else if (change == StripChange::removed && removedAt && countAfter + 1 == countBefore &&
             *removedAt < countBefore) {
    strip.deleteItems({uikit::IndexPath::forItem(*removedAt, 0)});
  } else {
    // Anything but one chip in or out: show the picks afresh.
    strip.reloadData();
  }
}

std::optional<uikit::CGSize> FriendPickerViewController::sizeForItemAt(
    uikit::UICollectionView& /*collectionView*/, uikit::UICollectionViewFlowLayout& /*layout*/,
    const uikit::IndexPath& /*indexPath*/) {
  // All chips share one size, either the popup size or the full-screen size.
  return isPopupPicker_ ? FriendPickerSelectedBaseCell::kPopupSize
                        : FriendPickerSelectedBaseCell::kSize;
}

std::optional<uikit::UIEdgeInsets> FriendPickerViewController::insetForSectionAt(
    uikit::UICollectionView& /*collectionView*/, uikit::UICollectionViewFlowLayout& /*layout*/,
    std::int64_t /*section*/) {
  constexpr double kInset = FriendPickerSelectedBaseCell::kStripSideInset;
  // Only the sides are inset; the strip's height is set by its constraint.
  return uikit::UIEdgeInsets{0, kInset, 0, kInset};
}

std::optional<double> FriendPickerViewController::minimumLineSpacingForSectionAt(
    uikit::UICollectionView& /*collectionView*/, uikit::UICollectionViewFlowLayout& /*layout*/,
    std::int64_t /*section*/) {
  return FriendPickerSelectedBaseCell::kStripSpacing;
}

}  // namespace quoba::dudaruv
