// ChatPickerViewController: the search, the table and the pick.
#include <algorithm>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/data/search_query.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "friend/ui/picker_screen_parts.h"

namespace quoba::dudaruv {
// ---- Search ----

bool ChatPickerViewController::searchBarIsEmpty() const {
  // A field with no text at all and a field holding an empty string both count as empty.
  const auto& text = chatSearchTextField_->text();
  return !text || text->empty();
}

// Filtering needs both an editing session begun in textFieldDidBeginEditing and some text in the
// field, so a search field emptied by the user shows the full list again.
bool ChatPickerViewController::isFiltering() const { return isSearching_ && !searchBarIsEmpty(); }

void ChatPickerViewController::textFieldDidChange() {
  const auto& chats = dataProvider_->chats;
  // With nothing to search a keystroke changes nothing: no result, no
  // reload.
  if (!chats || chats->empty()) return;
  // The index is built once, on the first keystroke over a non-empty list, from the chats as they
  // are at that moment; later keystrokes reuse it, so its row numbers index into chats in that
  // order.
  if (!searchIndex_) {
    searchIndex_.emplace();
    searchIndex_->reserve(chats->size());
    for (const PickerChatViewModel& chat : *chats) searchIndex_->add(chat);
  }
  std::vector<PickerChatViewModel> found;
  // Each hit is a row index into chats, so found holds copies of those view models in the order
  // the search returns them.
  for (const std::uint32_t row : searchIndex_->search(SearchQuery(*chatSearchTextField_->text()))) {
    found.push_back((*chats)[row]);
  }
  dataProvider_->filteredChats = std::move(found);
  // The reload calls numberOfSections first, which records whether the list is now filtered.
  tableView_->reloadData();
}

// listFiltering_ is what the last reload showed, so this reloads only when the list would switch
// between full and filtered, for example when editing begins with text already in the field.
void ChatPickerViewController::reloadIfFilteringChanged() {
  if (isFiltering() != listFiltering_) tableView_->reloadData();
}

void ChatPickerViewController::textFieldDidBeginEditing(uikit::UITextField&) {
  isSearching_ = true;
  reloadIfFilteringChanged();
}

bool ChatPickerViewController::textFieldShouldReturn(uikit::UITextField& textField) {
  textField.resignFirstResponder();
  return true;
}

void ChatPickerViewController::scrollViewWillBeginDragging(uikit::UIScrollView&) {
  chatSearchTextField_->resignFirstResponder();
}

// ---- Table ----

const PickerChatViewModel* ChatPickerViewController::getPickerChat(
    const std::optional<uikit::IndexPath>& indexPath) const {
  // A missing or negative row, or one past the end of the current list, gives nullptr, so callers
  // skip that row instead of indexing out of range.
  if (!indexPath || indexPath->row < 0) return nullptr;
  // The same row maps to different chats in the two lists: with the full list 701…708, row 1 is
  // 702, but after filtering to [703, 708] row 1 is 708.
  const auto& rows = isFiltering() ? dataProvider_->filteredChats : dataProvider_->chats;
  if (!rows || indexPath->row >= static_cast<std::int64_t>(rows->size())) return nullptr;
  return &(*rows)[static_cast<std::size_t>(indexPath->row)];
}

void ChatPickerViewController::showEmptyView(EmptyViewMode mode,
                                             const std::optional<std::string>& message) {
  auto view = EmptyView::create(mode, isPopupPicker_, tableView_->bounds());
  view->titleLabel()->setText(message);
  tableView_->setBackgroundView(std::move(view));
}

void ChatPickerViewController::restoreEmptyView() { tableView_->setBackgroundView(nullptr); }

void ChatPickerViewController::refreshButtons() {
  const auto& picked = dataProvider_->selectedChats;
  // The OK button is enabled only while at least one chat is picked; a missing list counts as
  // none.
  naviView_->rightButton()->setEnabled(picked && !picked->empty());
}

void ChatPickerViewController::refreshSelectedChatInTableView() {
  // Only rows on screen are updated here; rows set up later get their chat through cellForRowAt.
  for (const uikit::IndexPath& path : tableView_->indexPathsForVisibleRows()) {
    auto cell = std::dynamic_pointer_cast<ChatPickerCell>(tableView_->cellForRow(path));
    const PickerChatViewModel* chat = getPickerChat(path);
    if (!cell || !chat) continue;
    if (chat->selected) {
      cell->selectChat();
    } else {
      cell->deselectChat();
    }
  }
}

std::int64_t ChatPickerViewController::numberOfSections(uikit::UITableView&) {
  // Every reload asks this first: what the list now shows.
  listFiltering_ = isFiltering();
  // There is one section as soon as the chat list exists, even when it is empty, and none before
  // it loads.
  return dataProvider_->chats ? 1 : 0;
}

std::int64_t ChatPickerViewController::numberOfRowsInSection(uikit::UITableView&, std::int64_t) {
  const auto& chats = dataProvider_->chats;
  if (!chats) return 0;
  if (!isFiltering()) {
    restoreEmptyView();
    return static_cast<std::int64_t>(chats->size());
  }
  const std::size_t found = dataProvider_->filteredChats ? dataProvider_->filteredChats->size() : 0;
  // The no-result view appears only when a search over a non-empty list finds nothing; zero hits
  // over an empty list leave the background as it is.
  if (found == 0 && !chats->empty()) {
    showEmptyView(EmptyViewMode::noSearchResult,
                  SdkResource::LocalizedString("empty_search_result"));
  } else if (found > 0) {
    restoreEmptyView();
  }
  return static_cast<std::int64_t>(found);
}

std::shared_ptr<uikit::UITableViewCell> ChatPickerViewController::cellForRowAt(
    uikit::UITableView& tableView, const uikit::IndexPath& indexPath) {
  const PickerChatViewModel* chat = getPickerChat(indexPath);
  // When the row is out of range, a cell for one tile is dequeued and returned without a chat set
  // on it.
  auto cell = tableView.dequeueReusableCell(
      ChatPickerCell::rowIdentifier(isPopupPicker_, chat ? ChatPickerCell::tileCount(*chat) : 1),
      indexPath);
  if (auto row = std::dynamic_pointer_cast<ChatPickerCell>(cell); row && chat) {
    row->setPickerMode(PickerMode::single);
    row->setChat(*chat);
  }
  return cell;
}

double ChatPickerViewController::heightForRowAt(uikit::UITableView&, const uikit::IndexPath&) {
  return pickerRowHeight(isPopupPicker_);
}

std::shared_ptr<uikit::UIView> ChatPickerViewController::viewForHeaderInSection(uikit::UITableView&,
                                                                                std::int64_t) {
  return nullptr;
}

std::shared_ptr<uikit::UIView> ChatPickerViewController::viewForFooterInSection(uikit::UITableView&,
                                                                                std::int64_t) {
  return nullptr;
}

double ChatPickerViewController::heightForHeaderInSection(uikit::UITableView&, std::int64_t) {
  return 0;
}

double ChatPickerViewController::heightForFooterInSection(uikit::UITableView&, std::int64_t) {
  // There is no gap under the list while filtering or before the chats load.
  if (!dataProvider_->chats || isFiltering()) return 0;
  // The gap under the list: 8 (popup 6) and the half-point line it once
  // held.
  return pickerSectionFooterHeight(isPopupPicker_);
}

void ChatPickerViewController::didSelectRowAt(uikit::UITableView&,
                                              const uikit::IndexPath& indexPath) {
  const PickerChatViewModel* chat = getPickerChat(indexPath);
  if (!chat) return;
  const std::int64_t id = chat->id;
  // Tapping the picked row unpicks it, and tapping any other row picks that chat alone: row 2 then
  // row 4 leaves only 705 picked.
  if (chat->selected) {
    dataProvider_->deselectChat(id);
  } else {
    dataProvider_->selectChatSingle(id);
  }
  // The button and the visible marks follow the provider's new pick without a table reload.
  refreshButtons();
  refreshSelectedChatInTableView();
}

}  // namespace quoba::dudaruv
