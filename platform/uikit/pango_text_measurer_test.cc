/*
 * Checks that PangoTextMeasurer gives repeatable results within one measurer and across measurers,
 * scales width with point size, measures every weight alike, wraps and cuts text to a width and a
 * line count, copes with empty and ill-formed input, and agrees with itself across threads. Each
 * test gets its own measurer from create(), and SetUp fails the test when the pinned fonts cannot
 * be loaded.
 */
#include "platform/uikit/pango_text_measurer.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace uikit {
namespace {

constexpr char kSentence[] =
    "The quick brown fox jumps over the lazy dog while 다람쥐 헌 쳇바퀴에 타고파";

class PangoTextMeasurerTest : public ::testing::Test {
 protected:
  // create() returns null when a font file is missing, so the assertion stops the test before any
  // body uses a null measurer.
  void SetUp() override { ASSERT_NE(measurer_, nullptr); }

  std::shared_ptr<PangoTextMeasurer> measurer_ = PangoTextMeasurer::create();
  UIFont font_ = UIFont::systemFont(15);
};

TEST_F(PangoTextMeasurerTest, WidthsAreStableAndGrowWithTheText) {
  const TextMeasurement hello = measurer_->measure("Hello", font_);
  EXPECT_EQ(measurer_->measure("Hello", font_), hello);
  // A second measurer lays out through the same process-wide font map, so its result must equal
  // the first exactly, not just closely.
  EXPECT_EQ(PangoTextMeasurer::create()->measure("Hello", font_), hello);
  EXPECT_GT(hello.size.width, 0);
  EXPECT_GT(hello.size.height, 15);
  // The line height must lie between the point size and 1.6 times it, that is between 15 and 24
  // points.
  EXPECT_LT(hello.size.height, 15 * 1.6);
  EXPECT_EQ(hello.lineCount, 1);

  const TextMeasurement longer = measurer_->measure("Hello, world", font_);
  EXPECT_GT(longer.size.width, hello.size.width);
  EXPECT_EQ(longer.size.height, hello.size.height);

  // Unhinted and unrounded: twice the size is twice the width.
  const TextMeasurement twice = measurer_->measure("Hello", UIFont::systemFont(30));
  EXPECT_NEAR(twice.size.width, 2 * hello.size.width, 0.01);
}

TEST_F(PangoTextMeasurerTest, MeasuresKoreanTextInEveryWeight) {
  const TextMeasurement korean = measurer_->measure("안녕하세요", font_);
  // Five syllables must be wider than 4 * 15 * 0.8 = 48 points.
  EXPECT_GT(korean.size.width, 4 * 15 * 0.8);  // five full-width syllables
  EXPECT_EQ(korean.lineCount, 1);

  // The bold face has the regular face's advances, so every weight measures
  // alike.
  const TextMeasurement regular = measurer_->measure("Friends 친구", font_);
  for (const UIFontWeight weight :
       {UIFontWeight::medium, UIFontWeight::semibold, UIFontWeight::bold}) {
    EXPECT_EQ(measurer_->measure("Friends 친구", UIFont::systemFont(15, weight)), regular);
  }
}

TEST_F(PangoTextMeasurerTest, WrapsAndLimitsLines) {
  const TextMeasurement single = measurer_->measure(kSentence, font_);
  ASSERT_EQ(single.lineCount, 1);
  const double lineHeight = single.size.height;

  const TextMeasurement wrapped = measurer_->measure(kSentence, font_, 100);
  EXPECT_GT(wrapped.lineCount, 3);
  EXPECT_LE(wrapped.size.width, 100);
  // shownLines spans from the top of the first line to the bottom of the last, so the height is
  // the line count times one line's height.
  EXPECT_NEAR(wrapped.size.height, wrapped.lineCount * lineHeight, 0.01);

  for (const NSLineBreakMode mode :
       {NSLineBreakMode::byWordWrapping, NSLineBreakMode::byTruncatingTail}) {
    // With byWordWrapping the later lines stay in the layout and only two are counted; with
    // byTruncatingTail Pango itself cuts the text to two lines.
    const TextMeasurement two = measurer_->measure(kSentence, font_, 100, 2, mode);
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_LE(two.size.width, 100);
    EXPECT_NEAR(two.size.height, 2 * lineHeight, 0.01);
  }

  // One line with a tail ellipsis fits the width; without a width, the line
  // break alone cuts the text.
  const TextMeasurement one =
      measurer_->measure(kSentence, font_, 120, 1, NSLineBreakMode::byTruncatingTail);
  EXPECT_EQ(one.lineCount, 1);
  EXPECT_GT(one.size.width, 100);
  EXPECT_LE(one.size.width, 120);
  // Even without a width, a tail truncation gets a wide width so Pango can cut; the newline forces
  // a second line, which the one-line limit drops.
  const TextMeasurement firstOfTwo = measurer_->measure(
      "Hello\nworld", font_, TextMeasurer::kUnlimitedWidth, 1, NSLineBreakMode::byTruncatingTail);
  EXPECT_EQ(firstOfTwo.lineCount, 1);
  EXPECT_NEAR(firstOfTwo.size.height, lineHeight, 0.01);
}

TEST_F(PangoTextMeasurerTest, IllFormedTextMeasuresAsReplacementCharacters) {
  // An empty string measures as the default value: no size and no lines.
  EXPECT_EQ(measurer_->measure("", font_), TextMeasurement{});
  const TextMeasurement replaced = measurer_->measure(
      "a\xEF\xBF\xBD"
      "b",
      font_);
  EXPECT_EQ(measurer_->measure("a\xFF"
                               "b",
                               font_),
            replaced);
  // The explicit length of 4 keeps the bytes after the embedded NUL in the string.
  EXPECT_EQ(measurer_->measure(std::string("a\0\xFF"
                                           "b",
                                           4),
                               font_),
            replaced);
  // Only a positive width is required, so this input is not dropped entirely.
  EXPECT_GT(measurer_->measure("\xC0\xAF\xED\xA0\x80", font_).size.width, 0);
}

TEST_F(PangoTextMeasurerTest, ConcurrentMeasurementsAgree) {
  const TextMeasurement expected = measurer_->measure(kSentence, font_, 150);
  std::vector<TextMeasurement> results(4);
  std::vector<std::thread> threads;
  for (auto& result : results) {
    threads.emplace_back([&] {
      // Each thread writes only its own element, and measureText takes the shared font map's lock,
      // so every result must match the one made alone.
      for (int i = 0; i < 20; ++i) result = measurer_->measure(kSentence, font_, 150);
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_EQ(result, expected);
}

}  // namespace
}  // namespace uikit
