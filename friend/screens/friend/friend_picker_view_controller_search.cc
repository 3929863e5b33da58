// FriendPickerViewController: search, scrolling and the index bar.
#include <cstdint>
#include <vector>

#include "friend/data/search_index.h"
#include "friend/data/search_query.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"

namespace quoba::dudaruv {

// ---- Search ----

bool FriendPickerViewController::searchBarIsEmpty() const {
  const std::optional<std::string>& text = friendSearchTextField_->text();
  return !text || text->empty();
}

void FriendPickerViewController::textFieldDidBeginEditing(uikit::UITextField& /*textField*/) {
  isSearching_ = true;
  // A field that already holds text starts filtering now.
  if (isFiltering()) {
    refilter();
    reloadTable();
    refreshSelectAllButtonView();
  }
}

bool FriendPickerViewController::textFieldShouldReturn(uikit::UITextField& textField) {
  textField.resignFirstResponder();
  return true;
}

void FriendPickerViewController::textFieldDidChange() {
  // With nothing to search a keystroke changes nothing: the result, the
  // table and the select-all row stay as they are.
  if (!hasSearchPool()) return;
  refilter();
  // Every change of the text reloads, also when filtering starts or stops,
  // so the rows shown are always the rows a tap picks.
  reloadTable();
  refreshSelectAllButtonView();
}

void FriendPickerViewController::refilter() {
  // The pool: the user's own row, then every friend ("favorites" holds
  // copies of friends). The lists keep their rows while the screen is
  // shown, so their search index is built once, at the first keystroke;
  // the result is the found rows' positions in the pool, no row copied.
  const std::vector<PickerUserViewModel>* me = dataProvider_->users(DataProvider::kMe);
  const std::vector<PickerUserViewModel>* friends = dataProvider_->users(DataProvider::kFriends);
  const std::size_t poolSize = (me ? me->size() : 0) + (friends ? friends->size() : 0);
  if (poolSize == 0) return;
  if (!searchIndex_) {
    searchIndex_.emplace();
    searchIndex_->reserve(poolSize);
    for (const std::vector<PickerUserViewModel>* list : {me, friends}) {
      if (!list) continue;
      for (const PickerUserViewModel& row : *list) searchIndex_->add(row);
    }
  }
  dataProvider_->filteredFriends =
      searchIndex_->search(SearchQuery(friendSearchTextField_->text().value_or("")));
}

bool FriendPickerViewController::hasSearchPool() const {
  for (const char* key : {DataProvider::kMe, DataProvider::kFriends}) {
    const std::vector<PickerUserViewModel>* rows = dataProvider_->users(key);
    if (rows && !rows->empty()) return true;
  }
  return false;
}

void FriendPickerViewController::refreshSelectAllButtonView() {
  selectAllButtonView_->setHidden(!isChatMemberSelectionType_ || isFiltering());
  updateSelecteAllButtonViewConstraint();
}

// ---- Scrolling ----

void FriendPickerViewController::scrollViewWillBeginDragging(uikit::UIScrollView& /*scrollView*/) {
  friendSearchTextField_->resignFirstResponder();
}

void FriendPickerViewController::scrollViewDidScroll(uikit::UIScrollView& scrollView) {
  if (!scrollView.isDragging() || isFiltering() || !shouldShowIndexView()) return;
  tableIndexView_->setContentOffset(scrollView.contentOffset().y);
}

bool FriendPickerViewController::shouldShowIndexView() const {
  return properties_->enableIndex() != false && !properties_->friendOrder() &&
         tableView_->contentSize().height > tableView_->frame().size.height;
}

// ---- Index bar ----

void FriendPickerViewController::tableIndexView(TableIndexView& /*tableIndexView*/,
                                                IndexTarget didChangeIndexData) {
  // The bar jumps whenever it is shown; only a filtered list, whose
  // positions are not the bar's, ignores it.
  if (isFiltering()) return;
  scrollToIndexTarget(*tableView_, didChangeIndexData);
}

}  // namespace quoba::dudaruv
