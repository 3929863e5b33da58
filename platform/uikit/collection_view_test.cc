/*
 * Exercises UICollectionView with a flow layout through a horizontal strip of chips. A fixture
 * builds the strip under a root view, wires one Strip object in as both data source and delegate,
 * and captures layout log messages, so each test can require none or exactly the one it provokes.
 * Table-driven cases check item frames and content sizes, scroll offsets and invalid batch
 * updates. Other tests cover cell reuse, insertion and deletion, tap selection, rendering and
 * data-source mistakes. The Strip's items vector is the model, and tests change it before telling
 * the view about the same change.
 */
#include "platform/uikit/collection_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/graphics_context.h"
#include "platform/uikit/layout_engine.h"
#include "platform/uikit/renderer.h"

namespace uikit {
namespace {

using foundation::MainQueue;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A chip: a label-sized box inside the content view, so tests can see the
// cell laid out at its item size.
class Chip : public UICollectionViewCell {
 public:
  // The content view is installed before the label is added, so the label's constraints tie to a
  // content view already pinned to the cell; the label stays 4 points in from each side and 6 up
  // from the bottom.
  static std::shared_ptr<Chip> create(const CGRect& frame) {
    std::shared_ptr<Chip> chip(new Chip(frame));
    chip->installContentView();
    chip->label_ = UIView::create();
    chip->label_->setTranslatesAutoresizingMaskIntoConstraints(false);
    chip->contentView()->addSubview(chip->label_);
    NSLayoutConstraint::activate({
        chip->label_->leadingAnchor().constraint(chip->contentView()->leadingAnchor(), 4),
        chip->label_->trailingAnchor().constraint(chip->contentView()->trailingAnchor(), -4),
        chip->label_->bottomAnchor().constraint(chip->contentView()->bottomAnchor(), -6),
        chip->label_->heightAnchor().constraintEqualToConstant(12),
    });
    return chip;
  }
  void prepareForReuse() override {
    // The base call clears the selected state. Zeroing the tag keeps a recycled chip from showing
    // a stale number until cellForItemAt sets it, and reuses lets a test see that recycling
    // happened.
    UICollectionViewCell::prepareForReuse();
    ++reuses;
    setTag(0);
  }
  const std::shared_ptr<UIView>& label() const { return label_; }
  int reuses = 0;

 private:
  explicit Chip(const CGRect& frame) : UICollectionViewCell(frame) {}
  std::shared_ptr<UIView> label_;
};

// Data source and delegate of a one-section strip whose items are numbers;
// each cell's tag is its item's number.
class Strip : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
 public:
  std::int64_t numberOfSections(UICollectionView&) override { return sections; }
  std::int64_t numberOfItemsInSection(UICollectionView&, std::int64_t section) override {
    // Section 0 follows the items model; any further section reports otherCount, which stays 0
    // unless a test sets it.
    return section == 0 ? static_cast<std::int64_t>(items.size()) : otherCount;
  }
  std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                      const IndexPath& path) override {
    ++cellRequests;
    auto cell = view.dequeueReusableCell("_Chip", path);
    // Only section 0's cells get a tag, since only section 0 is backed by items.
    if (path.section == 0) cell->setTag(items[static_cast<std::size_t>(path.item())]);
    return cell;
  }
  std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewFlowLayout&,
                                      const IndexPath&) override {
    // Every item asks for 57 x 71, the strip's height, so with the 8-point insets and 2-point line
    // spacing, item k starts at 8 + 59k.
    return size;
  }
  std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewFlowLayout&,
                                                std::int64_t) override {
    return inset;
  }
  std::optional<double> minimumLineSpacingForSectionAt(UICollectionView&,
                                                       UICollectionViewFlowLayout&,
                                                       std::int64_t) override {
    return lineSpacing;
  }
  bool shouldSelectItemAt(UICollectionView&, const IndexPath& path) override {
    // refused starts at -1, which matches no item index, so every item is selectable until a test
    // sets it.
    return path.item() != refused;
  }
  void didSelectItemAt(UICollectionView& view, const IndexPath& path) override {
    events.push_back("select " + std::to_string(path.item()));
    if (removeOnTap) {  // as the picked-friend strip does: the tap unpicks
      // The model shrinks before deleteItems is called, so the count the view reads afterwards
      // already reflects one deletion.
      items.erase(items.begin() + path.item());
      view.deleteItems({path});
    }
  }
  void didDeselectItemAt(UICollectionView&, const IndexPath& path) override {
    events.push_back("deselect " + std::to_string(path.item()));
  }

  std::vector<std::int64_t> items;
  std::int64_t sections = 1;
  std::int64_t otherCount = 0;
  std::optional<CGSize> size = CGSize{57, 71};
  std::optional<UIEdgeInsets> inset = UIEdgeInsets{0, 8, 0, 8};
  std::optional<double> lineSpacing = 2;
  std::int64_t refused = -1;
  bool removeOnTap = false;
  int cellRequests = 0;
  std::vector<std::string> events;
};

