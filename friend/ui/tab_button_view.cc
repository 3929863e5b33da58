/*
 * Builds the two-tab bar and keeps the tab widths and the tab looks in step. create() makes the
 * strip, both tabs via makeTab(), the line and the bottom band, then activates every constraint
 * once. It keeps the two width constraints so that updateSubviewsConstraint() can reset their
 * constants on every layoutSubviews() pass. A tap reaches tabButtonSelected() through a closure
 * that holds the bar weakly. That method maps the button's tag back to a PickerTab, restyles both
 * tabs through updateTabButtonStatus() and only then tells the weakly held delegate.
 */
#include "friend/ui/tab_button_view.h"

#include "friend/api/sdk_resource.h"
#include "friend/ui/picker_variant.h"
#include "platform/uikit/font.h"

namespace quoba::dudaruv {
namespace {

constexpr double kFontSize = 16;
constexpr double kPopupFontSize = 14;

// Selected gets bold and every other status semibold; the size comes from fontSize(), which is 16
// or 14.
uikit::UIFont tabFont(double size, TabButtonStatus status) {
  return uikit::UIFont::systemFont(size, status == TabButtonStatus::Selected
                                             ? uikit::UIFontWeight::bold
                                             : uikit::UIFontWeight::semibold);
}

}  // namespace

std::shared_ptr<TabButtonView> TabButtonView::create(const uikit::CGRect& frame,
                                                     bool isPopupPicker) {
  std::shared_ptr<TabButtonView> bar(new TabButtonView(frame));
  bar->isPopupPicker_ = isPopupPicker;
  const auto background = cardColor(isPopupPicker);
  bar->setBackgroundColor(background);

  bar->backgroundView_ = uikit::UIView::create();
  bar->backgroundView_->setBackgroundColor(background);
  // makeTab() reads isPopupPicker_ and adds the tab to backgroundView_, so both must be set before
  // these calls.
  bar->leftButton_ = bar->makeTab("friend", PickerTab::Friend);
  bar->rightButton_ = bar->makeTab("chat", PickerTab::Chat);
  bar->line_ = uikit::UIView::create();
  bar->line_->setBackgroundColor(SdkResource::UIColor("pelto_gray200a"));
  // The line is added after the tabs, so it is drawn over their underlines.
  bar->backgroundView_->addSubview(bar->line_);
  bar->addSubview(bar->backgroundView_);

  bar->bottomMarginView_ = uikit::UIView::create();
  bar->bottomMarginView_->setBackgroundColor(background);
  bar->addSubview(bar->bottomMarginView_);

  bar->addSubviewsConstraint();
  return bar;
}

std::shared_ptr<TabButton> TabButtonView::makeTab(const char* titleKey, PickerTab tab) {
  // Comparing with true treats an absent value as the full-screen variant.
  auto button = TabButton::create(uikit::CGRect(), isPopupPicker_ == true);
  button->titleLabel()->setFont(tabFont(fontSize(), TabButtonStatus::Off));
  button->setTitle(SdkResource::LocalizedString(titleKey), uikit::UIControl::State::normal);
  button->setButtonStatus(TabButtonStatus::Off);
  // The tag carries the tab's raw value, and tabButtonSelected() turns it back into a PickerTab.
  // Changing a tag therefore changes or disables what a tap reports.
  button->setTag(rawValue(tab));
  // The bar owns its tabs, so their action refers to it weakly.
  const std::weak_ptr<TabButtonView> weak = std::static_pointer_cast<TabButtonView>(shared());
  button->addTarget(
      this,
      [weak](uikit::UIControl& sender) {
        // Once the bar is gone the lock fails and the tap does nothing.
        if (auto bar = weak.lock()) bar->tabButtonSelected(&sender);
      },
      uikit::UIControl::Event::touchUpInside);
  backgroundView_->addSubview(button);
  return button;
}

void TabButtonView::addSubviewsConstraint() {
  using uikit::NSLayoutConstraint;
  backgroundView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  NSLayoutConstraint::activate({
      backgroundView_->topAnchor().constraint(topAnchor()),
      backgroundView_->leadingAnchor().constraint(leadingAnchor()),
      backgroundView_->trailingAnchor().constraint(trailingAnchor()),
      backgroundView_->bottomAnchor().constraint(bottomAnchor(), -kBottomMargin),
  });

  leftButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
  leftButtonWidthAnchorConstraint_ =
      leftButton_->widthAnchor().constraintEqualToConstant(getButtonWidth());
  NSLayoutConstraint::activate({
      leftButton_->leadingAnchor().constraint(backgroundView_->leadingAnchor(), kSideMargin),
      leftButton_->centerYAnchor().constraint(backgroundView_->centerYAnchor()),
      leftButtonWidthAnchorConstraint_,
      leftButton_->heightAnchor().constraint(backgroundView_->heightAnchor()),
  });

  rightButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
  rightButtonWidthAnchorConstraint_ =
      rightButton_->widthAnchor().constraintEqualToConstant(getButtonWidth());
  NSLayoutConstraint::activate({
      rightButton_->leadingAnchor().constraint(leftButton_->trailingAnchor()),
      rightButton_->centerYAnchor().constraint(backgroundView_->centerYAnchor()),
      rightButtonWidthAnchorConstraint_,
      rightButton_->heightAnchor().constraint(backgroundView_->heightAnchor()),
  });

  line_->setTranslatesAutoresizingMaskIntoConstraints(false);
  NSLayoutConstraint::activate({
      line_->leadingAnchor().constraint(backgroundView_->leadingAnchor()),
      line_->trailingAnchor().constraint(backgroundView_->trailingAnchor()),
      line_->bottomAnchor().constraint(backgroundView_->bottomAnchor(), -kLineHeight),
      line_->heightAnchor().constraintEqualToConstant(kLineHeight),
  });

  bottomMarginView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  NSLayoutConstraint::activate({
      bottomMarginView_->topAnchor().constraint(backgroundView_->bottomAnchor()),
      bottomMarginView_->leadingAnchor().constraint(leadingAnchor()),
      bottomMarginView_->trailingAnchor().constraint(trailingAnchor()),
      bottomMarginView_->heightAnchor().constraintEqualToConstant(kBottomMargin),
  });
}

void TabButtonView::updateSubviewsConstraint() {
  // Set in place: a changed width asks for one more pass, an unchanged one
  // lets the layout settle.
  leftButtonWidthAnchorConstraint_->setConstant(getButtonWidth());
  rightButtonWidthAnchorConstraint_->setConstant(getButtonWidth());
}

double TabButtonView::getButtonWidth() const {
  const double width = frame().width();
  if (width == 0) return 0;
  // For W 375 this gives (375 - 32) / 2 = 171.5. A width of 0 returns 0 at once; other widths
  // below 32 go through the formula, so 20 gives -6.
  return (width - 2 * kSideMargin) / 2;
}

double TabButtonView::fontSize() const {
  return isPopupPicker_ == true ? kPopupFontSize : kFontSize;
}

void TabButtonView::updateTabButtonStatus(std::optional<PickerTab> pickerTab) {
  const double size = fontSize();
  const TabButtonStatus left =
      pickerTab == PickerTab::Friend ? TabButtonStatus::Selected : TabButtonStatus::Off;
  const TabButtonStatus right =
      pickerTab == PickerTab::Chat ? TabButtonStatus::Selected : TabButtonStatus::Off;
  leftButton_->setButtonStatus(left);
  // The font follows the status here, because setButtonStatus() leaves fonts to the bar.
  leftButton_->titleLabel()->setFont(tabFont(size, left));
  rightButton_->setButtonStatus(right);
  rightButton_->titleLabel()->setFont(tabFont(size, right));
}

void TabButtonView::tabButtonSelected(uikit::UIView* sender) {
  // This rejects both null and non-button senders, since dynamic_cast of a null pointer yields
  // null.
  if (dynamic_cast<uikit::UIButton*>(sender) == nullptr) return;
  // A tag that is no tab's raw value yields no tab, and the call ends at the next line.
  const std::optional<PickerTab> tab = pickerTabFromRawValue(sender->tag());
  if (!tab) return;
  // The bar restyles before the delegate call, so the delegate sees the new tab already shown. A
  // tap on the tab that is already current is still reported.
  updateTabButtonStatus(tab);
  if (auto delegate = tabButtonDelegate_.lock()) delegate->didSelectTab(*tab);
}

void TabButtonView::layoutSubviews() {
  UIView::layoutSubviews();
  // This runs on every layout pass, so a width change such as a rotation reaches the tab widths.
  updateSubviewsConstraint();
}

}  // namespace quoba::dudaruv
