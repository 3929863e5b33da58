/*
 * Builds and updates the select-all row: a title, a check icon after it, a select mark at the
 * right end and a clear button over the whole row. create() adds the four views, lays them out
 * with the metrics chosen by the popup flag, then calls selectAllButtonOff() to set the first
 * title, mark and width. selectAllButtonOn() and selectAllButtonOff() change the title text and
 * the mark together, then resize the title through the one stored width constraint. Because the
 * check icon is anchored to the title's trailing edge, it follows the text. The accessibility
 * label is read from the title on each call.
 */
#include "friend/screens/friend/select_all_button_view.h"

#include <algorithm>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/data/hangul.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/select_mark.h"

namespace quoba::dudaruv {
namespace {

// Full-screen and popup values of the layout.
struct Metrics {
  double titleFont;
  double titleLeading;
  double titleHeight;
  double iconSide;
  double markSide;
};

// The values follow the field order. Full screen has a 13 pt title 16 in from the leading edge and
// 16 high, a 14 x 14 icon and a 22 x 22 mark; popup has 12, 14, 14.5, 12 and 18.
constexpr Metrics kFullScreen = {13, 16, 16, 14, 22};
constexpr Metrics kPopup = {12, 14, 14.5, 12, 18};

// Added to the measured width of the title text; a missing text or font still gives 0, not 2.
constexpr double kTextWidthPadding = 2;
constexpr double kIconGap = 3;
// Used negated, because a negative offset on a trailing anchor points inward: a 375-wide
// full-screen row puts the 22-wide mark at x 375 - 16 - 22 = 337.
constexpr double kMarkTrailing = 16;

const Metrics& metrics(bool popup) { return popup ? kPopup : kFullScreen; }

}  // namespace

std::shared_ptr<SelectAllButtonView> SelectAllButtonView::create(const uikit::CGRect& frame,
                                                                 bool isPopupPicker) {
  std::shared_ptr<SelectAllButtonView> row(new SelectAllButtonView(frame));
  row->isPopupPicker_ = isPopupPicker;
  const Metrics& m = metrics(isPopupPicker);
  const auto background = cardColor(isPopupPicker);
  row->setBackgroundColor(background);

  row->titleLabel_ = uikit::UILabel::create();
  row->titleLabel_->setFont(uikit::UIFont::systemFont(m.titleFont));
  row->titleLabel_->setTextAlignment(uikit::NSTextAlignment::center);
  row->titleLabel_->setNumberOfLines(1);
  row->titleLabel_->setTextColor(SdkResource::UIColor("pelto_gray900s"));
  row->titleLabel_->setBackgroundColor(background);
  // The subviews are hidden from accessibility, so the row, made an element at the end, is read as
  // a single button.
  row->titleLabel_->setIsAccessibilityElement(false);
  row->addSubview(row->titleLabel_);

  row->iconImageView_ = uikit::UIImageView::create();
  row->iconImageView_->setBackgroundColor(background);
  row->iconImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFill);
  // alwaysOriginal draws the icon in its own colours instead of tinting it.
  row->iconImageView_->setImage(
      SdkResource::UIImage("friendspickerIcoCheck", uikit::UIImageRenderingMode::alwaysOriginal));
  row->addSubview(row->iconImageView_);

  row->selectButtonImageView_ = uikit::UIImageView::create();
  row->selectButtonImageView_->setBackgroundColor(background);
  row->selectButtonImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFill);
  row->addSubview(row->selectButtonImageView_);

  // Added last, so that it lies above the rest and takes every tap.
  row->selectButton_ =
      uikit::UIButton::create(uikit::CGRect(), uikit::UIButton::ButtonType::custom);
  row->selectButton_->setBackgroundColor(uikit::UIColor::clear());
  row->selectButton_->setIsAccessibilityElement(false);
  row->addSubview(row->selectButton_);

  row->addSubviewsConstraint();
  // Must come after addSubviewsConstraint(), because it resizes through
  // titleLabelWidthAnchorConstraint_, which is null until that call.
  row->selectAllButtonOff();
  row->setIsAccessibilityElement(true);
  row->setAccessibilityTraits(uikit::UIAccessibilityTraits::button);
  return row;
}

