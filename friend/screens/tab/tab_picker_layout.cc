// TabPickerViewController: the life cycle after the view tree stands, the
// constraints and the size rules, and the empty view of the current tab.
#include <algorithm>
#include <optional>

#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "friend/ui/picker_screen_parts.h"

namespace quoba::dudaruv {
namespace {

// Tab bar height on the full screen; the layout tests expect 44 there in both orientations.
constexpr double kTabBarHeight = 44;
// Tab bar height in the popup; the layout tests expect 38 there in portrait and landscape.
constexpr double kPopupTabBarHeight = 38;

}  // namespace

void TabPickerViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  naviView_->setTitle(tabProperties_->title().value_or(""));
  addSubviewsConstraint();
  // Index data is read once, when the view loads. Without a provider the bar is given nullopt.
  tableIndexView_->setData(dataProvider_ ? dataProvider_->getIndexData() : std::nullopt);
}

void TabPickerViewController::viewWillAppear(bool animated) {
  UIViewController::viewWillAppear(animated);
  attemptRotationToDeviceOrientation();
  // Sizes and the empty view are refreshed on every appearance, since the safe area or the lists
  // may have changed while the screen was hidden.
  updateSubviewsConstraint();
  updateNoElementView();
}

void TabPickerViewController::viewWillTransition(
    uikit::CGSize size,
    const std::shared_ptr<uikit::UIViewControllerTransitionCoordinator>& coordinator) {
  // The animation block holds only a weak pointer, so a pending transition does not keep a
  // dismissed screen alive.
  const std::weak_ptr<TabPickerViewController> weak = weakSelf();
  coordinator->animate(
      [weak](const uikit::UIViewControllerTransitionCoordinatorContext&) {
        // Updating inside the coordinator's animation moves the card together with the rotation,
        // not after it.
        if (auto screen = weak.lock()) screen->updateSubviewsConstraint();
      },
      {});
  UIViewController::viewWillTransition(size, coordinator);
}

double TabPickerViewController::getNaviViewHeight() const { return pickerNaviViewHeight(popup()); }

double TabPickerViewController::getSelectedFriendCollectionViewHeight() const {
  // The strip opens only on a multi-pick screen where showPickedFriend() is true and at least one
  // friend is picked. Otherwise it is 0 points high.
  const bool shown = !single() && tabProperties_->friendParams()->showPickedFriend() == true &&
                     pickedFriendCount() > 0;
  return shown ? kPickedFriendStripHeight : 0;
}

// Always 0: the line view never takes height, so a visible separator has to come from elsewhere in
// the layout.
double TabPickerViewController::getLineViewHeight() const { return 0; }

double TabPickerViewController::getPopupMargine() const { return pickerPopupMargin(); }

uikit::CGSize TabPickerViewController::calculateBackgroundSize() const {
  return pickerPopupCardSize(*this, getPopupMargine(), maxWidth, maxHeight);
}

double TabPickerViewController::getNoElementsViewHeight() const {
  // Full screen, the card fills the safe area it is shown in: measure that
  // rather than the card's last laid-out frame, which is not there yet when
  // the screen first appears and not yet turned in a rotation.
  const double cardHeight =
      popup() ? calculateBackgroundSize().height : pickerShownSafeArea(*this).size.height;
  // Twice the navigation height is subtracted, and the result is clamped at 0. Portrait popup card
  // 480, navi 38: 480 − 76 = 404; landscape card 335, navi 32: 335 − 64 = 271.
  return std::max(0.0, cardHeight - getNaviViewHeight() * 2);
}

