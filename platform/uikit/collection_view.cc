/*
 * Implements a collection view that takes per-section item counts from a weakly held data source
 * and caches them until a reload. On each layout pass it asks the flow layout for the items in the
 * bounds, widened along the scroll axis, and keeps one cell per such item. Cells that leave that
 * area go back to per-identifier reuse pools, and new ones come from the data source. Inserts and
 * deletes collect in a Batch while batchDepth_ is above zero; the outermost call checks it against
 * fresh counts and either moves cells and selection to their new index paths or falls back to a
 * reload. generation_ ties updates to tiling so that a pass can stop when the data changes under
 * it, and taps go through tapItem with delegate calls while selectItem skips them.
 */
#include "platform/uikit/collection_view.h"

#include <algorithm>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/layout_engine.h"
#include "platform/uikit/touch.h"

namespace uikit {
namespace {

// Formats a path for log messages; section 2, item 5 gives "(2, 5)".
std::string describePath(const IndexPath& path) {
  return "(" + std::to_string(path.section) + ", " + std::to_string(path.item()) + ")";
}

// Every warning in this file goes through the layout log hook with this common prefix.
void logCollectionView(const std::string& message) {
  logLayoutWarning("UICollectionView: " + message);
}

}  // namespace

// Protocol defaults.

std::int64_t UICollectionViewDataSource::numberOfSections(UICollectionView&) { return 1; }

bool UICollectionViewDelegate::shouldSelectItemAt(UICollectionView&, const IndexPath&) {
  return true;
}
void UICollectionViewDelegate::didSelectItemAt(UICollectionView&, const IndexPath&) {}
void UICollectionViewDelegate::didDeselectItemAt(UICollectionView&, const IndexPath&) {}

std::optional<CGSize> UICollectionViewDelegateFlowLayout::sizeForItemAt(UICollectionView&,
                                                                        UICollectionViewFlowLayout&,
                                                                        const IndexPath&) {
  return std::nullopt;
}
std::optional<UIEdgeInsets> UICollectionViewDelegateFlowLayout::insetForSectionAt(
    UICollectionView&, UICollectionViewFlowLayout&, std::int64_t) {
  return std::nullopt;
}
std::optional<double> UICollectionViewDelegateFlowLayout::minimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewFlowLayout&, std::int64_t) {
  return std::nullopt;
}
std::optional<double> UICollectionViewDelegateFlowLayout::minimumInteritemSpacingForSectionAt(
    UICollectionView&, UICollectionViewFlowLayout&, std::int64_t) {
  return std::nullopt;
}

// Creation and configuration.

std::shared_ptr<UICollectionView> UICollectionView::create(
    const CGRect& frame, std::shared_ptr<UICollectionViewFlowLayout> collectionViewLayout) {
  if (!collectionViewLayout) collectionViewLayout = UICollectionViewFlowLayout::create();
  // The constructor is protected, so the view is built with new inside the shared_ptr rather than
  // through make_shared.
  std::shared_ptr<UICollectionView> view(
      new UICollectionView(frame, std::move(collectionViewLayout)));
  // This link is set only once the owning shared_ptr exists, because it is assigned from that
  // pointer.
  view->layout_->collectionView_ = view;
  return view;
}

UICollectionView::UICollectionView(const CGRect& frame,
                                   std::shared_ptr<UICollectionViewFlowLayout> layout)
    : UIScrollView(frame), layout_(std::move(layout)) {}

// The reload drops cells, selection and cached counts, so the next query or layout pass reads the
// new source.
void UICollectionView::setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  reloadData();
}

void UICollectionView::setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate) {
  delegate_ = std::move(delegate);
  // The same object is handed to the scroll view as its delegate, converted to the base weak_ptr
  // type.
  UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate_));
  // The new delegate may answer the flow layout's size, inset and spacing questions differently,
  // so the layout is recomputed next pass.
  layout_->invalidateLayout();
}

