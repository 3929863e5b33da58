#include "platform/uikit/pango_text_measurer.h"

#include <pango/pangoft2.h>

#include <algorithm>

#include "platform/uikit/pinned_fonts.h"

namespace uikit {
namespace {

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
struct IterDeleter {
  void operator()(PangoLayoutIter* iter) const { pango_layout_iter_free(iter); }
};

}  // namespace

std::shared_ptr<PangoTextMeasurer> PangoTextMeasurer::create() {
  PangoFontMap* fontMap = pango_ft2_font_map_new();
  if (!usePinnedFonts(fontMap)) {
    g_object_unref(fontMap);
    return nullptr;
  }
  pango_ft2_font_map_set_resolution(PANGO_FT2_FONT_MAP(fontMap), kPinnedFontResolution,
                                    kPinnedFontResolution);

  PangoContext* context = pango_font_map_create_context(fontMap);
  pango_context_set_round_glyph_positions(context, FALSE);
  return std::shared_ptr<PangoTextMeasurer>(new PangoTextMeasurer(fontMap, context));
}

PangoTextMeasurer::PangoTextMeasurer(PangoFontMap* fontMap, PangoContext* context)
    : fontMap_(fontMap), context_(context) {}

PangoTextMeasurer::~PangoTextMeasurer() {
  g_object_unref(context_);
  releasePinnedFonts(fontMap_);
  g_object_unref(fontMap_);
}

TextMeasurement PangoTextMeasurer::measureText(const std::string& text, const UIFont& font,
                                               double maxWidth, std::int64_t numberOfLines,
                                               NSLineBreakMode lineBreakMode) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::unique_ptr<PangoLayout, LayoutDeleter> owner(pango_layout_new(context_));
  PangoLayout* layout = owner.get();
  setUpPinnedLayout(layout, text, font, maxWidth, numberOfLines, lineBreakMode);

  const std::int64_t total = pango_layout_get_line_count(layout);
  const std::int64_t shown = numberOfLines > 0 ? std::min(total, numberOfLines) : total;
  int widest = 0;
  int top = 0;
  int bottom = 0;
  std::unique_ptr<PangoLayoutIter, IterDeleter> iter(pango_layout_get_iter(layout));
  for (std::int64_t line = 0; line < shown; ++line) {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
    widest = std::max(widest, logical.width);
    int y0 = 0;
    int y1 = 0;
    pango_layout_iter_get_line_yrange(iter.get(), &y0, &y1);
    if (line == 0) top = y0;
    bottom = y1;
    if (!pango_layout_iter_next_line(iter.get())) break;
  }
  return {{std::min(pango_units_to_double(widest), maxWidth), pango_units_to_double(bottom - top)},
          shown};
}

}  // namespace uikit
