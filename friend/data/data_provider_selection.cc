// DataProvider: picking and unpicking friends and chats.
#include <algorithm>

#include "friend/api/picker_defaults.h"
#include "friend/data/data_provider.h"

namespace quoba::dudaruv {

namespace {

// Returns a mutable pointer to the first row the matcher accepts, or null, so callers can flip
// flags in place.
template <class Row, class Key, class Match>
Row* findRow(std::vector<Row>& rows, const Key& key, Match matches) {
  auto found =
      std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return matches(row, key); });
  return found == rows.end() ? nullptr : &*found;
}

bool sameUuid(const PickerUserViewModel& row, const std::string& uuid) { return row.uuid == uuid; }
bool sameId(const PickerChatViewModel& row, std::int64_t id) { return row.id == id; }

// Mutable lookup of one section list by key. It yields null when the lists are unset or the key is
// missing.
std::vector<PickerUserViewModel>* listOf(std::optional<UsersBySection>& users, const char* key) {
  if (!users) return nullptr;
  auto found = users->find(key);
  return found == users->end() ? nullptr : &found->second;
}

// Finds only the first row with the uuid in that section.
PickerUserViewModel* userIn(std::optional<UsersBySection>& users, const char* key,
                            const std::string& uuid) {
  std::vector<PickerUserViewModel>* rows = listOf(users, key);
  return rows ? findRow(*rows, uuid, sameUuid) : nullptr;
}

PickerChatViewModel* chatIn(std::optional<std::vector<PickerChatViewModel>>& rows,
                            std::int64_t id) {
  return rows ? findRow(*rows, id, sameId) : nullptr;
}

// Erases at most one match, and does nothing when the list is unset or the key is absent.
template <class Row, class Key, class Match>
void removeFirst(std::optional<std::vector<Row>>& rows, const Key& key, Match matches) {
  if (!rows) return;
  auto found =
      std::find_if(rows->begin(), rows->end(), [&](const Row& row) { return matches(row, key); });
  if (found != rows->end()) rows->erase(found);
}

}  // namespace

// Returns silently when the lists or properties are not loaded, or when the number of picks has
// reached the maximum (kDefaultMaxPickableCount when unset). With a maximum of 2 and A and B
// picked, a pick of C changes nothing.
void DataProvider::selectFriend(const std::string& uuid) {
  if (!totalUsers || !properties) return;
  const std::size_t picked = selectedFriends ? selectedFriends->size() : 0;
  const std::int64_t maximum = properties->maxPickableCount().value_or(kDefaultMaxPickableCount);
  if (static_cast<std::int64_t>(picked) >= maximum) return;
  // Sets the flag before inserting the copy, so the stored copy also reads selected. Inserting at
  // the front keeps the newest pick first.
  auto pick = [this](PickerUserViewModel& row) {
    row.selected = true;
    if (!selectedFriends) selectedFriends.emplace();
    selectedFriends->insert(selectedFriends->begin(), row);
  };
  // "me" and favorites rows are touched only while shown. A favorites row gets only its flag, so a
  // uuid in both favorites and friends enters selectedFriends once, through the friends row.
  if (properties->showMyProfile().value_or(false)) {
    if (PickerUserViewModel* row = userIn(totalUsers, kMe, uuid)) pick(*row);
  }
  if (properties->showFavorite().value_or(false)) {
    if (PickerUserViewModel* row = userIn(totalUsers, kFavorites, uuid)) row->selected = true;
  }
  if (PickerUserViewModel* row = userIn(totalUsers, kFriends, uuid)) pick(*row);
}

// Works without properties too; then only the friends row is cleared. An unknown uuid leaves
// everything as it was.
void DataProvider::deselectFriend(const std::string& uuid) {
  if (!totalUsers) return;
  const bool showMyProfile = properties && properties->showMyProfile().value_or(false);
  const bool showFavorite = properties && properties->showFavorite().value_or(false);
  if (showMyProfile) {
    if (PickerUserViewModel* row = userIn(totalUsers, kMe, uuid)) row->selected = false;
  }
  if (showFavorite) {
    if (PickerUserViewModel* row = userIn(totalUsers, kFavorites, uuid)) row->selected = false;
  }
  if (PickerUserViewModel* row = userIn(totalUsers, kFriends, uuid)) row->selected = false;
  removeFirst(selectedFriends, uuid, sameUuid);
}

