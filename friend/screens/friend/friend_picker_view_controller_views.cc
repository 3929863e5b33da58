// FriendPickerViewController: building the view tree (loadView()).
#include <memory>

#include "friend/api/sdk_resource.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_selected_cell.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/friend_popup_picker_selected_cell.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/search_text_field.h"
#include "friend/ui/section_footer_view.h"
#include "friend/ui/section_header_view.h"

namespace quoba::dudaruv {

namespace {

// The popup dims the app's screen behind the card.
constexpr double kDimmingAlpha = 0.7;
constexpr double kCardCornerRadius = 10;
constexpr double kSearchFieldCornerRadius = 5;
constexpr double kPopupTableBottomInset = 8;

const uikit::CACornerMask kBottomCorners =
    uikit::CACornerMask::layerMinXMaxYCorner | uikit::CACornerMask::layerMaxXMaxYCorner;

// Registers `View` (a section header or footer made from its reuse
// identifier) under both identifiers.
template <class View>
void registerSectionView(uikit::UITableView& table, const char* fullScreen, const char* popup) {
  for (const char* identifier : {fullScreen, popup}) {
    table.register_(
        [](const std::string& reuseIdentifier)
            -> std::shared_ptr<uikit::UITableViewHeaderFooterView> {
          return View::create(reuseIdentifier);
        },
        identifier);
  }
}

void roundBottomCorners(uikit::UIView& view) {
  view.layer()->setCornerRadius(kCardCornerRadius);
  view.layer()->setMaskedCorners(kBottomCorners);
  view.setClipsToBounds(true);
}

}  // namespace

void FriendPickerViewController::loadView() {
  UIViewController::loadView();
  const std::shared_ptr<uikit::UIView>& root = view();

  switch (properties_->viewAppearance().value_or(ViewAppearance::auto_)) {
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

  const std::optional<uikit::UIColor> card = cardColor(isPopupPicker_);
  backgroundView_ = uikit::UIView::create(root->frame());
  backgroundView_->setBackgroundColor(card);
  if (isPopupPicker_) {
    root->setBackgroundColor(uikit::UIColor::black().withAlphaComponent(kDimmingAlpha));
    backgroundView_->layer()->setCornerRadius(kCardCornerRadius);
  } else {
    root->setBackgroundColor(SdkResource::UIColor("pelto_white000s"));
  }
  root->addSubview(backgroundView_);

  naviView_ = NaviView::create(uikit::CGRect(), isPopupPicker_, isChatMemberSelectionType_);
  const std::weak_ptr<FriendPickerViewController> weak = weakSelf();
  naviView_->setLeftButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto screen = weak.lock()) screen->closeButtonAction(&sender);
  });
  naviView_->setRightButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto screen = weak.lock()) screen->okButtonAction(&sender);
  });
  backgroundView_->addSubview(naviView_);

  buildSelectedFriendCollectionView(card);
  buildSearchBar(card);

  lineView_ = LineView::create(uikit::CGRect(), isPopupPicker_);
  backgroundView_->addSubview(lineView_);

  selectAllButtonView_ = SelectAllButtonView::create(uikit::CGRect(), isPopupPicker_);
  selectAllButtonView_->setSelectAllButtonAction(this, [weak](uikit::UIControl& sender) {
    if (auto screen = weak.lock()) screen->selectAllButtonAction(&sender);
  });
  selectAllButtonView_->setHidden(!isChatMemberSelectionType_);
  backgroundView_->addSubview(selectAllButtonView_);

  buildTableView(card);

  noFriendView_ = EmptyView::create(EmptyViewMode::noFriend, isPopupPicker_, uikit::CGRect());
  noFriendView_->titleLabel()->setText(SdkResource::LocalizedString("empty_friend_message"));
  if (isPopupPicker_) roundBottomCorners(*noFriendView_);
  backgroundView_->addSubview(noFriendView_);

  tableIndexView_ = TableIndexView::create();
  tableIndexView_->setDelegate(self());
  tableIndexView_->setShouldSupportDarkMode(true);
  tableIndexView_->setShouldSupportLandscape(true);
  backgroundView_->addSubview(tableIndexView_);
}

