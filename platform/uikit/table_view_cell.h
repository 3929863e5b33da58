// UITableViewCell: one row of a table view. The cell holds a contentView
// that always fills it; subclasses put their views into contentView. The
// table view places the cell itself: each cell is a layout root laid out at
// the table's width and its row's height, so a cell's constraints never meet
// the table's.
//
// Cells are made by the factory registered for their reuse identifier and
// recycled by the table (prepareForReuse() runs before a recycled cell is
// handed out again). Selection shows through isSelected(); selectionStyle,
// like separators, is kept but draws nothing here.
//
// Subclasses construct through their own create(), which calls
// installContentView() right after construction and before their own
// set-up. Main thread only.
#ifndef PLATFORM_UIKIT_TABLE_VIEW_CELL_H_
#define PLATFORM_UIKIT_TABLE_VIEW_CELL_H_

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/view.h"

namespace uikit {

enum class UITableViewCellStyle { default_, value1, value2, subtitle };

enum class UITableViewCellSelectionStyle { none, blue, gray, default_ };

class UITableViewCell : public UIView {
 public:
  static std::shared_ptr<UITableViewCell> create(UITableViewCellStyle style,
                                                 std::optional<std::string> reuseIdentifier);

  const std::shared_ptr<UIView>& contentView() const { return contentView_; }
  const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

  // Runs before the table hands out a recycled cell. Overrides must call
  // the base, which clears the selected and highlighted state.
  virtual void prepareForReuse();

  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { setSelected(selected, false); }
  virtual void setSelected(bool selected, bool animated);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted, bool animated);
  UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(UITableViewCellSelectionStyle style) { selectionStyle_ = style; }

  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  UITableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);

  // Adds contentView pinned to the cell's edges; once, from create().
  void installContentView();

 private:
  std::shared_ptr<UIView> contentView_;
  std::optional<std::string> reuseIdentifier_;
  UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyle::default_;
  bool selected_ = false;
  bool highlighted_ = false;
};

// Pins `content` to the edges of `container` (its superview) with required
// constraints; shared by cells and header-footer views.
void pinContentView(UIView& container, UIView& content);

}  // namespace uikit

#endif  // PLATFORM_UIKIT_TABLE_VIEW_CELL_H_
