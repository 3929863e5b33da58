// UICollectionView: a scroll view that shows items laid out by a flow layout,
// one cell per item, made and filled by its data source. Cells are ordinary
// subviews in content coordinates (so describe() and the renderer show
// them), kept in index-path order among the subviews.
//
// Tiling: in every layout pass the view computes the layout when it was
// invalidated (data change, layout property, bounds size, adjusted inset),
// sets contentSize from it, and keeps cells only for the items that meet
// the bounds widened by kPreloadMargin along the scroll axis. A cell whose
// item leaves that area goes back to the reuse pool of its identifier (it is
// removed from the view); an item that enters it gets a cell from the data
// source's cellForItemAt, which takes one from dequeueReusableCell. Each
// cell is a layout root framed at its item's frame. reloadData() and item
// updates take effect on the data at once and on the cells in the next
// layout pass (layoutIfNeeded()).
//
// Updates: insertItems/deleteItems are a batch of their own;
// performBatchUpdates() gathers the updates made in its block into one
// batch (deleted index paths name items before the batch, inserted ones
// items after it). Applying a batch asks the data source for its counts
// and checks them: the number of sections must not change, every index
// path must name an item (deletes of the old data, inserts of the new), none
// twice, and each section's new count must equal its old count less its
// deletes plus its inserts. A batch that fails the check is logged through
// the layout log hook and the view reloads instead. A consistent batch keeps
// the cells and selection of the items that stay, under their new index
// paths, and drops those of deleted items. Before the view has read its data
// (first layout, or since reloadData()), a batch is just a reload.
//
// Selection: a tap on an item (a touch that ends without a drag, or
// simulateTapItem()) asks the delegate's shouldSelectItemAt, deselects the
// other items (single selection, with didDeselectItemAt) and selects the
// item (didSelectItemAt); with multiple selection a tap on a selected item
// deselects it. selectItem() and deselectItem() change the selection
// without calling the delegate. reloadData() clears the selection.
//
// Animations complete at once here (see animation.h): `animated` arguments
// change nothing, and a batch's completion runs on a later turn of the main
// queue.
//
// Ownership: the view owns its layout, its cells and its reuse pool; the
// data source and the delegate are held weakly. The delegate is also the
// scroll view's delegate. Main thread only; data-source and delegate calls
// come on it.
#ifndef PLATFORM_UIKIT_COLLECTION_VIEW_H_
#define PLATFORM_UIKIT_COLLECTION_VIEW_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/uikit/collection_view_cell.h"
#include "platform/uikit/collection_view_flow_layout.h"
#include "platform/uikit/index_path.h"
#include "platform/uikit/scroll_view.h"

namespace uikit {

class UICollectionView;

class UICollectionViewDataSource {
 public:
  virtual ~UICollectionViewDataSource() = default;
  // The default is 1.
  virtual std::int64_t numberOfSections(UICollectionView& collectionView);
  virtual std::int64_t numberOfItemsInSection(UICollectionView& collectionView,
                                              std::int64_t section) = 0;
  // A cell taken from collectionView.dequeueReusableCell(...) for
  // `indexPath`, filled for the item.
  virtual std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                              const IndexPath& indexPath) = 0;
};

// All callbacks are optional; the defaults allow selection and do nothing.
class UICollectionViewDelegate : public virtual UIScrollViewDelegate {
 public:
  virtual bool shouldSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath);
  virtual void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath);
  virtual void didDeselectItemAt(UICollectionView& collectionView, const IndexPath& indexPath);
};

// The flow layout's questions to the delegate; absent answers (the
// defaults) leave the layout's own properties in force.
class UICollectionViewDelegateFlowLayout : public virtual UICollectionViewDelegate {
 public:
  virtual std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView,
                                              UICollectionViewFlowLayout& layout,
                                              const IndexPath& indexPath);
  virtual std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView,
                                                        UICollectionViewFlowLayout& layout,
                                                        std::int64_t section);
  virtual std::optional<double> minimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                               UICollectionViewFlowLayout& layout,
                                                               std::int64_t section);
  virtual std::optional<double> minimumInteritemSpacingForSectionAt(
      UICollectionView& collectionView, UICollectionViewFlowLayout& layout, std::int64_t section);
};

// Where scrollToItem() and selectItem() bring an item along the scroll
// direction. Positions across it are ignored. For scrollToItem(), `none`
// scrolls the least distance that shows the item; for selectItem() it does
// not scroll.
enum class UICollectionViewScrollPosition {
  none,
  top,
  centeredVertically,
  bottom,
  left,
  centeredHorizontally,
  right,
};

class UICollectionView : public UIScrollView {
 public:
  // Points beyond each end of the bounds, along the scroll axis, within
  // which items keep or get cells ahead of being scrolled into view.
  static constexpr double kPreloadMargin = 50;

  using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>(const CGRect& frame)>;

  // A null layout gets a default flow layout.
  static std::shared_ptr<UICollectionView> create(
      const CGRect& frame, std::shared_ptr<UICollectionViewFlowLayout> collectionViewLayout);

