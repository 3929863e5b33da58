/*
 * Measures text deterministically, without fonts. UTF-8 is decoded to code points, and each
 * paragraph between line feeds is grouped into clusters worth 6 or 10 tenths of the point size.
 * Paragraphs are wrapped greedily at spaces, then cut to numberOfLines, with an ellipsis when
 * truncating the tail. The width is the widest line's content, capped at maxWidth, and the height
 * is the line count × 1.2 × the point size.
 */
#include "platform/uikit/fake_text_measurer.h"

#include <algorithm>
#include <vector>

namespace uikit {
namespace {

// Widths are counted in tenths of the point size, so sums stay exact.
constexpr int kNarrowUnits = 6;
constexpr int kWideUnits = 10;
constexpr int kEllipsisUnits = 6;
constexpr double kLineHeightFactor = 1.2;
// Slack for comparing a width in points with the maximum width.
constexpr double kTolerance = 1e-9;

constexpr char32_t kLineFeed = 0x0A;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// units: the width in tenths of the point size. space: a break may follow this cluster, and
// trailing spaces don't count toward a line's width.
struct Cluster {
  int units = 0;
  bool space = false;
};

using Line = std::vector<Cluster>;

// Decodes well-formed UTF-8.
std::u32string decode(const std::string& text) {
  std::u32string result;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xF0) {
      length = 4;
      c = lead & 0x07;
    } else if (lead >= 0xE0) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xC0) {
      length = 2;
      // Continuation bytes each add 6 bits. For C3 A9: (0x03 << 6) | 0x29 = 0xE9.
      c = lead & 0x1F;
    }
    for (std::size_t k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    result.push_back(c);
    i += length;
  }
  return result;
}

bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Joins the cluster before it.
bool isExtender(char32_t c) {
  return inRange(c, 0x0300, 0x036F) || inRange(c, 0x1AB0, 0x1AFF) || inRange(c, 0x1DC0, 0x1DFF) ||
         inRange(c, 0x20D0, 0x20FF) || inRange(c, 0xFE20, 0xFE2F) || inRange(c, 0xFE00, 0xFE0F) ||
         inRange(c, 0xE0100, 0xE01EF) || inRange(c, 0x1F3FB, 0x1F3FF) ||
         inRange(c, 0x1160, 0x11FF) || inRange(c, 0xD7B0, 0xD7FF) || inRange(c, 0x3099, 0x309A) ||
         c == kZeroWidthJoiner;
}

bool isZeroWidth(char32_t c) {
  return c < 0x20 || inRange(c, 0x7F, 0x9F) || inRange(c, 0x200B, 0x200F) || c == 0xFEFF;
}

bool isWide(char32_t c) {
  return inRange(c, 0x1100, 0x115F) || inRange(c, 0x2E80, 0x303E) || inRange(c, 0x3041, 0x33FF) ||
         inRange(c, 0x3400, 0x4DBF) || inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0xA960, 0xA97F) ||
         inRange(c, 0xAC00, 0xD7A3) || inRange(c, 0xF900, 0xFAFF) || inRange(c, 0xFE30, 0xFE4F) ||
         inRange(c, 0xFF00, 0xFF60) || inRange(c, 0xFFE0, 0xFFE6) || inRange(c, 0x1F300, 0x1F64F) ||
         inRange(c, 0x1F900, 0x1F9FF) || inRange(c, 0x20000, 0x3FFFD);
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// The clusters of each paragraph (text between line feeds).
std::vector<Line> paragraphs(const std::u32string& text) {
  // Starts with one empty paragraph, so empty text still measures as one line.
  std::vector<Line> result(1);
  bool joinNext = false;
  for (const char32_t c : text) {
    if (c == kLineFeed) {
      result.emplace_back();
      joinNext = false;
      continue;
    }
    Line& line = result.back();
    // The first code point of a paragraph always starts a cluster, even an extender. joinNext
    // makes the code point after a joiner part of the same cluster, so A, joiner, B form one
    // cluster.
    const bool joins = !line.empty() && (joinNext || isExtender(c));
    joinNext = c == kZeroWidthJoiner;
    if (joins) continue;
    Cluster cluster;
    cluster.space = isSpace(c);
    if (cluster.space) {
      // 0x3000 is a space worth 10 units. Zero-width code points keep 0 units but still form
      // clusters.
      cluster.units = c == 0x3000 ? kWideUnits : kNarrowUnits;
    } else if (!isZeroWidth(c)) {
      cluster.units = isWide(c) ? kWideUnits : kNarrowUnits;
    }
    line.push_back(cluster);
  }
  return result;
}

