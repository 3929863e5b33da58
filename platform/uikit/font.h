// UIFont: the system font at a point size and a weight. A plain value that
// names the font; measuring and drawing text with it is the text
// measurer's and the renderer's job. Safe on any thread.
#ifndef PLATFORM_UIKIT_FONT_H_
#define PLATFORM_UIKIT_FONT_H_

namespace uikit {

enum class UIFontWeight { regular, medium, semibold, bold };

class UIFont {
 public:
  // A size that is not positive and finite becomes 0 (a font that shows
  // nothing).
  static UIFont systemFont(double size, UIFontWeight weight = UIFontWeight::regular);

  double pointSize() const { return pointSize_; }
  UIFontWeight weight() const { return weight_; }

  bool operator==(const UIFont&) const = default;

 private:
  UIFont(double pointSize, UIFontWeight weight) : pointSize_(pointSize), weight_(weight) {}

  double pointSize_;
  UIFontWeight weight_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_FONT_H_