  const std::shared_ptr<UICollectionViewFlowLayout>& collectionViewLayout() const {
    return layout_;
  }

  std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource);
  std::shared_ptr<UICollectionViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate);

  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }

  // Cells for `reuseIdentifier` come from `factory` (called with a zero
  // frame); registering again replaces the factory.
  void register_(CellFactory factory, const std::string& reuseIdentifier);
  // Registers Cell::create(frame).
  template <class Cell>
  void register_(const std::string& reuseIdentifier) {
    register_([](const CGRect& frame) { return Cell::create(frame); }, reuseIdentifier);
  }
  // A pooled cell of the identifier (after prepareForReuse()) or a new one,
  // framed at the item's frame. An identifier nobody registered is logged
  // and gives a plain UICollectionViewCell, never null.
  std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& withReuseIdentifier,
                                                            const IndexPath& for_);

  // The counts the view shows (read from the data source when it has not
  // read them since the last reload).
  std::int64_t numberOfSections();
  std::int64_t numberOfItems(std::int64_t inSection);

  void reloadData();
  void insertItems(const std::vector<IndexPath>& at);
  void deleteItems(const std::vector<IndexPath>& at);
  // `completion` gets false when the batch failed the check (the view
  // reloaded instead).
  void performBatchUpdates(const std::function<void()>& updates,
                           std::function<void(bool finished)> completion = {});

  // Cells of the items that meet the bounds, in index-path order.
  std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
  std::vector<IndexPath> indexPathsForVisibleItems() const;
  // The cell the view holds for the item (visible or within the preload
  // margin), else null.
  std::shared_ptr<UICollectionViewCell> cellForItem(const IndexPath& at) const;
  std::optional<IndexPath> indexPathFor(const UICollectionViewCell& cell) const;
  // The item under `point` (content coordinates), from the current layout.
  std::optional<IndexPath> indexPathForItem(CGPoint at);
  std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& at);

  // Sets the content offset so that the item sits at `position` along the
  // scroll axis, clamped to the scrollable range. An unknown item is ignored.
  void scrollToItem(const IndexPath& at, UICollectionViewScrollPosition position, bool animated);

  // Selects the item (single selection: only it), without delegate calls,
  // and scrolls to it unless `scrollPosition` is none. Null deselects all.
  void selectItem(const std::optional<IndexPath>& at, bool animated,
                  UICollectionViewScrollPosition scrollPosition);
  void deselectItem(const IndexPath& at, bool animated);
  std::vector<IndexPath> indexPathsForSelectedItems() const;

  // Taps the middle of the item's cell where it shows within the bounds, as
  // a finger would (hit testing decides who gets the touch). True when the
  // touch reached the cell; false when the item has no cell showing or
  // something covers it.
  bool simulateTapItem(const IndexPath& at);

 protected:
  UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewFlowLayout> layout);

  void layoutSubviews() override;
  void touchTapped(CGPoint point) override;

 private:
  struct Batch {
    std::vector<IndexPath> inserts;
    std::vector<IndexPath> deletes;
    bool reload = false;
    std::vector<std::function<void(bool)>> completions;
  };

  void loadCountsIfNeeded();
  std::vector<std::int64_t> readCounts();
  // Checks and applies `batch`; false when it failed the check.
  bool applyBatch(const Batch& batch);
  // The reason `batch` cannot turn `oldCounts` into `newCounts`, or empty.
  static std::string batchProblem(const Batch& batch, const std::vector<std::int64_t>& oldCounts,
                                  const std::vector<std::int64_t>& newCounts);
  void tileCells();
  void prepareLayoutIfNeeded();
  std::shared_ptr<UICollectionViewCell> cellFromDataSource(const IndexPath& indexPath);
  void placeCell(const std::shared_ptr<UICollectionViewCell>& cell, const IndexPath& indexPath);
  void enqueue(const std::shared_ptr<UICollectionViewCell>& cell);
  void enqueueAllCells();
  void setItemSelected(const IndexPath& indexPath, bool selected);
  void tapItem(const IndexPath& indexPath);

  std::shared_ptr<UICollectionViewFlowLayout> layout_;
  std::weak_ptr<UICollectionViewDataSource> dataSource_;
  std::weak_ptr<UICollectionViewDelegate> delegate_;
  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;

  std::map<std::string, CellFactory> factories_;
  std::map<std::string, std::vector<std::shared_ptr<UICollectionViewCell>>> pool_;
  std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> cells_;
  std::set<IndexPath> selected_;

  // Items per section as the view knows them; absent until read.
  std::optional<std::vector<std::int64_t>> counts_;
  int batchDepth_ = 0;
  Batch batch_;
  // Counts reloads and applied batches, so that tiling notices a change of
  // the data made while the data source fills a cell.
  std::uint64_t generation_ = 0;
  // What the layout was last computed for.
  CGSize preparedSize_;
  UIEdgeInsets preparedInset_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_COLLECTION_VIEW_H_
