#include "friend/ui/search_text_field.h"

namespace quoba::dudaruv {
namespace {

// `rect` moved right by the left inset and narrowed by both insets; top and
// height unchanged, the width left signed.
uikit::CGRect insetText(const uikit::CGRect& rect) {
  return uikit::CGRect(
      rect.minX() + SearchTextField::kTextLeftInset, rect.minY(),
      rect.size.width - SearchTextField::kTextLeftInset - SearchTextField::kTextRightInset,
      rect.size.height);
}

}  // namespace

std::shared_ptr<SearchTextField> SearchTextField::create(const uikit::CGRect& frame) {
  std::shared_ptr<SearchTextField> field(new SearchTextField(frame));
  field->setUp();
  return field;
}

uikit::CGRect SearchTextField::textRect(const uikit::CGRect& bounds) const {
  return insetText(UITextField::textRect(bounds));
}

uikit::CGRect SearchTextField::editingRect(const uikit::CGRect& bounds) const {
  return insetText(UITextField::editingRect(bounds));
}

uikit::CGRect SearchTextField::clearButtonRect(const uikit::CGRect& bounds) const {
  return UITextField::clearButtonRect(bounds).offsetBy(-kClearButtonShift, 0);
}

}  // namespace quoba::dudaruv