class UICollectionViewTest : public ::testing::Test {
 protected:
  UICollectionViewTest() {
    // Layout log messages go to log_, so a test can require none or inspect the one it provokes;
    // the destructor restores the earlier hook.
    previous_ = setLayoutLogHook([this](const std::string& m) { log_.push_back(m); });
  }
  ~UICollectionViewTest() override { setLayoutLogHook(std::move(previous_)); }

  // A horizontal strip of `count` items in a root, `width` x 71.
  std::shared_ptr<UICollectionView> makeStrip(int count, double width = 375) {
    // Items are 0 .. count - 1, so each cell's tag equals its original position.
    for (int i = 0; i < count; ++i) strip_->items.push_back(i);
    auto layout = UICollectionViewFlowLayout::create();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    root_ = UIView::create(CGRect(0, 0, width, 71));
    auto view = UICollectionView::create(CGRect(0, 0, width, 71), layout);
    root_->addSubview(view);
    view->register_(
        [this](const CGRect& frame) {
          // cellsMade_ counts only cells the factory builds, not cells the view takes back from
          // its reuse pool.
          ++cellsMade_;
          return Chip::create(frame);
        },
        "_Chip");
    view->setDataSource(strip_);
    view->setDelegate(strip_);
    // Laying out the root runs the collection view's layout, so cells exist before the test
    // inspects them.
    root_->layoutIfNeeded();
    return view;
  }

  static std::vector<std::int64_t> tags(
      const std::vector<std::shared_ptr<UICollectionViewCell>>& cells) {
    std::vector<std::int64_t> out;
    for (const auto& cell : cells) out.push_back(cell->tag());
    return out;
  }

  std::shared_ptr<Strip> strip_ = std::make_shared<Strip>();
  std::shared_ptr<UIView> root_;
  int cellsMade_ = 0;
  std::vector<std::string> log_;
  LayoutLogHook previous_;
};

// One flow-layout scenario: the view size, content inset, item counts and layout properties go in,
// and every item's frame in index-path order plus the content size are expected out.
struct FlowCase {
  const char* name;
  UICollectionViewScrollDirection direction;
  CGSize viewSize;
  UIEdgeInsets contentInset;
  std::vector<std::int64_t> counts;  // items per section
  CGSize itemSize;
  UIEdgeInsets sectionInset;
  double lineSpacing;
  double interitemSpacing;
  std::vector<CGRect> frames;  // in index-path order
  CGSize contentSize;
};

// Items laid out from the layout's own properties (no delegate answers).
class Counts : public UICollectionViewDataSource {
 public:
  explicit Counts(std::vector<std::int64_t> counts) : counts_(std::move(counts)) {}
  std::int64_t numberOfSections(UICollectionView&) override {
    return static_cast<std::int64_t>(counts_.size());
  }
  std::int64_t numberOfItemsInSection(UICollectionView&, std::int64_t section) override {
    return counts_[static_cast<std::size_t>(section)];
  }
  std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                      const IndexPath& path) override {
    return view.dequeueReusableCell("cell", path);
  }

 private:
  std::vector<std::int64_t> counts_;
};

