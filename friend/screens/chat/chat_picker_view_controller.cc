// ChatPickerViewController: creation, the view tree, the life cycle and the
// layout.
#include "friend/screens/chat/chat_picker_view_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "friend/api/sdk_resource.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/ui/picker_screen_parts.h"
#include "friend/ui/picker_variant.h"
#include "platform/uikit/screen.h"

namespace quoba::dudaruv {
// Swaps a missing provider, or one without chat parameters, for one made from a null parameter
// pointer before the constructor reads its `chatProperties`; an absent `isPopupPicker` becomes
// false.
std::shared_ptr<ChatPickerViewController> ChatPickerViewController::create(
    std::shared_ptr<DataProvider> dataProvider, std::optional<bool> isPopupPicker,
    ChatPickerCompletion completion) {
  if (!dataProvider || !dataProvider->chatProperties) {
    dataProvider = DataProvider::create(std::shared_ptr<PickerChatRequestParams>());
  }
  // The constructor is protected, so `std::make_shared` cannot reach it; the object is built with
  // `new` and handed straight to a `shared_ptr`, which `shared_from_this()` in `loadView()` and
  // `weakSelf()` later depend on.
  return std::shared_ptr<ChatPickerViewController>(new ChatPickerViewController(
      std::move(dataProvider), isPopupPicker.value_or(false), std::move(completion)));
}

// `chatProperties_` is initialised from `dataProvider_` after the provider has been moved in; this
// works only because `dataProvider_` is declared before `chatProperties_` in the class, so keep
// that declaration order.
ChatPickerViewController::ChatPickerViewController(std::shared_ptr<DataProvider> dataProvider,
                                                   bool isPopupPicker,
                                                   ChatPickerCompletion completion)
    : isPopupPicker_(isPopupPicker),
      completion_(std::move(completion)),
      dataProvider_(std::move(dataProvider)),
      chatProperties_(dataProvider_->chatProperties) {
  // The mode is fixed here for the screen's life; `loadView()` reads it to title the right button
  // "next" or "ok".
  isChatMemberSelectionType_ =
      chatProperties_->selectionType() == PickerChatSelectionType::chatMember;
}

// Valid only once a `shared_ptr` owns the object, which `create()` ensures; the closures handed
// out below capture this weak pointer and do nothing after the screen is gone.
std::weak_ptr<ChatPickerViewController> ChatPickerViewController::weakSelf() {
  return std::static_pointer_cast<ChatPickerViewController>(shared_from_this());
}

// Reads the main screen's trait collection, not this view's, so a look forced on the view by
// `applyViewAppearance()` does not change the answer.
uikit::UIUserInterfaceStyle ChatPickerViewController::currentViewAppearance() const {
  return uikit::UIScreen::main().traitCollection().userInterfaceStyle;
}

// ---- View tree ----

void ChatPickerViewController::loadView() {
  UIViewController::loadView();
  const std::shared_ptr<uikit::UIView>& root = viewIfLoaded();
  // The app's chosen appearance is applied to the root before any subview exists.
  applyViewAppearance(*this, chatProperties_->viewAppearance());
  // Stores the root's layout margins guide under the safe-area name; the constraints in
  // `addSubviewsConstraint()` use the root's real safe-area guide instead.
  safeAreaLayoutGuide_ = root->layoutMarginsGuide();
  const std::weak_ptr<ChatPickerViewController> weak = weakSelf();
  // The same card colour is used for the search bar's background, so the bar blends into the card.
  const auto card = cardColor(isPopupPicker_);

  backgroundView_ = addPickerCard(*root, isPopupPicker_);

  // The left button is always the close button, in chat-member mode too.
  naviView_ = NaviView::create(uikit::CGRect(), isPopupPicker_, false);
  naviView_->setLeftButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto self = weak.lock()) self->closeButtonAction(&sender);
  });
  naviView_->setRightButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto self = weak.lock()) self->okButtonAction(&sender);
  });
  // A missing localisation leaves the right button with an empty title.
  naviView_->setRightButtonTitle(
      SdkResource::LocalizedString(isChatMemberSelectionType_ ? "next" : "ok").value_or(""));
  backgroundView_->addSubview(naviView_);

  auto field = makePickerSearchField(isPopupPicker_, "search_chat_hint");
  field->setDelegate(std::static_pointer_cast<ChatPickerViewController>(shared_from_this()));
  // Every edit goes through `textFieldDidChange()`, which refilters the list and reloads it.
  field->addTarget(
      this,
      [weak](uikit::UIControl&) {
        if (auto self = weak.lock()) self->textFieldDidChange();
      },
      uikit::UIControl::Event::editingChanged);
  chatSearchTextField_ = field;

  chatSearchBarView_ = uikit::UIView::create();
  chatSearchBarView_->setBackgroundColor(card);
  chatSearchBarView_->addSubview(chatSearchTextField_);
  backgroundView_->addSubview(chatSearchBarView_);

  tableView_ = makePickerTableView(isPopupPicker_);
  const auto self = std::static_pointer_cast<ChatPickerViewController>(shared_from_this());
  tableView_->setDelegate(std::static_pointer_cast<uikit::UITableViewDelegate>(self));
  tableView_->setDataSource(std::static_pointer_cast<uikit::UITableViewDataSource>(self));
  // The cell kinds must be registered before the table first asks `cellForRowAt()` for a row.
  ChatPickerCell::registerRows(*tableView_);
  backgroundView_->addSubview(tableView_);

  // Added last, so that it lies above the search bar and the table.
  noChatView_ = EmptyView::create(EmptyViewMode::noChat, isPopupPicker_, uikit::CGRect());
  noChatView_->titleLabel()->setText(SdkResource::LocalizedString("empty_chat_message"));
  if (isPopupPicker_) roundBottomCorners(*noChatView_);
  backgroundView_->addSubview(noChatView_);
}

