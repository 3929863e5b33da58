// table_index::StackView: the entry column of the index bar (TableIndexView)
// and its touch-to-entry mapping. Only the bar uses it.
//
// Setting data() rebuilds the entries: one view per key in ascending order,
// a favourite icon ("listIndexIcoFavorite", tag `star`) for the title
// TableIndexView::star, a dot icon ("listIndexIcodot", tag `dot`) for the
// title TableIndexView::dot, and a label (bold system font of 10 pt) for any
// other title. The first and the last entry are `indexHeight` (20 pt) high.
// The column is vertical, centred, with equal-centring distribution, so the
// first entry's centre lies 10 pt below the top, the last one's 10 pt above
// the bottom, and the centres between are equally spaced. Icons are
// template images tinted "pelto_gray600s"; labels are "pelto_gray600s".
//
// index(touches:) maps a touch to a shown key by that spacing: with K the
// shown keys in ascending order, n their count, y the touch's vertical
// position and h the column's height,
//   i = round((y - 10) / (h - 20) * (n - 1)), halves away from zero,
// clamped to -1...n-1; the key is -1 (TableIndexView::topIndex) for i = -1,
// else K[i]. A column not taller than 20 pt has no span to divide: a touch
// on it maps to no key, as does a touch without a shown list.
//
// Owns its entry views. Main thread only.
#ifndef FRIEND_UI_TABLE_INDEX_STACK_VIEW_H_
#define FRIEND_UI_TABLE_INDEX_STACK_VIEW_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "friend/data/index_data.h"
#include "platform/uikit/stack_view.h"
#include "platform/uikit/touch.h"

namespace quoba::dudaruv::table_index {

class StackView : public uikit::UIStackView {
 public:
  // View tags of the icon entries.
  static constexpr std::int64_t star = 1;
  static constexpr std::int64_t dot = 2;
  static constexpr double indexHeight = 20;

  static std::shared_ptr<StackView> create();

  // The shown entry list; none shows nothing.
  const std::optional<IndexData>& data() const { return data_; }
  virtual void setData(std::optional<IndexData> data);

  // The shown key under one touch of the set (see above); none without a
  // touch, without a shown list, or on a column with no span.
  virtual std::optional<std::int64_t> index(const uikit::UITouchSet& touches) const;

  bool shouldSupportDarkMode() const { return shouldSupportDarkMode_; }
  // Applies the icons, text colour and tint again.
  virtual void setShouldSupportDarkMode(bool shouldSupportDarkMode);

 protected:
  StackView() = default;

 private:
  // Font of the letter entries, then icons, text colour and icon tint.
  void applyLook(bool withFont);

  std::optional<IndexData> data_;
  bool shouldSupportDarkMode_ = false;
};

}  // namespace quoba::dudaruv::table_index

#endif  // FRIEND_UI_TABLE_INDEX_STACK_VIEW_H_
