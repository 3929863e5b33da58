// FriendPickerViewController: building the view tree (loadView()).
#include <memory>

#include "friend/api/sdk_resource.h"
#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "friend/ui/picker_screen_parts.h"
#include "friend/ui/picker_variant.h"

namespace quoba::dudaruv {

void FriendPickerViewController::loadView() {
  // The base loadView() creates the root view that view() returns below, and every later step adds
  // into that root or into the card placed on it.
  UIViewController::loadView();
  const std::shared_ptr<uikit::UIView>& root = view();

  applyViewAppearance(*this, properties_->viewAppearance());
  safeAreaLayoutGuide_ = root->layoutMarginsGuide();

  // The card colour is looked up once here and passed to buildSearchBar(), so the search strip
  // gets the colour cardColor() gives for this variant.
  const std::optional<uikit::UIColor> card = cardColor(isPopupPicker_);
  // backgroundView_ must exist before any step below, because every subview is added to it,
  // including those added by buildSearchBar() and buildTableView().
  backgroundView_ = addPickerCard(*root, isPopupPicker_);

  naviView_ = NaviView::create(uikit::CGRect(), isPopupPicker_, isChatMemberSelectionType_);
  // The actions capture only a weak pointer, so the views this screen holds do not keep it alive;
  // a tap arriving after the screen is gone finds nothing to lock and does nothing.
  const std::weak_ptr<FriendPickerViewController> weak = weakSelf();
  naviView_->setLeftButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto screen = weak.lock()) screen->closeButtonAction(&sender);
  });
  naviView_->setRightButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto screen = weak.lock()) screen->okButtonAction(&sender);
  });
  backgroundView_->addSubview(naviView_);

  // This controller is both the data source and the delegate of the strip of picked friends, so
  // the strip's cells and taps come back here.
  selectedFriendCollectionView_ = makePickedFriendStrip(isPopupPicker_);
  selectedFriendCollectionView_->setDataSource(self());
  selectedFriendCollectionView_->setDelegate(self());
  backgroundView_->addSubview(selectedFriendCollectionView_);
  buildSearchBar(card);

  lineView_ = LineView::create(uikit::CGRect(), isPopupPicker_);
  backgroundView_->addSubview(lineView_);

  selectAllButtonView_ = SelectAllButtonView::create(uikit::CGRect(), isPopupPicker_);
  selectAllButtonView_->setSelectAllButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto screen = weak.lock()) screen->selectAllButtonAction(&sender);
  });
  // Only the chat-member selection type shows the select-all row; other pickers keep it in the
  // tree, hidden.
  selectAllButtonView_->setHidden(!isChatMemberSelectionType_);
  backgroundView_->addSubview(selectAllButtonView_);

  buildTableView();

  // Added after the table, so the empty view draws over it while shown.
  noFriendView_ = EmptyView::create(EmptyViewMode::noFriend, isPopupPicker_, uikit::CGRect());
  noFriendView_->titleLabel()->setText(SdkResource::LocalizedString("empty_friend_message"));
  if (isPopupPicker_) roundBottomCorners(*noFriendView_);
  backgroundView_->addSubview(noFriendView_);

  // Added last, so the index lies above the table and the empty view.
  tableIndexView_ = makePickerTableIndexView();
  tableIndexView_->setDelegate(self());
  backgroundView_->addSubview(tableIndexView_);
}

// Text changes reach textFieldDidChange() through the editingChanged event, while the field's
// other callbacks come here as its delegate; backgroundView_ must already exist.
void FriendPickerViewController::buildSearchBar(const std::optional<uikit::UIColor>& cardColor) {
  auto field = makePickerSearchField(isPopupPicker_, "search_bar_hint");
  field->setDelegate(self());
  const std::weak_ptr<FriendPickerViewController> weak = weakSelf();
  field->addTarget(
      this,
      [weak](uikit::UIControl&) {
        if (auto screen = weak.lock()) screen->textFieldDidChange();
      },
      uikit::UIControl::Event::editingChanged);
  friendSearchTextField_ = field;

  friendSearchBarView_ = uikit::UIView::create(uikit::CGRect());
  friendSearchBarView_->setBackgroundColor(cardColor);
  friendSearchBarView_->addSubview(friendSearchTextField_);
  backgroundView_->addSubview(friendSearchBarView_);
}

// The row types are registered before the table goes on screen, so they are in place before the
// table asks for any cell.
void FriendPickerViewController::buildTableView() {
  tableView_ = makePickerTableView(isPopupPicker_);
  tableView_->setDelegate(self());
  tableView_->setDataSource(self());
  registerFriendRows(*tableView_);
  backgroundView_->addSubview(tableView_);
}

}  // namespace quoba::dudaruv
