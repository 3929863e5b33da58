// TextMeasurer: the size that a UTF-8 text takes when laid out in a font
// within a maximum width and a line limit. Labels take their intrinsic
// content size from it.
//
// Contract of measure(), shared by every measurer:
//   - Lines break at explicit line breaks ("\n") and, when a line would be
//     wider than maxWidth, between words; a word wider than maxWidth breaks
//     between characters (grapheme clusters). A maxWidth that is not a
//     positive finite number means no limit.
//   - numberOfLines limits the lines shown (0, or a negative value, means no
//     limit). With byWordWrapping the lines past the limit are cut off; with
//     byTruncatingTail the last shown line ends in an ellipsis ("…") that
//     still fits maxWidth whenever the text needs more lines than the limit.
//   - The result is unrounded, in points: the width of the widest shown line
//     (never more than maxWidth, which cuts a single cluster wider than it),
//     the height of the shown lines, and their number. Empty text, and a font of size 0, measure
//     {0, 0} with no lines.
//   - Ill-formed UTF-8 never fails: each byte that does not begin a
//     well-formed sequence measures as one replacement character (U+FFFD);
//     NUL characters are dropped.
//
// Threads: measure() is as thread-safe as the measurer says (the Pango and
// fake measurers may be called from any thread). current() and setCurrent()
// are safe on any thread; current() returns a shared reference, so a
// measurer replaced while in use stays alive until its callers finish.
#ifndef PLATFORM_UIKIT_TEXT_MEASURER_H_
#define PLATFORM_UIKIT_TEXT_MEASURER_H_

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/uikit/font.h"
#include "platform/uikit/geometry.h"

namespace uikit {

// `text` with each byte that begins no well-formed UTF-8 sequence replaced
// by U+FFFD and NUL characters dropped: the text as every measurer measures
// it and the renderer draws it.
std::string wellFormedText(std::string_view text);

enum class NSLineBreakMode { byWordWrapping, byTruncatingTail };

struct TextMeasurement {
  CGSize size;
  std::int64_t lineCount = 0;
  bool operator==(const TextMeasurement&) const = default;
};

class TextMeasurer {
 public:
  static constexpr double kUnlimitedWidth = std::numeric_limits<double>::infinity();

  virtual ~TextMeasurer() = default;

  TextMeasurement measure(std::string_view text, const UIFont& font,
                          double maxWidth = kUnlimitedWidth, std::int64_t numberOfLines = 0,
                          NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping) const;

  // The process-wide measurer. Until setCurrent() installs another, it is a
  // PangoTextMeasurer with the pinned fonts, made on first use, so a program
  // lays out with the metrics its text is drawn with. Only when the pinned
  // fonts cannot be loaded is it a FakeTextMeasurer (with a note on the
  // standard error). Tests pin a FakeTextMeasurer (the test main does so
  // before every test), so they measure deterministically.
  static std::shared_ptr<const TextMeasurer> current();
  // A null measurer restores the default.
  static void setCurrent(std::shared_ptr<const TextMeasurer> measurer);

 private:
  // Called by measure() with the edge cases settled: `text` is non-empty,
  // well-formed UTF-8 without NUL; the font's size is positive; maxWidth is
  // positive (infinity when unlimited); numberOfLines is at least 0.
  virtual TextMeasurement measureText(const std::string& text, const UIFont& font, double maxWidth,
                                      std::int64_t numberOfLines,
                                      NSLineBreakMode lineBreakMode) const = 0;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_TEXT_MEASURER_H_
