// DataProvider: reading the friend lists by section and row.
#include "friend/data/data_provider.h"

namespace quoba::dudaruv {

// Returns 0 when no section map has been loaded, so callers need no separate check for missing
// data.
std::int64_t DataProvider::sectionCount() const {
  return sections ? static_cast<std::int64_t>(sections->size()) : 0;
}

// Looks the key up in totalUsers. Returns null both when nothing is loaded and when the key is
// absent. The pointer aims into the map's own list, so it tracks later flag changes to those rows.
const std::vector<PickerUserViewModel>* DataProvider::users(std::string_view key) const {
  if (!totalUsers) return nullptr;
  auto found = totalUsers->find(std::string(key));
  return found == totalUsers->end() ? nullptr : &found->second;
}

const std::string* DataProvider::sectionKey(std::int64_t section) const {
  if (!sections) return nullptr;
  auto found = sections->find(section);
  return found == sections->end() ? nullptr : &found->second;
}

// Resolves in two steps: the section number gives a key through sections, and that key gives a
// list through users; a miss at either step yields null.
const std::vector<PickerUserViewModel>* DataProvider::usersInSection(std::int64_t section) const {
  const std::string* key = sectionKey(section);
  return key ? users(*key) : nullptr;
}

// Rejects negative rows and rows at or past the list size with null, so any section/row pair is a
// safe query.
const PickerUserViewModel* DataProvider::userAt(std::int64_t section, std::int64_t row) const {
  const std::vector<PickerUserViewModel>* rows = usersInSection(section);
  if (!rows || row < 0 || row >= static_cast<std::int64_t>(rows->size())) return nullptr;
  return &(*rows)[static_cast<std::size_t>(row)];
}

// Positions index one joined pool: the "me" rows first, then the "friends" rows. Favorites are not
// part of it. With one "me" row, position 0 gives me[0] and position 3 gives friends[2]; anything
// past both lists gives null.
const PickerUserViewModel* DataProvider::poolUser(std::uint32_t position) const {
  const std::vector<PickerUserViewModel>* me = users(kMe);
  const std::size_t meCount = me ? me->size() : 0;
  if (position < meCount) return &(*me)[position];
  const std::vector<PickerUserViewModel>* friends = users(kFriends);
  const std::size_t at = position - meCount;
  return friends && at < friends->size() ? &(*friends)[at] : nullptr;
}

// filteredFriends holds pool positions, not rows. With {2, 3, 0, 9} and one "me" row, row 0
// resolves to position 2, which is friends[1]. Row 3 holds position 9, which is past the pool, so
// poolUser returns null.
const PickerUserViewModel* DataProvider::filteredFriendAt(std::int64_t row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= filteredCount()) return nullptr;
  return poolUser((*filteredFriends)[static_cast<std::size_t>(row)]);
}

}  // namespace quoba::dudaruv
