/*
 * Implements a scrolling table on top of UIScrollView. A weakly held data source supplies section
 * and row counts and cells, and an optional delegate supplies heights, section views and selection
 * hooks. loadMetrics caches each section's top, header, running row ends and footer, plus the
 * content height, and is rerun lazily whenever settingChanged or reloadData marks the cache stale.
 * layoutSubviews then shows only the rows and section views meeting the bounds, taking new cells
 * from the data source and returning departed ones to per-identifier pools. Batched edits collect
 * in pending_, are validated on the outermost end, and are always applied as a full reload.
 * Selection is a set of index paths mirrored onto shown cells.
 */
#include "platform/uikit/table_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/layout_engine.h"

namespace uikit {
namespace {

// Formats an index path as "[section, row]" for log messages.
std::string describePath(const IndexPath& path) {
  return "[" + std::to_string(path.section) + ", " + std::to_string(path.row) + "]";
}

void logTable(const std::string& message) { logLayoutWarning("UITableView: " + message); }

// A height as given, or 0 when it is negative or not finite.
double sectionHeight(double height) { return std::isfinite(height) && height >= 0 ? height : 0; }

}  // namespace

// Protocol defaults.

std::int64_t UITableViewDataSource::numberOfSections(UITableView&) { return 1; }

// Default delegate heights fall back to the table's own settings, so loadMetrics can always ask a
// set delegate and still honour setRowHeight and the section heights.
double UITableViewDelegate::heightForRowAt(UITableView& tableView, const IndexPath&) {
  return tableView.rowHeight();
}
// Without a header view, placeHeadersFooters shows nothing for the section, but its header height
// still takes room.
std::shared_ptr<UIView> UITableViewDelegate::viewForHeaderInSection(UITableView&, std::int64_t) {
  return nullptr;
}
std::shared_ptr<UIView> UITableViewDelegate::viewForFooterInSection(UITableView&, std::int64_t) {
  return nullptr;
}
double UITableViewDelegate::heightForHeaderInSection(UITableView& tableView, std::int64_t) {
  return tableView.sectionHeaderHeight();
}
double UITableViewDelegate::heightForFooterInSection(UITableView& tableView, std::int64_t) {
  return tableView.sectionFooterHeight();
}
// Returning another path redirects the tap, and std::nullopt cancels it; see simulateTapRow.
std::optional<IndexPath> UITableViewDelegate::willSelectRowAt(UITableView&,
                                                              const IndexPath& indexPath) {
  return indexPath;
}
void UITableViewDelegate::didSelectRowAt(UITableView&, const IndexPath&) {}
void UITableViewDelegate::didDeselectRowAt(UITableView&, const IndexPath&) {}

// Set-up and settings.

std::shared_ptr<UITableView> UITableView::create(const CGRect& frame, UITableViewStyle style) {
  return std::shared_ptr<UITableView>(new UITableView(frame, style));
}

// Plain tables start with zero-height section headers and footers; every other style starts both
// at kGroupedSectionSpacing.
UITableView::UITableView(const CGRect& frame, UITableViewStyle style)
    : UIScrollView(frame),
      style_(style),
      sectionHeaderHeight_(style == UITableViewStyle::plain ? 0 : kGroupedSectionSpacing),
      sectionFooterHeight_(style == UITableViewStyle::plain ? 0 : kGroupedSectionSpacing) {}

// Held as a weak_ptr, so the table never owns its data source. Setting one discards all cells, the
// selection and any pending update through reloadData.
void UITableView::setDataSource(std::weak_ptr<UITableViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  reloadData();
}

// The same delegate also serves as the scroll-view delegate. Metrics are invalidated because it
// supplies row, header and footer heights.
void UITableView::setDelegate(std::weak_ptr<UITableViewDelegate> delegate) {
  delegate_ = delegate;
  UIScrollView::setDelegate(std::move(delegate));
  settingChanged();
}

// Metrics are only marked stale here; ensureMetrics rebuilds them on the next query or layout
// pass, so several settings changed together cost one rebuild.
void UITableView::settingChanged() {
  metricsValid_ = false;
  setNeedsLayout();
}

void UITableView::setRowHeight(double height) {
  rowHeight_ = height;
  settingChanged();
}

void UITableView::setEstimatedRowHeight(double height) {
  estimatedRowHeight_ = height;
  settingChanged();
}

void UITableView::setSectionHeaderHeight(double height) {
  sectionHeaderHeight_ = height;
  settingChanged();
}

void UITableView::setSectionFooterHeight(double height) {
  sectionFooterHeight_ = height;
  settingChanged();
}

void UITableView::setSectionHeaderTopPadding(double padding) {
  sectionHeaderTopPadding_ = padding;
  settingChanged();
}

// Only gates taps in simulateTapRow. Rows already selected stay selected, and selectRow still
// works.
void UITableView::setAllowsSelection(bool allows) { allowsSelection_ = allows; }

// Index 0 keeps the background behind every cell and section view. It does not affect content
// height, so metrics stay valid.
void UITableView::setBackgroundView(std::shared_ptr<UIView> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) insertSubview(backgroundView_, 0);
  setNeedsLayout();
}

