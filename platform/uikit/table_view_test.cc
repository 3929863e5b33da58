/*
 * Tests the table view against a Model that is both data source and delegate and whose fields
 * steer row counts, heights, refusals and the event log. CountingCell counts prepareForReuse calls
 * in the global prepareCount and records the path it was last shown for. The fixture registers the
 * "cell" and "header" factories and captures layout-log messages, so caller faults can be counted
 * instead of crashing. Expected offsets and frames come from the 320 by 480 table and the default
 * 44-point row height.
 */
#include "platform/uikit/table_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/layout_engine.h"
#include "platform/uikit/touch.h"

namespace uikit {
namespace {

// Shared by every test, so the fixture constructor resets it to zero.
int prepareCount = 0;

class CountingCell : public UITableViewCell {
 public:
  static std::shared_ptr<CountingCell> create(const std::string& id) {
    std::shared_ptr<CountingCell> cell(new CountingCell(id));
    cell->installContentView();
    return cell;
  }
  void prepareForReuse() override {
    // Base first, so the selected and highlighted flags are cleared before counting.
    UITableViewCell::prepareForReuse();
    ++prepareCount;
  }
  // Set in cellForRowAt, which lets a test check which row a reused cell is showing.
  IndexPath shownFor;

 private:
  explicit CountingCell(const std::string& id)
      : UITableViewCell(UITableViewCellStyle::default_, id) {}
};

class Model : public UITableViewDataSource, public UITableViewDelegate {
 public:
  std::int64_t numberOfSections(UITableView&) override {
    return static_cast<std::int64_t>(rows.size());
  }
  std::int64_t numberOfRowsInSection(UITableView&, std::int64_t section) override {
    return rows[static_cast<std::size_t>(section)];
  }
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                const IndexPath& path) override {
    // The cast holds because the fixture registers "cell" with a CountingCell factory.
    auto cell = std::static_pointer_cast<CountingCell>(table.dequeueReusableCell("cell", path));
    cell->shownFor = path;
    return cell;
  }
  double heightForRowAt(UITableView& table, const IndexPath& path) override {
    ++heightCalls;
    // With no rowHeight set, the delegate's default is used, which the tests treat as 44.
    return rowHeight ? rowHeight(path) : UITableViewDelegate::heightForRowAt(table, path);
  }
  std::shared_ptr<UIView> viewForHeaderInSection(UITableView& table, std::int64_t) override {
    return table.dequeueReusableHeaderFooterView("header");
  }
  double heightForHeaderInSection(UITableView& table, std::int64_t section) override {
    // A negative value selects the delegate's default height; the default 0 gives sections no
    // header.
    return headerHeight >= 0 ? headerHeight
                             : UITableViewDelegate::heightForHeaderInSection(table, section);
  }
  double heightForFooterInSection(UITableView& table, std::int64_t section) override {
    return footerHeight >= 0 ? footerHeight
                             : UITableViewDelegate::heightForFooterInSection(table, section);
  }
  std::optional<IndexPath> willSelectRowAt(UITableView&, const IndexPath& path) override {
    events.push_back("will " + std::to_string(path.row));
    // Returning nullopt refuses the selection, so no did or undo event follows.
    if (refuseRow == path.row) return std::nullopt;
    return path;
  }
  void didSelectRowAt(UITableView&, const IndexPath& path) override {
    events.push_back("did " + std::to_string(path.row));
  }
  void didDeselectRowAt(UITableView&, const IndexPath& path) override {
    events.push_back("undo " + std::to_string(path.row));
  }
  void scrollViewWillBeginDragging(UIScrollView&) override { events.push_back("drag"); }

