/*
 * Builds the section header: a LineView strip at the top of the content view and a one-line title
 * label below it, both styled by the variant from the reuse identifier. Unlike the footer, the
 * header keeps a `shouldShowLine_` flag beside the strip. showLine() and hideLine() set that flag,
 * and each layoutSubviews() pass turns it into the strip's height constraint. A hidden line has
 * zero height, so the title moves up by the line's height.
 */
#include "friend/ui/section_header_view.h"

#include <utility>

#include "friend/api/sdk_resource.h"
#include "friend/ui/picker_variant.h"
#include "platform/uikit/font.h"

namespace quoba::dudaruv {
std::shared_ptr<SectionHeaderView> SectionHeaderView::create(
    std::optional<std::string> reuseIdentifier) {
  std::shared_ptr<SectionHeaderView> header(new SectionHeaderView(std::move(reuseIdentifier)));
  header->installContentView();
  header->isPopupPicker_ = isPopupPickerReuseIdentifier(header->reuseIdentifier());
  const bool popup = header->popup();
  const auto background = cardColor(popup);
  header->contentView()->setBackgroundColor(background);

  header->lineView_ = LineView::create(uikit::CGRect(), popup);
  header->contentView()->addSubview(header->lineView_);
  // A new header starts with its line hidden.
  header->lineView_->hideLine();

  header->titleLabel_ = uikit::UILabel::create();
  header->titleLabel_->setTextAlignment(uikit::NSTextAlignment::left);
  header->titleLabel_->setNumberOfLines(1);
  header->titleLabel_->setBackgroundColor(background);
  // The title font is 11 pt for the popup variant and 12 pt otherwise.
  header->titleLabel_->setFont(uikit::UIFont::systemFont(popup ? 11 : 12));
  header->titleLabel_->setTextColor(SdkResource::UIColor("pelto_gray600s"));
  header->contentView()->addSubview(header->titleLabel_);

  header->addSubviewsConstraint();
  return header;
}

void SectionHeaderView::addSubviewsConstraint() {
  const auto& content = contentView();
  lineView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);

  lineViewLeadingConstraint_ = lineView_->leadingAnchor().constraint(content->leadingAnchor());
  lineViewLeadingConstraint_->setPriority(LineView::kSectionEdgePriority);
  lineViewTrailingConstraint_ = lineView_->trailingAnchor().constraint(content->trailingAnchor());
  lineViewTrailingConstraint_->setPriority(LineView::kSectionEdgePriority);
  // The height constraint is the one constraint updated after creation, so it is kept as a member.
  lineViewHeightConstraint_ =
      lineView_->heightAnchor().constraintEqualToConstant(getLineViewHeight());
  uikit::NSLayoutConstraint::activate({
      lineView_->topAnchor().constraint(content->topAnchor()),
      lineViewLeadingConstraint_,
      lineViewTrailingConstraint_,
      lineViewHeightConstraint_,
      titleLabel_->topAnchor().constraint(lineView_->bottomAnchor(),
                                          popup() ? kPopupTitleGap : kTitleGap),
      titleLabel_->leadingAnchor().constraint(content->leadingAnchor(), kTitleLeading),
      titleLabel_->heightAnchor().constraintEqualToConstant(kTitleHeight),
  });
}

void SectionHeaderView::updateSubviewsConstraint() {
  // A changed constant asks for one more pass; an unchanged one settles.
  lineViewHeightConstraint_->setConstant(getLineViewHeight());
}

double SectionHeaderView::getLineViewHeight() const {
  // A hidden line takes no height at all. Otherwise the height depends on the variant.
  if (!shouldShowLine_) return 0;
  return popup() ? kPopupLineHeight : kLineHeight;
}

void SectionHeaderView::showLine() {
  lineView_->showLine();
  // The constraint's height changes only at the next layoutSubviews(), which picks up this flag.
  shouldShowLine_ = true;
}

void SectionHeaderView::hideLine() {
  lineView_->hideLine();
  shouldShowLine_ = false;
}

void SectionHeaderView::prepareForReuse() {
  UITableViewHeaderFooterView::prepareForReuse();
  // Reuse clears the title, the flag and the line together, so a reused header shows neither an
  // old title nor a line.
  titleLabel_->setText(std::nullopt);
  shouldShowLine_ = false;
  lineView_->hideLine();
}

void SectionHeaderView::layoutSubviews() {
  UITableViewHeaderFooterView::layoutSubviews();
  // The base layout runs first, and then the strip's height is brought in line with the current
  // flag.
  updateSubviewsConstraint();
}

}  // namespace quoba::dudaruv