// loadMetrics reads the header's frame height when metrics are rebuilt, so a later change to that
// height only takes effect after the next settingChanged or reload.
void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
  if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
  tableHeaderView_ = std::move(view);
  if (tableHeaderView_) addSubview(tableHeaderView_);
  settingChanged();
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
  if (tableFooterView_) tableFooterView_->removeFromSuperview();
  tableFooterView_ = std::move(view);
  if (tableFooterView_) addSubview(tableFooterView_);
  settingChanged();
}

// Registration and reuse.

void UITableView::register_(CellFactory factory, const std::string& forCellReuseIdentifier) {
  // A later registration for the same identifier replaces the earlier factory. Only cells whose
  // identifier has a factory are ever pooled.
  cellFactories_[forCellReuseIdentifier] = std::move(factory);
}

void UITableView::register_(HeaderFooterFactory factory,
                            const std::string& forHeaderFooterViewReuseIdentifier) {
  headerFooterFactories_[forHeaderFooterViewReuseIdentifier] = std::move(factory);
}

// Looks in the pool first, taking the most recently recycled cell and calling prepareForReuse;
// otherwise the registered factory makes a new one. A missing or failing factory is logged, and a
// default-style cell carrying the same identifier is made, so the caller always gets a cell.
// createdCells_ counts every cell made here rather than reused.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& withIdentifier,
                                                                  const IndexPath& for_) {
  auto& pool = cellPool_[withIdentifier];
  if (!pool.empty()) {
    std::shared_ptr<UITableViewCell> cell = std::move(pool.back());
    pool.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  const auto factory = cellFactories_.find(withIdentifier);
  std::shared_ptr<UITableViewCell> cell;
  if (factory == cellFactories_.end() || !factory->second) {
    logTable("no cell registered for reuse identifier \"" + withIdentifier + "\" (row " +
             describePath(for_) + ")");
  } else {
    cell = factory->second(withIdentifier);
    if (!cell) logTable("the factory for \"" + withIdentifier + "\" made no cell");
  }
  if (!cell) cell = UITableViewCell::create(UITableViewCellStyle::default_, withIdentifier);
  ++createdCells_;
  return cell;
}

// Unlike cells, a header or footer with no registered factory yields nullptr after the log, and a
// factory's null result is passed through.
std::shared_ptr<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterView(
    const std::string& withIdentifier) {
  auto& pool = headerFooterPool_[withIdentifier];
  if (!pool.empty()) {
    std::shared_ptr<UITableViewHeaderFooterView> view = std::move(pool.back());
    pool.pop_back();
    view->prepareForReuse();
    return view;
  }
  const auto factory = headerFooterFactories_.find(withIdentifier);
  if (factory == headerFooterFactories_.end() || !factory->second) {
    logTable("no header or footer registered for reuse identifier \"" + withIdentifier + "\"");
    return nullptr;
  }
  return factory->second(withIdentifier);
}

// The cell is removed from the table in any case. A cell without a reuse identifier, or whose
// identifier has no factory, is not pooled, so the table keeps no reference to it.
void UITableView::recycleCell(const std::shared_ptr<UITableViewCell>& cell) {
  cell->removeFromSuperview();
  const auto& id = cell->reuseIdentifier();
  if (id && cellFactories_.count(*id) != 0) cellPool_[*id].push_back(cell);
}

// Only UITableViewHeaderFooterView instances with a registered identifier return to a pool; any
// other view is just removed.
void UITableView::recycleHeaderFooter(const std::shared_ptr<UIView>& view) {
  view->removeFromSuperview();
  auto reusable = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view);
  if (!reusable) return;
  const auto& id = reusable->reuseIdentifier();
  if (id && headerFooterFactories_.count(*id) != 0) headerFooterPool_[*id].push_back(reusable);
}

