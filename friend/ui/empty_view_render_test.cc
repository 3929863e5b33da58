/*
 * Renders an EmptyView at scale 2 into a PNG file, measuring text with the Pango measurer, and
 * checks the drawn pixels against the laid-out frames. countDiffering() counts pixels in a
 * rectangle that differ from the background, so a rectangle where something drew gives many and an
 * empty one gives none. SetUp fails the test if the measurer cannot be made; TearDown clears the
 * measurer and removes the PNG, ignoring any error such as a file never written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "friend/api/sdk_resource.h"
#include "friend/ui/empty_view.h"
#include "platform/uikit/image.h"
#include "platform/uikit/pango_text_measurer.h"
#include "platform/uikit/renderer.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;

class EmptyViewRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto measurer = uikit::PangoTextMeasurer::create();
    ASSERT_NE(measurer, nullptr) << "the pinned fonts are missing";
    uikit::TextMeasurer::setCurrent(measurer);
  }
  void TearDown() override {
    uikit::TextMeasurer::setCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

  const std::string path_ =
      (std::filesystem::temp_directory_path() / "empty_view_render_test.png").string();
};

// Pixels that differ from `background` in the rectangle `area` (pixels).
int countDiffering(const uikit::UIImage& image, const CGRect& area,
                   const uikit::UIColor& background) {
  // Four bytes a pixel, rows of pixelWidth() pixels, red first.
  const auto& rgba = image.rgba();
  // Each channel is scaled to 0 to 255 and rounded, so 1.0 gives 255.
  const int expected[3] = {static_cast<int>(background.red() * 255 + 0.5),
                           static_cast<int>(background.green() * 255 + 0.5),
                           static_cast<int>(background.blue() * 255 + 0.5)};
  int count = 0;
  for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
    for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
      const std::size_t at = 4 * (static_cast<std::size_t>(y) * image.pixelWidth() + x);
      for (int channel = 0; channel < 3; ++channel) {
        // A tolerance of 16 a channel absorbs edge smoothing; the break counts a pixel once even
        // when several channels differ.
        if (std::abs(rgba[at + channel] - expected[channel]) > 16) {
          ++count;
          break;
        }
      }
    }
  }
  return count;
}

TEST_F(EmptyViewRenderTest, IconAndTitleDrawWhereTheyAreLaidOut) {
  // In a 360-high view the 124-high block is centred at y (360 - 124) / 2 = 118, and the 90-wide
  // icon at x (375 - 90) / 2 = 142.5.
  auto view = EmptyView::create(EmptyViewMode::noFriend, false, CGRect(0, 0, 375, 360));
  view->titleLabel()->setText(SdkResource::LocalizedString("empty_friend_message"));
  ASSERT_TRUE(uikit::renderPNG(*view, path_, 2));

  const std::optional<uikit::UIImage> png = uikit::UIImage::contentsOfFile(path_);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->pixelWidth(), 750);
  EXPECT_EQ(png->pixelHeight(), 720);

  const auto background = SdkResource::UIColor("pelto_white000s");
  ASSERT_TRUE(background);
  // Block centred: 124 high from y 118; icon 90 x 90 at its top, title 19
  // high at its bottom. Rectangles in pixels at scale 2.
  const CGRect icon(2 * 142.5, 2 * 118, 2 * 90, 2 * 90);
  // The title starts at 118 + 105 = 223 and spans the whole width, as the label is as wide as the
  // view.
  const CGRect title(0, 2 * 223, 750, 2 * 19);
  const CGRect gap(0, 2 * 208, 750, 2 * 15);
  // Stops at 110, 8 points above the block, so edge smoothing at its top cannot count.
  const CGRect above(0, 0, 750, 2 * 110);
  // The icon's rectangle holds 32,400 pixels; more than 1000 differing shows the image drew there,
  // and more than 200 in the title's strip shows the text did.
  EXPECT_GT(countDiffering(*png, icon, *background), 1000);
  EXPECT_GT(countDiffering(*png, title, *background), 200);
  EXPECT_EQ(countDiffering(*png, gap, *background), 0);
  EXPECT_EQ(countDiffering(*png, above, *background), 0);
}

}  // namespace
}  // namespace quoba::dudaruv
