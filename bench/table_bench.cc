// A table's cost to reload: reloadData and one layout pass of a 10,000-row
// table whose cells hold one constrained label. The pass asks every row's
// height, builds the prefix sums and fills and lays out the shown cells
// (reused from the previous iteration, as after a real reload).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/uikit/label.h"
#include "platform/uikit/table_view.h"

namespace {

using uikit::IndexPath;
using uikit::UITableView;
using uikit::UITableViewCell;

constexpr std::int64_t kRows = 10000;

class LabelCell : public UITableViewCell {
 public:
  static std::shared_ptr<LabelCell> create(const std::string& id) {
    std::shared_ptr<LabelCell> cell(new LabelCell(id));
    cell->installContentView();
    const auto& content = cell->contentView();
    content->addSubview(cell->label_);
    cell->label_->setTranslatesAutoresizingMaskIntoConstraints(false);
    uikit::NSLayoutConstraint::activate({
        cell->label_->leadingAnchor().constraint(content->leadingAnchor(), 16),
        cell->label_->trailingAnchor().constraint(content->trailingAnchor(), -16),
        cell->label_->centerYAnchor().constraint(content->centerYAnchor()),
    });
    return cell;
  }
  uikit::UILabel& label() { return *label_; }

 private:
  explicit LabelCell(const std::string& id)
      : UITableViewCell(uikit::UITableViewCellStyle::default_, id),
        label_(uikit::UILabel::create()) {}
  std::shared_ptr<uikit::UILabel> label_;
};

class Rows : public uikit::UITableViewDataSource, public uikit::UITableViewDelegate {
 public:
  std::int64_t numberOfRowsInSection(UITableView&, std::int64_t) override { return kRows; }
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                const IndexPath& path) override {
    auto cell = std::static_pointer_cast<LabelCell>(table.dequeueReusableCell("row", path));
    cell->label().setText("Friend " + std::to_string(path.row));
    return cell;
  }
  double heightForRowAt(UITableView&, const IndexPath&) override { return 56; }
};

void BM_ReloadAndLayOut10000Rows(benchmark::State& state) {
  auto rows = std::make_shared<Rows>();
  auto table = UITableView::create(uikit::CGRect(0, 0, 375, 812));
  table->register_([](const std::string& id) { return LabelCell::create(id); }, "row");
  table->setDataSource(rows);
  table->setDelegate(rows);
  table->layoutIfNeeded();
  for (auto _ : state) {
    table->reloadData();
    table->layoutIfNeeded();
    benchmark::DoNotOptimize(table->visibleCells().size());
  }
}
BENCHMARK(BM_ReloadAndLayOut10000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
