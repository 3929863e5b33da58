// The most memory a full layout pass holds at once beyond the tree it lays
// out, on the largest trees of layout_bench_trees.h. The counting
// (allocation_counter.h) slows every allocation, so the passes' time is
// measured in layout_bench, not here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/allocation_counter.h"
#include "bench/layout_bench_trees.h"

namespace {

using bench::LayoutTree;

template <class Make>
void fullPassPeak(benchmark::State& state, Make make) {
  std::int64_t peak = 0;
  std::int64_t kept = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LayoutTree tree = make();
    state.ResumeTiming();
    const std::int64_t before = allocation::resetPeak();
    tree.root->layoutIfNeeded();
    peak = std::max(peak, allocation::peak.load() - before);
    kept = allocation::live.load() - before;
    state.PauseTiming();
    tree = LayoutTree();
    state.ResumeTiming();
  }
  // The most bytes live at once during the pass, and those the root keeps
  // for its next pass (its engine and the views' layout state).
  state.counters["pass_peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["kept_MB"] = static_cast<double>(kept) / 1e6;
}

void BM_ListFullPassPeakMemory(benchmark::State& state) {
  fullPassPeak(state, [&] { return bench::makeList(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_ListFullPassPeakMemory)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_TreeFullPassPeakMemory(benchmark::State& state) {
  fullPassPeak(state, [&] { return bench::makeTree(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_TreeFullPassPeakMemory)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_ChainFullPassPeakMemory(benchmark::State& state) {
  fullPassPeak(state, [&] { return bench::makeChain(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_ChainFullPassPeakMemory)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
