// Profile pictures of one screen of rows: 60 one-tile composites, each
// reset and given its picture URL as a reused row does.
//   BM_SixtyRowsFromMemory  every picture is in the memory cache: the
//                           wrapper sets it at once, no queue hop.
//   BM_SixtyRowsFromServer  the memory cache is empty: 60 downloads from
//                           the fake server on 127.0.0.1 through the URL
//                           session, decoded off the main thread, then
//                           delivered on the main queue (real time).
// Pictures are the fixture ones: PNG and JPEG, 96 to 320 pixels a side.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "friend/ui/image_mem_cache.h"
#include "friend/ui/profile_image_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/url.h"
#include "testing/fake_platform_server.h"
#include "testing/picture_fixtures.h"

namespace {

using quoba::dudaruv::ImageMemCache;
using quoba::dudaruv::ProfileImageView;
using Urls = std::vector<foundation::URL>;

constexpr int kRows = 60;
constexpr std::int64_t kFirstId = 100000;

struct Screen {
  std::vector<std::shared_ptr<ProfileImageView>> rows;
  std::vector<foundation::URL> urls;
};

Screen makeScreen(const quoba::testing::FakePlatformServer& server) {
  Screen screen;
  for (int i = 0; i < kRows; ++i) {
    auto row = ProfileImageView::create(uikit::CGRect(0, 0, 48, 48), 1);
    row->layoutIfNeeded();
    screen.rows.push_back(std::move(row));
    const std::string text = quoba::testing::servedPictureUrls(
        quoba::testing::fixtureProfilePicture(kFirstId + i), server);
    screen.urls.push_back(*foundation::URL::parse(text));
  }
  return screen;
}

// Reuses every row for its picture, as a table does when it scrolls.
void showPictures(Screen& screen) {
  for (int i = 0; i < kRows; ++i) {
    screen.rows[i]->resetImageViews();
    screen.rows[i]->setImageUrls(Urls{screen.urls[i]});
  }
}

bool allShown(const Screen& screen) {
  for (const auto& row : screen.rows) {
    if (!row->image()) return false;
  }
  return true;
}

// The fake server, started once for the whole run.
quoba::testing::FakePlatformServer* pictureServer() {
  static auto* const server = [] {
    auto* started = new quoba::testing::FakePlatformServer;
    if (started->start()) quoba::testing::installPictureRoutes(*started);
    return started;
  }();
  return server->port() > 0 ? server : nullptr;
}

class Pictures : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State& state) override {
    if (pictureServer() == nullptr) {
      state.SkipWithError("no fake server");
      return;
    }
    screen_ = makeScreen(*pictureServer());
    ImageMemCache::shared().removeAllImages();
  }
  void TearDown(benchmark::State&) override { ImageMemCache::shared().removeAllImages(); }

 protected:
  Screen screen_;
};

BENCHMARK_DEFINE_F(Pictures, BM_SixtyRowsFromMemory)(benchmark::State& state) {
  auto& queue = foundation::MainQueue::shared();
  showPictures(screen_);
  if (!queue.runUntil([&] { return allShown(screen_); })) state.SkipWithError("no pictures");
  for (auto _ : state) {
    showPictures(screen_);
    benchmark::DoNotOptimize(allShown(screen_));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK_DEFINE_F(Pictures, BM_SixtyRowsFromServer)(benchmark::State& state) {
  auto& queue = foundation::MainQueue::shared();
  for (auto _ : state) {
    state.PauseTiming();
    ImageMemCache::shared().removeAllImages();
    state.ResumeTiming();
    showPictures(screen_);
    if (!queue.runUntil([&] { return allShown(screen_); })) {
      state.SkipWithError("the pictures did not arrive");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK_REGISTER_F(Pictures, BM_SixtyRowsFromMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(Pictures, BM_SixtyRowsFromServer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
