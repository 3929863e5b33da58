// TabPickerViewController: the strip of picked friends above the search bar.
#include <algorithm>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/friend/friend_picker_selected_base_cell.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "platform/uikit/animation.h"

namespace quoba::dudaruv {
namespace {

// Duration of the animated strip relayout in refreshSelectedFriendCollectionView.
constexpr double kStripAnimationSeconds = 0.3;

}  // namespace

std::int64_t TabPickerViewController::numberOfSections(uikit::UICollectionView&) { return 1; }

std::int64_t TabPickerViewController::numberOfItemsInSection(uikit::UICollectionView&,
                                                             std::int64_t) {
  // A strip with showPickedFriend false has no items. Otherwise there is one chip per pick.
  if (tabProperties_->friendParams()->showPickedFriend() == false) return 0;
  return pickedFriendCount();
}

std::shared_ptr<uikit::UICollectionViewCell> TabPickerViewController::cellForItemAt(
    uikit::UICollectionView& collectionView, const uikit::IndexPath& indexPath) {
  auto cell = collectionView.dequeueReusableCell(
      popup() ? kPopupSelectedFriendCellIdentifier : kSelectedFriendCellIdentifier, indexPath);
  auto chip = std::dynamic_pointer_cast<FriendPickerSelectedBaseCell>(cell);
  const auto& picks = dataProvider_->selectedFriends;
  // A cell of another class, or an item outside the picks, comes back unconfigured.
  if (!chip || !picks || indexPath.item() < 0 ||
      static_cast<std::size_t>(indexPath.item()) >= picks->size()) {
    return cell;
  }
  const PickerUserViewModel& user = (*picks)[static_cast<std::size_t>(indexPath.item())];
  chip->setUser(user);
  // The label joins the nickname, the localized unselect text and "button" with commas; a missing
  // nickname or text becomes an empty string, for example ", <unselect text>, button".
  chip->setAccessibilityLabel(user.profileNickname.value_or("") + ", " +
                              SdkResource::LocalizedString("accessibility_unselect").value_or("") +
                              ", button");
  return cell;
}

std::optional<uikit::CGSize> TabPickerViewController::sizeForItemAt(
    uikit::UICollectionView&, uikit::UICollectionViewFlowLayout&, const uikit::IndexPath&) {
  return popup() ? FriendPickerSelectedBaseCell::kPopupSize : FriendPickerSelectedBaseCell::kSize;
}

std::optional<uikit::UIEdgeInsets> TabPickerViewController::insetForSectionAt(
    uikit::UICollectionView&, uikit::UICollectionViewFlowLayout&, std::int64_t) {
  // Insets apply only to the left and right sides, keeping the first and last chips off the edges.
  constexpr double kInset = FriendPickerSelectedBaseCell::kStripSideInset;
  return uikit::UIEdgeInsets{0, kInset, 0, kInset};
}

std::optional<double> TabPickerViewController::minimumLineSpacingForSectionAt(
    uikit::UICollectionView&, uikit::UICollectionViewFlowLayout&, std::int64_t) {
  return FriendPickerSelectedBaseCell::kStripSpacing;
}

// Tapping a chip unpicks that friend.
void TabPickerViewController::didSelectItemAt(uikit::UICollectionView& collectionView,
                                              const uikit::IndexPath& indexPath) {
  const auto& picks = dataProvider_->selectedFriends;
  if (!picks || indexPath.item() < 0 ||
      static_cast<std::size_t>(indexPath.item()) >= picks->size()) {
    return;
  }
  // A copy is taken because deselectFriend changes the picks vector this would otherwise point
  // into.
  const PickerUserViewModel user = (*picks)[static_cast<std::size_t>(indexPath.item())];
  if (!user.selected) return;
  const std::size_t countBefore = picks->size();
  dataProvider_->deselectFriend(user.uuid);
  refreshLineView();
  // The chip goes only when the pick really went.
  if (static_cast<std::size_t>(pickedFriendCount()) < countBefore) {
    collectionView.deleteItems({indexPath});
  }
  refreshSelectedFriendCollectionView();
  refreshSelectedUserInTableView();
  uikit::performWithoutAnimation([this] { setPickedUserCount(); });
}

// Updates the constraints first, then animates the layout. The block holds a weak pointer, so a
// screen that is already gone skips the layout. Last, the first header is reloaded so its line
// matches.
void TabPickerViewController::refreshSelectedFriendCollectionView() {
  updateCollectionViewConstraint();
  view()->setNeedsUpdateConstraints();
  const std::weak_ptr<TabPickerViewController> weak = weakSelf();
  uikit::animate(kStripAnimationSeconds, [weak] {
    auto screen = weak.lock();
    if (!screen) return;
    screen->selectedFriendCollectionView_->collectionViewLayout()->invalidateLayout();
    screen->view()->layoutIfNeeded();
  });
  refreshFirstHeaderView();
}

}  // namespace quoba::dudaruv