TEST_F(UICollectionViewTest, FlowLayoutPlacesItemsInLinesWithInsetsAndSpacing) {
  using D = UICollectionViewScrollDirection;
  // Worked first case: 71 of room fits one 71-tall item per column, so columns start at 8, 8 + 57
  // + 2 = 67 and 126, and the content ends at 126 + 57 + 8 = 191. In the vertical cases three
  // 30-wide items fill 100 exactly (30 + 5 + 30 + 5 + 30). An 80-wide item in 50 of room stands
  // alone and widens the content to 80.
  const std::vector<FlowCase> cases = {
      {"one column per item when only one fits across",
       D::horizontal,
       {200, 71},
       {},
       {3},
       {57, 71},
       {0, 8, 0, 8},
       2,
       10,
       {{8, 0, 57, 71}, {67, 0, 57, 71}, {126, 0, 57, 71}},
       {191, 71}},
      {"columns filled top to bottom",
       D::horizontal,
       {300, 100},
       {},
       {5},
       {40, 40},
       {5, 5, 5, 5},
       5,
       10,
       {{5, 5, 40, 40}, {5, 55, 40, 40}, {50, 5, 40, 40}, {50, 55, 40, 40}, {95, 5, 40, 40}},
       {140, 100}},
      {"content inset narrows the room across",
       D::horizontal,
       {300, 100},
       {10, 0, 0, 0},
       {2},
       {40, 40},
       {5, 5, 5, 5},
       5,
       10,
       {{5, 5, 40, 40}, {50, 5, 40, 40}},
       {95, 90}},
      {"sections follow one another; an empty one takes no room",
       D::horizontal,
       {300, 40},
       {},
       {1, 0, 2},
       {30, 40},
       {0, 4, 0, 4},
       1,
       0,
       {{4, 0, 30, 40}, {42, 0, 30, 40}, {73, 0, 30, 40}},
       {107, 40}},
      {"rows wrap vertically",
       D::vertical,
       {100, 300},
       {},
       {4},
       {30, 20},
       {},
       10,
       5,
       {{0, 0, 30, 20}, {35, 0, 30, 20}, {70, 0, 30, 20}, {0, 30, 30, 20}},
       {100, 50}},
      {"an item larger than the room gets a line of its own",
       D::vertical,
       {50, 300},
       {},
       {2},
       {80, 20},
       {},
       10,
       5,
       {{0, 0, 80, 20}, {0, 30, 80, 20}},
       {80, 50}},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto layout = UICollectionViewFlowLayout::create();
    layout->setScrollDirection(c.direction);
    layout->setItemSize(c.itemSize);
    layout->setSectionInset(c.sectionInset);
    layout->setMinimumLineSpacing(c.lineSpacing);
    layout->setMinimumInteritemSpacing(c.interitemSpacing);
    auto view = UICollectionView::create(CGRect(CGPoint(), c.viewSize), layout);
    // The top inset of 10 in the third case leaves 90 of room and 80 of line room, too little for
    // two 40-point items 10 apart (90 > 80), so each gets its own column.
    view->setContentInset(c.contentInset);
    // Items get plain cells; the frames checked come from the layout, not from the cells.
    view->register_<UICollectionViewCell>("cell");
    auto source = std::make_shared<Counts>(c.counts);
    view->setDataSource(source);
    view->layoutIfNeeded();

    std::vector<CGRect> frames;
    for (std::int64_t s = 0; s < static_cast<std::int64_t>(c.counts.size()); ++s) {
      for (std::int64_t i = 0; i < c.counts[static_cast<std::size_t>(s)]; ++i) {
        frames.push_back(view->layoutAttributesForItem(IndexPath::forItem(i, s))->frame);
      }
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(view->contentSize(), c.contentSize);
  }
  // The streamed log_.front() is evaluated only when the expectation fails, that is, only when
  // log_ holds a message.
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(UICollectionViewTest, ItemsOfDifferentLengthsAreCentredInTheirLine) {
  class Mixed : public Counts, public UICollectionViewDelegateFlowLayout {
   public:
    Mixed() : Counts({2}) {}
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewFlowLayout&,
                                        const IndexPath& path) override {
      return path.item() == 0 ? CGSize{40, 40} : CGSize{20, 40};
    }
  };
  auto layout = UICollectionViewFlowLayout::create();
  layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
  layout->setMinimumInteritemSpacing(0);
  auto view = UICollectionView::create(CGRect(0, 0, 100, 80), layout);
  auto mixed = std::make_shared<Mixed>();
  view->setDataSource(mixed);
  view->setDelegate(mixed);
  // Both items fill the 80 of room exactly (40 + 0 + 40), forming one column 40 thick. The 20-wide
  // second item is centred at x = (40 - 20) / 2 = 10 and stacked at y = 40.
  EXPECT_EQ(view->layoutAttributesForItem(IndexPath::forItem(0, 0))->frame, CGRect(0, 0, 40, 40));
  EXPECT_EQ(view->layoutAttributesForItem(IndexPath::forItem(1, 0))->frame, CGRect(10, 40, 20, 40));
}

TEST_F(UICollectionViewTest, CellsAreSubviewsLaidOutAtTheirItemSize) {
  auto view = makeStrip(3);
  ASSERT_EQ(view->visibleCells().size(), 3u);
  EXPECT_THAT(tags(view->visibleCells()), ElementsAre(0, 1, 2));
  auto chip = std::dynamic_pointer_cast<Chip>(view->cellForItem(IndexPath::forItem(1, 0)));
  ASSERT_TRUE(chip);
  // Item 1 sits at 8 + 57 + 2 = 67. Its content view fills the chip, and the label lands 57 - 8 =
  // 49 wide and 71 - 6 - 12 = 53 down.
  EXPECT_EQ(chip->frame(), CGRect(67, 0, 57, 71));
  EXPECT_EQ(chip->contentView()->frame(), CGRect(0, 0, 57, 71));
  EXPECT_EQ(chip->label()->frame(), CGRect(4, 53, 49, 12));
  EXPECT_EQ(chip->reuseIdentifier(), "_Chip");
  // Three items give 8 + 3 × 57 + 2 × 2 + 8 = 191, less than the 375-point view.
  EXPECT_EQ(view->contentSize(), (CGSize{191, 71}));

  const std::string dump = describe(*root_);
  EXPECT_THAT(dump, HasSubstr("  UICollectionView frame=(0,0,375,71)"));
  // The dump nests chips directly under the collection view, with the content view and label
  // beneath each one. The first chip, with tag 0, is expected to print no tag attribute, unlike
  // tag=1.
  EXPECT_THAT(dump, HasSubstr("    Chip frame=(8,0,57,71)\n"
                              "      UIView frame=(0,0,57,71)\n"
                              "        UIView frame=(4,53,49,12)\n"
                              "    Chip frame=(67,0,57,71) tag=1"));
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(UICollectionViewTest, ScrolledCellsRenderWhereTheyShow) {
  auto view = makeStrip(20, 200);
  view->setContentOffset({59, 0});  // item 1 now starts at x = 8
  root_->layoutIfNeeded();
  view->cellForItem(IndexPath::forItem(1, 0))->setBackgroundColor(UIColor(1, 0, 0));
  const auto context = render(*root_, 1);
  // Column 10 is 2 points into item 1's red background. Column 6 lies in the 2-point gap between
  // item 0, which ends at 65 - 59 = 6, and item 1, so nothing is drawn there.
  const auto inside = context->pixelAt(10, 30);
  const auto before = context->pixelAt(6, 30);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.a, 255);
  EXPECT_EQ(before.a, 0);
}

TEST_F(UICollectionViewTest, InsertThenDeleteKeepsCellsAndSelectionWithTheirItems) {
  auto view = makeStrip(3);
  // Item 1 is selected so the test can follow the selection as that item's index moves.
  view->selectItem(IndexPath::forItem(1, 0), false, UICollectionViewScrollPosition::none);
  const auto cellOfOne = view->cellForItem(IndexPath::forItem(1, 0));
  const int requests = strip_->cellRequests;

  // A new pick goes to the front.
  strip_->items.insert(strip_->items.begin(), 7);
  view->insertItems({IndexPath::forItem(0, 0)});
  root_->layoutIfNeeded();
  EXPECT_THAT(tags(view->visibleCells()), ElementsAre(7, 0, 1, 2));
  EXPECT_EQ(strip_->cellRequests, requests + 1);  // only the new item asked for
  EXPECT_EQ(view->cellForItem(IndexPath::forItem(2, 0)), cellOfOne);
  // After the insert, the cell that showed item 1 now serves item 2 at 8 + 2 × 59 = 126 and is
  // still selected.
  EXPECT_EQ(cellOfOne->frame(), CGRect(126, 0, 57, 71));
  EXPECT_TRUE(cellOfOne->isSelected());
  EXPECT_THAT(view->indexPathsForSelectedItems(), ElementsAre(IndexPath::forItem(2, 0)));

  // Unpicking the item before the selected one and the selected one itself.
  strip_->items = {7, 2};
  // Indices refer to positions before the deletion and may come in any order. Positions 1 and 2
  // (values 0 and 1, the latter selected) are removed, leaving 7 and 2.
  view->deleteItems({IndexPath::forItem(2, 0), IndexPath::forItem(1, 0)});
  root_->layoutIfNeeded();
  EXPECT_THAT(tags(view->visibleCells()), ElementsAre(7, 2));
  EXPECT_EQ(view->cellForItem(IndexPath::forItem(1, 0))->frame(), CGRect(67, 0, 57, 71));
  EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
  EXPECT_EQ(cellOfOne->superview(), nullptr);  // back in the pool
  // Two items give 8 + 57 + 2 + 57 + 8 = 132.
  EXPECT_EQ(view->contentSize(), (CGSize{132, 71}));

  // Select-all style: every chip out and the new ones in, in one batch.
  bool finished = false;
  view->performBatchUpdates(
      [&] {
        view->deleteItems({IndexPath::forItem(0, 0), IndexPath::forItem(1, 0)});
        strip_->items = {4, 5, 6};
        view->insertItems(
            {IndexPath::forItem(0, 0), IndexPath::forItem(1, 0), IndexPath::forItem(2, 0)});
      },
      [&](bool done) { finished = done; });
  EXPECT_FALSE(finished);  // completes on a later turn
  MainQueue::shared().runUntilIdle();
  EXPECT_TRUE(finished);
  root_->layoutIfNeeded();
  EXPECT_THAT(tags(view->visibleCells()), ElementsAre(4, 5, 6));
  // Three cells were made for the first items and one for item 7; the cells freed by the deletes
  // cover all three new items.
  EXPECT_EQ(cellsMade_, 4);  // the pooled cells came back
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(UICollectionViewTest, BadBatchUpdateIsLoggedAndTheViewReloads) {
  struct BadCase {
    const char* name;
    std::vector<std::int64_t> itemsAfter;
    std::vector<IndexPath> inserts;
    std::vector<IndexPath> deletes;
    std::int64_t sectionsAfter;
    const char* logged;
  };
  // Each case starts from three items with item 0 selected and breaks the batch one way: 5 items
  // where 3 - 0 + 1 gives 4, a delete of index 3 in a 3-item section, a duplicate delete, an
  // insert into section 4, or a second section appearing.
  const std::vector<BadCase> cases = {
      {"count grew by two, one insert",
       {0, 1, 2, 8, 9},
       {IndexPath::forItem(0, 0)},
       {},
       1,
       "section 0 has 5 items after the update, but it had 3, 0 deleted and 1 inserted"},
      {"delete past the end",
       {0, 1},
       {},
       {IndexPath::forItem(3, 0)},
       1,
       "delete of item (0, 3), which does not exist"},
      {"same item deleted twice",
       {0},
       {},
       {IndexPath::forItem(1, 0), IndexPath::forItem(1, 0)},
       1,
       "delete of item (0, 1) twice"},
      {"insert into a missing section",
       {0, 1, 2},
       {IndexPath::forItem(0, 4)},
       {},
       1,
       "insert of item (4, 0), which does not exist"},
      {"section count changed", {0, 1, 2}, {}, {}, 2, "the number of sections changed from 1 to 2"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Strip for each case, since makeStrip appends to items and some cases change the
    // section count.
    strip_ = std::make_shared<Strip>();
    log_.clear();
    auto view = makeStrip(3);
    view->selectItem(IndexPath::forItem(0, 0), false, UICollectionViewScrollPosition::none);
    strip_->items = c.itemsAfter;
    strip_->sections = c.sectionsAfter;
    std::optional<bool> finished;
    view->performBatchUpdates(
        [&] {
          if (!c.deletes.empty()) view->deleteItems(c.deletes);
          if (!c.inserts.empty()) view->insertItems(c.inserts);
          // With neither list set, one insert is issued so the batch has a change to check; the
          // log is expected to name the section-count change.
          if (c.inserts.empty() && c.deletes.empty()) view->insertItems({IndexPath::forItem(3, 0)});
        },
        [&](bool done) { finished = done; });
    MainQueue::shared().runUntilIdle();
    // The completion is expected to receive false once the queue has run, because the batch was
    // rejected.
    EXPECT_EQ(finished, false);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], HasSubstr("invalid batch update"));
    EXPECT_THAT(log_[0], HasSubstr(c.logged));
    EXPECT_THAT(log_[0], HasSubstr("reloading the data instead"));

    root_->layoutIfNeeded();
    std::vector<std::int64_t> shown;
    for (const auto& cell : view->visibleCells()) {
      // Only section 0 is compared with itemsAfter, as the reload shows the data source's current
      // items; the selection made before the batch is expected to be gone.
      if (view->indexPathFor(*cell)->section == 0) shown.push_back(cell->tag());
    }
    EXPECT_EQ(shown, c.itemsAfter);
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
  }
}

TEST_F(UICollectionViewTest, BadAnswersFromTheDataSourceAreLoggedNotFatal) {
  class Careless : public UICollectionViewDataSource {
   public:
    std::int64_t numberOfItemsInSection(UICollectionView&, std::int64_t) override { return 2; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
      // Item 0 gets no cell and item 1 asks for an unregistered identifier. Each mistake is
      // expected to be logged once, while both items still get a cell.
      if (path.item() == 0) return nullptr;
      return view.dequeueReusableCell("never registered", path);
    }
  };
  auto view = UICollectionView::create(CGRect(0, 0, 200, 60), nullptr);
  auto careless = std::make_shared<Careless>();
  view->setDataSource(careless);
  view->layoutIfNeeded();
  ASSERT_EQ(view->visibleCells().size(), 2u);
  // The view was given no layout, yet item 0 is expected at the origin at 50 x 50, the flow
  // layout's default item size.
  EXPECT_EQ(view->visibleCells()[0]->frame(), CGRect(0, 0, 50, 50));
  EXPECT_THAT(log_, ElementsAre(HasSubstr("cellForItemAt returned no cell for item (0, 0)"),
                                HasSubstr("no cell class registered for reuse identifier "
                                          "\"never registered\"")));

  // A data source that is gone leaves an empty view.
  careless.reset();
  // The view is expected not to keep the data source alive: once its last shared owner drops it, a
  // reload reports zero sections.
  view->reloadData();
  view->layoutIfNeeded();
  EXPECT_TRUE(view->visibleCells().empty());
  EXPECT_EQ(view->numberOfSections(), 0);
}

TEST_F(UICollectionViewTest, LongStripMakesCellsOnlyNearTheVisibleItems) {
  auto view = makeStrip(1000);
  // Items start every 59 points from 8; the bounds show 0..375 and cells are
  // kept 50 points beyond: items 0..7 have cells, 0..6 are visible.
  EXPECT_EQ(strip_->cellRequests, 8);
  EXPECT_EQ(view->indexPathsForVisibleItems().size(), 7u);
  // Content width: 8 + 57000 + 1998 + 8 = 59014.
  EXPECT_EQ(view->contentSize().width, 8 + 1000 * 57 + 999 * 2 + 8);

  view->setContentOffset({5900, 0});
  root_->layoutIfNeeded();
  // Cells for 5850..6325: items 99 (5849..5906) to 107 (6321..6378); the
  // bounds 5900..6275 show items 99 to 106.
  std::vector<std::int64_t> loaded;
  // The collection view's subviews are expected to be only the loaded cells, in item order.
  for (const auto& cell : view->subviews()) loaded.push_back(cell->tag());
  EXPECT_THAT(loaded, ElementsAre(99, 100, 101, 102, 103, 104, 105, 106, 107));
  EXPECT_THAT(tags(view->visibleCells()), ElementsAre(99, 100, 101, 102, 103, 104, 105, 106));

  // The drag moves the offset by 30000 to 35900, inside the largest offset of 59014 - 375 = 58639,
  // so no clamping applies.
  view->simulateDrag({-30000, 0});
  EXPECT_LE(view->subviews().size(), 9u);
  EXPECT_EQ(view->contentOffset().x, 35900);
  EXPECT_LE(cellsMade_, 16);  // cells are reused, not made per item
  auto reused = std::dynamic_pointer_cast<Chip>(view->visibleCells().front());
  EXPECT_GT(reused->reuses, 0);
  // The first visible cell must sit at 8 + 59k for its item k, so a recycled cell takes its new
  // item's frame.
  EXPECT_EQ(view->visibleCells().front()->frame().minX(),
            8 + 59 * view->indexPathsForVisibleItems().front().item());
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(UICollectionViewTest, TapsSelectThroughTheDelegate) {
  auto view = makeStrip(5);
  EXPECT_TRUE(view->simulateTapItem(IndexPath::forItem(1, 0)));
  // With single selection, tapping item 2 deselects item 1 first, so the events run select 1,
  // deselect 1, select 2.
  EXPECT_TRUE(view->simulateTapItem(IndexPath::forItem(2, 0)));
  strip_->refused = 3;
  // The tap reaches item 3's cell and returns true, but shouldSelectItemAt refuses it, so no event
  // is recorded.
  EXPECT_TRUE(view->simulateTapItem(IndexPath::forItem(3, 0)));  // reached, refused
  EXPECT_THAT(strip_->events, ElementsAre("select 1", "deselect 1", "select 2"));
  EXPECT_THAT(view->indexPathsForSelectedItems(), ElementsAre(IndexPath::forItem(2, 0)));
  EXPECT_TRUE(view->cellForItem(IndexPath::forItem(2, 0))->isSelected());
  EXPECT_FALSE(view->cellForItem(IndexPath::forItem(1, 0))->isSelected());

  // Multiple selection: a tap on a selected item deselects it.
  strip_->events.clear();
  view->setAllowsMultipleSelection(true);
  view->simulateTapItem(IndexPath::forItem(0, 0));
  // Item 2 is still selected from before, so under multiple selection this tap deselects it.
  view->simulateTapItem(IndexPath::forItem(2, 0));
  EXPECT_THAT(strip_->events, ElementsAre("select 0", "deselect 2"));

  // A covered item, one without a cell, and a view that takes no selection.
  auto cover = UIView::create(CGRect(0, 0, 70, 71));
  // The cover is added to the root after the collection view, so it lies on top across 0..70 and
  // hides item 0 at 8..65.
  root_->addSubview(cover);
  EXPECT_FALSE(view->simulateTapItem(IndexPath::forItem(0, 0)));
  cover->removeFromSuperview();
  // A 5-item strip has no item 40, so there is no cell to tap.
  EXPECT_FALSE(view->simulateTapItem(IndexPath::forItem(40, 0)));
  strip_->events.clear();
  view->setAllowsSelection(false);
  // With selection off, the tap still reaches item 4's cell but selects nothing.
  EXPECT_TRUE(view->simulateTapItem(IndexPath::forItem(4, 0)));
  EXPECT_TRUE(strip_->events.empty());
}

TEST_F(UICollectionViewTest, TapThatDeletesItsOwnItemLeavesTheStripConsistent) {
  auto view = makeStrip(3);
  strip_->removeOnTap = true;
  // The tap selects item 1, and didSelectItemAt deletes that same item. The view is expected to
  // end with items 0 and 2, nothing selected and nothing logged.
  EXPECT_TRUE(view->simulateTapItem(IndexPath::forItem(1, 0)));
  root_->layoutIfNeeded();
  EXPECT_THAT(tags(view->visibleCells()), ElementsAre(0, 2));
  EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(UICollectionViewTest, ScrollToItemOffsets) {
  using P = UICollectionViewScrollPosition;
  struct ScrollCase {
    const char* name;
    std::int64_t item;
    P position;
    double leftInset;
    double expected;
  };
  // 20 items every 59 points from 8, content 1194 wide, bounds 200 wide.
  const std::vector<ScrollCase> cases = {
      {"left", 10, P::left, 0, 598},
      {"centred", 10, P::centeredHorizontally, 0, 526.5},
      {"right", 10, P::right, 0, 455},
      {"least distance from the start", 10, P::none, 0, 455},
      {"already visible stays", 1, P::none, 0, 0},
      {"left under a content inset", 10, P::left, 10, 588},
      {"clamped at the end", 19, P::left, 0, 994},
      {"clamped at the start", 0, P::right, 10, -10},
      {"vertical position is ignored", 10, P::top, 0, 0},
  };
  auto view = makeStrip(20, 200);
  // Item 10 starts at 8 + 10 × 59 = 598: left gives 598, centred 598 + 28.5 - 100 = 526.5, and
  // right 598 + 57 - 200 = 455, which is also the least move from 0. Offsets are clamped to
  // -leftInset .. 1194 - 200, so item 19 stops at 994 and item 0 placed on the right stops at -10.
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    view->setContentOffset({0, 0});
    // The inset is set before scrolling, so a left inset of 10 moves the left position to 598 - 10
    // = 588.
    view->setContentInset({0, c.leftInset, 0, 0});
    view->scrollToItem(IndexPath::forItem(c.item, 0), c.position, false);
    EXPECT_EQ(view->contentOffset(), (CGPoint{c.expected, 0}));
  }
  view->setContentInset({});
  view->setContentOffset({0, 0});
  view->scrollToItem(IndexPath::forItem(20, 0), P::left, false);  // no such item
  EXPECT_EQ(view->contentOffset(), (CGPoint{0, 0}));

  view->selectItem(IndexPath::forItem(12, 0), true, P::centeredHorizontally);
  root_->layoutIfNeeded();
  // Centring item 12 gives 8 + 708 + 28.5 - 100 = 644.5.
  EXPECT_EQ(view->contentOffset().x, 8 + 59 * 12 + 28.5 - 100);
  EXPECT_TRUE(view->cellForItem(IndexPath::forItem(12, 0))->isSelected());
}

}  // namespace
}  // namespace uikit
