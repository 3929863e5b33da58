// ChatPickerViewController: creation, the view tree, the life cycle and the
// layout.
#include "friend/screens/chat/chat_picker_view_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "friend/api/sdk_resource.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/search_text_field.h"
#include "friend/ui/section_footer_view.h"
#include "friend/ui/section_header_view.h"
#include "platform/uikit/application.h"
#include "platform/uikit/button.h"
#include "platform/uikit/device.h"
#include "platform/uikit/layer.h"
#include "platform/uikit/window.h"

namespace quoba::dudaruv {
namespace {

constexpr double kNaviHeight = 44;
constexpr double kPopupNaviHeight = 38;
constexpr double kLandscapeNaviHeight = 32;
constexpr double kPopupNaviTop = 8;
constexpr double kSearchBarHeight = 50;
constexpr double kPopupSearchBarHeight = 42;
constexpr double kSearchFieldInset = 7;
constexpr double kPopupSearchFieldInset = 6;
constexpr double kSearchFieldSide = 16;
constexpr double kPopupMargin = 30;
constexpr double kLandscapePopupMargin = 20;
constexpr double kCardCornerRadius = 10;
constexpr double kDimmingAlpha = 0.7;
constexpr double kPopupTableBottomInset = 8;
constexpr double kSearchFieldCornerRadius = 5;
constexpr double kSearchFontSize = 15;
constexpr double kPopupSearchFontSize = 13;

constexpr char kCellIdentifier[] = "_ChatCell#";
constexpr char kPopupCellIdentifier[] = "_ChatPopupPickerCell#";

// The two bottom corners, for the views that end the popup card.
const uikit::CACornerMask kBottomCorners =
    uikit::CACornerMask::layerMinXMaxYCorner | uikit::CACornerMask::layerMaxXMaxYCorner;

void roundBottomCorners(uikit::UIView& view) {
  view.layer()->setCornerRadius(kCardCornerRadius);
  view.layer()->setMaskedCorners(kBottomCorners);
  view.setClipsToBounds(true);
}

}  // namespace

std::shared_ptr<ChatPickerViewController> ChatPickerViewController::create(
    std::shared_ptr<DataProvider> dataProvider, std::optional<bool> isPopupPicker,
    ChatPickerCompletion completion) {
  if (!dataProvider || !dataProvider->chatProperties) {
    dataProvider = DataProvider::create(std::shared_ptr<PickerChatRequestParams>());
  }
  return std::shared_ptr<ChatPickerViewController>(new ChatPickerViewController(
      std::move(dataProvider), isPopupPicker.value_or(false), std::move(completion)));
}

ChatPickerViewController::ChatPickerViewController(std::shared_ptr<DataProvider> dataProvider,
                                                   bool isPopupPicker,
                                                   ChatPickerCompletion completion)
    : isPopupPicker_(isPopupPicker),
      completion_(std::move(completion)),
      dataProvider_(std::move(dataProvider)),
      chatProperties_(dataProvider_->chatProperties) {
  isChatMemberSelectionType_ =
      chatProperties_->selectionType() == PickerChatSelectionType::chatMember;
}

std::weak_ptr<ChatPickerViewController> ChatPickerViewController::weakSelf() {
  return std::static_pointer_cast<ChatPickerViewController>(shared_from_this());
}

bool ChatPickerViewController::isLandscape() const {
  return uikit::UIDeviceOrientationIsLandscape(uikit::UIDevice::current().orientation());
}

// ---- View tree ----

void ChatPickerViewController::loadView() {
  UIViewController::loadView();
  const std::shared_ptr<uikit::UIView>& root = viewIfLoaded();
  switch (chatProperties_->viewAppearance().value_or(ViewAppearance::auto_)) {
    case ViewAppearance::light:
      setOverrideUserInterfaceStyle(uikit::UIUserInterfaceStyle::light);
      break;
    case ViewAppearance::dark:
      setOverrideUserInterfaceStyle(uikit::UIUserInterfaceStyle::dark);
      break;
    case ViewAppearance::auto_:
      break;
  }
  safeAreaLayoutGuide_ = root->layoutMarginsGuide();
  const std::weak_ptr<ChatPickerViewController> weak = weakSelf();
  const auto card = cardColor(isPopupPicker_);

  backgroundView_ = uikit::UIView::create(root->frame());
  backgroundView_->setBackgroundColor(card);
  if (isPopupPicker_) {
    root->setBackgroundColor(uikit::UIColor::black().withAlphaComponent(kDimmingAlpha));
    backgroundView_->layer()->setCornerRadius(kCardCornerRadius);
  } else {
    root->setBackgroundColor(SdkResource::UIColor("pelto_white000s"));
  }
  root->addSubview(backgroundView_);

  // The left button is always the close button, in chat-member mode too.
  naviView_ = NaviView::create(uikit::CGRect(), isPopupPicker_, false);
  naviView_->setLeftButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto self = weak.lock()) self->closeButtonAction(&sender);
  });
  naviView_->setRightButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto self = weak.lock()) self->okButtonAction(&sender);
  });
  naviView_->setRightButtonTitle(
      SdkResource::LocalizedString(isChatMemberSelectionType_ ? "next" : "ok").value_or(""));
  backgroundView_->addSubview(naviView_);

  auto field = SearchTextField::create();
  field->setBackgroundColor(SdkResource::UIColor("pelto_gray050a"));
  field->setAttributedPlaceholder(uikit::NSAttributedString{
      SdkResource::LocalizedString("search_chat_hint").value_or("채팅방 검색"),
      SdkResource::UIColor("pelto_gray400s").value_or(uikit::UIColor::gray()), std::nullopt});
  if (auto clear = std::dynamic_pointer_cast<uikit::UIButton>(
          field->viewForKey(uikit::UITextField::kClearButtonKey))) {
    clear->setImage(SdkResource::UIImage("friendspickerIcoClear"), uikit::UIControl::State::normal);
    clear->setTintColor(SdkResource::UIColor("pelto_gray200a"));
  }
  field->setFont(
      uikit::UIFont::systemFont(isPopupPicker_ ? kPopupSearchFontSize : kSearchFontSize));
  field->setBorderStyle(uikit::UITextBorderStyle::none);
  field->layer()->setCornerRadius(kSearchFieldCornerRadius);
  field->setClipsToBounds(true);
  field->layer()->setBorderWidth(1);
  field->layer()->setBorderColor(uikit::UIColor::clear());
  field->setAutocorrectionType(uikit::UITextAutocorrectionType::no);
  field->setKeyboardType(uikit::UIKeyboardType::default_);
  field->setReturnKeyType(uikit::UIReturnKeyType::done);
  field->setClearButtonMode(uikit::UITextFieldViewMode::always);
  field->setContentVerticalAlignment(uikit::UIControlContentVerticalAlignment::center);
  field->setTintColor(SdkResource::UIColor("pelto_yellow550s"));
  field->setDelegate(std::static_pointer_cast<ChatPickerViewController>(shared_from_this()));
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

  tableView_ = uikit::UITableView::create(uikit::CGRect(), uikit::UITableViewStyle::grouped);
  tableView_->setBackgroundColor(card);
  tableView_->setSeparatorStyle(uikit::UITableViewCellSeparatorStyle::none);
  const auto self = std::static_pointer_cast<ChatPickerViewController>(shared_from_this());
  tableView_->setDelegate(std::static_pointer_cast<uikit::UITableViewDelegate>(self));
  tableView_->setDataSource(std::static_pointer_cast<uikit::UITableViewDataSource>(self));
  const auto makeCell =
      [](const std::string& identifier) -> std::shared_ptr<uikit::UITableViewCell> {
    return ChatPickerCell::create(uikit::UITableViewCellStyle::default_, identifier);
  };
  for (const char* prefix : {kCellIdentifier, kPopupCellIdentifier}) {
    for (std::int64_t tiles = 1; tiles <= ChatPickerCell::kMaxTiles; ++tiles) {
      tableView_->register_(makeCell, prefix + std::to_string(tiles));
    }
  }
  const auto makeHeader =
      [](const std::string& identifier) -> std::shared_ptr<uikit::UITableViewHeaderFooterView> {
    return SectionHeaderView::create(identifier);
  };
  const auto makeFooter =
      [](const std::string& identifier) -> std::shared_ptr<uikit::UITableViewHeaderFooterView> {
    return SectionFooterView::create(identifier);
  };
  tableView_->register_(makeHeader, "_SectionHeader");
  tableView_->register_(makeHeader, "_PopupPickerSectionHeader");
  tableView_->register_(makeFooter, "_SectionFooter");
  tableView_->register_(makeFooter, "_PopupPickerSectionFooter");
  uikit::UIEdgeInsets insets = tableView_->contentInset();
  if (isPopupPicker_) {
    roundBottomCorners(*tableView_);
    insets.bottom = kPopupTableBottomInset;
  } else {
    insets.bottom = 0;
  }
  tableView_->setContentInset(insets);
  backgroundView_->addSubview(tableView_);

  // Added last, so that it lies above the search bar and the table.
  noChatView_ = EmptyView::create(EmptyViewMode::noChat, isPopupPicker_, uikit::CGRect());
  noChatView_->titleLabel()->setText(SdkResource::LocalizedString("empty_chat_message"));
  if (isPopupPicker_) roundBottomCorners(*noChatView_);
  backgroundView_->addSubview(noChatView_);
}

