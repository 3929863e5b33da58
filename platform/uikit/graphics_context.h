// CGContext: the drawing surface views paint into when a tree is rendered
// (renderer.h): an RGBA bitmap drawn with Cairo, text with Pango and the
// pinned fonts of PangoTextMeasurer, so what is drawn matches what was
// measured. Coordinates are points; the context maps them to pixels by its
// scale. Colours are resolved against the context's trait collection.
//
// Main thread only; one context per render. Owns its bitmap.
#ifndef PLATFORM_UIKIT_GRAPHICS_CONTEXT_H_
#define PLATFORM_UIKIT_GRAPHICS_CONTEXT_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/uikit/bezier_path.h"
#include "platform/uikit/color.h"
#include "platform/uikit/font.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/image.h"
#include "platform/uikit/text_measurer.h"
#include "platform/uikit/trait_collection.h"

namespace uikit {

enum class NSTextAlignment { left, center, right, natural };

class CGContext {
 public:
  // A transparent bitmap of `size` points at `scale` pixels per point.
  CGContext(CGSize size, double scale, UITraitCollection traits);
  ~CGContext();
  CGContext(const CGContext&) = delete;
  CGContext& operator=(const CGContext&) = delete;

  const UITraitCollection& traitCollection() const { return traits_; }

  // Graphics state: transform, clip and alpha are saved and restored together.
  void saveGState();
  void restoreGState();
  void concatenate(const CGAffineTransform& transform);
  void translate(double dx, double dy);
  // Intersects the clip with the path's interior.
  void clip(const UIBezierPath& path);
  // Multiplies the alpha of everything drawn until restoreGState().
  void multiplyAlpha(double alpha);

  void fill(const UIBezierPath& path, const UIColor& color);
  void stroke(const UIBezierPath& path, const UIColor& color, double lineWidth);
  // The image scaled into `rect`; a template image (or any image when
  // `tint` is given for one) is drawn as a mask filled with the tint.
  void drawImage(const UIImage& image, const CGRect& rect, std::optional<UIColor> tint);
  // Text laid out in `rect` as TextMeasurer lays it out: wrapped to the
  // width, cut to `numberOfLines` (0 = no limit) with `lineBreakMode`,
  // aligned horizontally and centred vertically in the rect.
  void drawText(std::string_view text, const UIFont& font, const UIColor& color, const CGRect& rect,
                NSTextAlignment alignment, int numberOfLines, NSLineBreakMode lineBreakMode);

  // Writes the bitmap as PNG; false when the file cannot be written.
  bool writePNG(const std::string& path) const;
  // Straight RGBA of one pixel (for tests); all zero outside the bitmap.
  struct Pixel {
    int r, g, b, a;
  };
  Pixel pixelAt(int x, int y) const;
  int pixelWidth() const;
  int pixelHeight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  UITraitCollection traits_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_GRAPHICS_CONTEXT_H_
