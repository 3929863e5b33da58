/*
 * Renders two pictures per appearance. One is a list of friend and chat rows with ProfileImageView
 * badges; the other is a card of composites with one to four tiles. Picture URLs point at the fake
 * server and are built from fixture data through servedPictureUrls. Rows with a uuid, and the
 * second composite band, get default pictures instead. Every badge built is collected, and the
 * main queue runs until each of their tiles has an image before anything is drawn. The main
 * screen's style is set before the views are built and reset after both passes.
 */
#include "demo/demo_profile_pictures.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "friend/api/sdk_resource.h"
#include "friend/ui/profile_image_view.h"
#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/label.h"
#include "platform/uikit/pango_text_measurer.h"
#include "platform/uikit/renderer.h"
#include "platform/uikit/screen.h"
#include "testing/picker_fixtures.h"
#include "testing/picture_fixtures.h"

namespace dudaruv_demo {
namespace {

using quoba::dudaruv::ProfileImageView;
using quoba::dudaruv::SdkResource;
using uikit::CGRect;
using Urls = std::vector<foundation::URL>;

// Layout sizes in points: card width, list row height, list badge side, outer margin and composite
// badge side.
constexpr double kWidth = 375;
constexpr double kRowHeight = 68;
constexpr double kRowBadge = 48;
constexpr double kMargin = 16;
constexpr double kBigBadge = 64;

// What one list row shows: a name, a member count (chats), its picture URLs
// or a uuid for the default picture, and the tile count.
struct Row {
  std::string name;
  // Shown as a grey count after the name, only when set.
  std::optional<int> members;
  Urls urls;
  // When set, fill uses it for a default picture and ignores urls.
  std::optional<std::string> uuid;
  // Tile count the badge is created with.
  std::int64_t tiles = 1;
};

// The member pictures of a chat fixture, on the server's host.
Urls chatPictures(std::int64_t chatId, const quoba::testing::FakePlatformServer& server) {
  // Collects display_member_images from every fixture with this id, each mapped to a URL on the
  // server. An id with no fixture gives an empty list.
  Urls urls;
  for (const foundation::Json& chat : quoba::testing::pickerChatFixtures()) {
    if (chat.value("id", 0) != chatId) continue;
    for (const foundation::Json& text :
         chat.value("display_member_images", foundation::Json::array())) {
      // The parse result is dereferenced, so the served URL text must parse.
      urls.push_back(*foundation::URL::parse(
          quoba::testing::servedPictureUrls(text.get<std::string>(), server)));
    }
  }
  return urls;
}

foundation::URL profilePicture(std::int64_t id, const quoba::testing::FakePlatformServer& server) {
  return *foundation::URL::parse(
      quoba::testing::servedPictureUrls(quoba::testing::fixtureProfilePicture(id), server));
}

// The rows cover a friend with a loaded picture, one with a default picture, and chats with one to
// four tiles.
std::vector<Row> listRows(const quoba::testing::FakePlatformServer& server) {
  return {
      {"김민지", std::nullopt, {profilePicture(1001, server)}, std::nullopt, 1},
      {"Zoe", std::nullopt, {}, "pk-11", 1},
      {"Alice", 2, chatPictures(701, server), std::nullopt, 1},
      {"7월 여행", 3, chatPictures(708, server), std::nullopt, 2},
      {"가족 모임", 4, chatPictures(703, server), std::nullopt, 3},
      {"Study 스터디", 6, chatPictures(705, server), std::nullopt, 4},
  };
}

std::shared_ptr<uikit::UILabel> label(const std::string& text, double size, const char* color,
                                      uikit::UIFontWeight weight = uikit::UIFontWeight::regular) {
  auto out = uikit::UILabel::create();
  out->setText(text);
  out->setFont(uikit::UIFont::systemFont(size, weight));
  out->setTextColor(SdkResource::UIColor(color));
  return out;
}

// Puts `label` at `x`, centred on `centreY`, as wide as its text.
void place(uikit::UILabel& text, double x, double centreY) {
  // The frame is sized to the label's intrinsic size, so x is its left edge and centreY its
  // middle.
  const uikit::CGSize size = text.intrinsicContentSize();
  text.setFrame(CGRect(x, centreY - size.height / 2, size.width, size.height));
}

std::shared_ptr<uikit::UIView> card(double height) {
  auto view = uikit::UIView::create(CGRect(0, 0, kWidth, height));
  view->setBackgroundColor(SdkResource::UIColor("pelto_white000s"));
  return view;
}

// Starts the row's picture loads, or sets its default picture.
void fill(ProfileImageView& badge, const Row& row) {
  if (row.uuid) {
    badge.setRandomProfileImage(row.uuid);
  } else {
    badge.setImageUrls(row.urls);
  }
}

std::shared_ptr<uikit::UIView> list(const std::vector<Row>& rows,
                                    std::vector<std::shared_ptr<ProfileImageView>>& badges) {
  // Height is 68 pt per row plus 16. Six rows give 424 pt; rows start 8 pt down, which leaves 8 pt
  // below the last one.
  auto view = card(kRowHeight * static_cast<double>(rows.size()) + kMargin);
  double y = kMargin / 2;
  for (const Row& row : rows) {
    // The badge is centred in the row, (68 − 48) / 2 = 10 pt below the row top.
    auto badge = ProfileImageView::create(
        CGRect(kMargin, y + (kRowHeight - kRowBadge) / 2, kRowBadge, kRowBadge), row.tiles);
    fill(*badge, row);
    view->addSubview(badge);
    badges.push_back(badge);
    // Text starts 12 pt right of the badge, at 16 + 48 + 12 = 76.
    const double textX = kMargin + kRowBadge + 12;
    auto name = label(row.name, 16, "pelto_gray900s");
    place(*name, textX, y + kRowHeight / 2);
    view->addSubview(name);
    if (row.members) {
      auto count = label(std::to_string(*row.members), 15, "pelto_gray500s");
      // The count sits 6 pt past the name's right edge, so the name must be placed first.
      place(*count, name->frame().maxX() + 6, y + kRowHeight / 2);
      view->addSubview(count);
    }
    y += kRowHeight;
  }
  return view;
}

// Two rows of composites with one to four tiles: pictures loaded from the
// server above, default pictures below.
std::shared_ptr<uikit::UIView> composites(const quoba::testing::FakePlatformServer& server,
                                          std::vector<std::shared_ptr<ProfileImageView>>& badges) {
  constexpr double kCaption = 32;
  // Band height is 32 + 64 + 24 = 120, so the card is 2 × 120 + 16 = 256 pt tall.
  constexpr double kBand = kCaption + kBigBadge + 24;
  auto view = card(2 * kBand + kMargin);
  const Urls pictures = {profilePicture(1001, server), profilePicture(1002, server),
                         profilePicture(1004, server), profilePicture(1013, server)};
  // Spreads four 64-pt badges between the margins: (375 − 32 − 256) / 3 = 29. That gives x = 16,
  // 109, 202 and 295, and the last badge ends at 359, 16 pt from the edge.
  const double gap = (kWidth - 2 * kMargin - 4 * kBigBadge) / 3;
  const char* captions[] = {"Loaded over HTTP", "Default pictures"};
  for (int band = 0; band < 2; ++band) {
    const double top = kMargin + band * kBand;
    auto caption = label(captions[band], 13, "pelto_gray600s", uikit::UIFontWeight::semibold);
    place(*caption, kMargin, top + kCaption / 2);
    view->addSubview(caption);
    for (std::int64_t tiles = 1; tiles <= 4; ++tiles) {
      const double x = kMargin + static_cast<double>(tiles - 1) * (kBigBadge + gap);
      auto badge = ProfileImageView::create(CGRect(x, top + kCaption, kBigBadge, kBigBadge), tiles);
      if (band == 0) {
        // The top band loads the first `tiles` of the four server pictures; the bottom band asks
        // for `tiles` default pictures.
        badge->setImageUrls(Urls(pictures.begin(), pictures.begin() + tiles));
      } else {
        badge->setImageUrls(std::nullopt, tiles);
      }
      view->addSubview(badge);
      badges.push_back(badge);
    }
  }
  return view;
}

// True only when every tile of every badge has an image; with no badges it is true at once.
bool everyTileShown(const std::vector<std::shared_ptr<ProfileImageView>>& badges) {
  for (const auto& badge : badges) {
    for (const auto& tile : badge->imageViews()) {
      if (!tile->image()) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> writeProfilePictures(
    const std::string& directory, const quoba::testing::FakePlatformServer& server) {
  std::shared_ptr<uikit::PangoTextMeasurer> measurer = uikit::PangoTextMeasurer::create();
  if (!measurer) return std::nullopt;
  uikit::TextMeasurer::setCurrent(measurer);

  const std::filesystem::path folder(directory);
  std::vector<std::string> written;
  for (const auto style : {uikit::UIUserInterfaceStyle::light, uikit::UIUserInterfaceStyle::dark}) {
    // The default pictures follow the main screen's appearance.
    uikit::UIScreen::main().setTraitCollection({style});
    const char* suffix = style == uikit::UIUserInterfaceStyle::light ? "light" : "dark";
    // Filled by list and composites as they build, then polled by everyTileShown.
    std::vector<std::shared_ptr<ProfileImageView>> badges;
    const std::pair<std::string, std::shared_ptr<uikit::UIView>> pictures[] = {
        {std::string("profile_rows_") + suffix + ".png", list(listRows(server), badges)},
        {std::string("profile_composites_") + suffix + ".png", composites(server, badges)},
    };
    // Waits up to 10 s of real time for this appearance's loads. On timeout nothing more is
    // written.
    if (!foundation::MainQueue::shared().runUntil([&] { return everyTileShown(badges); },
                                                  std::chrono::seconds(10))) {
      return std::nullopt;
    }
    for (const auto& [file, view] : pictures) {
      // The views take the appearance only now, just before rendering.
      view->setOverrideUserInterfaceStyle(style);
      const std::string path = (folder / file).string();
      if (!uikit::renderPNG(*view, path)) return std::nullopt;
      written.push_back(path);
    }
  }
  // Puts the main screen back after both appearances.
  uikit::UIScreen::main().reset();
  return written;
}

}  // namespace dudaruv_demo
