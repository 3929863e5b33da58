// The pinned fonts shared by text measurement (PangoTextMeasurer) and text
// drawing (CGContext): a private fontconfig configuration that holds only
// the two font files PangoTextMeasurer names (regular and medium weights in
// the regular face, semibold and bold in the bold one), unhinted and antialiased, and the one way a
// text is laid out in them. Measuring and drawing both go through these functions, so drawn text
// takes exactly the room that was measured for it.
//
// Internal to uikit (the Pango headers are not part of its public include
// path). The functions hold no state of their own; the caller owns the font
// map and layout it passes and guards them as it guards its Pango objects.
#ifndef PLATFORM_UIKIT_PINNED_FONTS_H_
#define PLATFORM_UIKIT_PINNED_FONTS_H_

#include <pango/pango.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/uikit/font.h"
#include "platform/uikit/text_measurer.h"

namespace uikit {

// Pango's resolution for the pinned fonts: one device unit is one point.
inline constexpr double kPinnedFontResolution = 72;

// Gives `fontMap`, which must be fontconfig based (a Pango FT2 or Cairo FT
// map), a configuration of only the fonts named by PangoTextMeasurer's
// kRegularFontPath and kBoldFontPath, unhinted. False, leaving
// the map as it was, when either font file cannot be loaded.
bool usePinnedFonts(PangoFontMap* fontMap);

// Sets `layout` up to show `text` (well-formed, non-empty) in `font` within
// `maxWidth` (kUnlimitedWidth for none): wrapped between words, or between
// characters for a word wider than the width, and with numberOfLines > 0
// and byTruncatingTail, cut to that many lines with an ellipsis at the end.
// Lines past numberOfLines with byWordWrapping stay in the layout; the
// caller shows only the first ones.
void setUpPinnedLayout(PangoLayout* layout, const std::string& text, const UIFont& font,
                       double maxWidth, std::int64_t numberOfLines, NSLineBreakMode lineBreakMode);

// The lines a laid-out text shows (the first numberOfLines, or all when it
// is 0 or less): how many, the top of the first and the bottom of the last,
// and the widest logical line width, in Pango units.
struct ShownLines {
  std::int64_t count = 0;
  int top = 0;
  int bottom = 0;
  int widest = 0;
};
ShownLines shownLines(PangoLayout* layout, std::int64_t numberOfLines);

}  // namespace uikit

#endif  // PLATFORM_UIKIT_PINNED_FONTS_H_
