// The layout engine's cost per pass on a screen-sized tree: 300 constrained
// views (30 rows, each a container holding 9 fixed-size, label-like views).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/uikit/layout_engine.h"
#include "platform/uikit/view.h"

namespace {

using uikit::CGRect;
using uikit::CGSize;
using uikit::NSLayoutConstraint;
using uikit::UIView;

constexpr int kRows = 30;
constexpr int kLabelsPerRow = 9;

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
  std::shared_ptr<UIView> root = UIView::create(CGRect(0, 0, 375, 2000));
  std::shared_ptr<NSLayoutConstraint> firstRowTop;
};

Screen makeScreen() {
  Screen screen;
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

void BM_FullLayoutPass(benchmark::State& state) {
  Screen screen = makeScreen();
  screen.root->layoutIfNeeded();
  for (auto _ : state) {
    screen.root->setNeedsLayout();
    screen.root->layoutIfNeeded();
  }
  benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
}
BENCHMARK(BM_FullLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_PassAfterOneConstantChange(benchmark::State& state) {
  Screen screen = makeScreen();
  screen.root->layoutIfNeeded();
  double constant = 0;
  for (auto _ : state) {
    constant = constant == 0 ? 10 : 0;
    screen.firstRowTop->setConstant(constant);
    screen.root->layoutIfNeeded();
  }
  benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
}
BENCHMARK(BM_PassAfterOneConstantChange)->Unit(benchmark::kMicrosecond);

void BM_BuildAndFirstLayout(benchmark::State& state) {
  for (auto _ : state) {
    Screen screen = makeScreen();
    screen.root->layoutIfNeeded();
    benchmark::DoNotOptimize(screen.root->subviews().back()->frame());
  }
}
BENCHMARK(BM_BuildAndFirstLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