// Cells already pooled under this identifier stay there and are still handed out before the new
// factory is called.
void UICollectionView::register_(CellFactory factory, const std::string& reuseIdentifier) {
  factories_[reuseIdentifier] = std::move(factory);
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(
    const std::string& withReuseIdentifier, const IndexPath& for_) {
  std::shared_ptr<UICollectionViewCell> cell;
  // operator[] creates an empty pool the first time an identifier is seen.
  auto& pool = pool_[withReuseIdentifier];
  if (!pool.empty()) {
    // Pools are last-in first-out: the most recently enqueued cell is reused first.
    cell = std::move(pool.back());
    pool.pop_back();
    cell->prepareForReuse();
  } else {
    auto factory = factories_.find(withReuseIdentifier);
    // A registered but empty factory, or one that returns null, falls through to the plain cell
    // below.
    if (factory != factories_.end() && factory->second) cell = factory->second(CGRect());
    if (!cell) {
      logCollectionView("no cell class registered for reuse identifier \"" + withReuseIdentifier +
                        "\"; using a plain cell");
      cell = UICollectionViewCell::create();
    }
    // Only new cells are set up here. Pooled cells already carry their content view, layout-root
    // flag and identifier, and that identifier is what lets enqueue return them to this pool.
    cell->installContentView();
    cell->reuseIdentifier_ = withReuseIdentifier;
    cell->setLayoutRoot(true);
  }
  // With a stale layout the cell stays unframed here; tileCells frames it after cellForItemAt
  // returns anyway.
  if (layout_->isValid()) {
    if (auto attributes = layout_->layoutAttributesForItem(for_)) cell->setFrame(attributes->frame);
  }
  return cell;
}

// Data.

std::vector<std::int64_t> UICollectionView::readCounts() {
  // No data source means zero sections. Negative answers are logged and clamped, so
  // numberOfSections returning -3 gives an empty vector.
  std::vector<std::int64_t> counts;
  const std::shared_ptr<UICollectionViewDataSource> source = dataSource();
  if (!source) return counts;
  std::int64_t sections = source->numberOfSections(*this);
  if (sections < 0) {
    logCollectionView("numberOfSections returned " + std::to_string(sections) + "; using 0");
    sections = 0;
  }
  for (std::int64_t section = 0; section < sections; ++section) {
    std::int64_t items = source->numberOfItemsInSection(*this, section);
    if (items < 0) {
      logCollectionView("numberOfItemsInSection returned " + std::to_string(items) +
                        " for section " + std::to_string(section) + "; using 0");
      items = 0;
    }
    counts.push_back(items);
  }
  return counts;
}

// Reading fresh counts marks the layout stale, so the next prepareLayoutIfNeeded recomputes it for
// them.
void UICollectionView::loadCountsIfNeeded() {
  if (counts_) return;
  counts_ = readCounts();
  layout_->valid_ = false;
}

std::int64_t UICollectionView::numberOfSections() {
  loadCountsIfNeeded();
  return static_cast<std::int64_t>(counts_->size());
}

std::int64_t UICollectionView::numberOfItems(std::int64_t inSection) {
  loadCountsIfNeeded();
  // Negative or out-of-range sections give 0 instead of indexing past the vector.
  if (inSection < 0 || static_cast<std::size_t>(inSection) >= counts_->size()) return 0;
  return (*counts_)[static_cast<std::size_t>(inSection)];
}

void UICollectionView::reloadData() {
  // Inside a batch the reload is deferred, and at the end it takes precedence over any inserts and
  // deletes in the same batch.
  if (batchDepth_ > 0) {
    batch_.reload = true;
    return;
  }
  // Bumping the generation lets a tiling pass that triggered this reload through cellForItemAt
  // stop. Resetting counts_ makes the next query re-read them.
  ++generation_;
  enqueueAllCells();
  selected_.clear();
  counts_.reset();
  layout_->invalidateLayout();
}

void UICollectionView::insertItems(const std::vector<IndexPath>& at) {
  // The lambda captures `at` by reference, which holds because performBatchUpdates runs it before
  // returning. Called inside another batch's block, this merges into that outer batch.
  performBatchUpdates([&] { batch_.inserts.insert(batch_.inserts.end(), at.begin(), at.end()); });
}

void UICollectionView::deleteItems(const std::vector<IndexPath>& at) {
  performBatchUpdates([&] { batch_.deletes.insert(batch_.deletes.end(), at.begin(), at.end()); });
}

void UICollectionView::performBatchUpdates(const std::function<void()>& updates,
                                           std::function<void(bool finished)> completion) {
  // Holds the view alive while the block and the data source run, in case they drop the last
  // outside reference.
  const std::shared_ptr<UIView> keep = shared();
  // Completions are queued before the block runs, so completions of nested calls also end up in
  // the outermost batch.
  if (completion) batch_.completions.push_back(std::move(completion));
  ++batchDepth_;
  if (updates) updates();
  // Only the outermost call applies the batch; nested calls just add to batch_.
  if (--batchDepth_ > 0) return;

  Batch batch = std::move(batch_);
  // batch_ is reset explicitly because a moved-from Batch has unspecified vector contents. With
  // depth back at zero, updates made while applying take effect at once.
  batch_ = Batch();
  bool applied = true;
  if (batch.reload) {
    reloadData();
  } else if (!batch.inserts.empty() || !batch.deletes.empty()) {
    applied = applyBatch(batch);
  }
  for (auto& done : batch.completions) {
    // Every completion of the batch gets the same result on a later main-queue turn; false means
    // only that the check failed and a reload happened.
    foundation::MainQueue::shared().async([done = std::move(done), applied] { done(applied); });
  }
}

std::string UICollectionView::batchProblem(const Batch& batch,
                                           const std::vector<std::int64_t>& oldCounts,
                                           const std::vector<std::int64_t>& newCounts) {
  if (oldCounts.size() != newCounts.size()) {
    return "the number of sections changed from " + std::to_string(oldCounts.size()) + " to " +
           std::to_string(newCounts.size());
  }
  const std::size_t sections = oldCounts.size();
  std::vector<std::int64_t> deleted(sections, 0);
  std::vector<std::int64_t> inserted(sections, 0);
  // Deletes are checked against the old counts and inserts against the new ones. Each valid path
  // adds one to its section's tally.
  auto check = [&](const std::vector<IndexPath>& paths, const std::vector<std::int64_t>& counts,
                   std::vector<std::int64_t>& tally, const std::string& what) -> std::string {
    std::set<IndexPath> seen;
    for (const IndexPath& path : paths) {
      // With old counts [3], deleting (0, 3) fails here because item 3 is not below 3.
      const bool inRange = path.section >= 0 && static_cast<std::size_t>(path.section) < sections &&
                           path.item() >= 0 &&
                           path.item() < counts[static_cast<std::size_t>(path.section)];
      if (!inRange) return what + " of item " + describePath(path) + ", which does not exist";
      // The set catches a path listed twice within the deletes, or twice within the inserts.
      if (!seen.insert(path).second) return what + " of item " + describePath(path) + " twice";
      ++tally[static_cast<std::size_t>(path.section)];
    }
    return {};
  };
  std::string problem = check(batch.deletes, oldCounts, deleted, "delete");
  // Inserts are checked only when the deletes passed, so the first problem found is the one
  // reported.
  if (problem.empty()) problem = check(batch.inserts, newCounts, inserted, "insert");
  if (!problem.empty()) return problem;
  for (std::size_t s = 0; s < sections; ++s) {
    // A section with 5 items, 2 deletes and 1 insert must now report 4; a data source still saying
    // 5 produces this message.
    const std::int64_t expected = oldCounts[s] - deleted[s] + inserted[s];
    if (expected != newCounts[s]) {
      return "section " + std::to_string(s) + " has " + std::to_string(newCounts[s]) +
             " items after the update, but it had " + std::to_string(oldCounts[s]) + ", " +
             std::to_string(deleted[s]) + " deleted and " + std::to_string(inserted[s]) +
             " inserted, so " + std::to_string(expected) + " were expected";
    }
  }
  return {};
}

bool UICollectionView::applyBatch(const Batch& batch) {
  // With no counts read yet there is nothing to move, so a reload does the same job and counts as
  // applied.
  if (!counts_) {
    reloadData();
    return true;
  }
  std::vector<std::int64_t> newCounts = readCounts();
  const std::string problem = batchProblem(batch, *counts_, newCounts);
  if (!problem.empty()) {
    logCollectionView("invalid batch update: " + problem + "; reloading the data instead");
    // Depth is zero here, so this reload runs at once rather than being deferred.
    reloadData();
    return false;
  }

  // Where an item that stays goes: first close the gaps of the deletes
  // (old indices), then open the gaps of the inserts (new indices).
  std::map<std::int64_t, std::set<std::int64_t>> deletes;
  std::map<std::int64_t, std::set<std::int64_t>> inserts;
  for (const IndexPath& path : batch.deletes) deletes[path.section].insert(path.item());
  for (const IndexPath& path : batch.inserts) inserts[path.section].insert(path.item());
  // Example in one section with deletes {1, 3} and inserts {0, 2}: old item 4 drops to 2 (two
  // deletes below it), then each insert at or below the running index pushes it up: 0 ≤ 2 gives 3,
  // 2 ≤ 3 gives 4.
  auto remap = [&](const IndexPath& path) -> std::optional<IndexPath> {
    const std::set<std::int64_t>& gone = deletes[path.section];
    if (gone.count(path.item())) return std::nullopt;
    // lower_bound counts the deleted indices strictly below the item, which is how many places it
    // moves back.
    std::int64_t item = path.item() - static_cast<std::int64_t>(std::distance(
                                          gone.begin(), gone.lower_bound(path.item())));
    // The inserts are walked in ascending order. An insert at or before the running index shifts
    // the item up one, and the first insert past it ends the walk.
    for (std::int64_t added : inserts[path.section]) {
      if (added > item) break;
      ++item;
    }
    return IndexPath::forItem(item, path.section);
  };

  // Marks the data as changed so that a tiling pass running the data source stops before placing
  // more cells.
  ++generation_;
  std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> cells;
  // The remap keeps surviving items in the same order, so no two cells land on one new path. Cells
  // of deleted items go back to their pools.
  for (auto& [path, cell] : cells_) {
    if (auto moved = remap(path)) {
      cells.emplace(*moved, std::move(cell));
    } else {
      enqueue(cell);
    }
  }
  cells_ = std::move(cells);
  std::set<IndexPath> selected;
  // Selections of deleted items are dropped; the rest follow their items to their new paths.
  for (const IndexPath& path : selected_) {
    if (auto moved = remap(path)) selected.insert(*moved);
  }
  selected_ = std::move(selected);
  counts_ = std::move(newCounts);
  // Moved cells keep their old frames until the next layout pass reframes them.
  layout_->invalidateLayout();
  return true;
}

// Tiling.

void UICollectionView::prepareLayoutIfNeeded() {
  // Counts are loaded first because reading them can mark the layout stale.
  loadCountsIfNeeded();
  const CGSize size = bounds().size;
  const UIEdgeInsets inset = adjustedContentInset();
  // A scroll changes only the bounds origin, so it reuses the computed layout. A new size,
  // adjusted inset or invalidation recomputes it.
  if (layout_->isValid() && size == preparedSize_ && inset == preparedInset_) return;
  preparedSize_ = size;
  preparedInset_ = inset;
  layout_->prepare();
}

void UICollectionView::layoutSubviews() {
  // The scroll view's own layout runs first, then cells are tiled for the resulting bounds.
  UIScrollView::layoutSubviews();
  tileCells();
}

void UICollectionView::tileCells() {
  const std::shared_ptr<UIView> keep = shared();
  prepareLayoutIfNeeded();
  // Content size is set from the freshly prepared layout before the tiling area is taken from the
  // bounds.
  setContentSize(layout_->collectionViewContentSize());

  // For a vertical layout, bounds at y 100 with height 400 become an area at y 50 with height 500,
  // given the 50-point margin.
  CGRect area = bounds();
  if (layout_->horizontal()) {
    area = CGRect(area.minX() - kPreloadMargin, area.minY(), area.width() + 2 * kPreloadMargin,
                  area.height());
  } else {
    area = CGRect(area.minX(), area.minY() - kPreloadMargin, area.width(),
                  area.height() + 2 * kPreloadMargin);
  }
  const std::vector<UICollectionViewLayoutAttributes> wanted =
      layout_->layoutAttributesForElements(area);

  std::set<IndexPath> keepPaths;
  for (const auto& item : wanted) keepPaths.insert(item.indexPath);
  // Held cells outside the area go back to their pools. erase returns the next iterator, so the
  // loop advances safely.
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (keepPaths.count(it->first)) {
      ++it;
    } else {
      enqueue(it->second);
      it = cells_.erase(it);
    }
  }

  // The data source may change the data while it fills a cell; the update
  // asks for another layout pass, and this one stops.
  const std::uint64_t generation = generation_;
  // Cells already held for wanted items are only reframed. Only missing items cost a cellForItemAt
  // call.
  for (const auto& item : wanted) {
    auto shown = cells_.find(item.indexPath);
    if (shown != cells_.end()) {
      shown->second->setFrame(item.frame);
      continue;
    }
    std::shared_ptr<UICollectionViewCell> cell = cellFromDataSource(item.indexPath);
    if (generation != generation_) return;
    cell->setFrame(item.frame);
    placeCell(cell, item.indexPath);
  }
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellFromDataSource(
    const IndexPath& indexPath) {
  std::shared_ptr<UICollectionViewCell> cell;
  // A cell already held for another item is refused so that one cell never sits at two positions.
  // An empty cell takes its place, just as for a null answer.
  if (auto source = dataSource()) cell = source->cellForItemAt(*this, indexPath);
  if (cell && indexPathFor(*cell)) {
    logCollectionView("cellForItemAt returned the cell of item " +
                      describePath(*indexPathFor(*cell)) + " for item " + describePath(indexPath) +
                      "; showing an empty cell");
    cell.reset();
  } else if (!cell) {
    logCollectionView("cellForItemAt returned no cell for item " + describePath(indexPath) +
                      "; showing an empty cell");
  }
  if (!cell) cell = UICollectionViewCell::create();
  // Also applied to cells the data source built without dequeueReusableCell.
  cell->installContentView();
  cell->setLayoutRoot(true);
  return cell;
}

void UICollectionView::placeCell(const std::shared_ptr<UICollectionViewCell>& cell,
                                 const IndexPath& indexPath) {
  // The cell takes its selected state from selected_, so a reused cell does not keep the highlight
  // of its previous item.
  cell->setSelected(selected_.count(indexPath) > 0);
  auto it = cells_.emplace(indexPath, cell).first;
  // Keep cells in index-path order among the subviews: right after the
  // nearest earlier cell, else behind everything.
  std::size_t at = 0;
  // If cells for (0, 1) and (0, 3) are held, a new (0, 2) goes right after (0, 1)'s subview. With
  // no earlier cell, or none found among the subviews, it goes to index 0.
  if (it != cells_.begin()) {
    const UIView* before = std::prev(it)->second.get();
    const auto& views = subviews();
    for (std::size_t i = 0; i < views.size(); ++i) {
      if (views[i].get() == before) {
        at = i + 1;
        break;
      }
    }
  }
  insertSubview(cell, at);
}

void UICollectionView::enqueue(const std::shared_ptr<UICollectionViewCell>& cell) {
  // Every cell leaves the view. Only cells with a reuse identifier are pooled; the rest are
  // released here unless someone else holds them.
  cell->removeFromSuperview();
  if (cell->reuseIdentifier_) pool_[*cell->reuseIdentifier_].push_back(cell);
}

void UICollectionView::enqueueAllCells() {
  for (auto& [path, cell] : cells_) enqueue(cell);
  cells_.clear();
}

// Queries.

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
  std::vector<std::shared_ptr<UICollectionViewCell>> visible;
  for (const auto& [path, cell] : cells_) {
    // The plain bounds are used, not the preload area, so cells held only within the margin are
    // left out. Map order gives index-path order.
    if (cell->frame().intersects(bounds())) visible.push_back(cell);
  }
  return visible;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
  std::vector<IndexPath> visible;
  for (const auto& [path, cell] : cells_) {
    if (cell->frame().intersects(bounds())) visible.push_back(path);
  }
  return visible;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& at) const {
  auto it = cells_.find(at);
  // Cells held within the preload margin are returned too, even if not yet on screen.
  return it == cells_.end() ? nullptr : it->second;
}