  // One section of three rows unless a test changes it.
  std::vector<std::int64_t> rows{3};
  std::function<double(const IndexPath&)> rowHeight;
  double headerHeight = 0;
  double footerHeight = 0;
  std::int64_t refuseRow = -1;
  int heightCalls = 0;
  std::vector<std::string> events;
};

struct TableFixture : ::testing::Test {
  TableFixture() {
    prepareCount = 0;
    // The previous hook is kept and restored by the destructor, so capture ends with the test.
    previousHook = setLayoutLogHook([this](const std::string& m) { log.push_back(m); });
    table->register_([](const std::string& id) { return CountingCell::create(id); }, "cell");
    table->register_([](const std::string& id) { return UITableViewHeaderFooterView::create(id); },
                     "header");
    table->setDataSource(model);
    table->setDelegate(model);
  }
  ~TableFixture() override { setLayoutLogHook(previousHook); }

  std::vector<std::int64_t> visibleRows() {
    std::vector<std::int64_t> out;
    for (const auto& path : table->indexPathsForVisibleRows()) out.push_back(path.row);
    return out;
  }

  LayoutLogHook previousHook;
  std::vector<std::string> log;
  std::shared_ptr<Model> model = std::make_shared<Model>();
  std::shared_ptr<UITableView> table = UITableView::create(CGRect(0, 0, 320, 480));
};

TEST_F(TableFixture, TenThousandRowsScrollWithAHandfulOfCells) {
  model->rows = {10000};
  table->layoutIfNeeded();
  const std::size_t visible = table->visibleCells().size();
  // 480 / 44 is about 10.9, so 11 rows are at least partly visible.
  EXPECT_EQ(visible, 11u);  // 480 / 44 rounded up
  // The first layout asks each of the 10000 rows for its height once.
  EXPECT_EQ(model->heightCalls, 10000);
  // 10000 rows of 44 points give 440000.
  EXPECT_EQ(table->contentSize(), (CGSize{320, 440000}));

  // A step of 137 is not a multiple of 44, so offsets land mid-row and one extra partly shown row
  // is allowed.
  for (double y = 0; y < 440000; y += 137) {
    table->setContentOffset({0, y});
    table->layoutIfNeeded();
    ASSERT_LE(table->visibleCells().size(), visible + 1);
  }
  table->simulateDrag({0, -1e6});  // to the very bottom
  // The drag clamps to the last offset, 440000 - 480 = 439520.
  EXPECT_EQ(table->contentOffset().y, 440000 - 480);
  EXPECT_LE(table->createdCellCount(), static_cast<std::int64_t>(visible) + 4);
  // Scrolling past almost all rows means nearly every shown row came from a recycled, prepared
  // cell.
  EXPECT_GT(prepareCount, 9000);
  EXPECT_EQ(model->heightCalls, 10000);  // heights are cached between reloads

  const auto rows = visibleRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), 9999);
  // Integer division: 439520 / 44 = 9989, so rows 9989 to 9999 are shown.
  EXPECT_EQ(rows.front(), (440000 - 480) / 44);
  // Cells are ordinary subviews in content coordinates, each its own root.
  auto last = std::static_pointer_cast<CountingCell>(table->cellForRow({0, 9999}));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->shownFor, (IndexPath{0, 9999}));
  // Row 9999 starts at 9999 * 44 = 439956 in content coordinates.
  EXPECT_EQ(last->frame(), CGRect(0, 439956, 320, 44));
  EXPECT_EQ(last->contentView()->frame(), CGRect(0, 0, 320, 44));
  EXPECT_TRUE(last->isLayoutRoot());
  // With no section headers, the visible cells are the table's only subviews.
  EXPECT_EQ(table->subviews().size(), rows.size());
  // Row 0 is far off screen, so it has no cell.
  EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(TableFixture, HeightsHeadersFootersAndPaddingMakeTheContent) {
  model->rows = {2, 0, 1};
  // Returning -1 for the other sections makes their rows take the estimated height of 30.
  model->rowHeight = [](const IndexPath& p) { return p.section == 0 ? 10.0 + p.row : -1.0; };
  model->headerHeight = 20;
  model->footerHeight = 5;
  table->setSectionHeaderTopPadding(3);
  table->setEstimatedRowHeight(30);
  table->setTableHeaderView(UIView::create(CGRect(0, 0, 1, 7)));
  table->layoutIfNeeded();
  // 7 | 3+20, 10, 11, 5 | 3+20, 5 | 3+20, 30 (estimated), 5
  EXPECT_EQ(table->rectForHeaderInSection(0), CGRect(0, 10, 320, 20));
  EXPECT_EQ(table->rectForRow({0, 1}), CGRect(0, 40, 320, 11));
  EXPECT_EQ(table->rectForFooterInSection(0), CGRect(0, 51, 320, 5));
  EXPECT_EQ(table->rectForRow({2, 0}), CGRect(0, 107, 320, 30));
  EXPECT_EQ(table->contentSize().height, 142);
  // y = 45 falls in row {0,1}, which spans 40 to 51; y = 25 falls in section 0's header, 10 to 30.
  EXPECT_EQ(table->indexPathForRow({5, 45}), (IndexPath{0, 1}));
  EXPECT_EQ(table->indexPathForRow({5, 25}), std::nullopt);  // a header
  // The table header keeps its height of 7 but is stretched to the table's width.
  EXPECT_EQ(table->tableHeaderView()->frame(), CGRect(0, 0, 320, 7));

  // Every header is a dequeued header view, laid out as its own root.
  for (std::int64_t s = 0; s < 3; ++s) {
    auto header = table->headerView(s);
    ASSERT_NE(header, nullptr) << s;
    EXPECT_EQ(header->frame(), table->rectForHeaderInSection(s));
  }
  // A footer height of 5 still takes space, but Model supplies no footer views.
  EXPECT_EQ(table->footerView(1), nullptr);  // no footer view given

  // Grouped style: the delegate's default section heights leave a gap.
  auto grouped = UITableView::create(CGRect(0, 0, 320, 480), UITableViewStyle::grouped);
  auto plainDelegate = std::make_shared<Model>();
  grouped->setDataSource(plainDelegate);
  // Negative heights route to the grouped delegate defaults.
  plainDelegate->headerHeight = plainDelegate->footerHeight = -1;
  grouped->setDelegate(plainDelegate);
  grouped->register_([](const std::string& id) { return CountingCell::create(id); }, "cell");
  grouped->layoutIfNeeded();
  // One section of three 44-point rows, plus the grouped default header and footer heights of 18
  // each.
  EXPECT_EQ(grouped->contentSize().height, 18 + 3 * 44 + 18);
}

