/*
 * Builds a fontconfig configuration of only the two pinned font files, installs it with an
 * unhinted substitute into a caller's font map, sets a layout's font, text, wrapping, width and
 * ellipsis, and reads back the extents of the lines shown. A caller runs usePinnedFonts once on a
 * map, then setUpPinnedLayout on a layout made from a context of that map, then shownLines on that
 * same layout.
 */
#include "platform/uikit/pinned_fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/uikit/pango_text_measurer.h"

namespace uikit {
namespace {

// Stands in for an unlimited width where Pango needs one to place an
// ellipsis: far wider than any text a screen shows, and within Pango's
// integer units.
constexpr double kWidestLine = 1e6;

// Every font the map opens is unhinted and antialiased.
void substituteUnhinted(FcPattern* pattern, gpointer) {
  // Deleting before adding replaces any value already on the pattern, so each property carries
  // exactly one setting.
  FcPatternDel(pattern, FC_HINTING);
  FcPatternAddBool(pattern, FC_HINTING, FcFalse);
  FcPatternDel(pattern, FC_HINT_STYLE);
  FcPatternAddInteger(pattern, FC_HINT_STYLE, FC_HINT_NONE);
  FcPatternDel(pattern, FC_ANTIALIAS);
  FcPatternAddBool(pattern, FC_ANTIALIAS, FcTrue);
}

// Regular and medium map to normal, semibold and bold to bold; the final return covers values
// outside the enum.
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

struct DescriptionDeleter {
  void operator()(PangoFontDescription* description) const {
    pango_font_description_free(description);
  }
};

}  // namespace

bool usePinnedFonts(PangoFontMap* fontMap) {
  FcConfig* config = FcConfigCreate();
  // Returning here, before any font is added, leaves the map untouched.
  if (config == nullptr) return false;
  const bool loaded =
      FcConfigAppFontAddFile(
          config, reinterpret_cast<const FcChar8*>(PangoTextMeasurer::kRegularFontPath)) &&
      FcConfigAppFontAddFile(config,
                             reinterpret_cast<const FcChar8*>(PangoTextMeasurer::kBoldFontPath));
  // When the first file loads but the second does not, the configuration is dropped and the map
  // keeps its old one.
  if (!loaded) {
    FcConfigDestroy(config);
    return false;
  }
  // The map takes its own reference to the configuration.
  PangoFcFontMap* fcFontMap = PANGO_FC_FONT_MAP(fontMap);
  pango_fc_font_map_set_config(fcFontMap, config);
  FcConfigDestroy(config);
  // The substitute runs on every pattern the map matches, so no font it opens is hinted.
  pango_fc_font_map_set_default_substitute(fcFontMap, substituteUnhinted, nullptr, nullptr);
  return true;
}

void setUpPinnedLayout(PangoLayout* layout, const std::string& text, const UIFont& font,
                       double maxWidth, std::int64_t numberOfLines, NSLineBreakMode lineBreakMode) {
  std::unique_ptr<PangoFontDescription, DescriptionDeleter> description(
      pango_font_description_new());
  pango_font_description_set_family_static(description.get(), PangoTextMeasurer::kFontFamily);
  pango_font_description_set_weight(description.get(), pangoWeight(font.weight()));
  // Absolute size is in device units, which equal points at the pinned 72 dpi.
  pango_font_description_set_absolute_size(description.get(), font.pointSize() * PANGO_SCALE);
  pango_layout_set_font_description(layout, description.get());

  // Pango takes an int length, so the size is clamped to INT_MAX.
  pango_layout_set_text(layout, text.data(),
                        static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  const bool ellipsis = numberOfLines > 0 && lineBreakMode == NSLineBreakMode::byTruncatingTail;
  // The clamp keeps pango_units_from_double within Pango's int range.
  const double width = std::min(maxWidth, kWidestLine);
  // Without a width limit or an ellipsis the layout gets no width, so lines break only at
  // newlines.
  if (maxWidth != TextMeasurer::kUnlimitedWidth || ellipsis) {
    pango_layout_set_width(layout, pango_units_from_double(width));
  }
  if (ellipsis) {
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // A negative height is a line count for Pango: numberOfLines 2 gives -2, at most two lines
    // before the ellipsis.
    pango_layout_set_height(layout,
                            -static_cast<int>(std::min<std::int64_t>(numberOfLines, INT_MAX)));
  }
}

ShownLines shownLines(PangoLayout* layout, std::int64_t numberOfLines) {
  ShownLines shown;
  const std::int64_t total = pango_layout_get_line_count(layout);
  // With 5 lines laid out, numberOfLines 2 counts 2 and 0 counts all 5.
  shown.count = numberOfLines > 0 ? std::min(total, numberOfLines) : total;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  for (std::int64_t line = 0; line < shown.count; ++line) {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    shown.widest = std::max(shown.widest, logical.width);
    int y0 = 0;
    int y1 = 0;
    pango_layout_iter_get_line_yrange(iter, &y0, &y1);
    if (line == 0) shown.top = y0;
    shown.bottom = y1;
    // Stops when the layout has no more lines.
    if (!pango_layout_iter_next_line(iter)) break;
  }
  pango_layout_iter_free(iter);
  return shown;
}

}  // namespace uikit
