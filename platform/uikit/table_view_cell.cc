/*
 * Builds table cells whose content view is pinned by constraints to all four edges, so it fills
 * the cell at any size the table gives it. The object is constructed first and the content view is
 * attached afterwards through installContentView(). Selection and highlight are plain flags that
 * prepareForReuse() clears, and describeAttributes reports only the reuse identifier and a set
 * selection.
 */
#include "platform/uikit/table_view_cell.h"

#include <utility>

#include "platform/uikit/describe.h"

namespace uikit {

void pinContentView(UIView& container, UIView& content) {
  container.addSubview(content.shared());
  // Turned off so that only the four edge constraints below decide the content view's frame.
  content.setTranslatesAutoresizingMaskIntoConstraints(false);
  NSLayoutConstraint::activate({
      content.topAnchor().constraint(container.topAnchor()),
      content.leadingAnchor().constraint(container.leadingAnchor()),
      content.trailingAnchor().constraint(container.trailingAnchor()),
      content.bottomAnchor().constraint(container.bottomAnchor()),
  });
}

std::shared_ptr<UITableViewCell> UITableViewCell::create(
    UITableViewCellStyle style, std::optional<std::string> reuseIdentifier) {
  std::shared_ptr<UITableViewCell> cell(new UITableViewCell(style, std::move(reuseIdentifier)));
  cell->installContentView();
  return cell;
}

// Starts at 320 by 44 until the table lays the cell out at its own width and row height.
UITableViewCell::UITableViewCell(UITableViewCellStyle, std::optional<std::string> reuseIdentifier)
    : UIView(CGRect(0, 0, 320, 44)),
      contentView_(UIView::create()),
      reuseIdentifier_(std::move(reuseIdentifier)) {}

void UITableViewCell::installContentView() { pinContentView(*this, *contentView_); }

void UITableViewCell::prepareForReuse() {
  // Goes through the virtual setters, so subclass overrides of setSelected and setHighlighted also
  // see the reset.
  setSelected(false, false);
  setHighlighted(false, false);
}

void UITableViewCell::setSelected(bool selected, bool) { selected_ = selected; }

void UITableViewCell::setHighlighted(bool highlighted, bool) { highlighted_ = highlighted; }

void UITableViewCell::describeAttributes(
    std::vector<std::pair<std::string, std::string>>& out) const {
  // An absent identifier and an unselected cell add nothing to the description.
  if (reuseIdentifier_) out.emplace_back("reuseIdentifier", describeQuoted(*reuseIdentifier_));
  if (selected_) out.emplace_back("selected", "true");
}

}  // namespace uikit
