// IndexData: the entries of a friend list's index bar, built by
// DataProvider::getIndexData() and shown by the index bar.
//
// The key is the entry's running number from 0 in bar order (top to
// bottom); each entry names its title ("★" for the favourites, an initial,
// "#" for the last entry) and the table position it jumps to.
//
// Plain values; safe on any thread.
#ifndef FRIEND_DATA_INDEX_DATA_H_
#define FRIEND_DATA_INDEX_DATA_H_

#include <cstdint>
#include <map>
#include <string>

namespace quoba::dudaruv {

// Title of the favourites entry; the index bar draws it as the favourite
// icon.
inline constexpr char kIndexStarTitle[] = "★";

struct IndexEntry {
  std::string title;
  std::int64_t section = 0;
  std::int64_t row = 0;

  bool operator==(const IndexEntry&) const = default;
};

using IndexData = std::map<std::int64_t, IndexEntry>;

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_INDEX_DATA_H_
