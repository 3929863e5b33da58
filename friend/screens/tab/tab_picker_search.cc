// TabPickerViewController: the search over the current tab's rows and the
// search field's delegate answers.
#include <cstdint>
#include <vector>

#include "friend/data/search_query.h"
#include "friend/screens/tab/tab_picker_view_controller.h"

namespace quoba::dudaruv {
namespace {

// The friend tab's pool: "me", then "friends" ("favorites" only copies rows
// of "friends").
const std::vector<PickerUserViewModel>* section(const DataProvider& provider, const char* key) {
  if (!provider.totalUsers) return nullptr;
  const auto found = provider.totalUsers->find(key);
  return found == provider.totalUsers->end() ? nullptr : &found->second;
}

}  // namespace

const SearchIndex& TabPickerViewController::friendSearchIndex() {
  if (!friendSearchIndex_) {
    friendSearchIndex_.emplace();
    for (const char* key : {DataProvider::kMe, DataProvider::kFriends}) {
      if (const auto* rows = section(*dataProvider_, key)) {
        friendSearchIndex_->reserve(rows->size());
        for (const PickerUserViewModel& row : *rows) friendSearchIndex_->add(row);
      }
    }
  }
  return *friendSearchIndex_;
}

const SearchIndex& TabPickerViewController::chatSearchIndex() {
  if (!chatSearchIndex_) {
    chatSearchIndex_.emplace();
    if (dataProvider_->chats) {
      chatSearchIndex_->reserve(dataProvider_->chats->size());
      for (const PickerChatViewModel& chat : *dataProvider_->chats) chatSearchIndex_->add(chat);
    }
  }
  return *chatSearchIndex_;
}

void TabPickerViewController::updateSearchResult() {
  const std::optional<PickerTab> tab = currentTab();
  if (!tab) return;
  const SearchQuery query(friendSearchTextField_->text().value_or(""));
  if (*tab == PickerTab::Friend) {
    if (!dataProvider_->totalUsers) return;
    const auto* me = section(*dataProvider_, DataProvider::kMe);
    const auto* friends = section(*dataProvider_, DataProvider::kFriends);
    if ((me ? me->size() : 0) + (friends ? friends->size() : 0) == 0) return;
    // Positions in the pool: the rows shown are the lists' own rows.
    dataProvider_->filteredFriends = friendSearchIndex().search(query);
  } else {
    if (!dataProvider_->chats || dataProvider_->chats->empty()) return;
    std::vector<PickerChatViewModel> result;
    for (const std::uint32_t i : chatSearchIndex().search(query)) {
      result.push_back((*dataProvider_->chats)[i]);
    }
    dataProvider_->filteredChats = std::move(result);
  }
  tableView_->reloadData();
}

bool TabPickerViewController::searchBarIsEmpty() const {
  const auto& text = friendSearchTextField_->text();
  return !text || text->empty();
}

bool TabPickerViewController::isFiltering() const { return isSearching_ && !searchBarIsEmpty(); }

void TabPickerViewController::textFieldDidChange() { updateSearchResult(); }

void TabPickerViewController::showEmptyView(EmptyViewMode mode,
                                            const std::optional<std::string>& message) {
  auto emptyView = EmptyView::create(mode, popup(), tableView_->bounds());
  emptyView->titleLabel()->setText(message);
  tableView_->setBackgroundView(emptyView);
}

void TabPickerViewController::restoreEmptyView() { tableView_->setBackgroundView(nullptr); }

bool TabPickerViewController::textFieldShouldBeginEditing(uikit::UITextField&) { return true; }

void TabPickerViewController::textFieldDidBeginEditing(uikit::UITextField&) {
  // Searching starts with the first edit and is never turned off: the end
  // of editing (the return key, a drag) leaves a search's result on screen.
  const bool wasFiltering = isFiltering();
  isSearching_ = true;
  // A field that already holds text starts filtering now.
  if (!wasFiltering && isFiltering()) {
    updateSearchResult();
    tableView_->reloadData();
  }
}

bool TabPickerViewController::textFieldShouldEndEditing(uikit::UITextField&) { return true; }

bool TabPickerViewController::shouldChangeCharactersIn(uikit::UITextField&, uikit::NSRange,
                                                       const std::string&) {
  return true;
}

bool TabPickerViewController::textFieldShouldClear(uikit::UITextField&) { return true; }

bool TabPickerViewController::textFieldShouldReturn(uikit::UITextField& textField) {
  textField.resignFirstResponder();
  return true;
}

}  // namespace quoba::dudaruv
