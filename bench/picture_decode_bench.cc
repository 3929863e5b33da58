// Pictures within the decoder's caps whose shape costs it far more than
// their files, decoded to fit the largest profile tile (369 pixels a side)
// as the picture loader does:
//   BM_DecodeFitting/<shape>      one decode on this thread: its time, and
//                                 "peak_MiB", the peak resident memory
//                                 above the start (the file already
//                                 counted in the start)
//   BM_FourDecodesAtOnce/<shape>  four threads decode the same file at once,
//                                 as the loader's four workers may: the time
//                                 until all are done, and "peak_MiB"
// Shapes, made in this process (testing/pictures/hostile_pictures.h):
//   0  a PNG of one colour, 4096 x 4096 (58 KB): an ordinary large picture
//   1  a 16-bit RGBA PNG, 4096 x 4096, interlaced, every row Paeth-filtered:
//      the most row work a PNG within the caps can ask for
//   2  a 2 x 1 PNG whose image data runs on with 16,000 MiB of zeros after
//      its rows (16.6 MB, within the 16 MiB input cap)
//   3  a clear 16-bit RGBA PNG of 16777216 x 1 (130 KB)
//   4  the same of 1 x 16777216
//   5  a progressive colour JPEG of 4096 x 4096, no colour subsampling
//   6  the same with arithmetic coding and every scan's data left out
// The counter "picture" is 1 when the decode gave a picture, 0 when it
// refused the file.
//
// Memory: blocks of 64 KB and more come straight from the kernel and go
// back to it when freed (M_MMAP_THRESHOLD), so each repetition's peak
// counts its own decodes, not pages the allocator kept from the one before.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/resident_memory.h"
#include "platform/uikit/image.h"
#include "testing/pictures/hostile_pictures.h"

namespace {

namespace hostile = quoba::testing::hostile;

constexpr int kTileSide = 369;

const std::string& shape(std::int64_t index) {
  static const std::vector<std::string> shapes = {
      hostile::blankPng(4096, 0x6C, 0x9E, 0xD8),
      hostile::deepRampPng(4096),
      hostile::trailingDataPng(std::uint64_t{16000} << 20),
      hostile::clearDeepPng(16777216, 1),
      hostile::clearDeepPng(1, 16777216),
      hostile::progressiveJpeg(4096),
      hostile::arithmeticJpeg(4096),
  };
  return shapes[static_cast<std::size_t>(index)];
}

// Runs `decodes` decodes of the shape at once (on this thread when one),
// each repetition from a fresh peak; reports its time, the peak and
// whether a picture came.
void decodeShape(benchmark::State& state, int decodes) {
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  const foundation::Data& bytes = shape(state.range(0));
  state.SetLabel(std::to_string(bytes.size()) + " bytes");
  double peakMiB = 0;
  bool picture = false;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    const long start = statusKiB("VmRSS");
    resetPeakResident();
    state.ResumeTiming();
    std::vector<char> pictures(static_cast<std::size_t>(decodes));
    const auto decode = [&bytes, &pictures](int i) {
      pictures[static_cast<std::size_t>(i)] =
          uikit::UIImage::decodeFitting(bytes, kTileSide).has_value();
    };
    if (decodes == 1) {
      decode(0);
    } else {
      std::vector<std::thread> threads;
      for (int i = 0; i < decodes; ++i) threads.emplace_back(decode, i);
      for (std::thread& thread : threads) thread.join();
    }
    picture = pictures[0] != 0;
    state.PauseTiming();
    peakMiB = (statusKiB("VmHWM") - start) / 1024.0;
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = peakMiB;
  state.counters["picture"] = picture;
}

void BM_DecodeFitting(benchmark::State& state) { decodeShape(state, 1); }
void BM_FourDecodesAtOnce(benchmark::State& state) { decodeShape(state, 4); }

BENCHMARK(BM_DecodeFitting)
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_FourDecodesAtOnce)
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
