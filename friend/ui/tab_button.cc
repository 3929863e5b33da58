/*
 * Builds one tab of the bar and switches its look between Off and Selected. create() stores the
 * variant, colours the background and adds the underline view. It then sets the Off status, and
 * only after that pins the underline. The underline must exist first, because setButtonStatus()
 * reads it. setButtonStatus() changes three things together: the title colour for one control
 * state, the underline's visibility and the selected flag. It then calls the constraint hook,
 * which does nothing here.
 */
#include "friend/ui/tab_button.h"

#include "friend/api/sdk_resource.h"
#include "friend/ui/picker_variant.h"
#include "platform/uikit/layout_constraint.h"

namespace quoba::dudaruv {

std::shared_ptr<TabButton> TabButton::create(const uikit::CGRect& frame, bool isPopupPicker) {
  std::shared_ptr<TabButton> button(new TabButton(frame));
  button->isPopupPicker_ = isPopupPicker;
  button->setBackgroundColor(cardColor(isPopupPicker));
  button->underLine_ = uikit::UIView::create();
  button->underLine_->setBackgroundColor(SdkResource::UIColor("pelto_gray900s"));
  button->addSubview(button->underLine_);
  button->setButtonStatus(TabButtonStatus::Off);
  button->addSubviewsConstraint();
  return button;
}

void TabButton::addSubviewsConstraint() {
  // Without this, constraints made from the autoresizing mask would clash with the four activated
  // below.
  underLine_->setTranslatesAutoresizingMaskIntoConstraints(false);
  uikit::NSLayoutConstraint::activate({
      underLine_->leadingAnchor().constraint(leadingAnchor()),
      underLine_->trailingAnchor().constraint(trailingAnchor()),
      underLine_->bottomAnchor().constraint(bottomAnchor()),
      underLine_->heightAnchor().constraintEqualToConstant(kUnderLineHeight),
  });
}

void TabButton::updateSubviewsConstraint() {}

void TabButton::setButtonStatus(TabButtonStatus status) {
  switch (status) {
    case TabButtonStatus::Off:
      setTitleColor(SdkResource::UIColor("pelto_gray500s"), State::normal);
      underLine_->setHidden(true);
      setSelected(false);
      break;
    case TabButtonStatus::Selected:
      // This sets the colour for the selected state only. The normal-state grey from Off stays,
      // and isSelected decides which of the two shows.
      setTitleColor(SdkResource::UIColor("pelto_gray900s"), State::selected);
      underLine_->setHidden(false);
      setSelected(true);
      break;
  }
  updateSubviewsConstraint();
}

void TabButton::showUnderLine() { underLine_->setHidden(false); }

void TabButton::hideUnderLine() { underLine_->setHidden(true); }

}  // namespace quoba::dudaruv