void UITableView::recycleAll() {
  // The shown maps are emptied before the views are recycled, so they never hold views that have
  // left the table.
  const auto cells = std::exchange(shownCells_, {});
  for (const auto& [path, cell] : cells) recycleCell(cell);
  for (ShownViews* shown : {&shownHeaders_, &shownFooters_}) {
    const auto views = std::exchange(*shown, {});
    for (const auto& [section, view] : views) recycleHeaderFooter(view);
  }
}

// Metrics.

double UITableView::resolvedRowHeight(double height) const {
  // Negative and non-finite heights fall back to the estimate when it is positive, otherwise to
  // kDefaultRowHeight. For example, -1 with an estimate of 44 becomes 44.
  if (std::isfinite(height) && height >= 0) return height;
  return estimatedRowHeight_ > 0 ? estimatedRowHeight_ : kDefaultRowHeight;
}

void UITableView::loadMetrics() {
  const std::shared_ptr<UITableViewDataSource> source = dataSource();
  const std::shared_ptr<UITableViewDelegate> del = delegate();
  // Set before the data source and delegate are called, so a query they make does not start a
  // nested load.
  metricsValid_ = true;
  sections_.clear();
  const std::int64_t count =
      source ? std::max<std::int64_t>(0, source->numberOfSections(*this)) : 0;
  sections_.resize(static_cast<std::size_t>(count));
  // Sections start below the table header's current frame height.
  double y = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
  for (std::int64_t s = 0; s < count; ++s) {
    Section& section = sections_[static_cast<std::size_t>(s)];
    section.top = y;
    section.headerHeight =
        sectionHeight(del ? del->heightForHeaderInSection(*this, s) : sectionHeaderHeight_);
    // Top padding is added only above sections whose header has a height.
    section.headerPadding = section.headerHeight > 0 ? sectionHeight(sectionHeaderTopPadding_) : 0;
    const std::int64_t rows = std::max<std::int64_t>(0, source->numberOfRowsInSection(*this, s));
    // rowEnds holds running ends measured from the top of the section's rows. Heights 44, 30 and
    // 50 give 44, 74 and 124, a sorted array that lookups binary-search.
    section.rowEnds.resize(static_cast<std::size_t>(rows));
    double sum = 0;
    for (std::int64_t r = 0; r < rows; ++r) {
      sum += resolvedRowHeight(del ? del->heightForRowAt(*this, IndexPath{s, r}) : rowHeight_);
      section.rowEnds[static_cast<std::size_t>(r)] = sum;
    }
    section.footerHeight =
        sectionHeight(del ? del->heightForFooterInSection(*this, s) : sectionFooterHeight_);
    y = section.bottom();
  }
  // Content height is the last section's bottom plus the table footer's frame height; the content
  // width follows the bounds.
  contentHeight_ = y + (tableFooterView_ ? tableFooterView_->frame().height() : 0);
  setContentSize({bounds().width(), contentHeight_});
}

void UITableView::ensureMetrics() {
  if (!metricsValid_) loadMetrics();
}

std::int64_t UITableView::numberOfSections() {
  ensureMetrics();
  return static_cast<std::int64_t>(sections_.size());
}

// Out-of-range sections report 0 rows, which also makes isValid reject them.
std::int64_t UITableView::numberOfRows(std::int64_t inSection) {
  ensureMetrics();
  if (inSection < 0 || inSection >= numberOfSections()) return 0;
  return sections_[static_cast<std::size_t>(inSection)].rows();
}

bool UITableView::isValid(const IndexPath& path) {
  return path.row >= 0 && path.row < numberOfRows(path.section);
}

// isValid loads the metrics before sections_ is indexed. Example: rowEnds 44, 74, 124: row 1
// starts 44 below the rows' top and is 74 - 44 = 30 high, as wide as the bounds.
CGRect UITableView::rectForRow(const IndexPath& at) {
  if (!isValid(at)) return CGRect();
  const Section& section = sections_[static_cast<std::size_t>(at.section)];
  const auto r = static_cast<std::size_t>(at.row);
  const double start = r == 0 ? 0 : section.rowEnds[r - 1];
  return CGRect(0, section.rowsTop() + start, bounds().width(), section.rowEnds[r] - start);
}