std::optional<IndexPath> UICollectionView::indexPathFor(const UICollectionViewCell& cell) const {
  // A linear search by identity over the held cells; a pooled cell gives nullopt.
  for (const auto& [path, shown] : cells_) {
    if (shown.get() == &cell) return path;
  }
  return std::nullopt;
}

std::optional<IndexPath> UICollectionView::indexPathForItem(CGPoint at) {
  // The layout is prepared first so the answer reflects the current counts and bounds.
  prepareLayoutIfNeeded();
  return layout_->indexPathForItem(at);
}

std::optional<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItem(
    const IndexPath& at) {
  prepareLayoutIfNeeded();
  return layout_->layoutAttributesForItem(at);
}

// Scrolling.

void UICollectionView::scrollToItem(const IndexPath& at, UICollectionViewScrollPosition position,
                                    bool animated) {
  // This prepares the layout, so the frame matches the current data; an unknown item returns
  // before anything changes.
  const std::optional<UICollectionViewLayoutAttributes> attributes = layoutAttributesForItem(at);
  if (!attributes) return;
  const CGRect frame = attributes->frame;
  const CGRect visible = bounds();
  const UIEdgeInsets inset = adjustedContentInset();
  const CGSize content = contentSize();
  CGPoint offset = contentOffset();
  using P = UICollectionViewScrollPosition;
  if (layout_->horizontal()) {
    // room is the visible span inside the insets. With width 320 and insets 10 and 10, room is
    // 300, and centring an item whose midX is 500 gives offset 500 - 150 - 10 = 340.
    const double room = visible.width() - inset.left - inset.right;
    switch (position) {
      case P::left:
        offset.x = frame.minX() - inset.left;
        break;
      case P::centeredHorizontally:
        offset.x = frame.midX() - room / 2 - inset.left;
        break;
      case P::right:
        offset.x = frame.maxX() - room - inset.left;
        break;
      // Scrolls only when the item sticks out. When it is larger than room, the second test wins
      // and its leading edge is shown.
      case P::none:
        if (frame.maxX() > offset.x + inset.left + room)
          offset.x = frame.maxX() - room - inset.left;
        if (frame.minX() < offset.x + inset.left) offset.x = frame.minX() - inset.left;
        break;
      // Positions across the scroll axis return before setContentOffset, leaving the offset as it
      // was.
      default:
        return;
    }
    const double low = -inset.left;
    // The upper limit is content width plus right inset minus visible width, e.g. 1000 + 10 - 320
    // = 690. max() keeps it at least the lower limit when the content is shorter than the view.
    offset.x =
        std::clamp(offset.x, low, std::max(low, content.width + inset.right - visible.width()));
  } else {
    const double room = visible.height() - inset.top - inset.bottom;
    switch (position) {
      case P::top:
        offset.y = frame.minY() - inset.top;
        break;
      case P::centeredVertically:
        offset.y = frame.midY() - room / 2 - inset.top;
        break;
      case P::bottom:
        offset.y = frame.maxY() - room - inset.top;
        break;
      case P::none:
        if (frame.maxY() > offset.y + inset.top + room) offset.y = frame.maxY() - room - inset.top;
        if (frame.minY() < offset.y + inset.top) offset.y = frame.minY() - inset.top;
        break;
      default:
        return;
    }
    const double low = -inset.top;
    offset.y =
        std::clamp(offset.y, low, std::max(low, content.height + inset.bottom - visible.height()));
  }
  setContentOffset(offset, animated);
}

