/*
 * Checks the profile badge against a fake image session and the main queue. The checks cover tile
 * frames and constraint sides for each tile count and width, and the background's squircle mask
 * and single border, including which tiles clip to their own face. They also cover default
 * pictures that stay stable per uuid in each screen appearance, URLs landing on their tiles with
 * defaults for member places, and the rule that a tile's latest request wins over an older load.
 * Finally, they check that a released composite still feeds its tiles and that content mode
 * reaches every tile.
 */
#include "friend/ui/profile_image_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/data/hangul.h"
#include "friend/ui/quoba_image_cache.h"
#include "friend/ui/squircle.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/layer.h"
#include "testing/picture_test_support.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIUserInterfaceStyle;
using Urls = std::vector<foundation::URL>;

class ProfileImageViewTest : public FakeSessionTest {
 protected:
  static std::shared_ptr<ProfileImageView> laidOut(double width, std::int64_t tiles) {
    // A square frame, laid out at once, so the tile sides and mask reflect this width before any
    // check.
    auto view = ProfileImageView::create(CGRect(0, 0, width, width), tiles);
    view->layoutIfNeeded();
    return view;
  }

  static Urls profileUrls(std::initializer_list<int> ids) {
    Urls urls;
    for (int id : ids) urls.push_back(url("http://127.0.0.1:1/p/" + std::to_string(id) + ".png"));
    return urls;
  }

  // The default picture for `seed` in the main screen's appearance.
  static uikit::UIImage defaultPicture(std::uint32_t seed, const char* appearance) {
    // seed % 3 + 1 gives the numbers 1 to 3 that end the default picture names.
    const std::string name = "friendspickerImgProfile0" + std::to_string(seed % 3 + 1) + appearance;
    return *SdkResource::UIImage(name, uikit::UIImageRenderingMode::alwaysOriginal);
  }

  static bool showsDefaultPicture(const uikit::UIImageView& tile) {
    if (!tile.image()) return false;
    for (std::uint32_t seed = 0; seed < 3; ++seed) {
      // Only the Light pictures are compared, so callers set the light appearance first.
      if (tile.image()->rgba() == defaultPicture(seed, "Light").rgba()) return true;
    }
    return false;
  }
};