// The header sits below the section's top padding; an out-of-range section gets an empty rect.
CGRect UITableView::rectForHeaderInSection(std::int64_t section) {
  if (section < 0 || section >= numberOfSections()) return CGRect();
  const Section& s = sections_[static_cast<std::size_t>(section)];
  return CGRect(0, s.top + s.headerPadding, bounds().width(), s.headerHeight);
}

// The footer ends at the section's bottom.
CGRect UITableView::rectForFooterInSection(std::int64_t section) {
  if (section < 0 || section >= numberOfSections()) return CGRect();
  const Section& s = sections_[static_cast<std::size_t>(section)];
  return CGRect(0, s.bottom() - s.footerHeight, bounds().width(), s.footerHeight);
}

std::optional<IndexPath> UITableView::indexPathForRow(CGPoint at) {
  ensureMetrics();
  if (at.x < 0 || at.x >= bounds().width()) return std::nullopt;
  // Sections lie in order, so partition_point finds the first one whose bottom is below the point.
  const auto section = std::partition_point(sections_.begin(), sections_.end(),
                                            [&](const Section& s) { return s.bottom() <= at.y; });
  if (section == sections_.end()) return std::nullopt;
  // A point in the section's padding or header lies above its rows and matches no row.
  const double y = at.y - section->rowsTop();
  if (y < 0) return std::nullopt;
  // upper_bound gives the first row ending after y, so a point on a boundary belongs to the lower
  // row: with ends 44 and 74, y 44 is row 1. A point below the last row, in the footer, matches
  // none.
  const auto row = std::upper_bound(section->rowEnds.begin(), section->rowEnds.end(), y);
  if (row == section->rowEnds.end()) return std::nullopt;
  return IndexPath{section - sections_.begin(), row - section->rowEnds.begin()};
}

// Layout.

void UITableView::placeView(UIView& view, const CGRect& frame) {
  // Each placed view becomes a layout root, so the frame set here is kept and its own subtree is
  // laid out inside it.
  view.setLayoutRoot(true);
  view.setFrame(frame);
}

void UITableView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  // Holds the table alive for the whole pass while data source and delegate callbacks run.
  const std::shared_ptr<UIView> keep = shared();
  ensureMetrics();
  const CGRect visible = bounds();
  // Reset on every pass because the content width follows the current bounds width.
  setContentSize({visible.width(), contentHeight_});
  // The background takes the visible bounds, so it stays in view as the content scrolls.
  if (backgroundView_) placeView(*backgroundView_, visible);
  if (tableHeaderView_) {
    placeView(*tableHeaderView_, CGRect(0, 0, visible.width(), tableHeaderView_->frame().height()));
  }
  if (tableFooterView_) {
    const double height = tableFooterView_->frame().height();
    // The footer is pinned to the end of the content.
    placeView(*tableFooterView_, CGRect(0, contentHeight_ - height, visible.width(), height));
  }
  placeRows(visible);
  placeHeadersFooters(visible, true);
  placeHeadersFooters(visible, false);
}