// Selection.

void UICollectionView::setItemSelected(const IndexPath& indexPath, bool selected) {
  // selected_ holds the selection. Only a held cell is updated now; other cells take their state
  // from placeCell when shown.
  if (selected) {
    selected_.insert(indexPath);
  } else {
    selected_.erase(indexPath);
  }
  if (auto cell = cellForItem(indexPath)) cell->setSelected(selected);
}

void UICollectionView::selectItem(const std::optional<IndexPath>& at, bool animated,
                                  UICollectionViewScrollPosition scrollPosition) {
  if (!at) {
    // indexPathsForSelectedItems returns a copy, so setItemSelected can change selected_ during
    // the loop.
    for (const IndexPath& path : indexPathsForSelectedItems()) setItemSelected(path, false);
    return;
  }
  // Deselecting all works even with selection disabled; selecting does not.
  if (!allowsSelection_) return;
  // numberOfItems gives 0 for a missing section, so any item there fails this check.
  if (at->item() < 0 || at->item() >= numberOfItems(at->section)) {
    logCollectionView("selectItem of item " + describePath(*at) + ", which does not exist");
    return;
  }
  if (!allowsMultipleSelection_) {
    for (const IndexPath& path : indexPathsForSelectedItems()) {
      // The target itself is skipped, so an already selected item stays selected.
      if (path != *at) setItemSelected(path, false);
    }
  }
  setItemSelected(*at, true);
  if (scrollPosition != UICollectionViewScrollPosition::none) {
    scrollToItem(*at, scrollPosition, animated);
  }
}

