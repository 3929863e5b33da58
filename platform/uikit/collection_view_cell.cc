/*
 * Builds a collection-view cell in two steps: the constructor makes a detached content view, and
 * create() then pins it into the cell. prepareForReuse() and describeAttributes() both work from
 * the selected flag.
 */
#include "platform/uikit/collection_view_cell.h"

#include "platform/uikit/table_view_cell.h"

namespace uikit {

std::shared_ptr<UICollectionViewCell> UICollectionViewCell::create(const CGRect& frame) {
  std::shared_ptr<UICollectionViewCell> cell(new UICollectionViewCell(frame));
  cell->installContentView();
  return cell;
}

UICollectionViewCell::UICollectionViewCell(const CGRect& frame)
    : UIView(frame), contentView_(UIView::create()) {}

void UICollectionViewCell::installContentView() {
  // A content view that already has a superview is already pinned, so a repeated call adds
  // nothing.
  if (contentView_->superview()) return;
  pinContentView(*this, *contentView_);
}

void UICollectionViewCell::prepareForReuse() { setSelected(false); }

void UICollectionViewCell::describeAttributes(
    std::vector<std::pair<std::string, std::string>>& out) const {
  UIView::describeAttributes(out);
  if (selected_) out.emplace_back("selected", "true");
}

}  // namespace uikit
