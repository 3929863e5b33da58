/*
 * Builds and constrains the parts of a picker screen, shown either full screen or as a rounded
 * popup card over a dimmed background, with sizes that also shrink in device landscape. The size
 * helpers read device orientation and the safe area on each call, so callers get values for the
 * moment they ask. The factories create the card, search field, table and index bar with their
 * look. The constrain functions then stack these parts inside the card, each part taking the
 * bottom anchor of the one above as its `top`. Those that return height or size constraints let
 * the screen change them later through reapplyConstant.
 */
#include "friend/ui/picker_screen_parts.h"

#include <algorithm>
#include <string>

#include "friend/api/sdk_resource.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/section_footer_view.h"
#include "friend/ui/section_header_view.h"
#include "platform/uikit/application.h"
#include "platform/uikit/button.h"
#include "platform/uikit/device.h"
#include "platform/uikit/layer.h"
#include "platform/uikit/window.h"

namespace quoba::dudaruv {
namespace {

// Navi bar heights: 44 full screen, 38 for the popup, and 32 for both in landscape.
constexpr double kNaviHeight = 44;
constexpr double kPopupNaviHeight = 38;
constexpr double kLandscapeNaviHeight = 32;
// Gap between the popup card and the safe area on each side; 20 in landscape.
constexpr double kPopupMargin = 30;
constexpr double kLandscapePopupMargin = 20;
// The popup dims the app's screen behind the card.
constexpr double kDimmingAlpha = 0.7;
// Shared by the popup card and the bottom corners of the popup table.
constexpr double kCardCornerRadius = 10;
constexpr double kSearchFieldCornerRadius = 5;
constexpr double kSearchFontSize = 15;
constexpr double kPopupSearchFontSize = 13;
// Bottom content inset of the popup table; the full-screen table gets 0.
constexpr double kPopupTableBottomInset = 8;
// Gap from the popup card's top to the navi bar; the full-screen bar starts at the card's top.
constexpr double kPopupNaviTop = 8;
// Search bar heights. The field sits inside with the inset below on top and bottom, so it is 50 −
// 2 × 7 = 36 high full screen and 42 − 2 × 6 = 30 in the popup.
constexpr double kSearchBarHeight = 50;
constexpr double kPopupSearchBarHeight = 42;
constexpr double kSearchFieldInset = 7;
constexpr double kPopupSearchFieldInset = 6;
// Field's leading and trailing inset inside the search bar, the same in both modes.
constexpr double kSearchFieldSideInset = 16;
// The index bar is 14 wide, and its trailing edge sits 1 pt inside the table's.
constexpr double kIndexBarWidth = 14;
constexpr double kIndexBarTrailing = -1;

// Only the two maxY corners are rounded with this mask; the other two stay square.
const uikit::CACornerMask kBottomCorners =
    uikit::CACornerMask::layerMinXMaxYCorner | uikit::CACornerMask::layerMaxXMaxYCorner;

// Registers `View` (a section header or footer made from its reuse
// identifier) under both identifiers.
template <class View>
void registerSectionView(uikit::UITableView& table, const char* fullScreen, const char* popup) {
  // The same factory goes under both identifiers, so dequeuing with either identifier yields this
  // view type, created with the identifier asked for.
  for (const char* identifier : {fullScreen, popup}) {
    table.register_(
        [](const std::string& reuseIdentifier)
            -> std::shared_ptr<uikit::UITableViewHeaderFooterView> {
          return View::create(reuseIdentifier);
        },
        identifier);
  }
}

}  // namespace

bool isDeviceLandscape() {
  // Uses the device's orientation, not the interface's, so face-up, face-down and unknown count as
  // not landscape.
  return uikit::UIDeviceOrientationIsLandscape(uikit::UIDevice::current().orientation());
}

double pickerNaviViewHeight(bool isPopupPicker) {
  // Landscape wins over the popup flag: a popup in landscape gets 32, not 38.
  if (isDeviceLandscape()) return kLandscapeNaviHeight;
  return isPopupPicker ? kPopupNaviHeight : kNaviHeight;
}

double pickerPopupMargin() { return isDeviceLandscape() ? kLandscapePopupMargin : kPopupMargin; }

// Falls back in order to the window the screen is shown in, then the top-most controller's view,
// then the bounds of the screen's loaded view (no safe-area insets), and finally an empty rect.
uikit::CGRect pickerShownSafeArea(const uikit::UIViewController& screen) {
  if (const std::shared_ptr<uikit::UIWindow> shownIn = screen.window()) {
    return shownIn->safeAreaLayoutGuide()->layoutFrame();
  }
  if (const std::shared_ptr<uikit::UIViewController> top =
          uikit::UIApplication::getMostTopViewController()) {
    return top->view()->safeAreaLayoutGuide()->layoutFrame();
  }
  if (const std::shared_ptr<uikit::UIView>& root = screen.viewIfLoaded()) return root->bounds();
  return uikit::CGRect();
}

uikit::CGSize pickerPopupCardSize(const uikit::UIViewController& screen, double margin,
                                  double maxWidth, double maxHeight) {
  // A 375 × 734 safe area with margin 30 and limits 400 × 600 gives width min(315, 400) = 315 and
  // height min(674, 600) = 600.
  const uikit::CGRect reference = pickerShownSafeArea(screen);
  // A space smaller than two margins gives an empty card, never a negative
  // one.
  const double width = std::max(0.0, reference.size.width - 2 * margin);
  const double height = std::max(0.0, reference.size.height - 2 * margin);
  return {std::min(width, maxWidth), std::min(height, maxHeight)};
}

void applyViewAppearance(uikit::UIViewController& screen,
                         std::optional<ViewAppearance> appearance) {
  // A missing appearance counts as auto, and auto leaves any override already set in place instead
  // of clearing it.
  switch (appearance.value_or(ViewAppearance::auto_)) {
    case ViewAppearance::light:
      screen.setOverrideUserInterfaceStyle(uikit::UIUserInterfaceStyle::light);
      break;
    case ViewAppearance::dark:
      screen.setOverrideUserInterfaceStyle(uikit::UIUserInterfaceStyle::dark);
      break;
    case ViewAppearance::auto_:
      break;
  }
}

uikit::UIInterfaceOrientationMask supportedOrientations(
    std::optional<PickerOrientation> orientation) {
  using Mask = uikit::UIInterfaceOrientationMask;
  // A missing orientation counts as auto, which allows every orientation.
  switch (orientation.value_or(PickerOrientation::auto_)) {
    case PickerOrientation::portrait:
      return Mask::portrait | Mask::portraitUpsideDown;
    case PickerOrientation::landscape:
      return Mask::landscape;
    case PickerOrientation::auto_:
      break;
  }
  return Mask::all;
}

std::shared_ptr<uikit::UIView> addPickerCard(uikit::UIView& root, bool isPopupPicker) {
  // The card starts with the root's frame; constrainPickerCard later turns off its autoresizing
  // and positions it with constraints.
  auto card = uikit::UIView::create(root.frame());
  card->setBackgroundColor(cardColor(isPopupPicker));
  if (isPopupPicker) {
    // In the popup the root itself becomes the 70 % black dimming behind the card. Full screen,
    // the root gets the "pelto_white000s" colour.
    root.setBackgroundColor(uikit::UIColor::black().withAlphaComponent(kDimmingAlpha));
    card->layer()->setCornerRadius(kCardCornerRadius);
  } else {
    root.setBackgroundColor(SdkResource::UIColor("pelto_white000s"));
  }
  root.addSubview(card);
  return card;
}

void roundBottomCorners(uikit::UIView& view) {
  view.layer()->setCornerRadius(kCardCornerRadius);
  view.layer()->setMaskedCorners(kBottomCorners);
  // Clipping cuts subviews and content at the rounded corners too, not only the layer's
  // background.
  view.setClipsToBounds(true);
}

std::shared_ptr<SearchTextField> makePickerSearchField(bool isPopupPicker,
                                                       const char* placeholderKey) {
  auto field = SearchTextField::create();
  field->setBackgroundColor(SdkResource::UIColor("pelto_gray050a"));
  setPickerSearchPlaceholder(*field, placeholderKey);
  // The built-in clear button, where the field has one, takes the kit's
  // icon and tint; otherwise it keeps its own look.
  if (auto clear = std::dynamic_pointer_cast<uikit::UIButton>(
          field->viewForKey(uikit::UITextField::kClearButtonKey))) {
    clear->setImage(SdkResource::UIImage("friendspickerIcoClear"), uikit::UIControl::State::normal);
    clear->setTintColor(SdkResource::UIColor("pelto_gray200a"));
  }
  field->setFont(uikit::UIFont::systemFont(isPopupPicker ? kPopupSearchFontSize : kSearchFontSize));
  // The kit's text colour, which follows the appearance as the platform's
  // default text colour does.
  field->setTextColor(SdkResource::UIColor("pelto_gray900s"));
  field->setBorderStyle(uikit::UITextBorderStyle::none);
  field->layer()->setCornerRadius(kSearchFieldCornerRadius);
  field->setClipsToBounds(true);
  field->layer()->setBorderWidth(1);
  // A 1 pt border drawn in the clear colour, so it does not show.
  field->layer()->setBorderColor(uikit::UIColor::clear());
  field->setAutocorrectionType(uikit::UITextAutocorrectionType::no);
  field->setKeyboardType(uikit::UIKeyboardType::default_);
  field->setReturnKeyType(uikit::UIReturnKeyType::done);
  field->setClearButtonMode(uikit::UITextFieldViewMode::always);
  field->setContentVerticalAlignment(uikit::UIControlContentVerticalAlignment::center);
  // The tint colours the field's caret.
  field->setTintColor(SdkResource::UIColor("pelto_yellow550s"));
  return field;
}

void setPickerSearchPlaceholder(uikit::UITextField& field, const char* placeholderKey) {
  // A missing localized string gives an empty placeholder and a missing colour gives plain gray,
  // so a placeholder is set either way.
  field.setAttributedPlaceholder(uikit::NSAttributedString{
      .string = SdkResource::LocalizedString(placeholderKey).value_or(""),
      .foregroundColor = SdkResource::UIColor("pelto_gray400s").value_or(uikit::UIColor::gray()),
  });
}

std::shared_ptr<uikit::UITableView> makePickerTableView(bool isPopupPicker) {
  // Created with a zero frame; constrainPickerList gives it its size.
  auto table = uikit::UITableView::create(uikit::CGRect(), uikit::UITableViewStyle::grouped);
  table->setBackgroundColor(cardColor(isPopupPicker));
  table->setSeparatorStyle(uikit::UITableViewCellSeparatorStyle::none);
  registerSectionView<SectionHeaderView>(*table, kSectionHeaderIdentifier,
                                         kPopupSectionHeaderIdentifier);
  registerSectionView<SectionFooterView>(*table, kSectionFooterIdentifier,
                                         kPopupSectionFooterIdentifier);
  // Only the bottom inset changes; the other three keep the table's current values.
  uikit::UIEdgeInsets inset = table->contentInset();
  inset.bottom = isPopupPicker ? kPopupTableBottomInset : 0;
  // The table reaches the card's bottom in constrainPickerList, so in the popup its bottom corners
  // are rounded to match the card.
  if (isPopupPicker) roundBottomCorners(*table);
  table->setContentInset(inset);
  return table;
}

std::shared_ptr<TableIndexView> makePickerTableIndexView() {
  auto indexBar = TableIndexView::create();
  indexBar->setShouldSupportDarkMode(true);
  indexBar->setShouldSupportLandscape(true);
  return indexBar;
}

PickerCardSizeConstraints constrainPickerCard(uikit::UIView& card, uikit::UILayoutGuide& safeArea,
                                              bool isPopupPicker, uikit::CGSize popupSize) {
  card.setTranslatesAutoresizingMaskIntoConstraints(false);
  // Full screen, the card fills the safe area and no size constraints are returned.
  if (!isPopupPicker) {
    uikit::NSLayoutConstraint::activate({
        card.topAnchor().constraint(safeArea.topAnchor()),
        card.leadingAnchor().constraint(safeArea.leadingAnchor()),
        card.trailingAnchor().constraint(safeArea.trailingAnchor()),
        card.bottomAnchor().constraint(safeArea.bottomAnchor()),
    });
    return {};
  }
  // The popup card gets a fixed size centred in the safe area. Both constraints are returned so
  // the caller can change the size later.
  PickerCardSizeConstraints size{card.widthAnchor().constraintEqualToConstant(popupSize.width),
                                 card.heightAnchor().constraintEqualToConstant(popupSize.height)};
  uikit::NSLayoutConstraint::activate({
      size.width,
      size.height,
      card.centerXAnchor().constraint(safeArea.centerXAnchor()),
      card.centerYAnchor().constraint(safeArea.centerYAnchor()),
  });
  return size;
}

std::shared_ptr<uikit::NSLayoutConstraint> constrainPickerNaviView(uikit::UIView& naviView,
                                                                   uikit::UIView& card,
                                                                   bool isPopupPicker,
                                                                   double height) {
  naviView.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto heightConstraint = naviView.heightAnchor().constraintEqualToConstant(height);
  uikit::NSLayoutConstraint::activate({
      naviView.topAnchor().constraint(card.topAnchor(), isPopupPicker ? kPopupNaviTop : 0),
      naviView.leadingAnchor().constraint(card.leadingAnchor()),
      naviView.trailingAnchor().constraint(card.trailingAnchor()),
      heightConstraint,
  });
  return heightConstraint;
}

void constrainPickerSearchBar(uikit::UIView& bar, uikit::UIView& field, uikit::UIView& card,
                              uikit::NSLayoutYAxisAnchor top, bool isPopupPicker,
                              bool enableSearch) {
  // With search off, the bar is 0 high and the field is pinned to 0 height with no top offset. The
  // bar stays in the chain, so parts anchored to its bottom move up to `top`.
  const double barHeight =
      !enableSearch ? 0 : (isPopupPicker ? kPopupSearchBarHeight : kSearchBarHeight);
  bar.setTranslatesAutoresizingMaskIntoConstraints(false);
  field.setTranslatesAutoresizingMaskIntoConstraints(false);
  const double inset = isPopupPicker ? kPopupSearchFieldInset : kSearchFieldInset;
  uikit::NSLayoutConstraint::activate({
      bar.topAnchor().constraint(top),
      bar.leadingAnchor().constraint(card.leadingAnchor()),
      bar.trailingAnchor().constraint(card.trailingAnchor()),
      bar.heightAnchor().constraintEqualToConstant(barHeight),
      field.topAnchor().constraint(bar.topAnchor(), enableSearch ? inset : 0),
      field.leadingAnchor().constraint(bar.leadingAnchor(), kSearchFieldSideInset),
      field.trailingAnchor().constraint(bar.trailingAnchor(), -kSearchFieldSideInset),
      enableSearch ? field.bottomAnchor().constraint(bar.bottomAnchor(), -inset)
                   : field.heightAnchor().constraintEqualToConstant(0),
  });
}

std::shared_ptr<uikit::NSLayoutConstraint> constrainPickerBand(uikit::UIView& band,
                                                               uikit::UIView& card,
                                                               uikit::NSLayoutYAxisAnchor top,
                                                               double height) {
  band.setTranslatesAutoresizingMaskIntoConstraints(false);
  // The height is returned so the caller can change it later through reapplyConstant.
  auto heightConstraint = band.heightAnchor().constraintEqualToConstant(height);
  uikit::NSLayoutConstraint::activate({
      band.topAnchor().constraint(top),
      band.leadingAnchor().constraint(card.leadingAnchor()),
      band.trailingAnchor().constraint(card.trailingAnchor()),
      heightConstraint,
  });
  return heightConstraint;
}

void constrainPickerList(uikit::UITableView& table, TableIndexView* indexBar, uikit::UIView& card,
                         uikit::NSLayoutYAxisAnchor top) {
  table.setTranslatesAutoresizingMaskIntoConstraints(false);
  // The table runs from `top` down to the card's bottom.
  uikit::NSLayoutConstraint::activate({
      table.topAnchor().constraint(top),
      table.leadingAnchor().constraint(card.leadingAnchor()),
      table.trailingAnchor().constraint(card.trailingAnchor()),
      table.bottomAnchor().constraint(card.bottomAnchor()),
  });
  // Without an index bar, only the table is constrained.
  if (!indexBar) return;
  indexBar->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The index bar spans the table's full height along its trailing edge.
  uikit::NSLayoutConstraint::activate({
      indexBar->topAnchor().constraint(table.topAnchor()),
      indexBar->trailingAnchor().constraint(table.trailingAnchor(), kIndexBarTrailing),
      indexBar->widthAnchor().constraintEqualToConstant(kIndexBarWidth),
      indexBar->bottomAnchor().constraint(table.bottomAnchor()),
  });
}

void reapplyConstant(const std::shared_ptr<uikit::NSLayoutConstraint>& constraint,
                     double constant) {
  // A null constraint is ignored.
  if (!constraint) return;
  // The constant is set while the constraint is inactive, and the constraint is activated again
  // afterwards.
  constraint->setActive(false);
  constraint->setConstant(constant);
  constraint->setActive(true);
}

}  // namespace quoba::dudaruv
