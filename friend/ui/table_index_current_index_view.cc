/*
 * Builds the letter bubble: create() makes it invisible, adds a bold 28 pt label centred on it by
 * constraints and then applies the image and colours, and setShouldSupportDarkMode() stores the
 * flag and applies them again.
 */
#include "friend/ui/table_index_current_index_view.h"

#include "friend/api/sdk_resource.h"
#include "platform/uikit/font.h"
#include "platform/uikit/layout_constraint.h"

namespace quoba::dudaruv::table_index {
namespace {

constexpr double kLetterFontSize = 28;

}  // namespace

std::shared_ptr<CurrentIndexView> CurrentIndexView::create() {
  std::shared_ptr<CurrentIndexView> view(new CurrentIndexView());
  view->setAlpha(0);
  // The label must exist before applyLook() runs at the end of create(), because applyLook() sets
  // its text colour.
  view->label_ = uikit::UILabel::create();
  view->label_->setFont(uikit::UIFont::systemFont(kLetterFontSize, uikit::UIFontWeight::bold));
  view->label_->setTextAlignment(uikit::NSTextAlignment::center);
  view->label_->setTranslatesAutoresizingMaskIntoConstraints(false);
  view->addSubview(view->label_);
  uikit::NSLayoutConstraint::activate({
      view->label_->centerXAnchor().constraint(view->centerXAnchor()),
      view->label_->centerYAnchor().constraint(view->centerYAnchor()),
  });
  view->applyLook();
  return view;
}

uikit::CGSize CurrentIndexView::preferredSize() const {
  // Without a bundle image the bubble is a 60 × 60 square, the same size the image gives in the
  // layout dump, so the bar's fixed width and height constraints stay usable.
  return image() ? image()->size() : uikit::CGSize{kFallbackSide, kFallbackSide};
}

void CurrentIndexView::setShouldSupportDarkMode(bool shouldSupportDarkMode) {
  shouldSupportDarkMode_ = shouldSupportDarkMode;
  applyLook();
}

void CurrentIndexView::applyLook() {
  setImage(SdkResource::UIImage("i4_friend_list_bg_indexletter"));
  setTintColor(SdkResource::UIColor("pelto_gray050s"));
  label_->setTextColor(SdkResource::UIColor("pelto_gray600s"));
}

}  // namespace quoba::dudaruv::table_index
