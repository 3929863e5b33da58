/*
 * Builds the section footer. The variant read from the reuse identifier picks the card colour and
 * the LineView's style, then a strip is pinned to the bottom of the content view. The strip's edge
 * constraints are kept as members for later access, and reuse hides the line.
 */
#include "friend/ui/section_footer_view.h"

#include <utility>

#include "friend/ui/picker_variant.h"

namespace quoba::dudaruv {
std::shared_ptr<SectionFooterView> SectionFooterView::create(
    std::optional<std::string> reuseIdentifier) {
  std::shared_ptr<SectionFooterView> footer(new SectionFooterView(std::move(reuseIdentifier)));
  footer->installContentView();
  footer->isPopupPicker_ = isPopupPickerReuseIdentifier(footer->reuseIdentifier());
  // A nullopt variant counts as not popup, so an unknown identifier gets the plain colours.
  const bool popup = footer->isPopupPicker_ == true;
  footer->contentView()->setBackgroundColor(cardColor(popup));

  footer->lineView_ = LineView::create(uikit::CGRect(), popup);
  footer->contentView()->addSubview(footer->lineView_);
  // A new footer shows its line. Only prepareForReuse() hides it.
  footer->lineView_->showLine();

  footer->addSubviewsConstraint();
  return footer;
}

void SectionFooterView::addSubviewsConstraint() {
  const auto& content = contentView();
  lineView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The edge constraints are kept as members and run at LineView::kSectionEdgePriority, not at the
  // default.
  lineViewLeadingConstraint_ = lineView_->leadingAnchor().constraint(content->leadingAnchor());
  lineViewLeadingConstraint_->setPriority(LineView::kSectionEdgePriority);
  lineViewTrailingConstraint_ = lineView_->trailingAnchor().constraint(content->trailingAnchor());
  lineViewTrailingConstraint_->setPriority(LineView::kSectionEdgePriority);
  uikit::NSLayoutConstraint::activate({
      lineViewLeadingConstraint_,
      lineViewTrailingConstraint_,
      lineView_->bottomAnchor().constraint(content->bottomAnchor(), -kStripBottomGap),
      lineView_->heightAnchor().constraintEqualToConstant(kStripHeight),
  });
}

void SectionFooterView::prepareForReuse() {
  // The base reset runs first, and then the line is hidden until the footer's user shows it again.
  UITableViewHeaderFooterView::prepareForReuse();
  lineView_->hideLine();
}

}  // namespace quoba::dudaruv
