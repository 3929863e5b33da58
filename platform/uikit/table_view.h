// UITableView: a vertical list of sections of rows, each section with an
// optional header and footer, scrolled by its UIScrollView base.
//
// Data: the data source gives the counts and the cells, the delegate the
// heights, the header and footer views and the selection callbacks. Both are
// held weakly (the delegate is also the scroll delegate). Counts and heights
// are asked once per reload (reloadData, a section reload, a batch update)
// and cached; a prefix sum of the heights finds the rows in a rectangle in
// O(log n). Heights that are negative or not finite (automaticDimension
// included: cells do not size themselves here) read as estimatedRowHeight
// when it is positive, else 44 for rows and 0 for headers and footers. A
// height of 0 is exactly 0 in both styles.
//
// Content, top to bottom: tableHeaderView (at its own height), then per
// section sectionHeaderTopPadding (only when the header has height), the
// header, the rows and the footer, then tableFooterView. The content is as
// wide as the table. In grouped style the delegate's default header and
// footer heights are kGroupedSectionSpacing instead of 0. Headers do not
// float; separators are kept as a setting and not drawn.
//
// Cells: layoutSubviews() shows exactly the rows, headers and footers that
// meet the bounds (the visible rectangle in content coordinates). A view
// leaving that range is removed and, when it came from dequeuing, returns to
// its reuse pool; rows entering it get their cell from the data source,
// which dequeues one (prepareForReuse() on a recycled one, the registered
// factory otherwise). Each shown cell, header and footer is a layout root
// placed at (0, y, table width, height). backgroundView fills the visible
// bounds behind everything.
//
// Updates: insertRows/deleteRows/reloadRows/insertSections/deleteSections/
// reloadSections, alone or grouped in performBatchUpdates() or
// beginUpdates()/endUpdates(). Deleted and reloaded positions count before
// the update, inserted ones after it. At the end the data source's new
// counts must equal the old counts plus the inserts minus the deletes, and
// every position must exist; otherwise the fault is logged through the layout
// log hook and the table reloads everything instead. After an update the
// shown rows are asked of the data source again. A reload or an update
// clears the selection.
//
// Faults of the caller (an unregistered reuse identifier, a null cell, a
// position out of range) are logged through the layout log hook and never
// stop the program. Main thread only.
#ifndef PLATFORM_UIKIT_TABLE_VIEW_H_
#define PLATFORM_UIKIT_TABLE_VIEW_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/uikit/index_path.h"
#include "platform/uikit/scroll_view.h"
#include "platform/uikit/table_view_cell.h"
#include "platform/uikit/table_view_header_footer_view.h"

namespace uikit {

class UITableView;

class UITableViewDataSource {
 public:
  virtual ~UITableViewDataSource() = default;
  virtual std::int64_t numberOfSections(UITableView& tableView);  // 1
  virtual std::int64_t numberOfRowsInSection(UITableView& tableView, std::int64_t section) = 0;
  virtual std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView,
                                                        const IndexPath& indexPath) = 0;
};

// All callbacks are optional; the defaults are noted.
class UITableViewDelegate : public virtual UIScrollViewDelegate {
 public:
  // The table's rowHeight.
  virtual double heightForRowAt(UITableView& tableView, const IndexPath& indexPath);
  // None.
  virtual std::shared_ptr<UIView> viewForHeaderInSection(UITableView& tableView,
                                                         std::int64_t section);
  virtual std::shared_ptr<UIView> viewForFooterInSection(UITableView& tableView,
                                                         std::int64_t section);
  // The table's sectionHeaderHeight / sectionFooterHeight.
  virtual double heightForHeaderInSection(UITableView& tableView, std::int64_t section);
  virtual double heightForFooterInSection(UITableView& tableView, std::int64_t section);
  // `indexPath` itself; no value cancels the selection.
  virtual std::optional<IndexPath> willSelectRowAt(UITableView& tableView,
                                                   const IndexPath& indexPath);
  virtual void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath);
  virtual void didDeselectRowAt(UITableView& tableView, const IndexPath& indexPath);
};

enum class UITableViewStyle { plain, grouped, insetGrouped };