double SelectAllButtonView::getTextLabelWidth(const std::optional<std::string>& text,
                                              const std::optional<uikit::UIFont>& font,
                                              std::optional<double> maxWidth) {
  // Either one missing returns 0 at once, before the padding is added, so the result is 0 and not
  // 2.
  if (!text || !font) return 0;
  // A maximum below zero (a row with no room left) gives 0, not a
  // negative width.
  return std::max(0.0, getLabelWidth(*text, *font, maxWidth) + kTextWidthPadding);
}

void SelectAllButtonView::addSubviewsConstraint() {
  // popup() counts only true, so an unset flag lays the row out as full screen.
  const Metrics& m = metrics(popup());
  for (const auto& view : std::vector<std::shared_ptr<uikit::UIView>>{
           titleLabel_, iconImageView_, selectButtonImageView_, selectButton_}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  // No title text has been set yet, so this starting width is replaced when create() calls
  // selectAllButtonOff(); keeping the constraint lets later updates change its constant in place.
  titleLabelWidthAnchorConstraint_ = titleLabel_->widthAnchor().constraintEqualToConstant(
      getTextLabelWidth(titleLabel_->text(), titleLabel_->font()));
  uikit::NSLayoutConstraint::activate({
      titleLabel_->centerYAnchor().constraint(centerYAnchor()),
      titleLabel_->leadingAnchor().constraint(leadingAnchor(), m.titleLeading),
      titleLabelWidthAnchorConstraint_,
      titleLabel_->heightAnchor().constraintEqualToConstant(m.titleHeight),

      iconImageView_->centerYAnchor().constraint(centerYAnchor()),
      iconImageView_->leadingAnchor().constraint(titleLabel_->trailingAnchor(), kIconGap),
      iconImageView_->widthAnchor().constraintEqualToConstant(m.iconSide),
      iconImageView_->heightAnchor().constraintEqualToConstant(m.iconSide),

      selectButtonImageView_->trailingAnchor().constraint(trailingAnchor(), -kMarkTrailing),
      selectButtonImageView_->centerYAnchor().constraint(centerYAnchor()),
      selectButtonImageView_->widthAnchor().constraintEqualToConstant(m.markSide),
      selectButtonImageView_->heightAnchor().constraintEqualToConstant(m.markSide),

      selectButton_->leadingAnchor().constraint(leadingAnchor()),
      selectButton_->trailingAnchor().constraint(trailingAnchor()),
      selectButton_->topAnchor().constraint(topAnchor()),
      selectButton_->bottomAnchor().constraint(bottomAnchor()),
  });
}

void SelectAllButtonView::updateSubviewsConstraint() {
  // Only the constant changes and the constraint stays active, so the icon, tied to the title's
  // trailing edge, moves with the new width.
  titleLabelWidthAnchorConstraint_->setConstant(
      getTextLabelWidth(titleLabel_->text(), titleLabel_->font()));
}

void SelectAllButtonView::selectAllButtonOn() {
  titleLabel_->setText(SdkResource::LocalizedString("deselect_all"));
  updateSelectButtonStatus(SelectButtonStatus::selected);
  updateSubviewsConstraint();
}

void SelectAllButtonView::selectAllButtonOff() {
  titleLabel_->setText(SdkResource::LocalizedString("select_all"));
  updateSelectButtonStatus(SelectButtonStatus::off);
  updateSubviewsConstraint();
}

void SelectAllButtonView::updateSelectButtonStatus(SelectButtonStatus status) {
  showSelectButtonStatus(*selectButtonImageView_, status);
  // The status is stored after the mark shows it, and selectedButtonStatus() reports the stored
  // value.
  selectedButtonStatus_ = status;
}

void SelectAllButtonView::setSelectAllButtonAction(const void* target,
                                                   uikit::UIControl::Action action) {
  // The action is registered on the clear button that covers the row, so lifting a finger anywhere
  // inside the row sends it; changing the row's state is left to the caller.
  selectButton_->addTarget(target, std::move(action), uikit::UIControl::Event::touchUpInside);
}

std::optional<std::string> SelectAllButtonView::accessibilityLabel() const {
  const auto& title = titleLabel_->text();
  // The title is read on every call, so the label follows each on/off switch. An absent or empty
  // title gives an empty string, never nullopt, and any label set from outside is ignored.
  return title && !title->empty() ? *title : std::string();
}

}  // namespace quoba::dudaruv