void UITableView::placeRows(const CGRect& visible) {
  // wanted is filled in section-then-row order, which the binary_search below needs.
  std::vector<IndexPath> wanted;
  // Bounds with no height show no rows.
  if (visible.height() > 0) {
    // Finds the first section whose bottom lies below the visible top; the loop stops at the first
    // section that starts at or below the visible bottom.
    auto first = std::partition_point(sections_.begin(), sections_.end(), [&](const Section& s) {
      return s.bottom() <= visible.minY();
    });
    for (auto section = first; section != sections_.end() && section->top < visible.maxY();
         ++section) {
      const double rowsTop = section->rowsTop();
      const auto& ends = section->rowEnds;
      // Finds the first row ending after the visible top, so a row ending exactly there is left
      // out. Example: rows top 100, ends 44, 74, 124, visible top 150: 150 - 100 = 50 selects row
      // 1, the one spanning 44 to 74.
      auto row = std::upper_bound(ends.begin(), ends.end(), visible.minY() - rowsTop);
      for (; row != ends.end(); ++row) {
        const double start = rowsTop + (row == ends.begin() ? 0 : *(row - 1));
        // The first row starting at or past the visible bottom ends this section's scan.
        if (start >= visible.maxY()) break;
        wanted.push_back(IndexPath{section - sections_.begin(), row - ends.begin()});
      }
    }
  }

  // Rows that left the bounds go back to their pools before new rows are
  // dequeued, so a scroll reuses them at once.
  for (auto it = shownCells_.begin(); it != shownCells_.end();) {
    if (std::binary_search(wanted.begin(), wanted.end(), it->first)) {
      ++it;
    } else {
      // Copied before the erase so the cell outlives its map entry while it is recycled.
      const std::shared_ptr<UITableViewCell> cell = it->second;
      it = shownCells_.erase(it);
      recycleCell(cell);
    }
  }

  const std::shared_ptr<UITableViewDataSource> source = dataSource();
  for (const IndexPath& path : wanted) {
    auto shown = shownCells_.find(path);
    if (shown == shownCells_.end()) {
      // Only newly shown rows ask the data source. Rows still on screen keep their cell, so
      // changed content needs a reload to appear.
      std::shared_ptr<UITableViewCell> cell = source ? source->cellForRowAt(*this, path) : nullptr;
      // A missing cell is logged and replaced by a default cell with no reuse identifier, which
      // recycleCell will not pool.
      if (!cell) {
        logTable("the data source gave no cell for row " + describePath(path));
        cell = UITableViewCell::create(UITableViewCellStyle::default_, std::nullopt);
      }
      // Index 1 when a background exists, keeping the background behind every cell.
      insertSubview(cell, backgroundView_ ? 1 : 0);
      // The cell takes its selection state from selected_, whether it was reused or new.
      cell->setSelected(selected_.count(path) != 0, false);
      shown = shownCells_.emplace(path, std::move(cell)).first;
    }
    // Every wanted cell is reframed, even one already shown, so changed metrics or bounds width
    // apply.
    placeView(*shown->second, rectForRow(path));
  }
}

void UITableView::placeHeadersFooters(const CGRect& visible, bool headers) {
  // Runs the same recycle-then-add pass as placeRows, keyed by section, for either the headers or
  // the footers.
  ShownViews& shown = headers ? shownHeaders_ : shownFooters_;
  const std::shared_ptr<UITableViewDelegate> del = delegate();
  std::map<std::int64_t, CGRect> wanted;
  for (std::int64_t s = 0; s < static_cast<std::int64_t>(sections_.size()); ++s) {
    const CGRect rect = headers ? rectForHeaderInSection(s) : rectForFooterInSection(s);
    // Zero-height headers and footers are never requested, and only those meeting the visible
    // bounds are wanted.
    if (rect.height() > 0 && rect.intersects(visible)) wanted.emplace(s, rect);
  }
  for (auto it = shown.begin(); it != shown.end();) {
    if (wanted.count(it->first) != 0) {
      ++it;
    } else {
      const std::shared_ptr<UIView> view = it->second;
      it = shown.erase(it);
      recycleHeaderFooter(view);
    }
  }
  for (const auto& [section, rect] : wanted) {
    auto at = shown.find(section);
    if (at == shown.end()) {
      // With no delegate, or a null view, the section shows nothing. Since nothing is stored, the
      // delegate is asked again on the next layout pass.
      if (!del) continue;
      std::shared_ptr<UIView> view = headers ? del->viewForHeaderInSection(*this, section)
                                             : del->viewForFooterInSection(*this, section);
      if (!view) continue;
      addSubview(view);
      at = shown.emplace(section, std::move(view)).first;
    }
    placeView(*at->second, rect);
  }
}

// Reflects the last layout pass only: rows scrolled into the bounds since then are missing until
// layout runs.
std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const {
  std::vector<IndexPath> paths;
  paths.reserve(shownCells_.size());
  for (const auto& [path, cell] : shownCells_) paths.push_back(path);
  return paths;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
  std::vector<std::shared_ptr<UITableViewCell>> cells;
  cells.reserve(shownCells_.size());
  for (const auto& [path, cell] : shownCells_) cells.push_back(cell);
  return cells;
}

// Returns only a cell currently shown; a valid row outside the bounds gives nullptr.
std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& at) const {
  const auto it = shownCells_.find(at);
  return it == shownCells_.end() ? nullptr : it->second;
}

