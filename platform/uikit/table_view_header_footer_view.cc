/*
 * Builds reusable section header and footer views that, like cells, are created first and then get
 * a content view pinned to their edges through the shared pinContentView helper. Only the reuse
 * identifier appears in their description.
 */
#include "platform/uikit/table_view_header_footer_view.h"

#include <utility>

#include "platform/uikit/describe.h"
#include "platform/uikit/table_view_cell.h"

namespace uikit {

std::shared_ptr<UITableViewHeaderFooterView> UITableViewHeaderFooterView::create(
    std::optional<std::string> reuseIdentifier) {
  std::shared_ptr<UITableViewHeaderFooterView> view(
      new UITableViewHeaderFooterView(std::move(reuseIdentifier)));
  view->installContentView();
  return view;
}

// Starts with an empty frame; the table sets it to its width and the section's header or footer
// height.
UITableViewHeaderFooterView::UITableViewHeaderFooterView(std::optional<std::string> reuseIdentifier)
    : UIView(CGRect()),
      contentView_(UIView::create()),
      reuseIdentifier_(std::move(reuseIdentifier)) {}

void UITableViewHeaderFooterView::installContentView() { pinContentView(*this, *contentView_); }

// Holds no state of its own to reset.
void UITableViewHeaderFooterView::prepareForReuse() {}

void UITableViewHeaderFooterView::describeAttributes(
    std::vector<std::pair<std::string, std::string>>& out) const {
  if (reuseIdentifier_) out.emplace_back("reuseIdentifier", describeQuoted(*reuseIdentifier_));
}

}  // namespace uikit
