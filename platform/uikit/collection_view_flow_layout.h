// UICollectionViewFlowLayout: places a collection view's items in lines.
// Lines run across the scroll direction and follow one another along it:
// with a horizontal scroll direction an item line is a column, filled top to
// bottom, and the columns run left to right; vertically a line is a row,
// filled left to right, and the rows run top to bottom. Sections follow one
// another along the scroll direction, each starting a new line.
//
// Within a section (its inset, its spacings and item sizes come from the
// collection view's delegate when it answers the flow-layout questions,
// else from this layout's properties):
// - a line starts at the section inset and takes items while they fit in
//   the room across (the collection view's bounds less its adjusted content
//   inset and the section inset), `minimumInteritemSpacing` apart; a line
//   always takes at least one item, so an item larger than the room gets a
//   line of its own and overhangs;
// - a line's items are packed from the line's start across the scroll axis,
//   and each is centred along the scroll axis within the line's thickness
//   (the longest of its items along that axis);
// - lines are `minimumLineSpacing` apart;
// - a section without items takes no room, insets included.
// The content size along the scroll axis ends at the last section's far
// inset; across it, it is the room the bounds give (bounds less adjusted
// content inset), or the items' extent when larger.
//
// The layout is computed by prepare(), which the collection view runs when
// the layout was invalidated (its own changes, invalidateLayout(), a change
// of the data or of the bounds size). Queries answer from that computation;
// item lookups by rectangle use binary search over the lines, so a long
// strip costs O(log n) per query plus the items found.
//
// The layout belongs to one collection view, which owns it; the layout
// refers to the view weakly. Main thread only.
#ifndef PLATFORM_UIKIT_COLLECTION_VIEW_FLOW_LAYOUT_H_
#define PLATFORM_UIKIT_COLLECTION_VIEW_FLOW_LAYOUT_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/uikit/geometry.h"
#include "platform/uikit/index_path.h"

namespace uikit {

class UICollectionView;

enum class UICollectionViewScrollDirection { vertical, horizontal };

// Where an item sits in the layout.
struct UICollectionViewLayoutAttributes {
  IndexPath indexPath;
  CGRect frame;
};

class UICollectionViewFlowLayout {
 public:
  static std::shared_ptr<UICollectionViewFlowLayout> create();

  UICollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
  void setScrollDirection(UICollectionViewScrollDirection direction);
  CGSize itemSize() const { return itemSize_; }
  void setItemSize(CGSize size);
  double minimumLineSpacing() const { return minimumLineSpacing_; }
  void setMinimumLineSpacing(double spacing);
  double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
  void setMinimumInteritemSpacing(double spacing);
  UIEdgeInsets sectionInset() const { return sectionInset_; }
  void setSectionInset(const UIEdgeInsets& inset);

  // Drops the computed layout and asks the collection view for a layout
  // pass, which computes it again.
  void invalidateLayout();
  bool isValid() const { return valid_; }

  // Computes the layout from the collection view's item counts, bounds and
  // delegate answers. Does nothing without a collection view.
  void prepare();

  CGSize collectionViewContentSize() const { return contentSize_; }
  // Items whose frames meet `rect` (content coordinates), in index-path
  // order.
  std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(
      const CGRect& rect) const;
  std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(
      const IndexPath& indexPath) const;
  // The item under `point` (content coordinates), if any.
  std::optional<IndexPath> indexPathForItem(CGPoint point) const;

 private:
  friend class UICollectionView;

  struct Line {
    double start = 0;           // along the scroll axis
    double thickness = 0;       // along the scroll axis
    std::size_t firstItem = 0;  // index into items_
    std::size_t itemCount = 0;
  };

  UICollectionViewFlowLayout() = default;

  bool horizontal() const {
    return scrollDirection_ == UICollectionViewScrollDirection::horizontal;
  }

  std::weak_ptr<UICollectionView> collectionView_;
  UICollectionViewScrollDirection scrollDirection_ = UICollectionViewScrollDirection::vertical;
  CGSize itemSize_{50, 50};
  double minimumLineSpacing_ = 10;
  double minimumInteritemSpacing_ = 10;
  UIEdgeInsets sectionInset_;

  bool valid_ = false;
  CGSize contentSize_;
  // Every item in index-path order, with the lines they form (in order along
  // the scroll axis) and where each section's items begin in items_.
  std::vector<UICollectionViewLayoutAttributes> items_;
  std::vector<Line> lines_;
  std::vector<std::size_t> sectionStarts_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_COLLECTION_VIEW_FLOW_LAYOUT_H_
