// What the picker screens share of their look and their size rules: the
// card that holds a screen's content (filling the safe area, or a popup
// card on the dimmed app screen), its appearance and orientations, the
// navigation bar's height and the popup's margin by orientation, the
// popup card's size, the search field and the list. Each screen builds
// its own views in its own order from these pieces and keeps its own
// fields and constraints.
//
// Main thread only (they read the device and build views).
#ifndef FRIEND_UI_PICKER_SCREEN_PARTS_H_
#define FRIEND_UI_PICKER_SCREEN_PARTS_H_

#include <memory>
#include <optional>

#include "friend/api/picker_orientation.h"
#include "friend/api/view_appearance.h"
#include "friend/ui/search_text_field.h"
#include "friend/ui/table_index_view.h"
#include "platform/uikit/layout_anchor.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/layout_guide.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/view.h"
#include "platform/uikit/view_controller.h"

namespace quoba::dudaruv {

// Reuse identifiers of the section views every picker list registers.
inline constexpr char kSectionHeaderIdentifier[] = "_SectionHeader";
inline constexpr char kPopupSectionHeaderIdentifier[] = "_PopupPickerSectionHeader";
inline constexpr char kSectionFooterIdentifier[] = "_SectionFooter";
inline constexpr char kPopupSectionFooterIdentifier[] = "_PopupPickerSectionFooter";

// A list row's height: 56, 44 in a popup.
constexpr double pickerRowHeight(bool isPopupPicker) { return isPopupPicker ? 44 : 56; }
// The separator footer between sections, and the gap under a chat list:
// 8.5, 6.5 in a popup.
constexpr double pickerSectionFooterHeight(bool isPopupPicker) { return isPopupPicker ? 6.5 : 8.5; }

// The device lies on its side (landscape left or right); face up, face
// down and unknown count as portrait, whatever the interface does.
bool isDeviceLandscape();

// The navigation bar's height: 44, 38 in a popup; 32 in landscape.
double pickerNaviViewHeight(bool isPopupPicker);

// The popup card's margin to the safe area: 30, 20 in landscape.
double pickerPopupMargin();

// The safe area `screen` is shown in: its window's when it is on one
// (known before the screen first appears, and already of the new size in
// the animation of a rotation, when the screen's own view may still have
// the old one); else the top-most view controller's; else the screen's own
// bounds.
uikit::CGRect pickerShownSafeArea(const uikit::UIViewController& screen);

// The popup card of `screen`: pickerShownSafeArea() less `margin` on each
// side, at most `maxWidth` x `maxHeight`, never negative.
uikit::CGSize pickerPopupCardSize(const uikit::UIViewController& screen, double margin,
                                  double maxWidth, double maxHeight);

// Forces the light or dark look on `screen`; auto (or none) leaves it to
// the system.
void applyViewAppearance(uikit::UIViewController& screen, std::optional<ViewAppearance> appearance);

// Portrait: both portrait sides; landscape: both landscape sides; auto (or
// none): all four.
uikit::UIInterfaceOrientationMask supportedOrientations(
    std::optional<PickerOrientation> orientation);

// Paints `root` (the dimming in a popup) and adds the card to it: the card
// colour of the variant, rounded in a popup, at `root`'s frame until the
// screen constrains it.
std::shared_ptr<uikit::UIView> addPickerCard(uikit::UIView& root, bool isPopupPicker);

// Rounds the two bottom corners, for the views that end a popup card.
void roundBottomCorners(uikit::UIView& view);

// The search field of a picker: the kit's colours, font, clear button and
// keyboard, with the placeholder of `placeholderKey`. The screen sets its
// delegate and its editing-changed target.
std::shared_ptr<SearchTextField> makePickerSearchField(bool isPopupPicker,
                                                       const char* placeholderKey);

// Shows the text of `placeholderKey` as the field's placeholder, in the
// pickers' placeholder grey.
void setPickerSearchPlaceholder(uikit::UITextField& field, const char* placeholderKey);

// The list of a picker: grouped, in the card colour, without separators,
// with the section header and footer of both variants registered; in a
// popup its bottom corners are rounded and it keeps 8 below its last row.
// The screen sets its data source and delegate and registers its rows.
std::shared_ptr<uikit::UITableView> makePickerTableView(bool isPopupPicker);

// The index bar of a friend list, ready for dark mode and landscape. The
// screen sets its delegate.
std::shared_ptr<TableIndexView> makePickerTableIndexView();

// The card's constraints, activated: a popup card of `popupSize` centred
// in `safeArea`, whose width and height constraints are returned (to be
// changed on rotation); a full-screen card pinned to `safeArea` (nothing
// returned).
struct PickerCardSizeConstraints {
  std::shared_ptr<uikit::NSLayoutConstraint> width;
  std::shared_ptr<uikit::NSLayoutConstraint> height;
};
PickerCardSizeConstraints constrainPickerCard(uikit::UIView& card, uikit::UILayoutGuide& safeArea,
                                              bool isPopupPicker, uikit::CGSize popupSize);

// The navigation bar's constraints, activated: across the card at its top
// (8 below it in a popup), `height` high; the height constraint is
// returned.
std::shared_ptr<uikit::NSLayoutConstraint> constrainPickerNaviView(uikit::UIView& naviView,
                                                                   uikit::UIView& card,
                                                                   bool isPopupPicker,
                                                                   double height);

// The search bar's and its field's constraints, activated: the bar across
// the card from `top`, 50 high (42 in a popup), 0 with search off; the
// field 16 in from either side and 7 (popup 6) from top and bottom, or
// 0 high with search off. Fixed for the screen's life.
void constrainPickerSearchBar(uikit::UIView& bar, uikit::UIView& field, uikit::UIView& card,
                              uikit::NSLayoutYAxisAnchor top, bool isPopupPicker,
                              bool enableSearch);

// A band of the card, activated: `band` across the card from `top`,
// `height` high; the height constraint is returned.
std::shared_ptr<uikit::NSLayoutConstraint> constrainPickerBand(uikit::UIView& band,
                                                               uikit::UIView& card,
                                                               uikit::NSLayoutYAxisAnchor top,
                                                               double height);

// The list's constraints, activated: across the card from `top` to the
// card's bottom; with an index bar, the bar 14 wide along the list's right
// edge (1 beyond it) and as high as the list.
void constrainPickerList(uikit::UITableView& table, TableIndexView* indexBar, uikit::UIView& card,
                         uikit::NSLayoutYAxisAnchor top);

// Changes a stored constraint's constant: deactivated, changed, activated
// again. Nothing for a null constraint.
void reapplyConstant(const std::shared_ptr<uikit::NSLayoutConstraint>& constraint, double constant);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_PICKER_SCREEN_PARTS_H_
