// The loader against the fake platform server on 127.0.0.1, through the
// production URL session: real HTTP, real decoding, real time limits.
#include "friend/ui/image_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "friend/ui/quoba_image_cache.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/url_session.h"
#include "platform/sdk/common/api.h"
#include "platform/sdk/common/urls.h"
#include "testing/picture_fixtures.h"
#include "testing/platform_server_test_support.h"

namespace quoba::dudaruv {
namespace {

using foundation::MainQueue;
using foundation::URL;

struct Delivery {
  std::optional<uikit::UIImage> image;
  int calls = 0;
};

class ImageCacheTest : public testing::PlatformServerTest {
 protected:
  void SetUp() override {
    WithPlatformServer::SetUp();
    testing::installPictureRoutes(server_, slowGate_);
    foundation::URLSession::setShared(nullptr);
    ImageMemCache::shared().removeAllImages();
  }
  void TearDown() override {
    slowGate_->open();
    foundation::URLSession::setShared(nullptr);
    ImageMemCache::shared().removeAllImages();
    WithPlatformServer::TearDown();
  }

  URL served(const std::string& path) { return *URL::parse(testing::pictureUrl(server_, path)); }

  // Starts a load and runs the main queue until its one completion came.
  static Delivery load(const URL& url) {
    auto delivery = std::make_shared<Delivery>();
    ImageCache::shared().loadImage(url, [delivery](std::optional<uikit::UIImage> image) {
      EXPECT_TRUE(MainQueue::isMainThread());
      ++delivery->calls;
      delivery->image = std::move(image);
    });
    EXPECT_EQ(delivery->calls, 0) << "delivered inside the call";
    EXPECT_TRUE(MainQueue::shared().runUntil([&] { return delivery->calls > 0; }));
    MainQueue::shared().runUntilIdle();
    EXPECT_EQ(delivery->calls, 1);
    return *delivery;
  }

  std::vector<testing::ReceivedRequest> picturesReceived() const {
    std::vector<testing::ReceivedRequest> out;
    for (const auto& request : server_.received()) {
      if (request.path.starts_with("/p/") || request.path.starts_with("/c/")) {
        out.push_back(request);
      }
    }
    return out;
  }