void FriendPickerViewController::buildSelectedFriendCollectionView(
    const std::optional<uikit::UIColor>& cardColor) {
  auto layout = uikit::UICollectionViewFlowLayout::create();
  layout->setScrollDirection(uikit::UICollectionViewScrollDirection::horizontal);
  selectedFriendCollectionView_ = uikit::UICollectionView::create(uikit::CGRect(), layout);
  selectedFriendCollectionView_->setBackgroundColor(cardColor);
  selectedFriendCollectionView_->setDataSource(self());
  selectedFriendCollectionView_->setDelegate(self());
  selectedFriendCollectionView_->setShowsHorizontalScrollIndicator(true);
  selectedFriendCollectionView_->register_<FriendPickerSelectedCell>(kSelectedFriendCellIdentifier);
  selectedFriendCollectionView_->register_<FriendPopupPickerSelectedCell>(
      kPopupSelectedFriendCellIdentifier);
  backgroundView_->addSubview(selectedFriendCollectionView_);
}

void FriendPickerViewController::buildSearchBar(const std::optional<uikit::UIColor>& cardColor) {
  auto field = SearchTextField::create(uikit::CGRect());
  field->setBackgroundColor(SdkResource::UIColor("pelto_gray050a"));
  field->setAttributedPlaceholder(uikit::NSAttributedString{
      .string = SdkResource::LocalizedString("search_bar_hint").value_or(""),
      .foregroundColor = SdkResource::UIColor("pelto_gray400s").value_or(uikit::UIColor::gray()),
  });
  // The built-in clear button, where the field has one, takes the kit's
  // icon and tint; otherwise it keeps its own look.
  if (auto clear = std::dynamic_pointer_cast<uikit::UIButton>(
          field->viewForKey(uikit::UITextField::kClearButtonKey))) {
    clear->setImage(SdkResource::UIImage("friendspickerIcoClear"), uikit::UIControl::State::normal);
    clear->setTintColor(SdkResource::UIColor("pelto_gray200a"));
  }
  field->setFont(uikit::UIFont::systemFont(isPopupPicker_ ? 13 : 15));
  // The kit's text colour, which follows the appearance as the platform's
  // default text colour does.
  field->setTextColor(SdkResource::UIColor("pelto_gray900s"));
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

void FriendPickerViewController::buildTableView(const std::optional<uikit::UIColor>& cardColor) {
  tableView_ = uikit::UITableView::create(uikit::CGRect(), uikit::UITableViewStyle::grouped);
  tableView_->setBackgroundColor(cardColor);
  tableView_->setSeparatorStyle(uikit::UITableViewCellSeparatorStyle::none);
  tableView_->setDelegate(self());
  tableView_->setDataSource(self());
  for (const char* identifier : {kFriendCellIdentifier, kPopupFriendCellIdentifier}) {
    tableView_->register_(
        [](const std::string& reuseIdentifier) -> std::shared_ptr<uikit::UITableViewCell> {
          return FriendPickerCell::create(uikit::UITableViewCellStyle::default_, reuseIdentifier);
        },
        identifier);
  }
  registerSectionView<SectionHeaderView>(*tableView_, kSectionHeaderIdentifier,
                                         kPopupSectionHeaderIdentifier);
  registerSectionView<SectionFooterView>(*tableView_, kSectionFooterIdentifier,
                                         kPopupSectionFooterIdentifier);
  uikit::UIEdgeInsets inset = tableView_->contentInset();
  if (isPopupPicker_) {
    roundBottomCorners(*tableView_);
    inset.bottom = kPopupTableBottomInset;
  } else {
    inset.bottom = 0;
  }
  tableView_->setContentInset(inset);
  backgroundView_->addSubview(tableView_);
}

}  // namespace quoba::dudaruv