bool ChatPickerViewController::hasNoChat() const {
  return !dataProvider_->chats || dataProvider_->chats->empty();
}

void ChatPickerViewController::showNoChatView() { noChatView_->setHidden(false); }

void ChatPickerViewController::hideNoChatView() { noChatView_->setHidden(true); }

uikit::UIInterfaceOrientationMask ChatPickerViewController::supportedInterfaceOrientations() const {
  switch (chatProperties_->orientation().value_or(PickerOrientation::auto_)) {
    case PickerOrientation::portrait:
      return uikit::UIInterfaceOrientationMask::portrait |
             uikit::UIInterfaceOrientationMask::portraitUpsideDown;
    case PickerOrientation::landscape:
      return uikit::UIInterfaceOrientationMask::landscape;
    case PickerOrientation::auto_:
      break;
  }
  return uikit::UIInterfaceOrientationMask::all;
}

// ---- Life cycle ----

void ChatPickerViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  naviView_->setTitle(chatProperties_->title().value_or(""));
  addSubviewsConstraint();
}

void ChatPickerViewController::viewWillAppear(bool animated) {
  UIViewController::viewWillAppear(animated);
  UIViewController::attemptRotationToDeviceOrientation();
  updateSubviewsConstraint();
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
  coordinator->animate(
      [weak](const uikit::UIViewControllerTransitionCoordinatorContext&) {
        if (auto self = weak.lock()) self->updateSubviewsConstraint();
      },
      {});
  UIViewController::viewWillTransition(size, coordinator);
}