// Units of a line without its trailing spaces.
int contentUnits(const Line& line) {
  // Trailing spaces are dropped, so a line that ends at a break is not made wider.
  auto end = line.end();
  while (end != line.begin() && (end - 1)->space) --end;
  int units = 0;
  for (auto it = line.begin(); it != end; ++it) units += it->units;
  return units;
}

// Breaks one paragraph into lines no wider than maxWidth where it can.
void wrap(const Line& paragraph, double pointsPerUnit, double maxWidth, std::vector<Line>& lines) {
  // Greedy wrapping. A space is always added to the current line and marks a break after itself. A
  // non-space that would overflow ends the line at the last break, or mid-word if there was none.
  // The first cluster of a line is always taken, so each pass advances. Example at 10 pt (1 point
  // per unit) with maxWidth 20: in "ab cd", a and b reach 12, the space brings 18 and a break, and
  // c would make 24, so the lines are "ab " and "cd".
  const auto fits = [&](int units) { return units * pointsPerUnit <= maxWidth + kTolerance; };
  std::size_t start = 0;
  // do-while, so an empty paragraph still adds one empty line.
  do {
    int units = 0;  // spaces included
    std::size_t lastBreak = start;
    std::size_t i = start;
    for (; i < paragraph.size(); ++i) {
      const Cluster& cluster = paragraph[i];
      if (cluster.space) {
        units += cluster.units;
        lastBreak = i + 1;
        continue;
      }
      if (i != start && !fits(units + cluster.units)) break;
      units += cluster.units;
    }
    // The last line takes everything up to the end; otherwise the line ends at the last break, or
    // just before the overflowing cluster.
    const std::size_t end = i == paragraph.size() ? i : (lastBreak > start ? lastBreak : i);
    lines.emplace_back(paragraph.begin() + start, paragraph.begin() + end);
    start = end;
  } while (start < paragraph.size());
}

}  // namespace

TextMeasurement FakeTextMeasurer::measureText(const std::string& text, const UIFont& font,
                                              double maxWidth, std::int64_t numberOfLines,
                                              NSLineBreakMode lineBreakMode) const {
  // At 17 pt each unit is 1.7 points, so a narrow cluster is 10.2 points.
  const double pointsPerUnit = font.pointSize() / 10;
  std::vector<Line> lines;
  for (const Line& paragraph : paragraphs(decode(text))) {
    wrap(paragraph, pointsPerUnit, maxWidth, lines);
  }

  // numberOfLines 0 or below means no limit.
  const bool cut = numberOfLines > 0 && static_cast<std::size_t>(numberOfLines) < lines.size();
  if (cut) lines.resize(static_cast<std::size_t>(numberOfLines));
  // Only tail truncation reserves room for an ellipsis; other modes just drop the extra lines.
  const bool ellipsis = cut && lineBreakMode == NSLineBreakMode::byTruncatingTail;
  if (ellipsis) {
    // The last line keeps what fits beside the ellipsis.
    Line& last = lines.back();
    const auto fits = [&] {
      return (contentUnits(last) + kEllipsisUnits) * pointsPerUnit <= maxWidth + kTolerance;
    };
    while (!last.empty() && (last.back().space || !fits())) last.pop_back();
  }

  double width = 0;
  for (const Line& line : lines) width = std::max(width, contentUnits(line) * pointsPerUnit);
  if (ellipsis) {
    // The ellipsis counts toward the width even when the last line is now empty.
    const double lastWidth = (contentUnits(lines.back()) + kEllipsisUnits) * pointsPerUnit;
    width = std::max(width, lastWidth);
  }
  width = std::min(width, maxWidth);  // a cluster wider than the limit is cut

  const auto count = static_cast<std::int64_t>(lines.size());
  // For example, 2 lines at 10 pt give a height of 2 × 1.2 × 10 = 24. Empty text gives width 0 and
  // one line of height 12.
  return {{width, count * kLineHeightFactor * font.pointSize()}, count};
}

}  // namespace uikit