TEST_F(ProfileImageViewTest, TilesFollowTheCompositeWidth) {
  struct Case {
    std::int64_t tiles;
    double width;
    double side;
    std::vector<uikit::CGPoint> origins;
  };
  const Case cases[] = {
      {1, 40, 40, {{0, 0}}},
      {1, 120, 123, {{-1.5, -1.5}}},  // 122.4 rounded up, reaching past the edges
      {2, 56, 34.72, {{0, 0}, {21.28, 21.28}}},
      {2, 120, 76, {{0, 0}, {44, 44}}},
      {3, 90, 46.8, {{0, 43.2}, {43.2, 43.2}, {21.6, 0}}},
      {4, 90, 43.2, {{0, 0}, {46.8, 0}, {0, 46.8}, {46.8, 46.8}}},  // no 1.02, no rounding
      {4, 100, 49, {{0, 0}, {51, 0}, {0, 51}, {51, 51}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tiles << " tiles, width " << c.width);
    auto view = laidOut(c.width, c.tiles);
    EXPECT_EQ(view->profileImageBackgroundView()->frame(), CGRect(0, 0, c.width, c.width));
    ASSERT_EQ(view->imageViews().size(), c.origins.size());
    for (std::size_t i = 0; i < c.origins.size(); ++i) {
      const CGRect frame = view->imageViews()[i]->frame();
      EXPECT_NEAR(frame.origin.x, c.origins[i].x, 1e-9) << "tile " << i;
      EXPECT_NEAR(frame.origin.y, c.origins[i].y, 1e-9) << "tile " << i;
      EXPECT_NEAR(frame.size.width, c.side, 1e-9) << "tile " << i;
      EXPECT_NEAR(frame.size.height, c.side, 1e-9) << "tile " << i;
      // The stored width constraint holds the same side the frame shows.
      EXPECT_EQ(view->imageViews()[i]->widthConstraint()->constant(), frame.size.width);
    }
  }
  // Counts outside 1 to 4 fall back to scale 1.
  for (std::int64_t count : {-1, 0, 5}) {
    EXPECT_EQ(ProfileImageView::imageScale(ProfileImageView::DisplayType::chats, count), 1.0);
  }
  // A negative tile count gives an empty composite rather than failing.
  EXPECT_TRUE(ProfileImageView::create(CGRect(0, 0, 40, 40), -3)->imageViews().empty());
}

TEST_F(ProfileImageViewTest, BackgroundCarriesTheSquircleMaskAndBorder) {
  struct Case {
    std::int64_t tiles;
    double width;
    std::string mask;
    std::string border;
    std::vector<bool> tileMasks;  // tiles drawn over a neighbour clip to their own face
  };
  const Case cases[] = {
      {1, 48, "squircle-1-48.0", "borderLayer-1-48.0", {false}},
      {2, 56, "squircle-2-56.0", "borderLayer-2-56.0", {false, true}},
      {3, 40.5, "squircle-3-40.5", "borderLayer-3-40.5", {false, true, true}},
      {4, 100, "squircle-4-100.0", "borderLayer-4-100.0", {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    auto view = laidOut(c.width, c.tiles);
    const auto& layer = *view->profileImageBackgroundView()->layer();
    ASSERT_TRUE(layer.mask());
    EXPECT_EQ(layer.mask()->name(), c.mask);
    EXPECT_TRUE(layer.masksToBounds());
    std::vector<std::shared_ptr<uikit::CAShapeLayer>> borders;
    for (const auto& sublayer : layer.sublayers()) {
      if (sublayer->name() && sublayer->name()->starts_with("borderLayer")) {
        borders.push_back(std::dynamic_pointer_cast<uikit::CAShapeLayer>(sublayer));
      }
    }
    // Exactly one border sublayer is expected, so repeated passes must not stack borders.
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(borders[0]->name(), c.border);
    EXPECT_EQ(borders[0]->lineWidth(), 0.5);
    EXPECT_EQ(borders[0]->strokeColor(), SdkResource::UIColor("pelto_gray150a"));
    EXPECT_EQ(layer.sublayers().back(), borders[0]) << "the border is on top";

    for (std::size_t i = 0; i < c.tileMasks.size(); ++i) {
      const auto& tileLayer = *view->imageViews()[i]->layer();
      const auto tileMask = tileLayer.mask();
      ASSERT_EQ(tileMask != nullptr, c.tileMasks[i]) << "tile " << i;
      if (!tileMask) continue;
      // A clipping tile's mask is a one-tile squircle at the tile's own side.
      EXPECT_EQ(tileMask->name(), squircleMaskName(1, view->imageViews()[i]->frame().size.width));
      EXPECT_TRUE(tileLayer.sublayers().empty()) << "no border on a tile";
    }

    // A later pass rebuilds the mask (refresh) and keeps the current border.
    const auto mask = layer.mask();
    view->setNeedsLayout();
    view->layoutIfNeeded();
    // The mask object changes on the later pass because layout always refreshes it.
    EXPECT_NE(layer.mask(), mask);
    EXPECT_EQ(layer.sublayers().back(), borders[0]);
  }
}

TEST_F(ProfileImageViewTest, DefaultPictureIsStablePerUuidInTheScreensAppearance) {
  // Includes an empty uuid and a non-ASCII one, which are hashed like any other.
  const std::optional<std::string> uuids[] = {"pk-01", "pk-02", "pk-03", "gen-7-12", "", "😀"};
  struct Appearance {
    UIUserInterfaceStyle style;
    const char* suffix;
  };
  const Appearance appearances[] = {{UIUserInterfaceStyle::light, "Light"},
                                    {UIUserInterfaceStyle::dark, "Dark"},
                                    {UIUserInterfaceStyle::unspecified, "Dark"}};
  auto view = laidOut(48, 1);
  for (const Appearance& appearance : appearances) {
    uikit::UIScreen::main().setTraitCollection({appearance.style});
    for (const auto& uuid : uuids) {
      SCOPED_TRACE(*uuid + appearance.suffix);
      // With a uuid, the seed is the uuid's hash and never random.
      EXPECT_EQ(view->getProfileImageSeed(uuid), hashCode(*uuid));
      view->setRandomProfileImage(uuid);
      ASSERT_TRUE(view->image());
      EXPECT_EQ(view->image()->rgba(), defaultPicture(hashCode(*uuid), appearance.suffix).rgba());
      EXPECT_EQ(view->image()->renderingMode(), uikit::UIImageRenderingMode::alwaysOriginal);
      // A second call must give the same picture, since the pick depends only on the uuid.
      view->setRandomProfileImage(uuid);
      EXPECT_EQ(view->image()->rgba(), defaultPicture(hashCode(*uuid), appearance.suffix).rgba());
    }
  }
  // The three uuids above land on all three pictures.
  EXPECT_EQ((std::set<std::uint32_t>{hashCode("pk-01") % 3, hashCode("pk-02") % 3,
                                     hashCode("pk-03") % 3, hashCode("gen-7-12") % 3}
                 .size()),
            3u);
  // Without a uuid the seed is random, but a picture is still shown.
  view->setRandomProfileImage(std::nullopt);
  EXPECT_TRUE(view->image());
  // With no tiles there is no tile 0, so no image.
  EXPECT_FALSE(ProfileImageView::create(CGRect(), 0)->image());
}

TEST_F(ProfileImageViewTest, UrlsGoToTheirTilesAndMemberPlacesGetDefaults) {
  struct Case {
    const char* name;
    std::optional<Urls> urls;
    std::optional<std::int64_t> userCount;  // setImageUrls(urls:) without
    std::vector<std::string> requested;     // paths, in tile order
    std::vector<bool> defaults;             // per tile
  };
  const Case cases[] = {
      {"six urls keep the last four",
       profileUrls({1, 2, 3, 4, 5, 6}),
       std::nullopt,
       {"/p/3.png", "/p/4.png", "/p/5.png", "/p/6.png"},
       {false, false, false, false}},
      {"no list changes nothing", std::nullopt, std::nullopt, {}, {false, false, false, false}},
      {"two urls leave tiles 2 and 3",
       profileUrls({1, 2}),
       std::nullopt,
       {"/p/1.png", "/p/2.png"},
       {false, false, false, false}},
      {"one url, three members", profileUrls({1}), 3, {"/p/1.png"}, {false, true, true, false}},
      {"no urls, ten members", std::nullopt, 10, {}, {true, true, true, true}},
      {"two urls, one member",
       profileUrls({1, 2}),
       1,
       {"/p/1.png", "/p/2.png"},
       {false, false, false, false}},
  };
  uikit::UIScreen::main().setTraitCollection({UIUserInterfaceStyle::light});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    // Each case gets a new four-tile composite at width 56, so no case sees an earlier case's
    // pictures.
    auto view = laidOut(56, 4);
    if (c.userCount) {
      view->setImageUrls(c.urls, *c.userCount);
    } else {
      view->setImageUrls(c.urls);
    }
    std::vector<std::string> requested;
    // Paths of the loads requested from the session, in request order, which is tile order.
    for (const std::string& text : session_->requestedUrls()) {
      requested.push_back(url(text).path());
    }
    EXPECT_EQ(requested, c.requested);
    for (std::size_t i = 0; i < 4; ++i) {
      // Tiles without URLs or member places must not show a default picture.
      EXPECT_EQ(showsDefaultPicture(*view->imageViews()[i]), c.defaults[i]) << "tile " << i;
    }
    // Each answered load lands on its own tile.
    for (std::size_t i = 0; i < c.requested.size(); ++i) answerWithPicture(i, c.requested[i]);
    // Answers are delivered on the main queue, so it is drained before the tiles are checked.
    foundation::MainQueue::shared().runUntilIdle();
    for (std::size_t i = 0; i < c.requested.size(); ++i) {
      EXPECT_TRUE(shows(*view->imageViews()[i], c.requested[i])) << "tile " << i;
    }
  }
}

// A reused view never shows what an older, slower load brings: each tile
// takes the picture of its latest request.
TEST_F(ProfileImageViewTest, LatestRequestOfATileWins) {
  const std::string older = "/p/1001.png";
  const std::string newer = "/p/1002.jpg";
  struct Case {
    const char* name;
    // What the reused row does after the older load started.
    std::function<void(ProfileImageView&)> reuse;
    // What tile 0 shows once both loads (when there are two) are answered.
    std::function<bool(const uikit::UIImageView&)> expected;
  };
  const Case cases[] = {
      {"newer url",
       [&](ProfileImageView& view) {
         view.resetImageViews();
         view.setImageUrls(Urls{url("http://127.0.0.1:1" + newer)});
       },
       [&](const uikit::UIImageView& tile) { return shows(tile, newer); }},
      {"default picture",
       [](ProfileImageView& view) {
         view.resetImageViews();
         view.setRandomProfileImage("pk-02");
       },
       [this](const uikit::UIImageView& tile) { return showsDefaultPicture(tile); }},
      {"reset alone", [](ProfileImageView& view) { view.resetImageViews(); },
       [](const uikit::UIImageView& tile) { return !tile.image(); }},
      {"memory hit",
       [&](ProfileImageView& view) {
         // Cached before the request, so the newer URL is a memory hit and adds no network load.
         ImageMemCache::shared().saveToMemory(picture(newer), newer);
         view.setImageUrls(Urls{url("http://127.0.0.1:1" + newer)});
       },
       [&](const uikit::UIImageView& tile) { return shows(tile, newer); }},
  };
  uikit::UIScreen::main().setTraitCollection({UIUserInterfaceStyle::light});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    auto view = laidOut(48, 1);
    // The older load starts first, then the case reuses the row before that load is answered.
    view->setImageUrls(Urls{url("http://127.0.0.1:1" + older)});
    c.reuse(*view);
    // The newer load (if any) finishes first, the older one last.
    if (session_->pendingCount() == 2) answerWithPicture(1, newer);
    foundation::MainQueue::shared().runUntilIdle();
    // The older load is answered last, the order in which a slower load would overwrite the tile.
    answerWithPicture(0, older);
    foundation::MainQueue::shared().runUntilIdle();
    EXPECT_TRUE(c.expected(*view->imageViews()[0]));
    // The older picture was still cached for the next row that wants it.
    EXPECT_TRUE(ImageMemCache::shared().loadFromMemory(older));
  }
}

TEST_F(ProfileImageViewTest, ReleasedCompositeStillFeedsItsTiles) {
  auto view = laidOut(48, 1);
  std::shared_ptr<ElementImageView> tile = view->imageViews()[0];
  view->setImageUrls(Urls{url("http://127.0.0.1:1/p/1001.png")});
  // The composite is released while its load is pending; the test holds the tile on its own.
  view.reset();
  answerWithPicture(0, "/p/1001.png");
  foundation::MainQueue::shared().runUntilIdle();
  // The tile shows the picture even though the composite's weak completion found nothing to lay
  // out.
  EXPECT_TRUE(shows(*tile, "/p/1001.png"));
}

TEST_F(ProfileImageViewTest, ContentModeReachesEveryTile) {
  auto view = ProfileImageView::create(CGRect(), 3);
  // Set after creation, so this checks the override rather than the mode copied at creation.
  view->setContentMode(uikit::UIViewContentMode::scaleAspectFill);
  for (const auto& tile : view->imageViews()) {
    EXPECT_EQ(tile->contentMode(), uikit::UIViewContentMode::scaleAspectFill);
  }
}

}  // namespace
}  // namespace quoba::dudaruv
