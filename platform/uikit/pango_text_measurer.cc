#include "platform/uikit/pango_text_measurer.h"

#include <pango/pangoft2.h>

#include <algorithm>

#include "platform/uikit/pinned_fonts.h"

namespace uikit {
namespace {

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};

// The FreeType font map with the pinned fonts that every measurer lays out
// through, and the lock held for every use of it or of a context made from
// it.
struct SharedFontMap {
  PangoFontMap* const fontMap;
  std::mutex mutex;
};

// Made on first use and kept for the life of the process: Pango matches
// fonts for a map on a thread of its own and lets go of each match there,
// in the map's caches, possibly after the context that asked has been
// released, so no map may be freed while the process runs. Null when the
// fonts cannot be loaded.
SharedFontMap* sharedFontMap() {
  static SharedFontMap* const shared = []() -> SharedFontMap* {
    PangoFontMap* fontMap = pango_ft2_font_map_new();
    if (!usePinnedFonts(fontMap)) {
      g_object_unref(fontMap);
      return nullptr;
    }
    pango_ft2_font_map_set_resolution(PANGO_FT2_FONT_MAP(fontMap), kPinnedFontResolution,
                                      kPinnedFontResolution);
    return new SharedFontMap{fontMap, {}};
  }();
  return shared;
}

}  // namespace

std::shared_ptr<PangoTextMeasurer> PangoTextMeasurer::create() {
  SharedFontMap* shared = sharedFontMap();
  if (shared == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(shared->mutex);
  PangoContext* context = pango_font_map_create_context(shared->fontMap);
  pango_context_set_round_glyph_positions(context, FALSE);
  return std::shared_ptr<PangoTextMeasurer>(new PangoTextMeasurer(context, &shared->mutex));
}

PangoTextMeasurer::PangoTextMeasurer(PangoContext* context, std::mutex* fontMapMutex)
    : context_(context), fontMapMutex_(fontMapMutex) {}

PangoTextMeasurer::~PangoTextMeasurer() {
  std::lock_guard<std::mutex> lock(*fontMapMutex_);
  g_object_unref(context_);
}

TextMeasurement PangoTextMeasurer::measureText(const std::string& text, const UIFont& font,
                                               double maxWidth, std::int64_t numberOfLines,
                                               NSLineBreakMode lineBreakMode) const {
  std::lock_guard<std::mutex> lock(*fontMapMutex_);
  std::unique_ptr<PangoLayout, LayoutDeleter> owner(pango_layout_new(context_));
  PangoLayout* layout = owner.get();
  setUpPinnedLayout(layout, text, font, maxWidth, numberOfLines, lineBreakMode);

  const ShownLines shown = shownLines(layout, numberOfLines);
  return {{std::min(pango_units_to_double(shown.widest), maxWidth),
           pango_units_to_double(shown.bottom - shown.top)},
          shown.count};
}

}  // namespace uikit