std::shared_ptr<UIView> UITableView::headerView(std::int64_t forSection) const {
  const auto it = shownHeaders_.find(forSection);
  return it == shownHeaders_.end() ? nullptr : it->second;
}

std::shared_ptr<UIView> UITableView::footerView(std::int64_t forSection) const {
  const auto it = shownFooters_.find(forSection);
  return it == shownFooters_.end() ? nullptr : it->second;
}

void UITableView::scrollToRow(const IndexPath& at, UITableViewScrollPosition position,
                              bool animated) {
  // An invalid row is logged and nothing scrolls.
  if (!isValid(at)) {
    logTable("cannot scroll to row " + describePath(at) + ", which does not exist");
    return;
  }
  const CGRect rect = rectForRow(at);
  // none means the smallest move that shows the row.
  if (position == UITableViewScrollPosition::none) {
    scrollRectToVisible(rect, animated);
    return;
  }
  const UIEdgeInsets inset = adjustedContentInset();
  const double height = bounds().height();
  // top aligns the row's top with the top inset, middle centres it between the insets, and bottom
  // puts its bottom above the bottom inset. Example: height 100, no insets, row 150 to 170: top
  // gives 150, middle 160 - 50 = 110, bottom 170 - 100 = 70; the result passes through
  // clampedOffset before it is set.
  double y = rect.minY() - inset.top;
  if (position == UITableViewScrollPosition::middle) {
    y = rect.midY() - inset.top - (height - inset.top - inset.bottom) / 2;
  } else if (position == UITableViewScrollPosition::bottom) {
    y = rect.maxY() - height + inset.bottom;
  }
  setContentOffset(clampedOffset({contentOffset().x, y}), animated);
}

// Reloads and updates.

void UITableView::reloadData() {
  // Cells and section views go back to their pools, and the selection and any pending batch are
  // dropped. Metrics are rebuilt lazily, and the data source is asked for cells again on the next
  // layout pass.
  recycleAll();
  selected_.clear();
  pending_ = Update();
  settingChanged();
}

void UITableView::beginUpdates() {
  // Only the outermost call loads the metrics, capturing the pre-update counts that checkUpdate
  // compares against, and starts an empty pending update.
  if (updateDepth_++ == 0) {
    ensureMetrics();
    pending_ = Update();
  }
}

void UITableView::endUpdates() {
  // An endUpdates without a matching begin is ignored; the last matching one applies the batch.
  if (updateDepth_ == 0) return;
  if (--updateDepth_ == 0) applyUpdate();
}

void UITableView::performBatchUpdates(const std::function<void()>& updates,
                                      std::function<void(bool finished)> completion) {
  // Read before beginUpdates raises the depth.
  const bool outermost = updateDepth_ == 0;
  beginUpdates();
  if (updates) updates();
  bool finished = true;
  // The outermost batch forces the depth back to 0 and applies, even if updates left begin calls
  // unmatched. A nested batch only gives back its own level, leaves applying to the enclosing one,
  // and reports finished as true.
  if (outermost) {
    updateDepth_ = 0;
    finished = applyUpdate();
  } else {
    --updateDepth_;
  }
  if (completion) {
    // The completion runs later on the main queue, never inside this call, with the outcome of the
    // validation.
    foundation::MainQueue::shared().async(
        [completion = std::move(completion), finished] { completion(finished); });
  }
}

void UITableView::reloadSections(const std::vector<std::int64_t>& sections,
                                 UITableViewRowAnimation) {
  // Each single-kind edit wraps itself in begin and end, so on its own it applies at once, while
  // inside a batch it only adds to pending_.
  beginUpdates();
  pending_.reloadedSections.insert(sections.begin(), sections.end());
  endUpdates();
}

void UITableView::reloadRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation) {
  beginUpdates();
  pending_.reloadedRows.insert(indexPaths.begin(), indexPaths.end());
  endUpdates();
}

void UITableView::insertRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation) {
  beginUpdates();
  pending_.insertedRows.insert(indexPaths.begin(), indexPaths.end());
  endUpdates();
}

void UITableView::deleteRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation) {
  beginUpdates();
  pending_.deletedRows.insert(indexPaths.begin(), indexPaths.end());
  endUpdates();
}

void UITableView::insertSections(const std::vector<std::int64_t>& sections,
                                 UITableViewRowAnimation) {
  beginUpdates();
  pending_.insertedSections.insert(sections.begin(), sections.end());
  endUpdates();
}

