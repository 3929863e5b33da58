// UICollectionViewCell: one item of a collection view. The cell holds a
// contentView that always fills it (pinned to its edges by required
// constraints); subclasses put their views into contentView. The collection
// view places the cell itself: each cell is a layout root laid out at its
// item's size, so a cell's constraints never meet the collection view's.
//
// Cells are made by the factory registered for their reuse identifier and
// recycled by the collection view (prepareForReuse() runs before a recycled
// cell is handed out again). isSelected() mirrors the collection view's
// selection of the cell's item. A cell knows nothing of the item it shows;
// the data source fills it.
//
// Subclasses construct through their own create(), which calls
// installContentView() right after construction and before their own
// set-up. Main thread only.
#ifndef PLATFORM_UIKIT_COLLECTION_VIEW_CELL_H_
#define PLATFORM_UIKIT_COLLECTION_VIEW_CELL_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/view.h"

namespace uikit {

class UICollectionViewCell : public UIView {
 public:
  static std::shared_ptr<UICollectionViewCell> create(const CGRect& frame = CGRect());

  const std::shared_ptr<UIView>& contentView() const { return contentView_; }
  // The identifier the cell was made for by a collection view; absent for
  // a cell made directly.
  const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

  // Runs before the collection view hands out a recycled cell. Overrides
  // must call the base, which clears the selected state.
  virtual void prepareForReuse();

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { selected_ = selected; }

  // selected="true" when selected.
  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  explicit UICollectionViewCell(const CGRect& frame);

  // Adds contentView pinned to the cell's edges; from create(). Does
  // nothing once contentView is in place.
  void installContentView();

 private:
  friend class UICollectionView;

  std::shared_ptr<UIView> contentView_;
  std::optional<std::string> reuseIdentifier_;
  bool selected_ = false;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_COLLECTION_VIEW_CELL_H_
