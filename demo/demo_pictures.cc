/*
 * Draws the empty friend list in both appearances and a row of squircle-masked profile tiles,
 * renders each to a PNG, and then adds the bar pictures. writeDemoPictures installs the Pango text
 * measurer first, because the views are built after that and measure their text with it. It
 * returns the written paths only when every file was written.
 */
#include "demo/demo_pictures.h"

#include <filesystem>
#include <memory>

#include "demo/bar_pictures.h"
#include "friend/api/sdk_resource.h"
#include "friend/ui/empty_view.h"
#include "friend/ui/squircle.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/pango_text_measurer.h"
#include "platform/uikit/renderer.h"
#include "platform/uikit/trait_collection.h"
#include "platform/uikit/view.h"

namespace dudaruv_demo {
namespace {

using quoba::dudaruv::SdkResource;
using uikit::CGRect;

// Tile side and the gap around each tile, in points.
constexpr double kTileSide = 56;
constexpr double kTileGap = 16;

// The empty friend list of a full-screen picker, in one appearance.
std::shared_ptr<uikit::UIView> emptyFriendList(uikit::UIUserInterfaceStyle style) {
  auto view = quoba::dudaruv::EmptyView::create(quoba::dudaruv::EmptyViewMode::noFriend, false,
                                                CGRect(0, 0, 375, 360));
  view->setOverrideUserInterfaceStyle(style);
  view->titleLabel()->setText(SdkResource::LocalizedString("empty_friend_message"));
  return view;
}

// A tile masked to the squircle of `count` faces with the rows' thin border.
void addTile(uikit::UIView& row, const std::shared_ptr<uikit::UIView>& tile, std::int64_t count) {
  // x comes from how many tiles the row already holds. Each step is 56 + 16 = 72 pt, so tiles 0, 1
  // and 2 sit at 16, 88 and 160.
  const double x = kTileGap + static_cast<double>(row.subviews().size()) * (kTileSide + kTileGap);
  tile->setFrame(CGRect(x, kTileGap, kTileSide, kTileSide));
  row.addSubview(tile);
  // count is the number of faces the squircle outline is cut for.
  quoba::dudaruv::makeSquircleShapeWithPath(*tile, count, true,
                                            SdkResource::UIColor("pelto_gray150a"), 0.5, true);
}

// The three default profile pictures, then squares of colour masked to the
// outlines of two, three and four faces.
std::shared_ptr<uikit::UIView> profileTiles() {
  constexpr int kTiles = 6;
  // Sized for six tiles: 16 + 6 × 72 = 448 pt wide and 56 + 2 × 16 = 88 pt tall.
  auto row = uikit::UIView::create(
      CGRect(0, 0, kTileGap + kTiles * (kTileSide + kTileGap), kTileSide + 2 * kTileGap));
  row->setBackgroundColor(SdkResource::UIColor("pelto_white000s"));
  for (const char* name : {"friendspickerImgProfile01Light", "friendspickerImgProfile02Light",
                           "friendspickerImgProfile03Light"}) {
    auto image = uikit::UIImageView::create();
    image->setContentMode(uikit::UIViewContentMode::scaleAspectFill);
    image->setImage(SdkResource::UIImage(name, uikit::UIImageRenderingMode::alwaysOriginal));
    addTile(*row, image, 1);
  }
  const uikit::UIColor colours[] = {uikit::UIColor::rgb255(250, 198, 0),
                                    uikit::UIColor::rgb255(84, 150, 230),
                                    uikit::UIColor::rgb255(232, 96, 96)};
  for (std::int64_t count = 2; count <= 4; ++count) {
    auto square = uikit::UIView::create();
    // Counts 2, 3 and 4 pick colours 0, 1 and 2.
    square->setBackgroundColor(colours[count - 2]);
    addTile(*row, square, count);
  }
  return row;
}

}  // namespace

std::optional<std::vector<std::string>> writeDemoPictures(const std::string& directory) {
  std::shared_ptr<uikit::PangoTextMeasurer> measurer = uikit::PangoTextMeasurer::create();
  // Without a measurer no fonts are available, so nothing is drawn.
  if (!measurer) return std::nullopt;
  uikit::TextMeasurer::setCurrent(measurer);

  const std::filesystem::path folder(directory);
  struct Picture {
    const char* file;
    std::shared_ptr<uikit::UIView> view;
  };
  // The views are built here, after the measurer is current.
  const Picture pictures[] = {
      {"empty_view_light.png", emptyFriendList(uikit::UIUserInterfaceStyle::light)},
      {"empty_view_dark.png", emptyFriendList(uikit::UIUserInterfaceStyle::dark)},
      {"profile_tiles.png", profileTiles()},
  };
  std::vector<std::string> written;
  for (const Picture& picture : pictures) {
    const std::string path = (folder / picture.file).string();
    // Returns none at the first failure and drops the list, though files written earlier stay on
    // disk.
    if (!uikit::renderPNG(*picture.view, path)) return std::nullopt;
    written.push_back(path);
  }
  // The bar pictures append to the same list and use the measurer already installed.
  if (!writeBarPictures(directory, written)) return std::nullopt;
  return written;
}

}  // namespace dudaruv_demo