TEST_F(TableFixture, ScrolledAwayHeadersAreReused) {
  model->rows = {10, 10, 20};
  model->headerHeight = 30;
  table->layoutIfNeeded();
  // Holds the two header views shown at the top, to check later that one of them is reused.
  const std::set<std::shared_ptr<UIView>> first{table->headerView(0), table->headerView(1)};
  ASSERT_EQ(first.count(nullptr), 0u);
  table->scrollToRow({1, 5}, UITableViewScrollPosition::top, false);
  table->layoutIfNeeded();
  // Section 0 is 30 + 10 * 44 = 470 tall, then section 1's header is 30, then five rows of 44:
  // 720.
  EXPECT_EQ(table->contentOffset().y, 470 + 30 + 5 * 44);
  EXPECT_EQ(table->headerView(0), nullptr);
  EXPECT_EQ(table->headerView(1), nullptr);
  EXPECT_EQ(first.count(table->headerView(2)), 1u);
}

TEST_F(TableFixture, ScrollToRowPlacesTheRowAndStaysInTheContent) {
  model->rows = {100};
  struct Case {
    std::int64_t row;
    UITableViewScrollPosition position;
    double offset;
  };
  // Row 50 spans 2200 to 2244. Middle puts its centre 2222 at half the 480-point height, and
  // bottom puts 2244 at the view's bottom edge. Row 99 at top would need 4356, so it clamps to
  // 4400 - 480 = 3920. Row 1 at bottom would need 88 - 480, so it clamps to 0.
  const Case cases[] = {
      {50, UITableViewScrollPosition::top, 2200},
      {50, UITableViewScrollPosition::middle, 2200 + 22 - 240},
      {50, UITableViewScrollPosition::bottom, 2244 - 480},
      {99, UITableViewScrollPosition::top, 4400 - 480},
      {1, UITableViewScrollPosition::bottom, 0},
  };
  for (const Case& c : cases) {
    table->scrollToRow({0, c.row}, c.position, false);
    EXPECT_EQ(table->contentOffset().y, c.offset) << c.row;
  }
  table->setContentOffset({0, 0});
  table->scrollToRow({0, 20}, UITableViewScrollPosition::none, false);
  // With none, the table scrolls just far enough: row 20 ends at 21 * 44 = 924, so it lands at
  // 444.
  EXPECT_EQ(table->contentOffset().y, 21 * 44 - 480);
  table->scrollToRow({0, 100}, UITableViewScrollPosition::top, false);
  // Row 100 does not exist; the request is logged once and nothing else happens.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TableFixture, BatchUpdatesAreCheckedAgainstTheDataSource) {
  model->rows = {3, 2};
  table->layoutIfNeeded();
  std::vector<bool> results;
  auto record = [&](bool finished) { results.push_back(finished); };

  model->rows = {4, 1};
  table->performBatchUpdates(
      [&] {
        // Inserting row {0,3} and deleting {1,0} turn {3,2} into {4,1}, matching the data source,
        // so nothing is logged.
        table->insertRows({{0, 3}});
        table->deleteRows({{1, 0}});
      },
      record);
  EXPECT_TRUE(log.empty());
  table->layoutIfNeeded();
  EXPECT_EQ(table->numberOfRows(0), 4);

  model->rows = {5, 1};  // one more row than announced
  // Only a reload is announced, but section 0 grew from 4 to 5 rows. The mismatch is logged and
  // the table reloads from the data source.
  table->performBatchUpdates([&] { table->reloadRows({{0, 0}}); }, record);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("number of rows in section 0 after the update (5)"), std::string::npos);
  table->layoutIfNeeded();
  EXPECT_EQ(table->numberOfRows(0), 5);  // reloaded instead

  model->rows = {1, 5};
  table->beginUpdates();
  table->deleteSections({0});
  table->insertSections({1});
  // The inner end does not apply the updates, so section 0 still reports the old count of 5.
  table->beginUpdates();  // nested: applied with the outer one
  table->endUpdates();
  EXPECT_EQ(table->numberOfRows(0), 5);
  // Old {5,1}: deleting section 0 leaves {1}, and inserting section 1 gives {1,5}, which matches.
  table->endUpdates();
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(table->numberOfRows(1), 5);

  // Section 1 has only five rows, so deleting row 7 is logged.
  table->deleteRows({{1, 7}});  // alone, and out of range
  EXPECT_EQ(log.size(), 2u);
  table->layoutIfNeeded();
  model->rows = {1, 5, 2};
  // A reload of section 0 cannot explain a third section, so the table logs it and reloads
  // everything.
  table->reloadSections({0});  // a section appeared unannounced
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(table->numberOfSections(), 3);

  foundation::MainQueue::shared().runUntilIdle();
  // Completions run on the main queue: the matching batch reports true and the mismatched one
  // reports false.
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(TableFixture, TapsSelectThroughTheDelegate) {
  model->rows = {5};
  table->layoutIfNeeded();
  table->simulateTapRow({0, 1});
  table->simulateTapRow({0, 2});
  // Selecting row 2 deselects row 1 between row 2's will and did events.
  EXPECT_EQ(model->events,
            (std::vector<std::string>{"will 1", "did 1", "will 2", "undo 1", "did 2"}));
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
  EXPECT_TRUE(table->cellForRow({0, 2})->isSelected());
  EXPECT_FALSE(table->cellForRow({0, 1})->isSelected());

  model->events.clear();
  model->refuseRow = 3;
  table->simulateTapRow({0, 3});
  // Row 9 is out of range, so the delegate is not even asked.
  table->simulateTapRow({0, 9});  // no such row
  EXPECT_EQ(model->events, (std::vector<std::string>{"will 3"}));
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));

  // A finger on the row: touches pass from the cell up to the table.
  model->events.clear();
  // y = 44 * 4 + 10 lies inside row 4, which spans 176 to 220.
  auto touch = UITouch::begin(table, {100, 44 * 4 + 10});
  ASSERT_NE(touch, nullptr);
  touch->end();
  EXPECT_EQ(model->events, (std::vector<std::string>{"will 4", "undo 2", "did 4"}));

  table->selectRow(IndexPath{0, 0}, false, UITableViewScrollPosition::none);
  EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 0}}));
  table->deselectRow({0, 0}, false);
  EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);

  model->events.clear();
  table->setAllowsSelection(false);
  // With selection off, a tap reaches no delegate method.
  table->simulateTapRow({0, 1});
  EXPECT_TRUE(model->events.empty());

  // A selected row keeps its mark when it scrolls back into view.
  table->selectRow(IndexPath{0, 1}, false, UITableViewScrollPosition::none);
  model->rows = {100};
  table->reloadData();
  EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);  // a reload clears it
  table->selectRow(IndexPath{0, 1}, false, UITableViewScrollPosition::none);
  // Row 90 at top clamps to 3920, so row 1 leaves the screen and its cell can be recycled.
  table->scrollToRow({0, 90}, UITableViewScrollPosition::top, false);
  table->layoutIfNeeded();
  table->scrollToRow({0, 0}, UITableViewScrollPosition::top, false);
  table->layoutIfNeeded();
  // The selection lives in the table, so the cell dequeued for row 1 is marked again.
  EXPECT_TRUE(table->cellForRow({0, 1})->isSelected());
  EXPECT_FALSE(table->cellForRow({0, 2})->isSelected());
}

