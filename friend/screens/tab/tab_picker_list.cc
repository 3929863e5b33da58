// TabPickerViewController: the list of the current tab (sections, rows,
// headers and footers) and the row look-ups the other parts share.
#include <string>

#include "friend/api/sdk_resource.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "friend/ui/picker_screen_parts.h"
#include "friend/ui/section_footer_view.h"
#include "friend/ui/section_header_view.h"

namespace quoba::dudaruv {
namespace {

// Returns the row at index by value, or nullopt for a negative or too-large index, so a stale
// index path reads as no row; for example, with 3 rows, both index 3 and index -1 give nullopt.
template <class Row>
std::optional<Row> rowAt(const std::vector<Row>& rows, std::int64_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return std::nullopt;
  return rows[static_cast<std::size_t>(index)];
}

}  // namespace

// Without a tab the table is empty. The chat tab has one section once chats exist. The friend tab
// needs sections, and while filtering it folds them into one flat result section.
std::int64_t TabPickerViewController::numberOfSections(uikit::UITableView&) {
  const std::optional<PickerTab> tab = currentTab();
  if (!tab) return 0;
  if (*tab == PickerTab::Chat) return dataProvider_->chats ? 1 : 0;
  if (!dataProvider_->sections) return 0;
  return isFiltering() ? 1 : dataProvider_->sectionCount();
}

std::int64_t TabPickerViewController::numberOfRowsInSection(uikit::UITableView&,
                                                            std::int64_t section) {
  const std::optional<PickerTab> tab = currentTab();
  if (!tab) return 0;
  // Picks the table's background as a side effect of counting. Nothing found among existing rows
  // shows the no-result empty view, any hit removes the background, and nothing found with nothing
  // to search leaves the background unchanged.
  const auto searchResultCount = [this](std::size_t found, bool hasRows) {
    if (found == 0 && hasRows) {
      showEmptyView(EmptyViewMode::noSearchResult,
                    SdkResource::LocalizedString("empty_search_result"));
    } else if (found > 0) {
      restoreEmptyView();
    }
    return static_cast<std::int64_t>(found);
  };
  if (*tab == PickerTab::Chat) {
    if (!dataProvider_->chats) return 0;
    if (!isFiltering()) return static_cast<std::int64_t>(dataProvider_->chats->size());
    // A missing filtered list counts as zero hits, so a search over a non-empty chat list shows
    // the no-result view.
    return searchResultCount(
        dataProvider_->filteredChats.value_or(std::vector<PickerChatViewModel>{}).size(),
        !dataProvider_->chats->empty());
  }
  // The friend tab needs both the user map and the section list before it shows any row.
  if (!dataProvider_->totalUsers || !dataProvider_->sections) return 0;
  if (isFiltering()) {
    // The flat result list is counted whatever section is asked for, since numberOfSections gives
    // a single section while filtering.
    return searchResultCount(dataProvider_->filteredCount(), !dataProvider_->totalUsers->empty());
  }
  const std::vector<PickerUserViewModel>* rows = dataProvider_->usersInSection(section);
  // A section with no user list (null) has no rows.
  return rows ? static_cast<std::int64_t>(rows->size()) : 0;
}

std::shared_ptr<uikit::UIView> TabPickerViewController::viewForHeaderInSection(
    uikit::UITableView& tableView, std::int64_t section) {
  // Headers exist only on the friend tab with sections. The identifier follows popup() so the
  // dequeued view is of the matching class, and a failed cast gives no header.
  if (currentTab() != PickerTab::Friend || !dataProvider_->sections) return nullptr;
  auto header =
      std::dynamic_pointer_cast<SectionHeaderView>(tableView.dequeueReusableHeaderFooterView(
          popup() ? kPopupSectionHeaderIdentifier : kSectionHeaderIdentifier));
  if (!header) return nullptr;
  if (isFiltering()) {
    // An empty search has no header, leaving the no-result empty view on its own.
    if (dataProvider_->filteredCount() == 0) return nullptr;
    header->titleLabel()->setText(SdkResource::LocalizedString("search_result"));
    return header;
  }
  const std::string* sectionKey = dataProvider_->sectionKey(section);
  const char* key = sectionKey ? sectionTitleKey(*sectionKey) : nullptr;
  // A section with no key, or a key with no title, gets no header.
  if (!key) return nullptr;
  header->titleLabel()->setText(SdkResource::LocalizedString(key));
  // Only the first section's header carries the line, shown exactly when shouldShowLine holds.
  if (section == 0) {
    if (shouldShowLine()) {
      header->showLine();
    } else {
      header->hideLine();
    }
  }
  return header;
}

// Mirrors viewForHeaderInSection: zero height when no header is shown while filtering, and the
// line flag passed for section 0 matches the one the header view uses.
double TabPickerViewController::heightForHeaderInSection(uikit::UITableView&,
                                                         std::int64_t section) {
  if (currentTab() != PickerTab::Friend) return 0;
  if (isFiltering()) {
    const bool found = dataProvider_->filteredCount() > 0;
    return found ? friendSectionHeaderHeight(popup(), false) : 0;
  }
  return friendSectionHeaderHeight(popup(), section == 0 && shouldShowLine());
}

std::shared_ptr<uikit::UIView> TabPickerViewController::viewForFooterInSection(
    uikit::UITableView& tableView, std::int64_t section) {
  if (currentTab() != PickerTab::Friend || !dataProvider_->sections) return nullptr;
  if (isFiltering()) return nullptr;
  // Footers separate sections, so the last one has none; with 3 sections, only sections 0 and 1
  // get a footer.
  if (section == dataProvider_->sectionCount() - 1) return nullptr;
  auto footer =
      std::dynamic_pointer_cast<SectionFooterView>(tableView.dequeueReusableHeaderFooterView(
          popup() ? kPopupSectionFooterIdentifier : kSectionFooterIdentifier));
  if (!footer) return nullptr;
  footer->lineView()->showLine();
  return footer;
}

// Unlike viewForFooterInSection, this gives the footer height to every section, including the last
// one and the chat tab's section, as long as the tab's data exists and no search is filtering.
double TabPickerViewController::heightForFooterInSection(uikit::UITableView&, std::int64_t) {
  const std::optional<PickerTab> tab = currentTab();
  if (!tab || isFiltering()) return 0;
  if (*tab == PickerTab::Friend ? !dataProvider_->sections : !dataProvider_->chats) return 0;
  return pickerSectionFooterHeight(popup());
}

double TabPickerViewController::heightForRowAt(uikit::UITableView&, const uikit::IndexPath&) {
  return pickerRowHeight(popup());
}

std::shared_ptr<uikit::UITableViewCell> TabPickerViewController::cellForRowAt(
    uikit::UITableView& tableView, const uikit::IndexPath& indexPath) {
  if (currentTab() == PickerTab::Chat) {
    // The same index path reads the filtered or the full chat list, following isFiltering, so it
    // matches numberOfRowsInSection.
    const std::optional<PickerChatViewModel> chat = getPickerChat(indexPath);
    // A row without a chat is the one-tile popup row, in both variants.
    auto cell = tableView.dequeueReusableCell(
        ChatPickerCell::rowIdentifier(popup() || !chat,
                                      chat ? ChatPickerCell::tileCount(*chat) : 1),
        indexPath);
    if (auto row = std::dynamic_pointer_cast<ChatPickerCell>(cell); row && chat) {
      // The chat tab always picks a single chat.
      row->setPickerMode(PickerMode::single);
      // Fills the row and shows the chat's mark, also when the row is made
      // again (after scrolling out and back, or a reload).
      row->setChat(*chat);
    }
    return cell;
  }
  auto cell = tableView.dequeueReusableCell(
      popup() ? kPopupFriendCellIdentifier : kFriendCellIdentifier, indexPath);
  auto row = std::dynamic_pointer_cast<FriendPickerCell>(cell);
  // A cell of another class, or a tab that is no longer the friend tab, comes back unconfigured.
  if (!row || currentTab() != PickerTab::Friend) return cell;
  if (const std::optional<PickerUserViewModel> user = getPickerUser(indexPath)) {
    // The friend cell's mode follows single(), so its look matches the picking rules in
    // pickFriendRow.
    row->setPickerMode(single() ? PickerMode::single : PickerMode::multi);
    row->setUser(*user);
  }
  return cell;
}

std::optional<PickerUserViewModel> TabPickerViewController::getPickerUser(
    const std::optional<uikit::IndexPath>& indexPath) const {
  if (!indexPath) return std::nullopt;
  // While filtering, the section is ignored and the row indexes the flat result list; otherwise
  // both section and row select the user.
  if (isFiltering()) {
    const PickerUserViewModel* user = dataProvider_->filteredFriendAt(indexPath->row);
    return user ? std::optional(*user) : std::nullopt;
  }
  const PickerUserViewModel* user = dataProvider_->userAt(indexPath->section, indexPath->row);
  return user ? std::optional(*user) : std::nullopt;
}

std::optional<PickerChatViewModel> TabPickerViewController::getPickerChat(
    const std::optional<uikit::IndexPath>& indexPath) const {
  if (!indexPath) return std::nullopt;
  const auto& rows = isFiltering() ? dataProvider_->filteredChats : dataProvider_->chats;
  if (!rows) return std::nullopt;
  return rowAt(*rows, indexPath->row);
}

// The line under the first header shows only with search turned off, picked friends shown, and at
// least one pick; turning search on always hides it.
bool TabPickerViewController::shouldShowLine() const {
  return tabProperties_->enableSearch() == false &&
         tabProperties_->friendParams()->showPickedFriend() == true && pickedFriendCount() > 0;
}

bool TabPickerViewController::shouldShowLineView() const { return shouldShowLine(); }

// Reloads section 0 so its header picks up the line state after the picks change.
void TabPickerViewController::refreshFirstHeaderView() {
  if (currentTab() == PickerTab::Friend) reloadSectionIfNeeded(0);
}

void TabPickerViewController::reloadSectionIfNeeded(std::int64_t section) {
  if (!dataProvider_->sections) return;
  // A section the table does not show (an empty search result has no
  // section to reload in some states) is left alone.
  if (section >= tableView_->numberOfSections()) return;
  // The reload runs inside a begin/end update pair and without animation, so only the section
  // changes.
  tableView_->beginUpdates();
  tableView_->reloadSections({section}, uikit::UITableViewRowAnimation::none);
  tableView_->endUpdates();
}

void TabPickerViewController::refreshLineView() {
  if (shouldShowLineView()) {
    lineView_->showLine();
  } else {
    lineView_->hideLine();
  }
  // The constraint update runs after the show/hide so the layout follows the line's new state.
  updateLineViewConstraint();
}

// Updates the visible friend cells in place instead of reloading. Rows off screen get their state
// from setUser when cellForRowAt makes them.
void TabPickerViewController::refreshSelectedUserInTableView() {
  for (const uikit::IndexPath& indexPath : tableView_->indexPathsForVisibleRows()) {
    auto row = std::dynamic_pointer_cast<FriendPickerCell>(tableView_->cellForRow(indexPath));
    if (!row) continue;
    const std::optional<PickerUserViewModel> user = getPickerUser(indexPath);
    if (!user) continue;
    if (user->selected) {
      row->selectFriend();
    } else {
      row->deselectFriend();
    }
  }
}

}  // namespace quoba::dudaruv