// The animated flag is ignored; deselection is immediate.
void UICollectionView::deselectItem(const IndexPath& at, bool) { setItemSelected(at, false); }

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const {
  return {selected_.begin(), selected_.end()};
}

void UICollectionView::touchTapped(CGPoint point) {
  for (const auto& [path, cell] : cells_) {
    // The first held cell, in index-path order, whose frame contains the point gets the tap.
    if (cell->frame().contains(point)) {
      const IndexPath tapped = path;  // the delegate may change cells_
      tapItem(tapped);
      return;
    }
  }
}

void UICollectionView::tapItem(const IndexPath& indexPath) {
  const std::shared_ptr<UIView> keep = shared();
  // A tap on a selected item in multiple selection deselects it without asking shouldSelectItemAt.
  if (!allowsSelection_) return;
  const std::shared_ptr<UICollectionViewDelegate> d = delegate();
  if (allowsMultipleSelection_ && selected_.count(indexPath)) {
    setItemSelected(indexPath, false);
    if (d) d->didDeselectItemAt(*this, indexPath);
    return;
  }
  // A refusal comes before any deselection, so the existing selection stays intact.
  if (d && !d->shouldSelectItemAt(*this, indexPath)) return;
  if (!allowsMultipleSelection_) {
    // The loop runs over a copy, so delegate callbacks that change the selection do not disturb
    // it.
    for (const IndexPath& path : indexPathsForSelectedItems()) {
      if (path == indexPath) continue;
      setItemSelected(path, false);
      if (d) d->didDeselectItemAt(*this, path);
    }
  }
  // Others are deselected first, so didSelectItemAt sees the final selection.
  setItemSelected(indexPath, true);
  if (d) d->didSelectItemAt(*this, indexPath);
}

bool UICollectionView::simulateTapItem(const IndexPath& at) {
  const std::shared_ptr<UICollectionViewCell> cell = cellForItem(at);
  if (!cell) return false;
  // The tap point is the middle of the part of the cell inside the bounds; an off-screen cell
  // returns false.
  const CGRect shown = cell->frame().intersection(bounds());
  if (shown.isEmpty()) return false;
  std::shared_ptr<UIView> root = shared();
  while (auto parent = root->superview()) root = std::move(parent);
  // The point is converted with a null target and given to UITouch::begin on the topmost ancestor,
  // so hit testing from the root picks the view.
  const CGPoint point = convertTo(CGPoint{shown.midX(), shown.midY()}, nullptr);
  const std::shared_ptr<UITouch> touch = UITouch::begin(root, point);
  if (!touch) return false;
  // isDescendant tells whether the touched view lies within this cell; a covering view makes it
  // false.
  const bool reached = touch->view()->isDescendant(*cell);
  // The touch is ended whether or not it reached the cell.
  touch->end();
  return reached;
}

}  // namespace uikit
