// FriendPickerViewController: constraints, heights and rotation.
#include <algorithm>

#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "platform/uikit/application.h"
#include "platform/uikit/device.h"

namespace quoba::dudaruv {

namespace {

constexpr double kNaviHeight = 44;
constexpr double kPopupNaviHeight = 38;
constexpr double kLandscapeNaviHeight = 32;
constexpr double kPopupNaviTop = 8;
constexpr double kStripHeight = 71;
constexpr double kSearchBarHeight = 50;
constexpr double kPopupSearchBarHeight = 42;
constexpr double kSearchFieldInset = 7;
constexpr double kPopupSearchFieldInset = 6;
constexpr double kSearchFieldSideInset = 16;
constexpr double kLineHeight = 12;
constexpr double kPopupLineHeight = 8;
constexpr double kSelectAllHeight = 48;
constexpr double kPopupSelectAllHeight = 38;
constexpr double kPopupMargin = 30;
constexpr double kLandscapePopupMargin = 20;
constexpr double kIndexBarWidth = 14;
constexpr double kIndexBarTrailing = -1;

// Turns off autoresizing-mask translation on each view.
void useConstraints(std::initializer_list<uikit::UIView*> views) {
  for (uikit::UIView* view : views) view->setTranslatesAutoresizingMaskIntoConstraints(false);
}

}  // namespace

bool FriendPickerViewController::isLandscape() const {
  return uikit::UIDeviceOrientationIsLandscape(uikit::UIDevice::current().orientation());
}

void FriendPickerViewController::reapply(
    const std::shared_ptr<uikit::NSLayoutConstraint>& constraint, double constant) {
  if (!constraint) return;
  constraint->setActive(false);
  constraint->setConstant(constant);
  constraint->setActive(true);
}

void FriendPickerViewController::addSubviewsConstraint() {
  using uikit::NSLayoutConstraint;
  const std::shared_ptr<uikit::UIView>& root = view();
  const std::shared_ptr<uikit::UILayoutGuide>& safeArea = root->safeAreaLayoutGuide();
  uikit::UIView& card = *backgroundView_;

  useConstraints({backgroundView_.get()});
  if (isPopupPicker_) {
    const uikit::CGSize size = calculateBackgroundSize();
    backgroudViewWidthConstraint_ = card.widthAnchor().constraintEqualToConstant(size.width);
    backgroudViewHeightConstraint_ = card.heightAnchor().constraintEqualToConstant(size.height);
    NSLayoutConstraint::activate({
        backgroudViewWidthConstraint_,
        backgroudViewHeightConstraint_,
        card.centerXAnchor().constraint(safeArea->centerXAnchor()),
        card.centerYAnchor().constraint(safeArea->centerYAnchor()),
    });
  } else {
    NSLayoutConstraint::activate({
        card.topAnchor().constraint(safeArea->topAnchor()),
        card.leadingAnchor().constraint(safeArea->leadingAnchor()),
        card.trailingAnchor().constraint(safeArea->trailingAnchor()),
        card.bottomAnchor().constraint(safeArea->bottomAnchor()),
    });
  }

  useConstraints({naviView_.get()});
  naviViewHeightConstraint_ =
      naviView_->heightAnchor().constraintEqualToConstant(getNaviViewHeight());
  NSLayoutConstraint::activate({
      naviView_->topAnchor().constraint(card.topAnchor(), isPopupPicker_ ? kPopupNaviTop : 0),
      naviView_->leadingAnchor().constraint(card.leadingAnchor()),
      naviView_->trailingAnchor().constraint(card.trailingAnchor()),
      naviViewHeightConstraint_,
  });

  useConstraints({noFriendView_.get()});
  noFriendViewHeightConstraint_ =
      noFriendView_->heightAnchor().constraintEqualToConstant(getNoFriendViewHeight());
  NSLayoutConstraint::activate({
      noFriendView_->topAnchor().constraint(naviView_->bottomAnchor()),
      noFriendView_->leadingAnchor().constraint(card.leadingAnchor()),
      noFriendView_->trailingAnchor().constraint(card.trailingAnchor()),
      noFriendViewHeightConstraint_,
  });
  hideNoFriendView();

  uikit::UICollectionView& strip = *selectedFriendCollectionView_;
  useConstraints({&strip});
  selectedFriendCollectionViewHeightConstraint_ =
      strip.heightAnchor().constraintEqualToConstant(getSelectedFriendCollectionViewHeight());
  NSLayoutConstraint::activate({
      strip.topAnchor().constraint(naviView_->bottomAnchor()),
      strip.leadingAnchor().constraint(card.leadingAnchor()),
      strip.trailingAnchor().constraint(card.trailingAnchor()),
      selectedFriendCollectionViewHeightConstraint_,
  });

  // The search bar's height is fixed for the screen's life.
  const bool search = properties_->enableSearch().value_or(true);
  const double searchBarHeight =
      !search ? 0 : (isPopupPicker_ ? kPopupSearchBarHeight : kSearchBarHeight);
  uikit::UIView& bar = *friendSearchBarView_;
  useConstraints({&bar, friendSearchTextField_.get()});
  NSLayoutConstraint::activate({
      bar.topAnchor().constraint(strip.bottomAnchor()),
      bar.leadingAnchor().constraint(card.leadingAnchor()),
      bar.trailingAnchor().constraint(card.trailingAnchor()),
      bar.heightAnchor().constraintEqualToConstant(searchBarHeight),
  });
  uikit::UITextField& field = *friendSearchTextField_;
  const double fieldInset = isPopupPicker_ ? kPopupSearchFieldInset : kSearchFieldInset;
  NSLayoutConstraint::activate({
      field.topAnchor().constraint(bar.topAnchor(), search ? fieldInset : 0),
      field.leadingAnchor().constraint(bar.leadingAnchor(), kSearchFieldSideInset),
      field.trailingAnchor().constraint(bar.trailingAnchor(), -kSearchFieldSideInset),
      search ? field.bottomAnchor().constraint(bar.bottomAnchor(), -fieldInset)
             : field.heightAnchor().constraintEqualToConstant(0),
  });

  useConstraints({lineView_.get()});
  lineViewHeightConstraint_ =
      lineView_->heightAnchor().constraintEqualToConstant(getLineViewHeight());
  NSLayoutConstraint::activate({
      lineView_->topAnchor().constraint(bar.bottomAnchor()),
      lineView_->leadingAnchor().constraint(card.leadingAnchor()),
      lineView_->trailingAnchor().constraint(card.trailingAnchor()),
      lineViewHeightConstraint_,
  });

  useConstraints({selectAllButtonView_.get()});
  selectAllButtonViewHeightConstraint_ =
      selectAllButtonView_->heightAnchor().constraintEqualToConstant(
          getSelectAllButtonViewHeight());
  NSLayoutConstraint::activate({
      selectAllButtonView_->topAnchor().constraint(lineView_->bottomAnchor()),
      selectAllButtonView_->leadingAnchor().constraint(card.leadingAnchor()),
      selectAllButtonView_->trailingAnchor().constraint(card.trailingAnchor()),
      selectAllButtonViewHeightConstraint_,
  });

  useConstraints({tableView_.get()});
  NSLayoutConstraint::activate({
      tableView_->topAnchor().constraint(selectAllButtonView_->bottomAnchor()),
      tableView_->leadingAnchor().constraint(card.leadingAnchor()),
      tableView_->trailingAnchor().constraint(card.trailingAnchor()),
      tableView_->bottomAnchor().constraint(card.bottomAnchor()),
  });

  useConstraints({tableIndexView_.get()});
  NSLayoutConstraint::activate({
      tableIndexView_->topAnchor().constraint(tableView_->topAnchor()),
      tableIndexView_->trailingAnchor().constraint(tableView_->trailingAnchor(), kIndexBarTrailing),
      tableIndexView_->widthAnchor().constraintEqualToConstant(kIndexBarWidth),
      tableIndexView_->bottomAnchor().constraint(tableView_->bottomAnchor()),
  });
}

void FriendPickerViewController::updateSubviewsConstraint() {
  updateBackgroundViewConstraint();
  updateNaviViewConstraint();
  updateLineViewConstraint();
  updateSelecteAllButtonViewConstraint();
  updateNoFriendViewConstraint();
}

double FriendPickerViewController::getNaviViewHeight() const {
  if (isLandscape()) return kLandscapeNaviHeight;
  return isPopupPicker_ ? kPopupNaviHeight : kNaviHeight;
}

bool FriendPickerViewController::showsPickedFriends() const {
  return !isSinglePicker_ && properties_->showPickedFriend().value_or(true);
}

double FriendPickerViewController::getSelectedFriendCollectionViewHeight() const {
  return showsPickedFriends() && dataProvider_->selectedCount() > 0 ? kStripHeight : 0;
}

bool FriendPickerViewController::shouldShowLineView() const {
  return !properties_->enableSearch().value_or(true) &&
         properties_->showPickedFriend().value_or(true) && dataProvider_->selectedCount() > 0;
}

double FriendPickerViewController::getLineViewHeight() const {
  if (!isChatMemberSelectionType_ || !shouldShowLineView()) return 0;
  return isPopupPicker_ ? kPopupLineHeight : kLineHeight;
}

double FriendPickerViewController::getSelectAllButtonViewHeight() const {
  if (!isChatMemberSelectionType_ || isFiltering()) return 0;
  return isPopupPicker_ ? kPopupSelectAllHeight : kSelectAllHeight;
}

bool FriendPickerViewController::isFiltering() const { return isSearching_ && !searchBarIsEmpty(); }

double FriendPickerViewController::getPopupMargine() const {
  return isLandscape() ? kLandscapePopupMargin : kPopupMargin;
}

uikit::CGSize FriendPickerViewController::calculateBackgroundSize() const {
  uikit::CGRect reference;
  if (std::shared_ptr<uikit::UIViewController> top =
          uikit::UIApplication::getMostTopViewController()) {
    reference = top->view()->safeAreaLayoutGuide()->layoutFrame();
  } else if (const std::shared_ptr<uikit::UIView>& root = viewIfLoaded()) {
    reference = root->bounds();
  }
  const double margin = getPopupMargine();
  // A space smaller than two margins gives an empty card, never a negative
  // one.
  const double width = std::max(0.0, reference.size.width - 2 * margin);
  const double height = std::max(0.0, reference.size.height - 2 * margin);
  return {std::min(width, kMaxWidth), std::min(height, kMaxHeight)};
}

double FriendPickerViewController::getNoFriendViewHeight() const {
  // Full screen, the card fills the safe area: measure that rather than the
  // card's last laid-out frame, which a rotation has not updated yet when it
  // re-applies this height.
  const double base = isPopupPicker_
                          ? calculateBackgroundSize().height
                          : viewIfLoaded()->safeAreaLayoutGuide()->layoutFrame().size.height;
  return std::max(0.0, base - 2 * getNaviViewHeight());
}

void FriendPickerViewController::updateBackgroundViewConstraint() {
  if (!isPopupPicker_) return;
  const uikit::CGSize size = calculateBackgroundSize();
  reapply(backgroudViewWidthConstraint_, size.width);
  reapply(backgroudViewHeightConstraint_, size.height);
}

void FriendPickerViewController::updateNaviViewConstraint() {
  reapply(naviViewHeightConstraint_, getNaviViewHeight());
}

void FriendPickerViewController::updateLineViewConstraint() {
  reapply(lineViewHeightConstraint_, getLineViewHeight());
}

void FriendPickerViewController::updateSelecteAllButtonViewConstraint() {
  reapply(selectAllButtonViewHeightConstraint_, getSelectAllButtonViewHeight());
}

void FriendPickerViewController::updateNoFriendViewConstraint() {
  if (!hasNoFriend()) return;
  reapply(noFriendViewHeightConstraint_, getNoFriendViewHeight());
}

void FriendPickerViewController::updateCollectionViewConstraint() {
  reapply(selectedFriendCollectionViewHeightConstraint_, getSelectedFriendCollectionViewHeight());
}

void FriendPickerViewController::viewWillTransition(
    uikit::CGSize size,
    const std::shared_ptr<uikit::UIViewControllerTransitionCoordinator>& coordinator) {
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
