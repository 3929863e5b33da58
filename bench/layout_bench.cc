// The layout engine's time per pass, on the trees of layout_bench_trees.h:
// - the 300-view screen laid out from scratch, after one constant changed,
//   after the root changed size and with nothing changed;
// - lists of 100 to 800 rows, nested trees of 1,000 to 8,000 views and a
//   chain 5,000 views deep, each laid out from scratch and after one
//   constant changed.
// The memory the passes hold is measured in layout_memory_bench.
#include <benchmark/benchmark.h>

#include "bench/layout_bench_trees.h"
#include "platform/uikit/view.h"

namespace {

using bench::LayoutTree;
using uikit::CGRect;

// The first pass over a tree that was just built: every row is new.
template <class Make>
void fullPass(benchmark::State& state, Make make) {
  for (auto _ : state) {
    state.PauseTiming();
    LayoutTree tree = make();
    state.ResumeTiming();
    tree.root->layoutIfNeeded();
    state.PauseTiming();
    benchmark::DoNotOptimize(tree.root->subviews().back()->frame());
    tree = LayoutTree();
    state.ResumeTiming();
  }
}

// The first change of a constraint after its row was solved builds the
// tableau afresh (a full pass) and leaves the row editable; the changes
// after it are measured.
template <class Make>
void passAfterOneConstantChange(benchmark::State& state, Make make) {
  LayoutTree tree = make();
  tree.root->layoutIfNeeded();
  double constant = tree.firstTop->constant() + 1;
  tree.firstTop->setConstant(constant);
  tree.root->layoutIfNeeded();
  for (auto _ : state) {
    constant = constant == 0 ? 10 : 0;
    tree.firstTop->setConstant(constant);
    tree.root->layoutIfNeeded();
  }
  benchmark::DoNotOptimize(tree.root->subviews().back()->frame());
}

void BM_FullLayoutPass(benchmark::State& state) { fullPass(state, bench::makeScreen); }
BENCHMARK(BM_FullLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_PassAfterOneConstantChange(benchmark::State& state) {
  passAfterOneConstantChange(state, bench::makeScreen);
}
BENCHMARK(BM_PassAfterOneConstantChange)->Unit(benchmark::kMicrosecond);

void BM_PassAfterRootResize(benchmark::State& state) {
  LayoutTree screen = bench::makeScreen();
  screen.root->layoutIfNeeded();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    screen.root->setFrame(CGRect(0, 0, wide ? 414 : 375, 2000));
    screen.root->layoutIfNeeded();
  }
  benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
}
BENCHMARK(BM_PassAfterRootResize)->Unit(benchmark::kMicrosecond);

void BM_PassWithNothingChanged(benchmark::State& state) {
  LayoutTree screen = bench::makeScreen();
  screen.root->layoutIfNeeded();
  for (auto _ : state) {
    screen.root->setNeedsLayout();
    screen.root->layoutIfNeeded();
  }
  benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
}
BENCHMARK(BM_PassWithNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_BuildAndFirstLayout(benchmark::State& state) {
  for (auto _ : state) {
    LayoutTree screen = bench::makeScreen();
    screen.root->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
  }
}
BENCHMARK(BM_BuildAndFirstLayout)->Unit(benchmark::kMicrosecond);

// Argument: the list's rows.
void BM_ListFullLayoutPass(benchmark::State& state) {
  fullPass(state, [&] { return bench::makeList(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_ListFullLayoutPass)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond);

void BM_ListPassAfterOneConstantChange(benchmark::State& state) {
  passAfterOneConstantChange(state,
                             [&] { return bench::makeList(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_ListPassAfterOneConstantChange)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond);

// Argument: the tree's views.
void BM_TreeFullLayoutPass(benchmark::State& state) {
  fullPass(state, [&] { return bench::makeTree(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_TreeFullLayoutPass)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

void BM_TreePassAfterOneConstantChange(benchmark::State& state) {
  passAfterOneConstantChange(state,
                             [&] { return bench::makeTree(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_TreePassAfterOneConstantChange)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

// Argument: the chain's depth.
void BM_ChainFullLayoutPass(benchmark::State& state) {
  fullPass(state, [&] { return bench::makeChain(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_ChainFullLayoutPass)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ChainPassAfterOneConstantChange(benchmark::State& state) {
  passAfterOneConstantChange(state,
                             [&] { return bench::makeChain(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_ChainPassAfterOneConstantChange)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