// ---- Layout ----

double ChatPickerViewController::getNaviViewHeight() const {
  if (isLandscape()) return kLandscapeNaviHeight;
  return isPopupPicker_ ? kPopupNaviHeight : kNaviHeight;
}

double ChatPickerViewController::getPopupMargine() const {
  return isLandscape() ? kLandscapePopupMargin : kPopupMargin;
}

uikit::CGSize ChatPickerViewController::calculateBackgroundSize() const {
  uikit::CGRect frame;
  if (const auto top = uikit::UIApplication::getMostTopViewController()) {
    frame = top->view()->safeAreaLayoutGuide()->layoutFrame();
  } else {
    frame = viewIfLoaded()->bounds();
  }
  const double margin = getPopupMargine();
  // A safe area smaller than the margins gives an empty card, not a
  // negative one.
  const double width = std::max(0.0, frame.width() - 2 * margin);
  const double height = std::max(0.0, frame.height() - 2 * margin);
  return {std::min(kMaxWidth, width), std::min(kMaxHeight, height)};
}

double ChatPickerViewController::getNoChatViewHeight() const {
  // The card's height as the layout places it: the popup size, or the safe
  // area that the full-screen card fills. The window's safe area is taken
  // where there is one: it is known before the screen first appears, and
  // in the animation of a rotation it already has the new size.
  double cardHeight = 0;
  if (isPopupPicker_) {
    cardHeight = calculateBackgroundSize().height;
  } else if (const auto shownIn = window()) {
    cardHeight = shownIn->safeAreaLayoutGuide()->layoutFrame().height();
  } else {
    cardHeight = viewIfLoaded()->safeAreaLayoutGuide()->layoutFrame().height();
  }
  return std::max(0.0, cardHeight - 2 * getNaviViewHeight());
}

