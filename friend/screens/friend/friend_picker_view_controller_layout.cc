// FriendPickerViewController: constraints, heights and rotation.
#include <algorithm>

#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "friend/ui/picker_screen_parts.h"

namespace quoba::dudaruv {

namespace {

constexpr double kLineHeight = 12;
constexpr double kPopupLineHeight = 8;
constexpr double kSelectAllHeight = 48;
constexpr double kPopupSelectAllHeight = 38;

}  // namespace

// Builds the constraints from top to bottom: the card, the navi view, then the no-friend band and
// the picked-friend strip (both hang from the navi view's bottom), the search bar under the strip,
// the line under the bar, select-all under the line, and the list last. Each height constraint is
// kept in a field so that the update methods below can re-apply its constant later. Only a popup
// passes a computed card size; full screen passes an empty size.
void FriendPickerViewController::addSubviewsConstraint() {
  const std::shared_ptr<uikit::UIView>& root = view();
  const std::shared_ptr<uikit::UILayoutGuide>& safeArea = root->safeAreaLayoutGuide();
  uikit::UIView& card = *backgroundView_;

  const PickerCardSizeConstraints cardSize =
      constrainPickerCard(card, *safeArea, isPopupPicker_,
                          isPopupPicker_ ? calculateBackgroundSize() : uikit::CGSize());
  backgroudViewWidthConstraint_ = cardSize.width;
  backgroudViewHeightConstraint_ = cardSize.height;
  naviViewHeightConstraint_ =
      constrainPickerNaviView(*naviView_, card, isPopupPicker_, getNaviViewHeight());

  noFriendViewHeightConstraint_ =
      constrainPickerBand(*noFriendView_, card, naviView_->bottomAnchor(), getNoFriendViewHeight());
  // The no-friend band is laid out hidden; the strip below takes its place under the navi view.
  hideNoFriendView();
  uikit::UICollectionView& strip = *selectedFriendCollectionView_;
  selectedFriendCollectionViewHeightConstraint_ = constrainPickerBand(
      strip, card, naviView_->bottomAnchor(), getSelectedFriendCollectionViewHeight());
  uikit::UIView& bar = *friendSearchBarView_;
  // Search counts as enabled when the properties leave it unset.
  constrainPickerSearchBar(bar, *friendSearchTextField_, card, strip.bottomAnchor(), isPopupPicker_,
                           properties_->enableSearch().value_or(true));
  lineViewHeightConstraint_ =
      constrainPickerBand(*lineView_, card, bar.bottomAnchor(), getLineViewHeight());
  selectAllButtonViewHeightConstraint_ = constrainPickerBand(
      *selectAllButtonView_, card, lineView_->bottomAnchor(), getSelectAllButtonViewHeight());
  constrainPickerList(*tableView_, tableIndexView_.get(), card,
                      selectAllButtonView_->bottomAnchor());
}

// Re-applies only the heights that depend on size or state. The strip's height is not among them:
// refreshSelectedFriendCollectionView re-applies it.
void FriendPickerViewController::updateSubviewsConstraint() {
  updateBackgroundViewConstraint();
  updateNaviViewConstraint();
  updateLineViewConstraint();
  updateSelecteAllButtonViewConstraint();
  updateNoFriendViewConstraint();
}

double FriendPickerViewController::getNaviViewHeight() const {
  return pickerNaviViewHeight(isPopupPicker_);
}

// A single picker never shows the strip. Otherwise it shows unless showPickedFriend is explicitly
// false.
bool FriendPickerViewController::showsPickedFriends() const {
  return !isSinglePicker_ && properties_->showPickedFriend().value_or(true);
}

// The strip collapses to zero until there is at least one pick, so the bar below moves up while
// nothing is picked.
double FriendPickerViewController::getSelectedFriendCollectionViewHeight() const {
  return showsPickedFriends() && dataProvider_->selectedCount() > 0 ? kPickedFriendStripHeight : 0;
}

// Needs all three: search explicitly disabled, picked friends not turned off (unset counts as on),
// and at least one pick.
bool FriendPickerViewController::shouldShowLineView() const {
  return !properties_->enableSearch().value_or(true) &&
         properties_->showPickedFriend().value_or(true) && dataProvider_->selectedCount() > 0;
}

double FriendPickerViewController::getLineViewHeight() const {
  // Outside chat-member selection the band stays at zero; the line is drawn in the first section
  // header instead (see viewForHeaderInSection).
  if (!isChatMemberSelectionType_ || !shouldShowLineView()) return 0;
  return isPopupPicker_ ? kPopupLineHeight : kLineHeight;
}

double FriendPickerViewController::getSelectAllButtonViewHeight() const {
  // Collapses while filtering, matching refreshSelectAllButtonView, which hides the button then.
  if (!isChatMemberSelectionType_ || isFiltering()) return 0;
  return isPopupPicker_ ? kPopupSelectAllHeight : kSelectAllHeight;
}

// Focusing an empty field does not filter; filtering needs both search mode and some text.
bool FriendPickerViewController::isFiltering() const { return isSearching_ && !searchBarIsEmpty(); }

double FriendPickerViewController::getPopupMargine() const { return pickerPopupMargin(); }

uikit::CGSize FriendPickerViewController::calculateBackgroundSize() const {
  return pickerPopupCardSize(*this, getPopupMargine(), kMaxWidth, kMaxHeight);
}

double FriendPickerViewController::getNoFriendViewHeight() const {
  // Full screen, the card fills the safe area it is shown in: measure that
  // rather than the card's last laid-out frame, which a rotation has not
  // updated yet when it re-applies this height.
  const double base =
      isPopupPicker_ ? calculateBackgroundSize().height : pickerShownSafeArea(*this).size.height;
  // Worked example: with a base of 600 and a navi height of 56, the band is 600 - 112 = 488. The
  // result is clamped so that it never goes negative.
  return std::max(0.0, base - 2 * getNaviViewHeight());
}

void FriendPickerViewController::updateBackgroundViewConstraint() {
  // A full-screen card is pinned to the safe area and has no size constants to update.
  if (!isPopupPicker_) return;
  const uikit::CGSize size = calculateBackgroundSize();
  reapplyConstant(backgroudViewWidthConstraint_, size.width);
  reapplyConstant(backgroudViewHeightConstraint_, size.height);
}

void FriendPickerViewController::updateNaviViewConstraint() {
  reapplyConstant(naviViewHeightConstraint_, getNaviViewHeight());
}

void FriendPickerViewController::updateLineViewConstraint() {
  reapplyConstant(lineViewHeightConstraint_, getLineViewHeight());
}

void FriendPickerViewController::updateSelecteAllButtonViewConstraint() {
  reapplyConstant(selectAllButtonViewHeightConstraint_, getSelectAllButtonViewHeight());
}

void FriendPickerViewController::updateNoFriendViewConstraint() {
  // While hasNoFriend() is false the band keeps the height it last had.
  if (!hasNoFriend()) return;
  reapplyConstant(noFriendViewHeightConstraint_, getNoFriendViewHeight());
}

void FriendPickerViewController::updateCollectionViewConstraint() {
  reapplyConstant(selectedFriendCollectionViewHeightConstraint_,
                  getSelectedFriendCollectionViewHeight());
}

void FriendPickerViewController::viewWillTransition(
    uikit::CGSize size,
    const std::shared_ptr<uikit::UIViewControllerTransitionCoordinator>& coordinator) {
  // The new constants are applied inside the coordinator's animation, so they move together with
  // the rotation. Without a coordinator nothing is re-applied here. The weak reference leaves a
  // screen released mid-transition untouched.
  if (coordinator) {
    coordinator->animate(
        [weak = weakSelf()](const uikit::UIViewControllerTransitionCoordinatorContext&) {
          if (auto screen = weak.lock()) screen->updateSubviewsConstraint();
        },
        nullptr);
  }
  UIViewController::viewWillTransition(size, coordinator);
}

}  // namespace quoba::dudaruv
