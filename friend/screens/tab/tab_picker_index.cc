// TabPickerViewController: the index bar beside the friend list and the
// scroll views' callbacks.
#include "friend/screens/tab/tab_picker_view_controller.h"

namespace quoba::dudaruv {

bool TabPickerViewController::shouldShowIndexView() const {
  const auto& friendParams = *tabProperties_->friendParams();
  if (friendParams.enableIndex() == false) return false;
  if (friendParams.friendOrder()) return false;
  if (tableView_->contentSize().height <= tableView_->frame().height()) return false;
  return currentTab() == PickerTab::Friend;
}

void TabPickerViewController::scrollViewDidScroll(uikit::UIScrollView& scrollView) {
  // Only the list feeds the bar, unlike on the friend picker. The bar takes
  // every offset it is given for the list's and shows itself on a jump of
  // more than 20 points: the strip's offset (its vertical one is always 0)
  // would bring the bar up over a list that has not moved, and the list's
  // next drag would count as another jump.
  if (&scrollView != tableView_.get()) return;
  if (scrollView.isDragging() && !isFiltering() && shouldShowIndexView()) {
    tableIndexView_->setContentOffset(scrollView.contentOffset().y);
  }
}

void TabPickerViewController::scrollViewWillBeginDragging(uikit::UIScrollView&) {
  friendSearchTextField_->resignFirstResponder();
}

void TabPickerViewController::tableIndexView(TableIndexView&, IndexTarget didChangeIndexData) {
  // The bar's entries are the friend sections' own: they mean nothing on the
  // chat tab or over a search result, and an entry that names no row of the
  // list is not followed.
  if (currentTab() != PickerTab::Friend || isFiltering()) return;
  scrollToIndexTarget(*tableView_, didChangeIndexData);
}

}  // namespace quoba::dudaruv
