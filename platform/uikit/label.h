// UILabel: a view that shows one plain text in one font and colour. Its
// intrinsic content size is the text as TextMeasurer::current() measures it
// (unlimited width, so only explicit line breaks start lines, cut to
// numberOfLines); absent and empty text both measure 0 x 0. sizeThatFits()
// measures within the given width, so a label with numberOfLines 0 reports
// its wrapped height. Changing the text, font, line limit or line-break mode
// invalidates the intrinsic size; colour and alignment only change drawing.
//
// The text colour may be dynamic: it is resolved with the label's own trait
// collection when drawn. Like the platform's labels, a label is an
// accessibility element with the static-text trait and takes no touches
// (user interaction off), so taps reach the view behind it.
//
// Main thread only.
#ifndef PLATFORM_UIKIT_LABEL_H_
#define PLATFORM_UIKIT_LABEL_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/color.h"
#include "platform/uikit/font.h"
#include "platform/uikit/graphics_context.h"
#include "platform/uikit/text_measurer.h"
#include "platform/uikit/view.h"

namespace uikit {

class UILabel : public UIView {
 public:
  static constexpr double kDefaultFontSize = 17;

  static std::shared_ptr<UILabel> create(const CGRect& frame = CGRect());

  const std::optional<std::string>& text() const { return text_; }
  void setText(std::optional<std::string> text);
  // The system font of kDefaultFontSize until set.
  const UIFont& font() const { return font_; }
  void setFont(const UIFont& font);
  // Black until set; setting none restores black.
  const UIColor& textColor() const { return textColor_; }
  void setTextColor(std::optional<UIColor> color);
  NSTextAlignment textAlignment() const { return textAlignment_; }
  void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
  // 1 until set; 0 (or a negative value) means no limit.
  std::int64_t numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(std::int64_t lines);
  // byTruncatingTail until set.
  NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(NSLineBreakMode mode);

  CGSize intrinsicContentSize() const override;
  // The text's size within `size.width` (no limit when it is not positive),
  // under the line limit; the height is not limited.
  CGSize sizeThatFits(CGSize size) const override;

  void draw(CGContext& context, const CGRect& rect) const override;
  // text="..." (quoted) when there is text, also when empty, and the font size
  // (with its weight unless regular) when there is text to show.
  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  explicit UILabel(const CGRect& frame);

  // Called after anything that changes the measured size of the text.
  // Overrides must call the base, which invalidates the intrinsic size.
  virtual void textLayoutDidChange();

 private:
  TextMeasurement measure(double maxWidth) const;

  std::optional<std::string> text_;
  UIFont font_ = UIFont::systemFont(kDefaultFontSize);
  UIColor textColor_ = UIColor::black();
  NSTextAlignment textAlignment_ = NSTextAlignment::natural;
  std::int64_t numberOfLines_ = 1;
  NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LABEL_H_
