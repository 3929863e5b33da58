// TableIndexViewDelegate: what the index bar tells the screen that owns it.
// The bar refers to its delegate weakly; a released delegate is simply not
// called. Every call arrives on the main thread.
#ifndef FRIEND_UI_TABLE_INDEX_VIEW_DELEGATE_H_
#define FRIEND_UI_TABLE_INDEX_VIEW_DELEGATE_H_

#include <cstdint>

namespace quoba::dudaruv {

class TableIndexView;

// The entry under the finger: its key and the list position (section, row)
// that it stands for. Key -1 (TableIndexView::topIndex) with section and
// row 0 when the finger lies above the first entry.
struct IndexTarget {
  std::int64_t key = 0;
  std::int64_t section = 0;
  std::int64_t row = 0;

  bool operator==(const IndexTarget&) const = default;
};

class TableIndexViewDelegate {
 public:
  virtual ~TableIndexViewDelegate() = default;

  // During a touch, each time the key under the finger changes.
  virtual void tableIndexView(TableIndexView& tableIndexView, IndexTarget didChangeIndexData) = 0;
  // After a touch ended or was cancelled, once the letter bubble has faded
  // out (0.3 s), provided the bar still exists. Does nothing by default.
  virtual void tableIndexViewTouchEnd() {}
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_TABLE_INDEX_VIEW_DELEGATE_H_