  std::shared_ptr<testing::ReplyGate> slowGate_ = std::make_shared<testing::ReplyGate>();
};

TEST_F(ImageCacheTest, LoadsPicturesAndRefusesWhatIsNone) {
  struct Case {
    std::string path;
    std::optional<int> side;  // pixels; none: no picture
  };
  const Case cases[] = {
      {"/p/1001.png", 320},  // PNG
      {"/p/1002.jpg", 320},  // JPEG
      {"/c/703.png", 160},
      {"/p/8.jpg", 160},
      {"/p/missing.png", std::nullopt},  // 404 with a JSON body
      {testing::kBrokenPicturePath, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Delivery delivery = load(served(c.path));
    ASSERT_EQ(delivery.image.has_value(), c.side.has_value());
    const auto cached = ImageCache::shared().loadImage(served(c.path));
    EXPECT_EQ(cached.has_value(), c.side.has_value()) << "only pictures are cached";
    if (!c.side) continue;
    EXPECT_EQ(delivery.image->pixelWidth(), *c.side);
    EXPECT_EQ(delivery.image->pixelHeight(), *c.side);
    EXPECT_EQ(cached->rgba(), delivery.image->rgba());
  }
  EXPECT_EQ(picturesReceived().size(), std::size(cases));
}

// Pictures that cost a decoder far more than their size end as a broken
// picture, and a large one is kept no larger than the largest tile shows.
TEST_F(ImageCacheTest, HostileAndLargePicturesAreBounded) {
  struct Case {
    std::string path;
    bool picture;
  };
  const std::string large = testing::picturePathFor(testing::kLargePictures, 1);
  const Case cases[] = {
      {testing::kManyScanPicturePath, false},      // five scans whose data runs out
      {testing::kRepeatedScanPicturePath, false},  // 1000 scans
      {large, true},                               // 4096 x 4096 of one colour
      {testing::picturePathFor(testing::kLargePictures, 1, "jpg"), true},   // progressive
      {testing::picturePathFor(testing::kWidePictures, 1), false},          // 16777216 x 1, 16-bit
      {testing::picturePathFor(testing::kTrailingDataPictures, 1), false},  // 1 GiB after the rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Delivery delivery = load(served(c.path));
    ASSERT_EQ(delivery.image.has_value(), c.picture);
    EXPECT_EQ(ImageCache::shared().loadImage(served(c.path)).has_value(), c.picture);
    if (!c.picture) continue;
    EXPECT_EQ(delivery.image->pixelWidth(), ImageCache::kMaxPictureSide);
    EXPECT_EQ(delivery.image->pixelHeight(), ImageCache::kMaxPictureSide);
  }
  const std::vector<std::uint8_t>& rgba = ImageCache::shared().loadImage(served(large))->rgba();
  EXPECT_EQ(std::vector<std::uint8_t>(rgba.begin(), rgba.begin() + 4),
            (std::vector<std::uint8_t>{0x6C, 0x9E, 0xD8, 0xFF}));
  // The two pictures, each kept at the largest tile's size.
  EXPECT_LE(ImageMemCache::shared().totalBytes(),
            2 * std::size_t{ImageCache::kMaxPictureSide} * ImageCache::kMaxPictureSide * 4);
}

TEST_F(ImageCacheTest, MemoryCacheIsBoundedInBytes) {
  ImageMemCache& cache = ImageMemCache::shared();
  const uikit::CGSize side{1024, 1024};  // 4 MiB a picture
  const std::size_t pictureBytes = 1024 * 1024 * 4;
  const std::size_t fitting = ImageMemCache::kCacheBytes / pictureBytes;
  for (std::size_t i = 0; i <= fitting; ++i) {
    cache.saveToMemory(uikit::UIImage::filled(uikit::UIColor::black(), side),
                       "/p/" + std::to_string(i));
  }
  EXPECT_FALSE(cache.loadFromMemory("/p/0")) << "the least recently used went";
  EXPECT_TRUE(cache.loadFromMemory("/p/1"));
  EXPECT_TRUE(cache.loadFromMemory("/p/" + std::to_string(fitting)));
  EXPECT_EQ(cache.totalBytes(), fitting * pictureBytes);
}

TEST_F(ImageCacheTest, OnlyHttpAndHttpsAreLoaded) {
  const std::string port = std::to_string(server_.port());
  for (const std::string& text : std::vector<std::string>{
           "file://localhost/etc/hostname", "ftp://127.0.0.1:" + port + "/p/1001.png",
           "data://127.0.0.1/p/1001.png", "gopher://127.0.0.1:" + port + "/p/1001.png"}) {
    SCOPED_TRACE(text);
    const auto url = URL::parse(text);
    ASSERT_TRUE(url);
    EXPECT_FALSE(load(*url).image);
  }
  EXPECT_TRUE(server_.received().empty());
}

// Picture hosts often answer with a redirect. One to the same host or to
// another port is followed to the picture, and the other port is asked with
// nothing but what the HTTP client sends on every GET; a redirect to a file
// or a loop ends as a picture that cannot be had.
TEST_F(ImageCacheTest, RedirectsAreFollowedOverHttpOnly) {
  testing::FakePlatformServer other;
  ASSERT_TRUE(other.start());
  testing::installPictureRoutes(other);
  const auto redirect = [this](const std::string& path, const std::string& location) {
    server_.route("GET", path, [location](const testing::ReceivedRequest&) {
      return testing::ServerReply{302, "", "text/plain", {{"Location", location}}};
    });
  };
  redirect("/r/same.png", "/p/1001.png");
  redirect("/r/other.png", testing::pictureUrl(other, "/p/1002.jpg"));
  redirect("/r/file.png", "file:///etc/hostname");
  redirect("/r/loop.png", "/r/loop.png");
  struct Case {
    std::string path;
    std::optional<int> side;  // pixels; none: no picture
  };
  const Case cases[] = {
      {"/r/same.png", 320},
      {"/r/other.png", 320},
      {"/r/file.png", std::nullopt},
      {"/r/loop.png", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Delivery delivery = load(served(c.path));
    ASSERT_EQ(delivery.image.has_value(), c.side.has_value());
    if (c.side) {
      EXPECT_EQ(delivery.image->pixelWidth(), *c.side);
    }
  }

  std::vector<std::string> paths;
  for (const auto& request : server_.received()) paths.push_back(request.path);
  const std::vector<std::string> asked = {
      "/r/same.png", "/p/1001.png", "/r/other.png", "/r/file.png", "/r/loop.png",
      "/r/loop.png", "/r/loop.png", "/r/loop.png",  "/r/loop.png", "/r/loop.png"};
  EXPECT_EQ(paths, asked) << "the loop ends after five redirects";
  const auto atOther = other.received();
  ASSERT_EQ(atOther.size(), 1u);
  EXPECT_EQ(atOther[0].path, "/p/1002.jpg");
  const std::set<std::string> plain = {"host",        "accept",     "remote_addr",
                                       "remote_port", "local_addr", "local_port"};
  for (const auto& [name, value] : atOther[0].headers) {
    EXPECT_TRUE(plain.count(name)) << name << ": " << value;
  }
  EXPECT_TRUE(atOther[0].query.empty());
}

TEST_F(ImageCacheTest, SlowReplyEndsAtTheTimeLimit) {
  foundation::URLSession::setShared(std::make_shared<foundation::CurlURLSession>(
      foundation::CurlLimits{std::chrono::milliseconds(2'000), std::chrono::milliseconds(300),
                             foundation::CurlURLSession::kDefaultLimits.maxBodyBytes}));
  EXPECT_FALSE(load(served(testing::kSlowPicturePath)).image);
  EXPECT_FALSE(ImageCache::shared().loadImage(served(testing::kSlowPicturePath)));
}

// The server holds the older request's reply until the newer picture is
// shown; the older one, delivered last, must not replace it.
TEST_F(ImageCacheTest, OlderSlowerDownloadDoesNotReplaceANewerPicture) {
  auto view = uikit::UIImageView::create(uikit::CGRect(0, 0, 48, 48));
  std::vector<QuobaImageCacheResult> older;
  std::vector<QuobaImageCacheResult> newer;
  quoba(view).setImage(served(testing::kSlowPicturePath),
                       [&](QuobaImageCacheResult result) { older.push_back(result); });
  quoba(view).setImage(served("/p/1002.jpg"),
                       [&](QuobaImageCacheResult result) { newer.push_back(result); });
  ASSERT_TRUE(MainQueue::shared().runUntil([&] { return !newer.empty(); }));
  const auto shown = view->image();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(older.empty()) << "the slow reply is still held";

  slowGate_->open();
  ASSERT_TRUE(MainQueue::shared().runUntil([&] { return !older.empty(); }));
  EXPECT_EQ(older, std::vector<QuobaImageCacheResult>{QuobaImageCacheResult::fail});
  EXPECT_EQ(newer, std::vector<QuobaImageCacheResult>{QuobaImageCacheResult::success});
  EXPECT_EQ(view->image(), shown);
  EXPECT_TRUE(ImageCache::shared().loadImage(served(testing::kSlowPicturePath)))
      << "the older picture is still cached";
}

TEST_F(ImageCacheTest, MemoryHitIsDeliveredLaterOnMainWithoutADownload) {
  ASSERT_TRUE(load(served("/p/1001.png")).image);
  // Same path on another host and with a query: one entry serves both.
  for (const std::string& text : std::vector<std::string>{
           "http://localhost:" + std::to_string(server_.port()) + "/p/1001.png?size=large",
           "https://img.elsewhere.example/p/1001.png#frag"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(load(*URL::parse(text)).image);
  }
  EXPECT_EQ(picturesReceived().size(), 1u);
}

TEST_F(ImageCacheTest, PictureRequestsCarryNoneOfTheKitsHeaders) {
  // An SDK request first, so the kit's credentials are in use.
  bool answered = false;
  API::responseData(HttpMethod::GET, Urls::compose("/v2/user/scopes/sdk"),
                    foundation::Json{{"scope_group", "friend"}, {"target_ids", "[1001]"}},
                    Headers{{"Authorization", "QuobaAK " + credentials_.appKey}}, SessionType::Api,
                    ApiType::QApi, false, [&](auto, auto, Error) { answered = true; });
  ASSERT_TRUE(MainQueue::shared().runUntil([&] { return answered; }));
  ASSERT_TRUE(load(served("/p/1001.png")).image);

  std::set<std::string> sdkHeaders;
  for (const auto& request : server_.received()) {
    if (request.path == "/v2/user/scopes/sdk") {
      for (const auto& [name, value] : request.headers) sdkHeaders.insert(name);
    }
  }
  EXPECT_TRUE(sdkHeaders.count("authorization"));
  const auto pictures = picturesReceived();
  ASSERT_EQ(pictures.size(), 1u);
  // Only what the HTTP client puts on every GET (and what the test server
  // notes about the connection) reaches the picture server.
  const std::set<std::string> plain = {"host",        "accept",     "remote_addr",
                                       "remote_port", "local_addr", "local_port"};
  for (const auto& [name, value] : pictures[0].headers) {
    EXPECT_TRUE(plain.count(name)) << name << ": " << value;
  }
  EXPECT_FALSE(pictures[0].header("authorization"));
  EXPECT_TRUE(pictures[0].query.empty());
}

}  // namespace
}  // namespace quoba::dudaruv
