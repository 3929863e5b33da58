#include "platform/uikit/graphics_context.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/uikit/pinned_fonts.h"

namespace uikit {
namespace {

// Cairo's largest image surface side.
constexpr int kMaxPixelSide = 32767;

bool finite(double value) { return std::isfinite(value); }

bool finitePath(const UIBezierPath& path) {
  for (const UIBezierPath::Element& element : path.elements()) {
    for (const CGPoint& point : element.points) {
      if (!finite(point.x) || !finite(point.y)) return false;
    }
  }
  return true;
}

int pixelSide(double points, double scale) {
  const double pixels = std::ceil(points * scale - 1e-9);
  if (!(pixels > 0)) return 0;
  return static_cast<int>(std::min<double>(pixels, kMaxPixelSide));
}

// The process-wide Cairo font map with the pinned fonts; null when they
// cannot be loaded. Made on first use (main thread) and kept for the life of
// the process, since loading the fonts is far dearer than a render.
PangoFontMap* drawingFontMap() {
  static PangoFontMap* const fontMap = [] {
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (map == nullptr) return static_cast<PangoFontMap*>(nullptr);
    if (!usePinnedFonts(map)) {
      g_object_unref(map);
      return static_cast<PangoFontMap*>(nullptr);
    }
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), kPinnedFontResolution);
    return map;
  }();
  return fontMap;
}

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
struct IterDeleter {
  void operator()(PangoLayoutIter* iter) const { pango_layout_iter_free(iter); }
};
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct PatternDeleter {
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

// The image's straight RGBA as a premultiplied Cairo surface.
std::unique_ptr<cairo_surface_t, SurfaceDeleter> imageSurface(const UIImage& image) {
  const int width = image.pixelWidth();
  const int height = image.pixelHeight();
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  const std::vector<std::uint8_t>& rgba = image.rgba();
  if (rgba.size() < static_cast<std::size_t>(width) * height * 4) return nullptr;
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const std::uint8_t* source = rgba.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t a = source[4 * x + 3];
      const auto premultiply = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (premultiply(source[4 * x]) << 16) |
               (premultiply(source[4 * x + 1]) << 8) | premultiply(source[4 * x + 2]);
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// A pattern that maps `source` (pixels of `surface`) onto `target` (user
// space). PAD keeps the edges from fading into transparency when scaled.
cairo_pattern_t* scaledPattern(cairo_surface_t* surface, const CGRect& source,
                               const CGRect& target) {
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
  cairo_matrix_t matrix;
  cairo_matrix_init_translate(&matrix, source.origin.x, source.origin.y);
  cairo_matrix_scale(&matrix, source.size.width / target.size.width,
                     source.size.height / target.size.height);
  cairo_matrix_translate(&matrix, -target.origin.x, -target.origin.y);
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  return pattern;
}

// Slice boundaries along one axis: the image's pixels cut at its caps, and
// the target's points cut at the caps, which shrink evenly when the target
// is shorter than both caps together.
struct SliceEdges {
  double source[4];
  double target[4];
};

SliceEdges sliceEdges(double capStart, double capEnd, double imagePoints, int imagePixels,
                      double scale, double targetStart, double targetLength) {
  const double caps = capStart + capEnd;
  const double shrink = caps > targetLength ? targetLength / caps : 1;
  SliceEdges edges;
  edges.source[0] = 0;
  edges.source[1] = std::round(capStart * scale);
  edges.source[2] = std::round((imagePoints - capEnd) * scale);
  edges.source[3] = imagePixels;
  edges.target[0] = targetStart;
  edges.target[1] = targetStart + capStart * shrink;
  edges.target[2] = targetStart + targetLength - capEnd * shrink;
  edges.target[3] = targetStart + targetLength;
  return edges;
}

// Draws the image's nine slices into `rect`. Each slice samples only its
// own pixels (a sub-surface, padded at its edges), and the slices are added
// rather than laid over each other, so the pixels that two neighbours share
// at a fractional boundary come out whole instead of showing a seam.
void drawSlices(cairo_t* cr, cairo_surface_t* surface, const UIImage& image, const CGRect& rect) {
  const UIEdgeInsets caps = image.capInsets();
  const CGSize points = image.size();
  const SliceEdges xs = sliceEdges(caps.left, caps.right, points.width, image.pixelWidth(),
                                   image.scale(), rect.origin.x, rect.size.width);
  const SliceEdges ys = sliceEdges(caps.top, caps.bottom, points.height, image.pixelHeight(),
                                   image.scale(), rect.origin.y, rect.size.height);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const CGRect source(xs.source[column], ys.source[row],
                          xs.source[column + 1] - xs.source[column],
                          ys.source[row + 1] - ys.source[row]);
      const CGRect target(xs.target[column], ys.target[row],
                          xs.target[column + 1] - xs.target[column],
                          ys.target[row + 1] - ys.target[row]);
      if (!(source.size.width >= 1 && source.size.height >= 1 && target.size.width > 0 &&
            target.size.height > 0)) {
        continue;
      }
      std::unique_ptr<cairo_surface_t, SurfaceDeleter> slice(cairo_surface_create_for_rectangle(
          surface, source.origin.x, source.origin.y, source.size.width, source.size.height));
      std::unique_ptr<cairo_pattern_t, PatternDeleter> pattern(
          scaledPattern(slice.get(), CGRect(0, 0, source.size.width, source.size.height), target));
      cairo_save(cr);
      cairo_new_path(cr);
      cairo_rectangle(cr, target.origin.x, target.origin.y, target.size.width, target.size.height);
      cairo_clip(cr);
      cairo_set_source(cr, pattern.get());
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
}

}  // namespace

struct CGContext::Impl {
  // One level of saveGState(). Alpha below 1 is applied to the level's
  // drawing as a whole: the level draws into a group that is painted with
  // that alpha when it is restored, so overlapping drawing does not show
  // through itself.
  struct Level {
    bool grouped = false;
    double alpha = 1;
  };

  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PangoContext* pango = nullptr;  // null when the pinned fonts are missing
  int width = 0;
  int height = 0;
  // The bottom level stands for the state before any saveGState(); alpha
  // multiplied there is applied to each drawing operation instead.
  std::vector<Level> levels{Level{}};

  double looseAlpha() const { return levels.front().alpha; }

  void setSource(const UIColor& color, const UITraitCollection& traits) {
    const UIColor fixed = color.resolvedColor(traits);
    cairo_set_source_rgba(cr, fixed.red(), fixed.green(), fixed.blue(),
                          fixed.alpha() * looseAlpha());
  }

  // Replaces the current path with `path`; false when it names a point that
  // is not finite (then the current path is left empty).
  bool setPath(const UIBezierPath& path) {
    cairo_new_path(cr);
    if (!finitePath(path)) return false;
    for (const UIBezierPath::Element& element : path.elements()) {
      const CGPoint* p = element.points;
      switch (element.type) {
        case UIBezierPath::ElementType::moveTo:
          cairo_move_to(cr, p[0].x, p[0].y);
          break;
        case UIBezierPath::ElementType::lineTo:
          cairo_line_to(cr, p[0].x, p[0].y);
          break;
        case UIBezierPath::ElementType::curveTo:
          cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
          break;
        case UIBezierPath::ElementType::closePath:
          cairo_close_path(cr);
          break;
      }
    }
    return true;
  }

  // Clips away everything: what a degenerate transform leaves visible.
  void clipAll() {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 0, 0);
    cairo_clip(cr);
  }
};

