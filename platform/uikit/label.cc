/*
 * Implements a text label. The setters that affect measurement return early on no change and go
 * through textLayoutDidChange(), which invalidates the intrinsic size. measure() asks
 * TextMeasurer::current() using the label's font, line limit and break mode. It serves
 * intrinsicContentSize() with unlimited width and sizeThatFits() with the given width. draw()
 * hands the text to the context, with the colour resolved against the label's traits.
 */
#include "platform/uikit/label.h"

#include <algorithm>
#include <climits>

#include "platform/uikit/describe.h"

namespace uikit {
namespace {

// Used for the font description; an unlisted weight falls back to "regular".
const char* weightName(UIFontWeight weight) {
  switch (weight) {
    case UIFontWeight::regular:
      return "regular";
    case UIFontWeight::medium:
      return "medium";
    case UIFontWeight::semibold:
      return "semibold";
    case UIFontWeight::bold:
      return "bold";
  }
  return "regular";
}

}  // namespace

std::shared_ptr<UILabel> UILabel::create(const CGRect& frame) {
  return std::shared_ptr<UILabel>(new UILabel(frame));
}

UILabel::UILabel(const CGRect& frame) : UIView(frame) {
  setUserInteractionEnabled(false);
  setIsAccessibilityElement(true);
  setAccessibilityTraits(UIAccessibilityTraits::staticText);
}

void UILabel::setText(std::optional<std::string> text) {
  if (text == text_) return;
  text_ = std::move(text);
  textLayoutDidChange();
}

void UILabel::setFont(const UIFont& font) {
  if (font == font_) return;
  font_ = font;
  textLayoutDidChange();
}

void UILabel::setTextColor(std::optional<UIColor> color) {
  // No equality check or invalidation is needed, because colour only affects drawing.
  textColor_ = color ? *color : UIColor::black();
}

void UILabel::setNumberOfLines(std::int64_t lines) {
  if (lines == numberOfLines_) return;
  numberOfLines_ = lines;
  textLayoutDidChange();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
  if (mode == lineBreakMode_) return;
  lineBreakMode_ = mode;
  textLayoutDidChange();
}

// A virtual hook, so subclasses can react to text-size changes.
void UILabel::textLayoutDidChange() { invalidateIntrinsicContentSize(); }

TextMeasurement UILabel::measure(double maxWidth) const {
  // Missing text measures as a default TextMeasurement, without calling the measurer.
  if (!text_) return {};
  return TextMeasurer::current()->measure(*text_, font_, maxWidth, numberOfLines_, lineBreakMode_);
}

CGSize UILabel::intrinsicContentSize() const { return measure(TextMeasurer::kUnlimitedWidth).size; }

CGSize UILabel::sizeThatFits(CGSize size) const { return measure(size.width).size; }

void UILabel::draw(CGContext& context, const CGRect& rect) const {
  // Empty text draws nothing, so the context is never given an empty string.
  if (!text_ || text_->empty()) return;
  // Narrows the 64-bit line limit to int for drawText. Negative limits become 0 (no limit), and
  // values above INT_MAX become INT_MAX.
  const auto lines = static_cast<int>(std::clamp<std::int64_t>(numberOfLines_, 0, INT_MAX));
  context.drawText(*text_, font_, textColor_.resolvedColor(traitCollection()), rect, textAlignment_,
                   lines, lineBreakMode_);
}

void UILabel::describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const {
  UIView::describeAttributes(out);
  if (!text_) return;
  out.emplace_back("text", describeQuoted(*text_));
  // Empty text gets its quoted entry but no font, since nothing is shown.
  if (text_->empty()) return;
  std::string font = describeNumber(font_.pointSize());
  // The weight is added only when it is not regular, e.g. "17 bold".
  if (font_.weight() != UIFontWeight::regular)
    font += std::string(" ") + weightName(font_.weight());
  out.emplace_back("font", std::move(font));
}

}  // namespace uikit