// The front entry is the newest pick. Its uuid is copied before deselecting, because
// deselectFriend erases the element that front() refers to. With a maximum of 1, this swaps the
// pick instead of being refused.
void DataProvider::selectFriendSingle(const std::string& uuid) {
  if (selectedFriends && !selectedFriends->empty()) {
    const std::string newest = selectedFriends->front().uuid;
    deselectFriend(newest);
  }
  selectFriend(uuid);
}

// Does nothing unless selectedFriends is already engaged. It rebuilds the selection from the
// friends list alone and skips rows with disableSelectOptions. It also ignores the maximum. Front
// insertion reverses the order: A, B, C become C, B, A.
void DataProvider::selectAllFriend() {
  std::vector<PickerUserViewModel>* friends = listOf(totalUsers, kFriends);
  if (!friends || !selectedFriends) return;
  selectedFriends->clear();
  for (PickerUserViewModel& row : *friends) {
    if (row.disableSelectOptions) continue;
    row.selected = true;
    selectedFriends->insert(selectedFriends->begin(), row);
  }
}

// Disabled friends rows keep whatever flag they hold.
void DataProvider::deselectAllFriend() {
  if (!totalUsers) return;
  const bool showMyProfile = properties && properties->showMyProfile().value_or(false);
  const bool showFavorite = properties && properties->showFavorite().value_or(false);
  if (std::vector<PickerUserViewModel>* me = listOf(totalUsers, kMe); me && showMyProfile) {
    for (PickerUserViewModel& row : *me) row.selected = false;
  }
  if (std::vector<PickerUserViewModel>* favorites = listOf(totalUsers, kFavorites);
      favorites && showFavorite) {
    for (PickerUserViewModel& row : *favorites) row.selected = false;
  }
  if (std::vector<PickerUserViewModel>* friends = listOf(totalUsers, kFriends)) {
    for (PickerUserViewModel& row : *friends) {
      if (!row.disableSelectOptions) row.selected = false;
    }
  }
  if (selectedFriends) selectedFriends->clear();
}

// Refuses any pick while a chat is already selected, so this path holds at most one chat. The flag
// is set in chats and filteredChats separately, because they are separate vectors.
void DataProvider::selectChat(std::int64_t chatId) {
  if (!chats) return;
  if (selectedChats && !selectedChats->empty()) return;
  if (PickerChatViewModel* row = chatIn(chats, chatId)) {
    row->selected = true;
    if (!selectedChats) selectedChats.emplace();
    selectedChats->insert(selectedChats->begin(), *row);
  }
  if (PickerChatViewModel* row = chatIn(filteredChats, chatId)) row->selected = true;
}

void DataProvider::deselectChat(std::int64_t chatId) {
  if (!chats) return;
  if (PickerChatViewModel* row = chatIn(chats, chatId)) row->selected = false;
  if (PickerChatViewModel* row = chatIn(filteredChats, chatId)) row->selected = false;
  removeFirst(selectedChats, chatId, sameId);
}

// Clears the current chat first; otherwise selectChat would refuse the new one.
void DataProvider::selectChatSingle(std::int64_t chatId) {
  if (selectedChats && !selectedChats->empty()) deselectChat(selectedChats->front().id);
  selectChat(chatId);
}

// Requires selectedChats to be engaged. It clears flags in chats only; flags in filteredChats are
// left as they are.
void DataProvider::deselectAllChat() {
  if (!chats || !selectedChats) return;
  for (PickerChatViewModel& row : *chats) row.selected = false;
  selectedChats->clear();
}

}  // namespace quoba::dudaruv