void ChatPickerViewController::addSubviewsConstraint() {
  const std::shared_ptr<uikit::UIView>& root = viewIfLoaded();
  const std::shared_ptr<uikit::UILayoutGuide>& safeArea = root->safeAreaLayoutGuide();
  const auto& card = backgroundView_;
  std::vector<std::shared_ptr<uikit::NSLayoutConstraint>> constraints;

  card->setTranslatesAutoresizingMaskIntoConstraints(false);
  if (isPopupPicker_) {
    const uikit::CGSize size = calculateBackgroundSize();
    backgroudViewWidthConstraint_ = card->widthAnchor().constraintEqualToConstant(size.width);
    backgroudViewHeightConstraint_ = card->heightAnchor().constraintEqualToConstant(size.height);
    constraints.insert(constraints.end(),
                       {backgroudViewWidthConstraint_, backgroudViewHeightConstraint_,
                        card->centerXAnchor().constraint(safeArea->centerXAnchor()),
                        card->centerYAnchor().constraint(safeArea->centerYAnchor())});
  } else {
    constraints.insert(constraints.end(),
                       {card->topAnchor().constraint(safeArea->topAnchor()),
                        card->leadingAnchor().constraint(safeArea->leadingAnchor()),
                        card->trailingAnchor().constraint(safeArea->trailingAnchor()),
                        card->bottomAnchor().constraint(safeArea->bottomAnchor())});
  }

  naviView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  naviViewHeightConstraint_ =
      naviView_->heightAnchor().constraintEqualToConstant(getNaviViewHeight());
  constraints.insert(
      constraints.end(),
      {naviView_->topAnchor().constraint(card->topAnchor(), isPopupPicker_ ? kPopupNaviTop : 0),
       naviView_->leadingAnchor().constraint(card->leadingAnchor()),
       naviView_->trailingAnchor().constraint(card->trailingAnchor()), naviViewHeightConstraint_});

  noChatView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  noChatViewHeightConstraint_ =
      noChatView_->heightAnchor().constraintEqualToConstant(getNoChatViewHeight());
  constraints.insert(constraints.end(),
                     {noChatView_->topAnchor().constraint(naviView_->bottomAnchor()),
                      noChatView_->leadingAnchor().constraint(card->leadingAnchor()),
                      noChatView_->trailingAnchor().constraint(card->trailingAnchor()),
                      noChatViewHeightConstraint_});
  hideNoChatView();

  const bool search = chatProperties_->enableSearch().value_or(true);
  const double searchBarHeight =
      search ? (isPopupPicker_ ? kPopupSearchBarHeight : kSearchBarHeight) : 0;
  chatSearchBarView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  constraints.insert(
      constraints.end(),
      {chatSearchBarView_->topAnchor().constraint(naviView_->bottomAnchor()),
       chatSearchBarView_->leadingAnchor().constraint(card->leadingAnchor()),
       chatSearchBarView_->trailingAnchor().constraint(card->trailingAnchor()),
       chatSearchBarView_->heightAnchor().constraintEqualToConstant(searchBarHeight)});

  const auto& field = chatSearchTextField_;
  const auto& bar = chatSearchBarView_;
  field->setTranslatesAutoresizingMaskIntoConstraints(false);
  const double inset = isPopupPicker_ ? kPopupSearchFieldInset : kSearchFieldInset;
  constraints.insert(constraints.end(),
                     {field->topAnchor().constraint(bar->topAnchor(), search ? inset : 0),
                      field->leadingAnchor().constraint(bar->leadingAnchor(), kSearchFieldSide),
                      field->trailingAnchor().constraint(bar->trailingAnchor(), -kSearchFieldSide),
                      search ? field->bottomAnchor().constraint(bar->bottomAnchor(), -inset)
                             : field->heightAnchor().constraintEqualToConstant(0)});

  tableView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  constraints.insert(constraints.end(),
                     {tableView_->topAnchor().constraint(bar->bottomAnchor()),
                      tableView_->leadingAnchor().constraint(card->leadingAnchor()),
                      tableView_->trailingAnchor().constraint(card->trailingAnchor()),
                      tableView_->bottomAnchor().constraint(card->bottomAnchor())});
  uikit::NSLayoutConstraint::activate(constraints);
}

void ChatPickerViewController::updateSubviewsConstraint() {
  updateBackgroundViewConstraint();
  updateNaviViewConstraint();
  updateNoChatViewConstraint();
}

void ChatPickerViewController::updateNoChatViewConstraint() {
  if (hasNoChat()) noChatViewHeightConstraint_->setConstant(getNoChatViewHeight());
}

void ChatPickerViewController::updateBackgroundViewConstraint() {
  if (!isPopupPicker_) return;
  const uikit::CGSize size = calculateBackgroundSize();
  backgroudViewWidthConstraint_->setConstant(size.width);
  backgroudViewHeightConstraint_->setConstant(size.height);
}

void ChatPickerViewController::updateNaviViewConstraint() {
  naviViewHeightConstraint_->setConstant(getNaviViewHeight());
}

}  // namespace quoba::dudaruv