CGContext::CGContext(CGSize size, double scale, UITraitCollection traits)
    : impl_(std::make_unique<Impl>()), traits_(traits) {
  if (!finite(scale) || !(scale > 0)) scale = 1;
  impl_->width = pixelSide(size.width, scale);
  impl_->height = pixelSide(size.height, scale);
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, impl_->width, impl_->height);
  impl_->cr = cairo_create(impl_->surface);
  cairo_scale(impl_->cr, scale, scale);
  if (PangoFontMap* fontMap = drawingFontMap()) {
    impl_->pango = pango_font_map_create_context(fontMap);
    pango_context_set_round_glyph_positions(impl_->pango, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(impl_->pango, options);
    cairo_font_options_destroy(options);
  }
}

CGContext::~CGContext() {
  if (impl_->pango != nullptr) g_object_unref(impl_->pango);
  cairo_destroy(impl_->cr);
  cairo_surface_destroy(impl_->surface);
}

void CGContext::saveGState() {
  cairo_save(impl_->cr);
  impl_->levels.push_back(Impl::Level{});
}

void CGContext::restoreGState() {
  // A restore without a matching save is ignored.
  if (impl_->levels.size() < 2) return;
  const Impl::Level level = impl_->levels.back();
  impl_->levels.pop_back();
  if (level.grouped) {
    cairo_pop_group_to_source(impl_->cr);
    cairo_paint_with_alpha(impl_->cr, level.alpha);
  }
  cairo_restore(impl_->cr);
}