enum class UITableViewCellSeparatorStyle { none, singleLine };

enum class UITableViewRowAnimation { fade, right, left, top, bottom, none, middle, automatic };

enum class UITableViewScrollPosition { none, top, middle, bottom };

class UITableView : public UIScrollView {
 public:
  static constexpr double automaticDimension = -1;
  static constexpr double kDefaultRowHeight = 44;
  static constexpr double kGroupedSectionSpacing = 18;

  using CellFactory = std::function<std::shared_ptr<UITableViewCell>(const std::string&)>;
  using HeaderFooterFactory =
      std::function<std::shared_ptr<UITableViewHeaderFooterView>(const std::string&)>;

  static std::shared_ptr<UITableView> create(const CGRect& frame = CGRect(),
                                             UITableViewStyle style = UITableViewStyle::plain);

  UITableViewStyle style() const { return style_; }
  std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(std::weak_ptr<UITableViewDataSource> dataSource);
  std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<UITableViewDelegate> delegate);

  // Settings read at the next reload.
  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double height);
  double estimatedRowHeight() const { return estimatedRowHeight_; }
  void setEstimatedRowHeight(double height);
  double sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(double height);
  double sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(double height);
  double sectionHeaderTopPadding() const { return sectionHeaderTopPadding_; }
  void setSectionHeaderTopPadding(double padding);
  UITableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(UITableViewCellSeparatorStyle style) { separatorStyle_ = style; }
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows);
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }

  const std::shared_ptr<UIView>& backgroundView() const { return backgroundView_; }
  void setBackgroundView(std::shared_ptr<UIView> view);
  // Shown above the first and below the last section at their own frame
  // height, as wide as the table.
  const std::shared_ptr<UIView>& tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(std::shared_ptr<UIView> view);
  const std::shared_ptr<UIView>& tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(std::shared_ptr<UIView> view);

  // Registration and dequeuing. The factory receives the reuse identifier.
  void register_(CellFactory factory, const std::string& forCellReuseIdentifier);
  void register_(HeaderFooterFactory factory,
                 const std::string& forHeaderFooterViewReuseIdentifier);
  // A recycled or new cell; for an unregistered identifier (logged) a plain
  // cell carrying the identifier.
  std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& withIdentifier,
                                                       const IndexPath& for_);
  // Null for an unregistered identifier.
  std::shared_ptr<UITableViewHeaderFooterView> dequeueReusableHeaderFooterView(
      const std::string& withIdentifier);

  // Reloads.
  void reloadData();
  void reloadSections(const std::vector<std::int64_t>& sections,
                      UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
  void reloadRows(const std::vector<IndexPath>& indexPaths,
                  UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
  void insertRows(const std::vector<IndexPath>& indexPaths,
                  UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
  void deleteRows(const std::vector<IndexPath>& indexPaths,
                  UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
  void insertSections(const std::vector<std::int64_t>& sections,
                      UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
  void deleteSections(const std::vector<std::int64_t>& sections,
                      UITableViewRowAnimation animation = UITableViewRowAnimation::automatic);
  // Runs `updates`, then applies its changes as one; `completion` runs on a
  // later turn of the main queue with true (false when the update was
  // inconsistent and the table reloaded instead).
  void performBatchUpdates(const std::function<void()>& updates,
                           std::function<void(bool finished)> completion = {});
  void beginUpdates();
  void endUpdates();

  // Geometry, from the cached counts and heights.
  std::int64_t numberOfSections();
  std::int64_t numberOfRows(std::int64_t inSection);
  CGRect rectForRow(const IndexPath& at);
  CGRect rectForHeaderInSection(std::int64_t section);
  CGRect rectForFooterInSection(std::int64_t section);
  std::optional<IndexPath> indexPathForRow(CGPoint at);

  // Shown rows (as of the last layout pass), in order.
  std::vector<IndexPath> indexPathsForVisibleRows() const;
  std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
  // The cell of a shown row; null otherwise.
  std::shared_ptr<UITableViewCell> cellForRow(const IndexPath& at) const;
  std::shared_ptr<UIView> headerView(std::int64_t forSection) const;
  std::shared_ptr<UIView> footerView(std::int64_t forSection) const;
  void scrollToRow(const IndexPath& at, UITableViewScrollPosition position, bool animated);

  // Selection.
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const;
  // Selects without asking the delegate (as the platform does); other rows
  // are deselected unless multiple selection is allowed. No value deselects
  // all.
  void selectRow(std::optional<IndexPath> at, bool animated, UITableViewScrollPosition position);
  void deselectRow(const IndexPath& at, bool animated);
  // A tap on a row as a finger makes it: when selection is allowed and the
  // row exists, willSelectRowAt, then (single selection) the previous row is
  // deselected with didDeselectRowAt, the row selected, didSelectRowAt.
  void simulateTapRow(const IndexPath& at);

  // Cells made by the factories so far (for tests and benchmarks of reuse).
  std::int64_t createdCellCount() const { return createdCells_; }

  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  UITableView(const CGRect& frame, UITableViewStyle style);

  void layoutSubviews() override;
  void touchTapped(CGPoint point) override;

 private:
  struct Section {
    double top = 0;  // content y where the section begins (before padding)
    double headerPadding = 0;
    double headerHeight = 0;
    double footerHeight = 0;
    std::vector<double> rowEnds;  // prefix sums of the row heights
    std::int64_t rows() const { return static_cast<std::int64_t>(rowEnds.size()); }
    double rowsTop() const { return top + headerPadding + headerHeight; }
    double bottom() const {
      return rowsTop() + (rowEnds.empty() ? 0 : rowEnds.back()) + footerHeight;
    }
  };
  struct Update {
    std::set<std::int64_t> insertedSections, deletedSections, reloadedSections;
    std::set<IndexPath> insertedRows, deletedRows, reloadedRows;
  };
  using ShownViews = std::map<std::int64_t, std::shared_ptr<UIView>>;

  // Rebuilds the counts and heights from the data source and delegate.
  void loadMetrics();
  void ensureMetrics();
  double resolvedRowHeight(double height) const;
  bool isValid(const IndexPath& path);
  // Checks `update` against the data source's new counts; the reason when
  // it does not add up.
  std::optional<std::string> checkUpdate(const Update& update);
  // Ends the outermost update; false when it was inconsistent.
  bool applyUpdate();
  void settingChanged();
  // Takes every shown row, header and footer off the table.
  void recycleAll();
  void recycleCell(const std::shared_ptr<UITableViewCell>& cell);
  void recycleHeaderFooter(const std::shared_ptr<UIView>& view);
  void placeRows(const CGRect& visible);
  void placeHeadersFooters(const CGRect& visible, bool headers);
  void placeView(UIView& view, const CGRect& frame);

  UITableViewStyle style_;
  std::weak_ptr<UITableViewDataSource> dataSource_;
  std::weak_ptr<UITableViewDelegate> delegate_;
  double rowHeight_ = kDefaultRowHeight;
  double estimatedRowHeight_ = 0;
  double sectionHeaderHeight_;
  double sectionFooterHeight_;
  double sectionHeaderTopPadding_ = 0;
  UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyle::singleLine;
  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  std::shared_ptr<UIView> backgroundView_;
  std::shared_ptr<UIView> tableHeaderView_;
  std::shared_ptr<UIView> tableFooterView_;

  std::unordered_map<std::string, CellFactory> cellFactories_;
  std::unordered_map<std::string, HeaderFooterFactory> headerFooterFactories_;
  std::unordered_map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> cellPool_;
  std::unordered_map<std::string, std::vector<std::shared_ptr<UITableViewHeaderFooterView>>>
      headerFooterPool_;
  std::int64_t createdCells_ = 0;

  bool metricsValid_ = false;
  std::vector<Section> sections_;
  double contentHeight_ = 0;
  std::map<IndexPath, std::shared_ptr<UITableViewCell>> shownCells_;
  ShownViews shownHeaders_;
  ShownViews shownFooters_;
  std::set<IndexPath> selected_;

  int updateDepth_ = 0;
  Update pending_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_TABLE_VIEW_H_