void UITableView::deleteSections(const std::vector<std::int64_t>& sections,
                                 UITableViewRowAnimation) {
  beginUpdates();
  pending_.deletedSections.insert(sections.begin(), sections.end());
  endUpdates();
}

// Validates a batch against the pre-update metrics, still held in sections_, and the data source's
// new counts. Returns the first problem found as a message, or std::nullopt.
std::optional<std::string> UITableView::checkUpdate(const Update& update) {
  const std::shared_ptr<UITableViewDataSource> source = dataSource();
  const auto oldCount = static_cast<std::int64_t>(sections_.size());
  const std::int64_t newCount =
      source ? std::max<std::int64_t>(0, source->numberOfSections(*this)) : 0;
  auto outside = [](const std::set<std::int64_t>& sections, std::int64_t count) {
    // The sets are sorted, so checking the smallest and largest entries covers them all.
    return !sections.empty() && (*sections.begin() < 0 || *sections.rbegin() >= count);
  };
  if (outside(update.deletedSections, oldCount) || outside(update.reloadedSections, oldCount)) {
    return "a deleted or reloaded section does not exist before the update";
  }
  if (outside(update.insertedSections, newCount)) {
    return "an inserted section does not exist after the update";
  }
  // Example: 3 sections with one inserted and one deleted: the source must now report 3.
  const auto expected = oldCount + static_cast<std::int64_t>(update.insertedSections.size()) -
                        static_cast<std::int64_t>(update.deletedSections.size());
  if (newCount != expected) {
    return "the number of sections after the update (" + std::to_string(newCount) +
           ") must equal the number before (" + std::to_string(oldCount) + ") plus " +
           std::to_string(update.insertedSections.size()) + " inserted minus " +
           std::to_string(update.deletedSections.size()) + " deleted";
  }
  // source is non-null whenever newCount is positive, so these loops never dereference a null
  // source.
  std::vector<std::int64_t> newRows(static_cast<std::size_t>(newCount));
  for (std::int64_t s = 0; s < newCount; ++s) {
    newRows[static_cast<std::size_t>(s)] =
        std::max<std::int64_t>(0, source->numberOfRowsInSection(*this, s));
  }
  for (const auto* rows : {&update.deletedRows, &update.reloadedRows}) {
    for (const IndexPath& path : *rows) {
      if (path.section < 0 || path.section >= oldCount || path.row < 0 ||
          path.row >= sections_[static_cast<std::size_t>(path.section)].rows()) {
        return "row " + describePath(path) + " does not exist before the update";
      }
    }
  }
  for (const IndexPath& path : update.insertedRows) {
    if (path.section < 0 || path.section >= newCount || path.row < 0 ||
        path.row >= newRows[static_cast<std::size_t>(path.section)]) {
      return "inserted row " + describePath(path) + " does not exist after the update";
    }
  }
  // Pair each kept old section with its new position.
  std::int64_t old = 0;
  // Pairs each new section that was not inserted with the next old section that was not deleted.
  // Example: old 3, deleted {1}, inserted {0}: new 0 is inserted, new 1 comes from old 0, and new
  // 2 from old 2. Reloaded sections are not row-checked.
  for (std::int64_t s = 0; s < newCount; ++s) {
    if (update.insertedSections.count(s) != 0) continue;
    while (update.deletedSections.count(old) != 0) ++old;
    const std::int64_t from = old++;
    if (update.reloadedSections.count(from) != 0) continue;
    // Counts the paths of one section as the distance from the first path of that section to the
    // first of the next, since the set is ordered by section and then row.
    auto inSection = [](const std::set<IndexPath>& paths, std::int64_t section) {
      return static_cast<std::int64_t>(std::distance(paths.lower_bound(IndexPath{section, 0}),
                                                     paths.lower_bound(IndexPath{section + 1, 0})));
    };
    const std::int64_t before = sections_[static_cast<std::size_t>(from)].rows();
    const std::int64_t inserted = inSection(update.insertedRows, s);
    const std::int64_t deleted = inSection(update.deletedRows, from);
    const std::int64_t after = newRows[static_cast<std::size_t>(s)];
    // Inserted rows are counted by the new section index, deleted rows by the old one.
    if (after != before + inserted - deleted) {
      return "the number of rows in section " + std::to_string(s) + " after the update (" +
             std::to_string(after) + ") must equal the number before (" + std::to_string(before) +
             ") plus " + std::to_string(inserted) + " inserted minus " + std::to_string(deleted) +
             " deleted";
    }
  }
  return std::nullopt;
}

