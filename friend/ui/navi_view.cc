/*
 * Builds the picker's top bar and keeps its three measured widths current. create() stores the
 * variant flags, then sets up the four subviews with variant-dependent fonts and colours. Next,
 * addSubviewsConstraint() fixes every position once and keeps the width constraints for the title,
 * count and right button. Each layout pass runs updateSubviewsConstraint(), which remeasures texts
 * through getTextLabelWidth() and rewrites only those three constants. So the constraint setup
 * must finish inside create(), before any layout can reach the stored constraints.
 */
#include "friend/ui/navi_view.h"

#include <algorithm>
#include <utility>

#include "friend/api/sdk_resource.h"
#include "friend/data/hangul.h"
#include "friend/ui/picker_variant.h"

namespace quoba::dudaruv {
namespace {

// Added to each measured width, but not when there is no text or font: those cases measure 0, not
// 2.
constexpr double kTextWidthPadding = 2;
constexpr double kLeftButtonLeading = 16;
constexpr double kPopupLeftButtonLeading = 14;
constexpr double kRightButtonHeight = 18;
constexpr double kPopupRightButtonHeight = 17;
constexpr double kDisabledTitleAlpha = 0.15;

// The picked-count colour is fixed, not a named one.
uikit::UIColor pickedCountColor() { return uikit::UIColor::rgb255(250, 198, 0); }

}  // namespace

std::shared_ptr<NaviView> NaviView::create(const uikit::CGRect& frame, bool isPopupPicker,
                                           bool isChatMemberSelectionType) {
  std::shared_ptr<NaviView> bar(new NaviView(frame));
  // The flags are stored before any view is built because addSubviewsConstraint() reads the popup
  // flag for the left button's leading and the right button's height.
  bar->isPopupPicker_ = isPopupPicker;
  bar->isChatMemberSelectionType_ = isChatMemberSelectionType;
  const auto background = cardColor(isPopupPicker);
  bar->setBackgroundColor(background);
  // The ink may be absent; the disabled title colour is derived from it, so it is then absent too.
  const auto ink = SdkResource::UIColor("pelto_gray900s");

  bar->leftButton_ = uikit::UIButton::create();
  bar->leftButton_->setBackgroundColor(background);
  bar->leftButton_->setImage(
      SdkResource::UIImage(isChatMemberSelectionType ? "friendspickerBtnBack"
                                                     : "friendspickerBtnClose"),
      uikit::UIControl::State::normal);
  bar->leftButton_->setTintColor(ink);
  bar->leftButton_->setAccessibilityLabel(SdkResource::LocalizedString(
      isChatMemberSelectionType ? "accessibility_back" : "accessibility_close"));
  bar->addSubview(bar->leftButton_);

  bar->rightButton_ = uikit::UIButton::create();
  bar->rightButton_->titleLabel()->setFont(uikit::UIFont::systemFont(isPopupPicker ? 16 : 17));
  bar->rightButton_->setBackgroundColor(background);
  bar->rightButton_->setTitle(SdkResource::LocalizedString("ok"), uikit::UIControl::State::normal);
  bar->rightButton_->setTitleColor(ink, uikit::UIControl::State::normal);
  bar->rightButton_->setTitleColor(
      ink ? std::optional(ink->withAlphaComponent(kDisabledTitleAlpha)) : std::nullopt,
      uikit::UIControl::State::disabled);
  bar->rightButton_->setEnabled(false);
  bar->addSubview(bar->rightButton_);

  bar->titleLabel_ = uikit::UILabel::create();
  bar->titleLabel_->setFont(
      uikit::UIFont::systemFont(isPopupPicker ? 16 : 18, uikit::UIFontWeight::semibold));
  bar->titleLabel_->setTextAlignment(uikit::NSTextAlignment::center);
  bar->titleLabel_->setNumberOfLines(1);
  bar->titleLabel_->setTextColor(ink);
  bar->titleLabel_->setBackgroundColor(background);
  bar->addSubview(bar->titleLabel_);

  bar->countLabel_ = uikit::UILabel::create();
  bar->countLabel_->setFont(
      uikit::UIFont::systemFont(isPopupPicker ? 16 : 17, uikit::UIFontWeight::bold));
  bar->countLabel_->setTextColor(pickedCountColor());
  bar->countLabel_->setTextAlignment(uikit::NSTextAlignment::right);
  bar->countLabel_->setNumberOfLines(1);
  bar->countLabel_->setBackgroundColor(background);
  bar->addSubview(bar->countLabel_);

  bar->addSubviewsConstraint();
  return bar;
}

void NaviView::addSubviewsConstraint() {
  // All four subviews are placed only by the constraints below, so their autoresizing translation
  // is turned off first.
  for (const auto& view : {std::static_pointer_cast<uikit::UIView>(leftButton_),
                           std::static_pointer_cast<uikit::UIView>(rightButton_),
                           std::static_pointer_cast<uikit::UIView>(titleLabel_),
                           std::static_pointer_cast<uikit::UIView>(countLabel_)}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  // These three constraints are kept as members because every layout pass rewrites their
  // constants. Their starting constants come from the texts present at creation: 100 for the title
  // and the measured "ok" for the right button.
  titleLabelWidthConstraint_ =
      titleLabel_->widthAnchor().constraintEqualToConstant(kTitleWidthAtCreation);
  countLabelWidthAnchorConstraint_ = countLabel_->widthAnchor().constraintEqualToConstant(
      getTextLabelWidth(countLabel_->text(), countLabel_->font()));
  rightButtonWidthConstraint_ = rightButton_->widthAnchor().constraintEqualToConstant(
      getTextLabelWidth(SdkResource::LocalizedString("ok"), rightButton_->titleLabel()->font()));
  uikit::NSLayoutConstraint::activate({
      leftButton_->centerYAnchor().constraint(centerYAnchor()),
      leftButton_->leadingAnchor().constraint(
          leadingAnchor(), popup() ? kPopupLeftButtonLeading : kLeftButtonLeading),
      leftButton_->widthAnchor().constraintEqualToConstant(kLeftButtonSide),
      leftButton_->heightAnchor().constraintEqualToConstant(kLeftButtonSide),

      titleLabel_->centerXAnchor().constraint(centerXAnchor()),
      titleLabel_->centerYAnchor().constraint(centerYAnchor()),
      titleLabelWidthConstraint_,
      titleLabel_->heightAnchor().constraintEqualToConstant(kTitleHeight),

      countLabel_->centerYAnchor().constraint(centerYAnchor()),
      countLabel_->trailingAnchor().constraint(rightButton_->leadingAnchor(), -kCountGap),
      countLabelWidthAnchorConstraint_,
      countLabel_->heightAnchor().constraintEqualToConstant(kCountHeight),

      rightButton_->centerYAnchor().constraint(centerYAnchor()),
      rightButton_->trailingAnchor().constraint(trailingAnchor(), -kTrailingMargin),
      rightButtonWidthConstraint_,
      rightButton_->heightAnchor().constraintEqualToConstant(popup() ? kPopupRightButtonHeight
                                                                     : kRightButtonHeight),
  });
}

void NaviView::updateSubviewsConstraint() {
  // Constants are set in place: a changed one asks for one more pass, an
  // unchanged one lets the layout settle.
  const double countWidth = getTextLabelWidth(countLabel_->text(), countLabel_->font());
  countLabelWidthAnchorConstraint_->setConstant(countWidth);

  // The fallback counts only when the title measures 0, that is, with no title text or font. For
  // example, a popup bar with no title gets 28.
  double buttonWidth = popup() ? kPopupRightButtonFallbackWidth : kRightButtonFallbackWidth;
  const double measured =
      getTextLabelWidth(rightButton_->titleLabel()->text(), rightButton_->titleLabel()->font());
  if (measured != 0) buttonWidth = measured;
  rightButtonWidthConstraint_->setConstant(buttonWidth);

  // Without a title text, the title width keeps its last constant (100 at creation), while the
  // count and button widths above are still refreshed.
  if (!titleLabel_->text()) return;
  // This reads the button's frame from the previous pass, not buttonWidth just set, so a new
  // button width reaches the title limit one pass later.
  const double laidOutButtonWidth = rightButton_->frame().width();
  // The title is centred, so half its width must fit between the bar's centre and 12 pt before the
  // count. Example: W 375, count 12, B 31 gives (187.5 - (12 + 12 + 4 + 31 + 16)) * 2 = 225.
  const double maxTitle = (frame().width() / 2 - (countWidth + kTitleClearance + kCountGap +
                                                  laidOutButtonWidth + kTrailingMargin)) *
                          2;
  // A bar too narrow for the right-hand group leaves no room, never less.
  titleLabelWidthConstraint_->setConstant(
      std::max(0.0, getTextLabelWidth(titleLabel_->text(), titleLabel_->font(), maxTitle)));
}

// The title width is only recomputed during layout, so the new text needs a layout request to be
// measured.
void NaviView::setTitle(const std::string& title) {
  titleLabel_->setText(title);
  setNeedsLayout();
}

void NaviView::setRightButtonTitle(const std::string& title) {
  // Unlike setTitle(), this does not request layout, so the button width is only remeasured at the
  // next pass someone else triggers.
  rightButton_->setTitle(title, uikit::UIControl::State::normal);
}

void NaviView::setLeftButtonAction(const void* target, uikit::UIControl::Action action) {
  // Each call adds another touch-up-inside registration on the button; nothing here removes
  // earlier ones.
  leftButton_->addTarget(target, std::move(action), uikit::UIControl::Event::touchUpInside);
}

void NaviView::setRightButtonAction(const void* target, uikit::UIControl::Action action) {
  rightButton_->addTarget(target, std::move(action), uikit::UIControl::Event::touchUpInside);
}

// Padding is added after the maxWidth limit, so the result can reach maxWidth + 2.
double NaviView::getTextLabelWidth(const std::optional<std::string>& text,
                                   const std::optional<uikit::UIFont>& font,
                                   std::optional<double> maxWidth) const {
  // A missing font or text yields 0, which updateSubviewsConstraint() uses as the signal to take
  // the right button's fallback width.
  if (!font || !text) return 0;
  return getLabelWidth(*text, *font, maxWidth) + kTextWidthPadding;
}

void NaviView::layoutSubviews() {
  // The base pass runs first so frames, including the right button's, reflect the last constraints
  // before the widths are remeasured.
  UIView::layoutSubviews();
  updateSubviewsConstraint();
}

}  // namespace quoba::dudaruv
