// TabPickerViewController: creation, the view tree and the supported
// orientations.
#include "friend/screens/tab/tab_picker_view_controller.h"

#include <utility>

#include "friend/api/sdk_resource.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/friend/friend_list_parts.h"
#include "friend/ui/picker_screen_parts.h"
#include "friend/ui/picker_variant.h"
#include "platform/uikit/screen.h"

namespace quoba::dudaruv {

std::shared_ptr<TabPickerViewController> TabPickerViewController::create(
    std::shared_ptr<DataProvider> dataProvider, std::optional<bool> isPopupPicker,
    std::optional<bool> isSinglePicker, std::optional<bool> /*isChatMemberSelectionType*/,
    ChatPickerCompletion completion) {
  // The constructor is protected, so std::make_shared cannot reach it. The screen is owned by a
  // shared_ptr from the start, which self() and weakSelf() need for shared_from_this().
  std::shared_ptr<TabPickerViewController> screen(new TabPickerViewController());
  screen->isPopupPicker_ = isPopupPicker.value_or(false);
  screen->isSinglePicker_ = isSinglePicker.value_or(false);
  screen->dataProvider_ = std::move(dataProvider);
  // Without a provider no tab is set, so currentTab() later gives nullopt and pickedFriendCount()
  // gives 0.
  if (screen->dataProvider_) {
    screen->tabProperties_ = screen->dataProvider_->tabProperties;
    screen->dataProvider_->currentTab = PickerTab::Friend;
  }
  // A provider without tab parameters (never made by the entry points) gets
  // parameters with every default, so the screen never reads a null object.
  if (!screen->tabProperties_) screen->tabProperties_ = PickerTabRequestParams::create({}, {}, {});
  screen->completion_ = std::move(completion);
  return screen;
}

TabPickerViewController::~TabPickerViewController() { dataProvider_.reset(); }

uikit::UIUserInterfaceStyle TabPickerViewController::currentViewAppearance() const {
  return uikit::UIScreen::main().traitCollection().userInterfaceStyle;
}

uikit::UIInterfaceOrientationMask TabPickerViewController::supportedInterfaceOrientations() const {
  // tabProperties_ cannot be null after create(), so this dereference holds.
  return supportedOrientations(tabProperties_->orientation());
}

std::optional<PickerTab> TabPickerViewController::currentTab() const {
  return dataProvider_ ? dataProvider_->currentTab : std::nullopt;
}

std::int64_t TabPickerViewController::pickedFriendCount() const {
  // A missing provider or picks list counts as 0 picks.
  if (!dataProvider_ || !dataProvider_->selectedFriends) return 0;
  return static_cast<std::int64_t>(dataProvider_->selectedFriends->size());
}

void TabPickerViewController::loadView() {
  // Each piece is added to backgroundView_ in build order, so later pieces lie above earlier ones.
  // The empty view covers the table, and the index bar is added last to stay on top of both.
  UIViewController::loadView();
  applyViewAppearance(*this, tabProperties_->viewAppearance());
  safeAreaLayoutGuide_ = view()->layoutMarginsGuide();
  backgroundView_ = addPickerCard(*view(), popup());
  buildNaviView();
  buildTabButtonView();

  selectedFriendCollectionView_ = makePickedFriendStrip(popup());
  selectedFriendCollectionView_->setDataSource(self());
  selectedFriendCollectionView_->setDelegate(self());
  backgroundView_->addSubview(selectedFriendCollectionView_);

  buildSearchBar();
  lineView_ = LineView::create(uikit::CGRect(), popup());
  backgroundView_->addSubview(lineView_);
  // The line stays hidden until refreshLineView() decides whether to show it.
  lineView_->setHidden(true);

  tableView_ = makePickerTableView(popup());
  tableView_->setDelegate(self());
  tableView_->setDataSource(self());
  registerFriendRows(*tableView_);
  ChatPickerCell::registerRows(*tableView_);
  backgroundView_->addSubview(tableView_);

  // The empty view starts in friend mode and text, matching the friend tab that create() makes
  // current.
  noElementsView_ = EmptyView::create(EmptyViewMode::noFriend, popup(), uikit::CGRect());
  noElementsView_->titleLabel()->setText(SdkResource::LocalizedString("empty_friend_message"));
  // In the popup the bottom corners are rounded to match the card.
  if (popup()) roundBottomCorners(*noElementsView_);
  backgroundView_->addSubview(noElementsView_);

  tableIndexView_ = makePickerTableIndexView();
  tableIndexView_->setDelegate(self());
  backgroundView_->addSubview(tableIndexView_);
}

void TabPickerViewController::buildNaviView() {
  naviView_ = NaviView::create(uikit::CGRect(), popup());
  // The buttons capture the screen weakly, so they do not keep it alive; a tap after release does
  // nothing.
  const std::weak_ptr<TabPickerViewController> weak = weakSelf();
  naviView_->setLeftButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto screen = weak.lock()) screen->closeButtonAction(&sender);
  });
  naviView_->setRightButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto screen = weak.lock()) screen->okButtonAction(&sender);
  });
  backgroundView_->addSubview(naviView_);
}

void TabPickerViewController::buildTabButtonView() {
  tabButtonView_ = TabButtonView::create(uikit::CGRect(), popup());
  tabButtonView_->setTabButtonDelegate(self());
  // The tab bar's first state comes from the provider's tab: friend after create(), or none
  // without a provider.
  tabButtonView_->updateTabButtonStatus(currentTab());
  backgroundView_->addSubview(tabButtonView_);
}

void TabPickerViewController::buildSearchBar() {
  // The field starts with the friend hint; updateSearchBarForTabChange() swaps the hint per tab.
  auto field = makePickerSearchField(popup(), "search_bar_hint");
  friendSearchTextField_ = field;
  field->setDelegate(self());
  const std::weak_ptr<TabPickerViewController> weak = weakSelf();
  // Every edit of the text calls textFieldDidChange() through a weak capture.
  field->addTarget(
      this,
      [weak](uikit::UIControl&) {
        if (auto screen = weak.lock()) screen->textFieldDidChange();
      },
      uikit::UIControl::Event::editingChanged);

  // The field sits inside a card-coloured bar view, and that bar, not the field, is what joins the
  // card.
  friendSearchBarView_ = uikit::UIView::create(uikit::CGRect());
  friendSearchBarView_->setBackgroundColor(cardColor(popup()));
  friendSearchBarView_->addSubview(field);
  backgroundView_->addSubview(friendSearchBarView_);
}

}  // namespace quoba::dudaruv