void CGContext::concatenate(const CGAffineTransform& t) {
  const double determinant = t.a * t.d - t.b * t.c;
  const bool usable = finite(t.a) && finite(t.b) && finite(t.c) && finite(t.d) && finite(t.tx) &&
                      finite(t.ty) && finite(determinant) && determinant != 0;
  if (!usable) {
    // Cairo cannot invert such a matrix; nothing drawn through it shows.
    impl_->clipAll();
    return;
  }
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
  cairo_transform(impl_->cr, &matrix);
}

void CGContext::translate(double dx, double dy) {
  concatenate(CGAffineTransform::translation(dx, dy));
}

void CGContext::clip(const UIBezierPath& path) {
  impl_->setPath(path);  // a path that is not finite clips everything away
  cairo_clip(impl_->cr);
}

void CGContext::multiplyAlpha(double alpha) {
  if (!finite(alpha)) return;
  alpha = std::clamp(alpha, 0.0, 1.0);
  if (alpha == 1) return;
  Impl::Level& level = impl_->levels.back();
  if (impl_->levels.size() > 1 && !level.grouped) {
    cairo_push_group(impl_->cr);
    level.grouped = true;
  }
  level.alpha *= alpha;
}

void CGContext::fill(const UIBezierPath& path, const UIColor& color) {
  if (!impl_->setPath(path)) return;
  impl_->setSource(color, traits_);
  cairo_set_fill_rule(impl_->cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(impl_->cr);
}

void CGContext::stroke(const UIBezierPath& path, const UIColor& color, double lineWidth) {
  if (!finite(lineWidth) || !(lineWidth > 0)) return;
  if (!impl_->setPath(path)) return;
  impl_->setSource(color, traits_);
  cairo_set_line_width(impl_->cr, lineWidth);
  cairo_stroke(impl_->cr);
}

void CGContext::drawImage(const UIImage& image, const CGRect& rect, std::optional<UIColor> tint) {
  const bool finiteRect = finite(rect.origin.x) && finite(rect.origin.y) &&
                          finite(rect.size.width) && finite(rect.size.height);
  if (!finiteRect || rect.isEmpty() || image.pixelWidth() <= 0 || image.pixelHeight() <= 0) {
    return;
  }
  const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface = imageSurface(image);
  if (surface == nullptr) return;

  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
  cairo_clip(cr);
  // The image as drawn, untinted: one pattern for the whole image, or the
  // nine slices gathered into a group.
  std::unique_ptr<cairo_pattern_t, PatternDeleter> pattern;
  if (image.isResizable()) {
    cairo_push_group(cr);
    drawSlices(cr, surface.get(), image, rect);
    pattern.reset(cairo_pop_group(cr));
  } else {
    pattern.reset(
        scaledPattern(surface.get(), CGRect(0, 0, image.pixelWidth(), image.pixelHeight()), rect));
  }
  // A template image without a tint has no colour to be filled with, so it
  // draws as it is.
  if (tint.has_value()) {
    impl_->setSource(*tint, traits_);
    cairo_mask(cr, pattern.get());
  } else {
    cairo_set_source(cr, pattern.get());
    cairo_paint_with_alpha(cr, impl_->looseAlpha());
  }
  cairo_restore(cr);
}

void CGContext::drawText(std::string_view text, const UIFont& font, const UIColor& color,
                         const CGRect& rect, NSTextAlignment alignment, int numberOfLines,
                         NSLineBreakMode lineBreakMode) {
  if (impl_->pango == nullptr || !(font.pointSize() > 0)) return;
  const bool finiteOrigin = finite(rect.origin.x) && finite(rect.origin.y);
  if (!finiteOrigin) return;
  const std::string valid = wellFormedText(text);
  if (valid.empty()) return;
  // The width as TextMeasurer::measure() takes it: not positive or not
  // finite means no limit.
  double maxWidth = rect.size.width;
  if (!finite(maxWidth) || !(maxWidth > 0)) maxWidth = TextMeasurer::kUnlimitedWidth;
  const std::int64_t lines = std::max(numberOfLines, 0);

  cairo_t* cr = impl_->cr;
  pango_cairo_update_context(cr, impl_->pango);
  std::unique_ptr<PangoLayout, LayoutDeleter> owner(pango_layout_new(impl_->pango));
  PangoLayout* layout = owner.get();
  setUpPinnedLayout(layout, valid, font, maxWidth, lines, lineBreakMode);
  if (maxWidth != TextMeasurer::kUnlimitedWidth) {
    switch (alignment) {
      case NSTextAlignment::left:
      case NSTextAlignment::natural:
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        break;
      case NSTextAlignment::center:
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        break;
      case NSTextAlignment::right:
        pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
        break;
    }
  }

  // The shown lines, as the measurer counts them, centred vertically.
  const ShownLines lineSpan = shownLines(layout, lines);
  const std::int64_t shown = lineSpan.count;
  const double height = pango_units_to_double(lineSpan.bottom - lineSpan.top);
  const double rectHeight = finite(rect.size.height) ? rect.size.height : height;
  const double originY =
      rect.origin.y + (rectHeight - height) / 2 - pango_units_to_double(lineSpan.top);

  impl_->setSource(color, traits_);
  std::unique_ptr<PangoLayoutIter, IterDeleter> iter(pango_layout_get_iter(layout));
  for (std::int64_t line = 0; line < shown; ++line) {
    PangoLayoutLine* layoutLine = pango_layout_iter_get_line_readonly(iter.get());
    PangoRectangle placed;
    pango_layout_iter_get_line_extents(iter.get(), nullptr, &placed);
    PangoRectangle own;
    pango_layout_line_get_extents(layoutLine, nullptr, &own);
    const double x = rect.origin.x + pango_units_to_double(placed.x - own.x);
    const double y = originY + pango_units_to_double(pango_layout_iter_get_baseline(iter.get()));
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout_line(cr, layoutLine);
    if (!pango_layout_iter_next_line(iter.get())) break;
  }
  cairo_new_path(cr);
}

bool CGContext::writePNG(const std::string& path) const {
  cairo_surface_flush(impl_->surface);
  return cairo_surface_write_to_png(impl_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

CGContext::Pixel CGContext::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return {0, 0, 0, 0};
  cairo_surface_flush(impl_->surface);
  const unsigned char* data = cairo_image_surface_get_data(impl_->surface);
  if (data == nullptr) return {0, 0, 0, 0};
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  const std::uint32_t value = *reinterpret_cast<const std::uint32_t*>(
      data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4);
  const int a = static_cast<int>(value >> 24);
  if (a == 0) return {0, 0, 0, 0};
  const auto straight = [a](std::uint32_t c) { return static_cast<int>((c * 255 + a / 2) / a); };
  return {straight((value >> 16) & 0xFF), straight((value >> 8) & 0xFF), straight(value & 0xFF), a};
}

int CGContext::pixelWidth() const { return impl_->width; }

int CGContext::pixelHeight() const { return impl_->height; }

}  // namespace uikit
