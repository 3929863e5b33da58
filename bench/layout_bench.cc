// The layout engine's cost per pass:
// - a screen-sized tree: 300 constrained views (30 rows, each a container
//   holding 9 fixed-size, label-like views), laid out from scratch, after one
//   constant changed, and after the root changed size;
// - a list of 100 rows of image, label and mark in one root (about 1,100
//   constraints, with inequalities and intrinsic sizes), laid out from
//   scratch and after one constant changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/uikit/layout_engine.h"
#include "platform/uikit/view.h"

namespace {

using uikit::CGRect;
using uikit::CGSize;
using uikit::NSLayoutConstraint;
using uikit::UILayoutConstraintAxis;
using uikit::UIView;

constexpr int kRows = 30;
constexpr int kLabelsPerRow = 9;
constexpr int kListRows = 100;

class Label : public UIView {
 public:
  static std::shared_ptr<Label> create(CGSize size) {
    std::shared_ptr<Label> label(new Label(size));
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
  }
  CGSize intrinsicContentSize() const override { return size_; }

 private:
  explicit Label(CGSize size) : UIView(CGRect()), size_(size) {}
  CGSize size_;
};

struct Screen {
  std::shared_ptr<UIView> root;
  std::shared_ptr<NSLayoutConstraint> firstRowTop;
};

Screen makeScreen() {
  Screen screen;
  screen.root = UIView::create(CGRect(0, 0, 375, 2000));
  std::shared_ptr<UIView> previous;
  for (int r = 0; r < kRows; ++r) {
    auto row = UIView::create();
    row->setTranslatesAutoresizingMaskIntoConstraints(false);
    screen.root->addSubview(row);
    auto top = previous
                   ? row->topAnchor().constraint(previous->bottomAnchor(), 4)
                   : row->topAnchor().constraint(screen.root->safeAreaLayoutGuide()->topAnchor());
    if (!previous) screen.firstRowTop = top;
    NSLayoutConstraint::activate({top,
                                  row->leadingAnchor().constraint(screen.root->leadingAnchor()),
                                  row->trailingAnchor().constraint(screen.root->trailingAnchor())});
    std::shared_ptr<UIView> left;
    for (int i = 0; i < kLabelsPerRow; ++i) {
      auto label = Label::create({30.0 + i % 3, 17});
      row->addSubview(label);
      if (left) {
        NSLayoutConstraint::activate({label->leadingAnchor().constraint(left->trailingAnchor(), 4),
                                      label->centerYAnchor().constraint(left->centerYAnchor())});
      } else {
        NSLayoutConstraint::activate({label->leadingAnchor().constraint(row->leadingAnchor(), 8),
                                      label->topAnchor().constraint(row->topAnchor(), 6),
                                      label->bottomAnchor().constraint(row->bottomAnchor(), -6)});
      }
      left = label;
    }
    left->trailingAnchor().constraintLessThanOrEqualTo(row->trailingAnchor(), -8)->setActive(true);
    previous = row;
  }
  return screen;
}

// Each row: a 40-point image, a label whose text may not fit, and a
// 22-point mark at the trailing edge; at least 56 high.
Screen makeList() {
  Screen list;
  list.root = UIView::create(CGRect(0, 0, 375, 6000));
  std::shared_ptr<UIView> previous;
  for (int r = 0; r < kListRows; ++r) {
    auto row = UIView::create();
    row->setTranslatesAutoresizingMaskIntoConstraints(false);
    list.root->addSubview(row);
    auto image = Label::create({40, 40});
    auto label = Label::create({120.0 + (r * 37) % 240, 20});
    auto mark = Label::create({22, 22});
    label->setContentCompressionResistancePriority(749, UILayoutConstraintAxis::horizontal);
    mark->setContentHuggingPriority(251, UILayoutConstraintAxis::horizontal);
    for (const auto& view : {image, label, mark}) row->addSubview(view);
    auto top = previous ? row->topAnchor().constraint(previous->bottomAnchor())
                        : row->topAnchor().constraint(list.root->topAnchor());
    if (!previous) list.firstRowTop = top;
    NSLayoutConstraint::activate({
        top,
        row->leadingAnchor().constraint(list.root->leadingAnchor()),
        row->trailingAnchor().constraint(list.root->trailingAnchor()),
        row->heightAnchor().constraintGreaterThanOrEqualToConstant(56),
        image->leadingAnchor().constraint(row->leadingAnchor(), 16),
        image->centerYAnchor().constraint(row->centerYAnchor()),
        label->leadingAnchor().constraint(image->trailingAnchor(), 12),
        label->centerYAnchor().constraint(row->centerYAnchor()),
        mark->leadingAnchor().constraintGreaterThanOrEqualTo(label->trailingAnchor(), 8),
        mark->trailingAnchor().constraint(row->trailingAnchor(), -16),
        mark->centerYAnchor().constraint(row->centerYAnchor()),
    });
    previous = row;
  }
  return list;
}

// The first pass over a tree that was just built: every row is new.
void fullPass(benchmark::State& state, Screen (*make)()) {
  for (auto _ : state) {
    state.PauseTiming();
    Screen screen = make();
    state.ResumeTiming();
    screen.root->layoutIfNeeded();
    state.PauseTiming();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
    screen = Screen();
    state.ResumeTiming();
  }
}

void passAfterOneConstantChange(benchmark::State& state, Screen (*make)()) {
  Screen screen = make();
  screen.root->layoutIfNeeded();
  double constant = 0;
  for (auto _ : state) {
    constant = constant == 0 ? 10 : 0;
    screen.firstRowTop->setConstant(constant);
    screen.root->layoutIfNeeded();
  }
  benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
}

void BM_FullLayoutPass(benchmark::State& state) { fullPass(state, makeScreen); }
BENCHMARK(BM_FullLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_PassAfterOneConstantChange(benchmark::State& state) {
  passAfterOneConstantChange(state, makeScreen);
}
BENCHMARK(BM_PassAfterOneConstantChange)->Unit(benchmark::kMicrosecond);

void BM_PassAfterRootResize(benchmark::State& state) {
  Screen screen = makeScreen();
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
  Screen screen = makeScreen();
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
    Screen screen = makeScreen();
    screen.root->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
  }
}
BENCHMARK(BM_BuildAndFirstLayout)->Unit(benchmark::kMicrosecond);

void BM_ListFullLayoutPass(benchmark::State& state) { fullPass(state, makeList); }
BENCHMARK(BM_ListFullLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_ListPassAfterOneConstantChange(benchmark::State& state) {
  passAfterOneConstantChange(state, makeList);
}
BENCHMARK(BM_ListPassAfterOneConstantChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
