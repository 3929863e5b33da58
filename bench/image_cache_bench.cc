// Profile pictures of one screen of rows: 60 one-tile composites, each
// reset and given its picture URL as a reused row does.
//   BM_SixtyRowsFromMemory  every picture is in the memory cache: the
//                           wrapper sets it at once, no queue hop.
//   BM_SixtyRowsFromServer  the memory cache is empty: 60 downloads from
//                           the fake server on 127.0.0.1 through the URL
//                           session, decoded off the main thread, then
//                           delivered on the main queue (real time).
// Pictures are the fixture ones: PNG and JPEG, 96 to 320 pixels a side.
//
// Pictures that cost the decoder far more than their size, each loaded
// through ImageCache from the fake server into an empty memory cache:
//   BM_HostilePicture/0      /p/many-scans.jpg: baseline, 4096 x 4096,
//                            five scans whose data runs out (870 bytes)
//   BM_HostilePicture/1      /p/repeated-scans.jpg: progressive, 4096 x
//                            4096, 1000 scans (about 100 KB)
//   BM_HostilePicture/2      /p/trailing/0.png: 2 x 1, then 1 GiB of zeros
//                            in its image data (about 1 MiB)
//   BM_HostilePicture/3      /p/wide/0.png: 16777216 x 1, 16-bit RGBA
//                            (about 130 KB)
//     The time is how long the load holds a picture worker; the counter
//     "picture" is 1 when a picture came, 0 for a broken picture.
//   BM_LargePicturesPeakMemory/<n>  distinct URLs serving one picture,
//                            loaded at once as a screen of rows asks for
//                            them: /0 24 URLs of a 4096 x 4096 PNG (58 KB),
//                            /1 24 of a progressive colour JPEG of 4096 x
//                            4096, /2 8 of the 16777216 x 1 PNG. Counters,
//                            in MiB: the peak resident memory above the
//                            start (the kernel's high-water mark, reset
//                            first), and what stays resident with the
//                            pictures in the memory cache; "pictures", how
//                            many came. Run last: it makes the allocator
//                            hand blocks of 64 KB and more back to the
//                            kernel for the rest of the process.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/resident_memory.h"
#include "friend/ui/image_cache.h"
#include "friend/ui/image_mem_cache.h"
#include "friend/ui/profile_image_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/url.h"
#include "testing/fake_platform_server.h"
#include "testing/picture_fixtures.h"

namespace {

using quoba::dudaruv::ImageCache;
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

// Loads every URL at once and runs the main queue until each load has
// completed; returns how many gave a picture, or none when the loads did
// not all complete in time.
std::optional<int> loadAll(const std::vector<foundation::URL>& urls) {
  int completed = 0;
  int pictures = 0;
  for (const foundation::URL& url : urls) {
    ImageCache::shared().loadImage(url, [&](std::optional<uikit::UIImage> image) {
      ++completed;
      if (image) ++pictures;
    });
  }
  const bool done = foundation::MainQueue::shared().runUntil(
      [&] { return completed == static_cast<int>(urls.size()); }, std::chrono::minutes(5));
  if (!done) return std::nullopt;
  return pictures;
}

foundation::URL served(const std::string& path) {
  return *foundation::URL::parse(quoba::testing::pictureUrl(*pictureServer(), path));
}

void BM_HostilePicture(benchmark::State& state) {
  if (pictureServer() == nullptr) {
    state.SkipWithError("no fake server");
    return;
  }
  namespace testing = quoba::testing;
  const std::string paths[] = {testing::kManyScanPicturePath, testing::kRepeatedScanPicturePath,
                               testing::picturePathFor(testing::kTrailingDataPictures, 0),
                               testing::picturePathFor(testing::kWidePictures, 0)};
  const foundation::URL url = served(paths[state.range(0)]);
  int pictures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ImageMemCache::shared().removeAllImages();
    state.ResumeTiming();
    const std::optional<int> loaded = loadAll({url});
    if (!loaded) {
      state.SkipWithError("the load did not complete");
      break;
    }
    pictures = *loaded;
  }
  ImageMemCache::shared().removeAllImages();
  state.counters["picture"] = pictures;
}

void BM_LargePicturesPeakMemory(benchmark::State& state) {
  namespace testing = quoba::testing;
  struct Family {
    const char* folder;
    const char* ending;
    int urls;
  };
  const Family families[] = {{testing::kLargePictures, "png", 24},
                             {testing::kLargePictures, "jpg", 24},
                             {testing::kWidePictures, "png", 8}};
  const Family& family = families[state.range(0)];
  if (pictureServer() == nullptr) {
    state.SkipWithError("no fake server");
    return;
  }
  // Blocks of 64 KB and more come straight from the kernel and go back to
  // it when freed, so each repetition's peak counts its own pictures, not
  // pages the allocator kept from the one before.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  std::vector<foundation::URL> urls;
  for (int i = 0; i < family.urls; ++i) {
    urls.push_back(served(testing::picturePathFor(family.folder, i, family.ending)));
  }
  double peakMiB = 0;
  double keptMiB = 0;
  int pictures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ImageMemCache::shared().removeAllImages();
    malloc_trim(0);
    const long start = statusKiB("VmRSS");
    resetPeakResident();
    state.ResumeTiming();
    const std::optional<int> loaded = loadAll(urls);
    state.PauseTiming();
    if (!loaded) {
      state.SkipWithError("not every load completed");
      break;
    }
    pictures = *loaded;
    peakMiB = (statusKiB("VmHWM") - start) / 1024.0;
    keptMiB = (statusKiB("VmRSS") - start) / 1024.0;
    state.ResumeTiming();
  }
  ImageMemCache::shared().removeAllImages();
  malloc_trim(0);
  state.counters["peak_MiB"] = peakMiB;
  state.counters["kept_MiB"] = keptMiB;
  state.counters["pictures"] = pictures;
}

BENCHMARK_REGISTER_F(Pictures, BM_SixtyRowsFromMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(Pictures, BM_SixtyRowsFromServer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HostilePicture)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_LargePicturesPeakMemory)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
