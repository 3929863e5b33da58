/*
 * Builds the picker separator strip. create() paints it in the variant's card colour and adds one
 * hidden line subview. addSubviewsConstraint() then pins that line once, centred and inset on both
 * sides. Each layout pass calls updateSubviewsConstraint(), which does nothing here.
 */
#include "friend/ui/line_view.h"

#include "friend/api/sdk_resource.h"
#include "friend/ui/picker_variant.h"
#include "platform/uikit/layout_constraint.h"

namespace quoba::dudaruv {

std::shared_ptr<LineView> LineView::create(const uikit::CGRect& frame, bool isPopupPicker) {
  std::shared_ptr<LineView> view(new LineView(frame));
  view->isPopupPicker_ = isPopupPicker;
  view->setBackgroundColor(cardColor(isPopupPicker));

  // The line starts with an empty frame; the four constraints added next are what give it its size
  // and place.
  view->line_ = uikit::UIView::create(uikit::CGRect());
  view->line_->setBackgroundColor(SdkResource::UIColor("pelto_gray150a"));
  view->line_->setHidden(true);
  view->addSubview(view->line_);
  view->addSubviewsConstraint();
  return view;
}

void LineView::addSubviewsConstraint() {
  line_->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The trailing constant is negative so the line ends 16 pt before the strip's trailing edge
  // rather than after it.
  uikit::NSLayoutConstraint::activate({
      line_->centerYAnchor().constraint(centerYAnchor()),
      line_->leadingAnchor().constraint(leadingAnchor(), kLineInset),
      line_->trailingAnchor().constraint(trailingAnchor(), -kLineInset),
      line_->heightAnchor().constraintEqualToConstant(kLineHeight),
  });
}

void LineView::updateSubviewsConstraint() {}

void LineView::showLine() { line_->setHidden(false); }

void LineView::hideLine() { line_->setHidden(true); }

void LineView::layoutSubviews() {
  UIView::layoutSubviews();
  updateSubviewsConstraint();
}

}  // namespace quoba::dudaruv
