#include "platform/uikit/pango_text_measurer.h"

#include <pango/pangoft2.h>

#include <algorithm>

#include "platform/uikit/pinned_fonts.h"

namespace uikit {
namespace {

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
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

  const ShownLines shown = shownLines(layout, numberOfLines);
  return {{std::min(pango_units_to_double(shown.widest), maxWidth),
           pango_units_to_double(shown.bottom - shown.top)},
          shown.count};
}

}  // namespace uikit