// Treats an absent list the same as an empty one, so the empty view also shows when the provider
// has no list at all.
bool ChatPickerViewController::hasNoChat() const {
  return !dataProvider_->chats || dataProvider_->chats->empty();
}

void ChatPickerViewController::showNoChatView() { noChatView_->setHidden(false); }

void ChatPickerViewController::hideNoChatView() { noChatView_->setHidden(true); }

uikit::UIInterfaceOrientationMask ChatPickerViewController::supportedInterfaceOrientations() const {
  return supportedOrientations(chatProperties_->orientation());
}

// ---- Life cycle ----

void ChatPickerViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  naviView_->setTitle(chatProperties_->title().value_or(""));
  addSubviewsConstraint();
}

void ChatPickerViewController::viewWillAppear(bool animated) {
  UIViewController::viewWillAppear(animated);
  // Rotation is attempted first, so the constraint constants computed next see the orientation the
  // screen will appear in.
  UIViewController::attemptRotationToDeviceOrientation();
  updateSubviewsConstraint();
  // The empty view is shown or hidden on each appearance, because `addSubviewsConstraint()` always
  // leaves it hidden.
  if (hasNoChat()) {
    showNoChatView();
  } else {
    hideNoChatView();
  }
}

void ChatPickerViewController::viewWillTransition(
    uikit::CGSize size,
    const std::shared_ptr<uikit::UIViewControllerTransitionCoordinator>& coordinator) {
  const std::weak_ptr<ChatPickerViewController> weak = weakSelf();
  // The constants are re-applied inside the coordinator's animation, so the card and bars resize
  // together with the rotation.
  coordinator->animate(
      [weak](const uikit::UIViewControllerTransitionCoordinatorContext&) {
        if (auto self = weak.lock()) self->updateSubviewsConstraint();
      },
      {});
  UIViewController::viewWillTransition(size, coordinator);
}

// ---- Layout ----

double ChatPickerViewController::getNaviViewHeight() const {
  return pickerNaviViewHeight(isPopupPicker_);
}

double ChatPickerViewController::getPopupMargine() const { return pickerPopupMargin(); }

uikit::CGSize ChatPickerViewController::calculateBackgroundSize() const {
  return pickerPopupCardSize(*this, getPopupMargine(), kMaxWidth, kMaxHeight);
}

double ChatPickerViewController::getNoChatViewHeight() const {
  // Full screen, the card fills the safe area it is shown in: measure that
  // rather than the card's last laid-out frame, which a rotation has not
  // updated yet when it re-applies this height.
  const double cardHeight =
      isPopupPicker_ ? calculateBackgroundSize().height : pickerShownSafeArea(*this).height();
  // For example, a popup card of 480 with a 38-point bar gives 480 - 76 = 404; a full-screen safe
  // area of 700 with a 44-point bar gives 612. A card shorter than two bars yields 0 rather than a
  // negative height.
  return std::max(0.0, cardHeight - 2 * getNaviViewHeight());
}

void ChatPickerViewController::addSubviewsConstraint() {
  const std::shared_ptr<uikit::UIView>& root = viewIfLoaded();
  const std::shared_ptr<uikit::UILayoutGuide>& safeArea = root->safeAreaLayoutGuide();
  const auto& card = backgroundView_;
  const PickerCardSizeConstraints cardSize =
      constrainPickerCard(*card, *safeArea, isPopupPicker_,
                          isPopupPicker_ ? calculateBackgroundSize() : uikit::CGSize());
  backgroudViewWidthConstraint_ = cardSize.width;
  backgroudViewHeightConstraint_ = cardSize.height;
  naviViewHeightConstraint_ =
      constrainPickerNaviView(*naviView_, *card, isPopupPicker_, getNaviViewHeight());

  noChatViewHeightConstraint_ =
      constrainPickerBand(*noChatView_, *card, naviView_->bottomAnchor(), getNoChatViewHeight());
  // Starts hidden; `viewWillAppear()` decides whether to show it once the list is known.
  hideNoChatView();

  const auto& bar = chatSearchBarView_;
  constrainPickerSearchBar(*bar, *chatSearchTextField_, *card, naviView_->bottomAnchor(),
                           isPopupPicker_, chatProperties_->enableSearch().value_or(true));

  constrainPickerList(*tableView_, nullptr, *card, bar->bottomAnchor());
}

void ChatPickerViewController::updateSubviewsConstraint() {
  updateBackgroundViewConstraint();
  updateNaviViewConstraint();
  updateNoChatViewConstraint();
}

void ChatPickerViewController::updateNoChatViewConstraint() {
  // The constant is refreshed only while the list is empty; otherwise the view stays hidden and
  // its old height is never seen.
  if (hasNoChat()) reapplyConstant(noChatViewHeightConstraint_, getNoChatViewHeight());
}

void ChatPickerViewController::updateBackgroundViewConstraint() {
  // A full-screen card has no width or height constraint to update.
  if (!isPopupPicker_) return;
  const uikit::CGSize size = calculateBackgroundSize();
  reapplyConstant(backgroudViewWidthConstraint_, size.width);
  reapplyConstant(backgroudViewHeightConstraint_, size.height);
}

void ChatPickerViewController::updateNaviViewConstraint() {
  reapplyConstant(naviViewHeightConstraint_, getNaviViewHeight());
}

}  // namespace quoba::dudaruv