void TabPickerViewController::addSubviewsConstraint() {
  // Bands are chained top to bottom: navigation, tab bar, then the empty view and the strip both
  // hung from the tab bar's bottom, then the search bar, line and list. The stored constraints are
  // the handles the update methods later change.
  uikit::UIView& card = *backgroundView_;
  const PickerCardSizeConstraints cardSize =
      constrainPickerCard(card, *view()->safeAreaLayoutGuide(), popup(),
                          popup() ? calculateBackgroundSize() : uikit::CGSize());
  backgroudViewWidthConstraint_ = cardSize.width;
  backgroudViewHeightConstraint_ = cardSize.height;
  naviViewHeightConstraint_ =
      constrainPickerNaviView(*naviView_, card, popup(), getNaviViewHeight());
  tabButtonViewHeightConstraint_ =
      constrainPickerBand(*tabButtonView_, card, naviView_->bottomAnchor(),
                          popup() ? kPopupTabBarHeight : kTabBarHeight);
  noElementsViewHeightConstraint_ = constrainPickerBand(
      *noElementsView_, card, tabButtonView_->bottomAnchor(), getNoElementsViewHeight());
  // Starts hidden; updateNoElementView decides on each appearance.
  noElementsView_->setHidden(true);
  selectedFriendCollectionViewHeightConstraint_ =
      constrainPickerBand(*selectedFriendCollectionView_, card, tabButtonView_->bottomAnchor(),
                          getSelectedFriendCollectionViewHeight());
  constrainPickerSearchBar(*friendSearchBarView_, *friendSearchTextField_, card,
                           selectedFriendCollectionView_->bottomAnchor(), popup(),
                           tabProperties_->enableSearch() != false);
  lineViewHeightConstraint_ = constrainPickerBand(
      *lineView_, card, friendSearchBarView_->bottomAnchor(), getLineViewHeight());
  constrainPickerList(*tableView_, tableIndexView_.get(), card, lineView_->bottomAnchor());
}

void TabPickerViewController::updateSubviewsConstraint() {
  // The strip's height is not refreshed here; updateCollectionViewConstraint handles it
  // separately.
  updateBackgroundViewConstraint();
  updateNaviViewConstraint();
  updateLineViewConstraint();
  updateNoElementsViewConstraint();
}

void TabPickerViewController::updateNoElementsViewConstraint() {
  // The height is changed only while the current tab is empty; otherwise the old constant is left
  // as it is.
  if (hasNoElements()) reapplyConstant(noElementsViewHeightConstraint_, getNoElementsViewHeight());
}

void TabPickerViewController::updateBackgroundViewConstraint() {
  // Full screen the card follows safe-area constraints, so there is nothing to recompute.
  if (!popup()) return;
  const uikit::CGSize size = calculateBackgroundSize();
  reapplyConstant(backgroudViewWidthConstraint_, size.width);
  reapplyConstant(backgroudViewHeightConstraint_, size.height);
}

void TabPickerViewController::updateNaviViewConstraint() {
  reapplyConstant(naviViewHeightConstraint_, getNaviViewHeight());
}

void TabPickerViewController::updateLineViewConstraint() {
  reapplyConstant(lineViewHeightConstraint_, getLineViewHeight());
}

void TabPickerViewController::updateCollectionViewConstraint() {
  reapplyConstant(selectedFriendCollectionViewHeightConstraint_,
                  getSelectedFriendCollectionViewHeight());
}

// True only when the picked count equals the number of rows in the kFriends section that are not
// disabled. A missing provider, user map or section gives false; with 15 friends, 2 of them
// disabled, 13 picks give true.
bool TabPickerViewController::isSelectedAll() const {
  if (!dataProvider_ || !dataProvider_->totalUsers) return false;
  const auto friends = dataProvider_->totalUsers->find(DataProvider::kFriends);
  if (friends == dataProvider_->totalUsers->end()) return false;
  std::int64_t selectable = 0;
  for (const PickerUserViewModel& row : friends->second) {
    if (!row.disableSelectOptions) ++selectable;
  }
  return pickedFriendCount() == selectable;
}

bool TabPickerViewController::hasNoElements() const {
  const std::optional<PickerTab> tab = currentTab();
  // No current tab counts as not empty, so the empty view is hidden.
  if (!tab) return false;
  if (*tab == PickerTab::Friend) {
    return !dataProvider_->sections || dataProvider_->sections->empty();
  }
  return !dataProvider_->chats || dataProvider_->chats->empty();
}

void TabPickerViewController::updateNoElementView() {
  if (hasNoElements()) {
    showNoElementsView(currentTab());
  } else {
    hideNoElementsView();
  }
  // Marks the empty view for layout so a changed height or mode is applied in the next pass.
  noElementsView_->setNeedsLayout();
}

}  // namespace quoba::dudaruv
