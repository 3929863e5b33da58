/*
 * Computes flow-layout geometry in one pass and answers every query from the stored result. The
 * setters and invalidateLayout() only mark the layout stale and ask the weakly held collection
 * view for a layout pass. prepare() then reads the item counts, bounds, adjusted content inset and
 * per-section delegate answers, packs items greedily into lines, and fills items_, lines_ and
 * sectionStarts_. Rectangle and point queries binary-search lines_ and scan only the lines found,
 * while item lookups index items_ through sectionStarts_.
 */
#include "platform/uikit/collection_view_flow_layout.h"

#include <algorithm>

#include "platform/uikit/collection_view.h"

namespace uikit {
namespace {

// Lengths along the scroll axis ("along") and across it ("across").
double along(CGSize size, bool horizontal) { return horizontal ? size.width : size.height; }
double across(CGSize size, bool horizontal) { return horizontal ? size.height : size.width; }

// Negative sizes from the delegate or from itemSize become zero, so packing never works with a
// negative length: {-5, 20} becomes {0, 20}.
CGSize nonNegative(CGSize size) { return {std::max(0.0, size.width), std::max(0.0, size.height)}; }

}  // namespace

std::shared_ptr<UICollectionViewFlowLayout> UICollectionViewFlowLayout::create() {
  return std::shared_ptr<UICollectionViewFlowLayout>(new UICollectionViewFlowLayout());
}

void UICollectionViewFlowLayout::setScrollDirection(UICollectionViewScrollDirection direction) {
  // Setting the current value returns early, here and in the other setters, so it neither clears
  // valid_ nor asks the view for another layout pass.
  if (direction == scrollDirection_) return;
  scrollDirection_ = direction;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setItemSize(CGSize size) {
  if (size == itemSize_) return;
  itemSize_ = size;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
  if (spacing == minimumLineSpacing_) return;
  minimumLineSpacing_ = spacing;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
  if (spacing == minimumInteritemSpacing_) return;
  minimumInteritemSpacing_ = spacing;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setSectionInset(const UIEdgeInsets& inset) {
  if (inset == sectionInset_) return;
  sectionInset_ = inset;
  invalidateLayout();
}

void UICollectionViewFlowLayout::invalidateLayout() {
  // Clearing valid_ is the signal that prepare() must run again; without a live view only the flag
  // changes.
  valid_ = false;
  if (auto view = collectionView_.lock()) view->setNeedsLayout();
}

void UICollectionViewFlowLayout::prepare() {
  const std::shared_ptr<UICollectionView> view = collectionView_.lock();
  // With the view gone, the tables and valid_ keep whatever the last pass left.
  if (!view) return;
  const bool h = horizontal();
  // The tables are rebuilt from scratch, so items removed since the last pass leave no stale
  // entries.
  items_.clear();
  lines_.clear();
  sectionStarts_.clear();

  // Per-section and per-item answers are asked for only when the delegate also implements the
  // flow-layout interface; an answer left empty falls back to this layout's property.
  auto delegate = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view->delegate());
  const UIEdgeInsets contentInset = view->adjustedContentInset();
  const CGSize viewSize = view->bounds().size;
  // Room across the scroll axis: a horizontal 100-point-tall view with a top content inset of 10
  // leaves 90.
  const double room = h ? viewSize.height - contentInset.top - contentInset.bottom
                        : viewSize.width - contentInset.left - contentInset.right;

  double cursor = 0;  // along the scroll axis: where the next section begins
  // The content size across starts at the room, never below zero, and grows only when a line
  // overhangs it.
  double acrossExtent = std::max(0.0, room);
  const std::int64_t sections = view->numberOfSections();
  for (std::int64_t section = 0; section < sections; ++section) {
    // Recorded before the empty check, so every section has a start; an empty section's start
    // equals the next section's.
    sectionStarts_.push_back(items_.size());
    const std::int64_t count = view->numberOfItems(section);
    // An empty section adds nothing to cursor, not even its insets. With counts {1, 0, 2}, insets
    // of 4 and 30-wide items, section 0 ends at 4 + 30 + 4 = 38 and section 2 begins at 42.
    if (count <= 0) continue;
    UIEdgeInsets inset = sectionInset_;
    double lineSpacing = minimumLineSpacing_;
    double interitemSpacing = minimumInteritemSpacing_;
    if (delegate) {
      inset = delegate->insetForSectionAt(*view, *this, section).value_or(inset);
      lineSpacing =
          delegate->minimumLineSpacingForSectionAt(*view, *this, section).value_or(lineSpacing);
      interitemSpacing = delegate->minimumInteritemSpacingForSectionAt(*view, *this, section)
                             .value_or(interitemSpacing);
    }
    // Insets named for this axis: before/after along it, before/after across it.
    const double alongBefore = h ? inset.left : inset.top;
    const double alongAfter = h ? inset.right : inset.bottom;
    const double acrossBefore = h ? inset.top : inset.left;
    const double acrossAfter = h ? inset.bottom : inset.right;
    // Line room excludes the section's across insets: 100 of room with insets of 5 and 5 leaves
    // 90.
    const double lineRoom = room - acrossBefore - acrossAfter;

    std::vector<CGSize> sizes;
    sizes.reserve(static_cast<std::size_t>(count));
    for (std::int64_t item = 0; item < count; ++item) {
      std::optional<CGSize> size;
      if (delegate) size = delegate->sizeForItemAt(*view, *this, IndexPath::forItem(item, section));
      sizes.push_back(nonNegative(size.value_or(itemSize_)));
    }

    cursor += alongBefore;
    std::size_t next = 0;
    while (next < sizes.size()) {
      // Take items into the line while they fit (at least one).
      std::size_t end = next + 1;
      double used = across(sizes[next], h);
      // Greedy fill: with 40-point items, spacing 10 and 90 of line room, the second item brings
      // the total to 90 and fits. The third would make 140, so the line holds two.
      while (end < sizes.size() && used + interitemSpacing + across(sizes[end], h) <= lineRoom) {
        used += interitemSpacing + across(sizes[end], h);
        ++end;
      }
      Line line;
      line.start = cursor;
      line.firstItem = items_.size();
      line.itemCount = end - next;
      for (std::size_t i = next; i < end; ++i) {
        // Thickness is the longest item along the axis, so one long item widens its whole column
        // or row.
        line.thickness = std::max(line.thickness, along(sizes[i], h));
      }
      double offset = acrossBefore;
      for (std::size_t i = next; i < end; ++i) {
        const CGSize s = sizes[i];
        // Each item is centred along the axis: a 20-wide item in a column 40 thick starts 10 past
        // the column's start.
        const double a = cursor + (line.thickness - along(s, h)) / 2;
        const CGRect frame =
            h ? CGRect(a, offset, s.width, s.height) : CGRect(offset, a, s.width, s.height);
        items_.push_back({IndexPath::forItem(static_cast<std::int64_t>(i), section), frame});
        offset += across(s, h) + interitemSpacing;
      }
      // An item wider than lineRoom makes used exceed the room, so acrossExtent grows: an 80-wide
      // item in 50 of room gives a content width of 80.
      acrossExtent = std::max(acrossExtent, acrossBefore + used + acrossAfter);
      lines_.push_back(line);
      cursor += line.thickness;
      next = end;
      // Line spacing goes only between lines, so a section's last line is followed directly by its
      // far inset.
      if (next < sizes.size()) cursor += lineSpacing;
    }
    cursor += alongAfter;
  }
  // Five 40-point items in a 100-tall horizontal view, with insets of 5, line spacing 5 and
  // interitem spacing 10, give columns at 5, 50 and 95 and a content size of 140 by 100.
  contentSize_ = h ? CGSize{cursor, acrossExtent} : CGSize{acrossExtent, cursor};
  valid_ = true;
}

std::vector<UICollectionViewLayoutAttributes>
UICollectionViewFlowLayout::layoutAttributesForElements(const CGRect& rect) const {
  std::vector<UICollectionViewLayoutAttributes> found;
  const bool h = horizontal();
  const double lo = h ? rect.minX() : rect.minY();
  const double hi = h ? rect.maxX() : rect.maxY();
  // Lines are in order along the axis and do not overlap, so both ends of
  // the run of lines that meet [lo, hi) are found by binary search.
  auto first = std::partition_point(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.start + line.thickness <= lo;
  });
  auto last =
      std::partition_point(first, lines_.end(), [&](const Line& line) { return line.start < hi; });
  for (auto line = first; line != last; ++line) {
    for (std::size_t i = 0; i < line->itemCount; ++i) {
      const UICollectionViewLayoutAttributes& item = items_[line->firstItem + i];
      // A line can meet the rectangle while one of its items does not, because the rectangle may
      // cover only part of the room across, so each frame is still tested.
      if (item.frame.intersects(rect)) found.push_back(item);
    }
  }
  return found;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) const {
  // Negative indices and sections beyond the last prepare() are rejected; before any prepare()
  // sectionStarts_ is empty, so every lookup gives nullopt.
  if (indexPath.section < 0 || indexPath.item() < 0 ||
      static_cast<std::size_t>(indexPath.section) >= sectionStarts_.size()) {
    return std::nullopt;
  }
  const auto section = static_cast<std::size_t>(indexPath.section);
  const std::size_t begin = sectionStarts_[section];
  // A section's items end where the next section's begin, or at the end of items_ for the last
  // section. With counts {1, 0, 2} the starts are {0, 1, 1}, and item 1 of section 2 is items_[2].
  const std::size_t end =
      section + 1 < sectionStarts_.size() ? sectionStarts_[section + 1] : items_.size();
  const std::size_t at = begin + static_cast<std::size_t>(indexPath.item());
  if (at >= end) return std::nullopt;
  return items_[at];
}

std::optional<IndexPath> UICollectionViewFlowLayout::indexPathForItem(CGPoint point) const {
  const double at = horizontal() ? point.x : point.y;
  // Only the first line ending past the point is searched; a point in the spacing before that
  // line, or beside its items across, finds no item.
  auto line = std::partition_point(lines_.begin(), lines_.end(),
                                   [&](const Line& l) { return l.start + l.thickness <= at; });
  if (line == lines_.end()) return std::nullopt;
  for (std::size_t i = 0; i < line->itemCount; ++i) {
    const UICollectionViewLayoutAttributes& item = items_[line->firstItem + i];
    if (item.frame.contains(point)) return item.indexPath;
  }
  return std::nullopt;
}

}  // namespace uikit