bool UITableView::applyUpdate() {
  // Valid or not, the update is applied as a full reload; validity only decides the log and the
  // returned flag.
  const Update update = std::exchange(pending_, Update());
  const std::optional<std::string> fault = checkUpdate(update);
  if (fault) logTable("invalid update, reloading all data: " + *fault);
  reloadData();
  return !fault;
}

// Selection.

std::optional<IndexPath> UITableView::indexPathForSelectedRow() const {
  // With several rows selected, this is the smallest index path.
  if (selected_.empty()) return std::nullopt;
  return *selected_.begin();
}

std::vector<IndexPath> UITableView::indexPathsForSelectedRows() const {
  return {selected_.begin(), selected_.end()};
}

void UITableView::selectRow(std::optional<IndexPath> at, bool animated,
                            UITableViewScrollPosition position) {
  // An invalid path is logged and the selection stays as it was.
  if (at && !isValid(*at)) {
    logTable("cannot select row " + describePath(*at) + ", which does not exist");
    return;
  }
  // std::nullopt clears the whole selection. With single selection every other selected row is
  // dropped first, while the target, if already selected, stays without being deselected. No
  // delegate method is called.
  if (!at || !allowsMultipleSelection_) {
    const auto previous = selected_;
    for (const IndexPath& path : previous) {
      if (!at || path != *at) deselectRow(path, animated);
    }
  }
  if (!at) return;
  selected_.insert(*at);
  if (auto cell = cellForRow(*at)) cell->setSelected(true, animated);
  // Scrolling happens only for a position other than none.
  if (position != UITableViewScrollPosition::none) scrollToRow(*at, position, animated);
}

void UITableView::deselectRow(const IndexPath& at, bool animated) {
  // Does nothing for a row that isn't selected. An off-screen row just leaves the set, and
  // placeRows restores visible state from the set later.
  if (selected_.erase(at) == 0) return;
  if (auto cell = cellForRow(at)) cell->setSelected(false, animated);
}

void UITableView::simulateTapRow(const IndexPath& at) {
  // Taps are ignored while selection is off, or on a row that does not exist.
  if (!allowsSelection_ || !isValid(at)) return;
  // Keeps the table alive while delegate callbacks run.
  const std::shared_ptr<UIView> keep = shared();
  const std::shared_ptr<UITableViewDelegate> del = delegate();
  // In multiple selection, a tap on a selected row toggles it off and reports didDeselectRowAt
  // instead of selecting.
  if (allowsMultipleSelection_ && selected_.count(at) != 0) {
    deselectRow(at, false);
    if (del) del->didDeselectRowAt(*this, at);
    return;
  }
  // willSelectRowAt may redirect the tap or cancel it; a redirected path is checked again.
  const std::optional<IndexPath> target = del ? del->willSelectRowAt(*this, at) : at;
  if (!target || !isValid(*target)) return;
  // Each other selected row is deselected and reported before the target's didSelectRowAt. Tapping
  // the only selected row again reports didSelectRowAt again without a deselect.
  if (!allowsMultipleSelection_) {
    const auto previous = selected_;
    for (const IndexPath& path : previous) {
      if (path == *target) continue;
      deselectRow(path, false);
      if (del) del->didDeselectRowAt(*this, path);
    }
  }
  selected_.insert(*target);
  if (auto cell = cellForRow(*target)) cell->setSelected(true, false);
  if (del) del->didSelectRowAt(*this, *target);
}

void UITableView::touchTapped(CGPoint point) {
  // Points in headers, footers, padding or outside the width hit no row and are ignored.
  if (const std::optional<IndexPath> path = indexPathForRow(point)) simulateTapRow(*path);
}

void UITableView::describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const {
  UIScrollView::describeAttributes(out);
  std::int64_t rows = 0;
  // Counts come from the cached sections_ without ensureMetrics, so they describe the last load
  // even when it is stale.
  for (const Section& section : sections_) rows += section.rows();
  out.emplace_back("sections", std::to_string(sections_.size()));
  out.emplace_back("rows", std::to_string(rows));
}

}  // namespace uikit
