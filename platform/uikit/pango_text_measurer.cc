#include "platform/uikit/pango_text_measurer.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangoft2.h>

#include <algorithm>
#include <climits>

namespace uikit {
namespace {

constexpr double kResolution = 72;
// Stands in for an unlimited width where Pango needs one to place an
// ellipsis: far wider than any text a screen shows, and within Pango's
// integer units.
constexpr double kWidestLine = 1e6;

// Every font the map opens is unhinted and antialiased.
void substituteUnhinted(FcPattern* pattern, gpointer) {
  FcPatternDel(pattern, FC_HINTING);
  FcPatternAddBool(pattern, FC_HINTING, FcFalse);
  FcPatternDel(pattern, FC_HINT_STYLE);
  FcPatternAddInteger(pattern, FC_HINT_STYLE, FC_HINT_NONE);
  FcPatternDel(pattern, FC_ANTIALIAS);
  FcPatternAddBool(pattern, FC_ANTIALIAS, FcTrue);
}

PangoWeight pangoWeight(UIFontWeight weight) {
  switch (weight) {
    case UIFontWeight::regular:
    case UIFontWeight::medium:
      return PANGO_WEIGHT_NORMAL;
    case UIFontWeight::semibold:
    case UIFontWeight::bold:
      return PANGO_WEIGHT_BOLD;
  }
  return PANGO_WEIGHT_NORMAL;
}

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
struct DescriptionDeleter {
  void operator()(PangoFontDescription* description) const {
    pango_font_description_free(description);
  }
};
struct IterDeleter {
  void operator()(PangoLayoutIter* iter) const { pango_layout_iter_free(iter); }
};

}  // namespace

std::shared_ptr<PangoTextMeasurer> PangoTextMeasurer::create() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  const bool loaded =
      FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(kRegularFontPath)) &&
      FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(kBoldFontPath));
  if (!loaded) {
    FcConfigDestroy(config);
    return nullptr;
  }
  PangoFontMap* fontMap = pango_ft2_font_map_new();
  // The map takes its own reference to the configuration.
  PangoFcFontMap* fcFontMap = PANGO_FC_FONT_MAP(fontMap);
  pango_fc_font_map_set_config(fcFontMap, config);
  FcConfigDestroy(config);
  pango_fc_font_map_set_default_substitute(fcFontMap, substituteUnhinted, nullptr, nullptr);
  pango_ft2_font_map_set_resolution(PANGO_FT2_FONT_MAP(fontMap), kResolution, kResolution);

  PangoContext* context = pango_font_map_create_context(fontMap);
  pango_context_set_round_glyph_positions(context, FALSE);
  return std::shared_ptr<PangoTextMeasurer>(new PangoTextMeasurer(fontMap, context));
}

PangoTextMeasurer::PangoTextMeasurer(PangoFontMap* fontMap, PangoContext* context)
    : fontMap_(fontMap), context_(context) {}

PangoTextMeasurer::~PangoTextMeasurer() {
  g_object_unref(context_);
  // The font map does not give up its configuration when it is finalised.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), nullptr);
  g_object_unref(fontMap_);
}

TextMeasurement PangoTextMeasurer::measureText(const std::string& text, const UIFont& font,
                                               double maxWidth, std::int64_t numberOfLines,
                                               NSLineBreakMode lineBreakMode) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::unique_ptr<PangoFontDescription, DescriptionDeleter> description(
      pango_font_description_new());
  pango_font_description_set_family_static(description.get(), kFontFamily);
  pango_font_description_set_weight(description.get(), pangoWeight(font.weight()));
  pango_font_description_set_absolute_size(description.get(), font.pointSize() * PANGO_SCALE);

  std::unique_ptr<PangoLayout, LayoutDeleter> owner(pango_layout_new(context_));
  PangoLayout* layout = owner.get();
  pango_layout_set_font_description(layout, description.get());
  pango_layout_set_text(layout, text.data(),
                        static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  const bool ellipsis = numberOfLines > 0 && lineBreakMode == NSLineBreakMode::byTruncatingTail;
  const double width = std::min(maxWidth, kWidestLine);
  if (maxWidth != kUnlimitedWidth || ellipsis) {
    pango_layout_set_width(layout, pango_units_from_double(width));
  }
  if (ellipsis) {
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_height(layout,
                            -static_cast<int>(std::min<std::int64_t>(numberOfLines, INT_MAX)));
  }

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
