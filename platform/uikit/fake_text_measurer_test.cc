#include "platform/uikit/fake_text_measurer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "platform/uikit/pango_text_measurer.h"

namespace uikit {
namespace {

constexpr double kInf = TextMeasurer::kUnlimitedWidth;
constexpr auto kWrap = NSLineBreakMode::byWordWrapping;
constexpr auto kTail = NSLineBreakMode::byTruncatingTail;

// At 10 points a narrow cluster is 6 wide, a wide one 10, a line 12 high.
TEST(FakeTextMeasurerTest, MeasuresByTheTable) {
  struct Case {
    std::string text;
    double maxWidth;
    std::int64_t lines;
    NSLineBreakMode mode;
    double width;
    std::int64_t count;
  };
  const Case cases[] = {
      {"abc", kInf, 0, kWrap, 18, 1},
      {"한글", kInf, 0, kWrap, 20, 1},
      {"a한", kInf, 0, kWrap, 16, 1},
      {"e\xCC\x81", kInf, 0, kWrap, 6, 1},                              // e + combining acute
      {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", kInf, 0, kWrap, 10, 1},  // jamo 한
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", kInf, 0, kWrap, 10, 1},      // thumbs up + tone
      {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9", kInf, 0, kWrap, 10, 1},  // ZWJ pair
      {"a\xE2\x80\x8B"
       "b",
       kInf, 0, kWrap, 12, 1},           // zero-width space
      {"ab cd", 30, 0, kWrap, 30, 1},    // exactly fits
      {"ab cd", 20, 0, kWrap, 12, 2},    // breaks after the space
      {"abcdef", 20, 0, kWrap, 18, 2},   // long word breaks by cluster
      {"ab   ", kInf, 0, kWrap, 12, 1},  // trailing spaces hang
      {"   ", kInf, 0, kWrap, 0, 1},
      {"a\nbc", kInf, 0, kWrap, 12, 2},
      {"a\n", kInf, 0, kWrap, 6, 2},
      {"한", 5, 0, kWrap, 5, 1},          // a cluster wider than the limit
      {"ab cd ef", 20, 2, kWrap, 12, 2},  // cut without an ellipsis
      {"ab cd ef", 20, 2, kTail, 18, 2},  // "cd…"
      {"ab cd ef", 20, 3, kTail, 12, 3},  // fits: no ellipsis
      {"abcdefgh", 20, 1, kTail, 18, 1},  // "ab…"
      {"a\nb", kInf, 1, kTail, 12, 1},    // "a…"
      {"ab cd", kInf, 1, kWrap, 30, 1},
      {"abc", 4, 1, kTail, 4, 1},  // only the ellipsis, cut
  };
  const FakeTextMeasurer measurer;
  const UIFont font = UIFont::systemFont(10);
  for (const Case& c : cases) {
    const TextMeasurement m = measurer.measure(c.text, font, c.maxWidth, c.lines, c.mode);
    EXPECT_DOUBLE_EQ(m.size.width, c.width) << c.text << " in " << c.maxWidth;
    EXPECT_EQ(m.lineCount, c.count) << c.text << " in " << c.maxWidth;
    EXPECT_DOUBLE_EQ(m.size.height, 12.0 * c.count) << c.text;
  }
}

TEST(FakeTextMeasurerTest, ScalesWithThePointSizeAndIgnoresTheWeight) {
  const FakeTextMeasurer measurer;
  const TextMeasurement m = measurer.measure("ab한", UIFont::systemFont(17, UIFontWeight::bold));
  EXPECT_DOUBLE_EQ(m.size.width, 17 * 2.2);
  EXPECT_DOUBLE_EQ(m.size.height, 17 * 1.2);
  EXPECT_EQ(m, measurer.measure("ab한", UIFont::systemFont(17)));
  // Widths are summed exactly, so text that fits exactly stays on one line.
  EXPECT_EQ(measurer.measure("abcde", UIFont::systemFont(17), 17 * 3).lineCount, 1);
}

TEST(TextMeasurerTest, EdgeCasesAreSettledBeforeMeasuring) {
  const FakeTextMeasurer measurer;
  const UIFont font = UIFont::systemFont(10);
  EXPECT_EQ(measurer.measure("", font), TextMeasurement{});
  EXPECT_EQ(measurer.measure("abc", UIFont::systemFont(0)), TextMeasurement{});
  EXPECT_EQ(measurer.measure(std::string(1, '\0'), font), TextMeasurement{});

  // Ill-formed bytes measure as one replacement character each; NUL is dropped.
  struct Case {
    std::string text;
    double width;
  };
  const Case cases[] = {
      {"a\xFF"
       "b",
       18},
      {"\xE2\x82", 12},
      {"\xC0\xAF", 12},
      {"\xED\xA0\x80", 18},  // an encoded surrogate
      {"\x80", 6},
      {std::string("a\0b", 3), 12},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(measurer.measure(c.text, font).size.width, c.width) << c.text.size();
  }

  // A maximum width that is not a positive number, or a negative line limit,
  // means no limit.
  const TextMeasurement unlimited = measurer.measure("ab cd", font);
  for (const double width : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(measurer.measure("ab cd", font, width), unlimited) << width;
  }
  EXPECT_EQ(measurer.measure("a\nb", font, kInf, -1).lineCount, 2);
}

// A program that installs no measurer measures with the pinned fonts; the
// test main pins the fake before every test.
TEST(TextMeasurerTest, ProgramsMeasureWithThePinnedFontsAndTestsWithTheFake) {
  EXPECT_NE(dynamic_cast<const FakeTextMeasurer*>(TextMeasurer::current().get()), nullptr);
  auto mine = std::make_shared<FakeTextMeasurer>();
  TextMeasurer::setCurrent(mine);
  EXPECT_EQ(TextMeasurer::current(), mine);

  TextMeasurer::setCurrent(nullptr);
  const std::shared_ptr<const TextMeasurer> program = TextMeasurer::current();
  EXPECT_NE(dynamic_cast<const PangoTextMeasurer*>(program.get()), nullptr);
  EXPECT_EQ(TextMeasurer::current(), program);
  const UIFont font = UIFont::systemFont(10);
  EXPECT_EQ(program->measure("Hello 한국", font),
            PangoTextMeasurer::create()->measure("Hello 한국", font));
  EXPECT_NE(program->measure("Hello 한국", font), mine->measure("Hello 한국", font));
}

}  // namespace
}  // namespace uikit