TEST_F(TableFixture, DragReachesTheTableDelegateAndReusedCellsArePrepared) {
  model->rows = {50};
  table->layoutIfNeeded();
  table->simulateDrag({0, -300});
  EXPECT_EQ(model->events, (std::vector<std::string>{"drag"}));
  // A drag of 300 points shows row 300 / 44 = 6 first.
  EXPECT_EQ(visibleRows().front(), 300 / 44);
  EXPECT_GT(prepareCount, 0);
}

TEST_F(TableFixture, FaultsOfTheCallerAreLoggedNotFatal) {
  // An unregistered identifier still yields a cell carrying that identifier; the fault is logged.
  auto cell = table->dequeueReusableCell("nobody", {0, 0});
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->reuseIdentifier(), "nobody");
  // An unregistered header identifier yields no view, and this is the second logged fault.
  EXPECT_EQ(table->dequeueReusableHeaderFooterView("nobody"), nullptr);
  EXPECT_EQ(log.size(), 2u);

  // A data source that has gone away leaves an empty table.
  model.reset();
  table->reloadData();
  table->layoutIfNeeded();
  EXPECT_EQ(table->numberOfSections(), 0);
  EXPECT_TRUE(table->visibleCells().empty());
}

TEST_F(TableFixture, DescribeListsTheShownRowsAndTheBackground) {
  model->rows = {2};
  table->setBackgroundView(UIView::create());
  table->setContentOffset({0, -10});
  table->layoutIfNeeded();
  // The background view follows the scrolled bounds, so its origin moves to y = -10.
  EXPECT_EQ(table->backgroundView()->frame(), CGRect(0, -10, 320, 480));
  const std::string text = describe(*table);
  EXPECT_NE(text.find("UITableView frame=(0,0,320,480)"), std::string::npos) << text;
  EXPECT_NE(text.find("contentOffset=(0,-10) sections=1 rows=2"), std::string::npos) << text;
  // The second row's frame starts at 44, and the cell is described with its reuse identifier.
  EXPECT_NE(text.find("frame=(0,44,320,44) reuseIdentifier=\"cell\""), std::string::npos) << text;
}

}  // namespace
}  // namespace uikit
