// IndexPath: the position of a row (table) or item (collection) as a section
// and an index within it. A plain value, ordered by section and then row;
// safe on any thread.
#ifndef PLATFORM_UIKIT_INDEX_PATH_H_
#define PLATFORM_UIKIT_INDEX_PATH_H_

#include <compare>
#include <cstdint>
#include <functional>

namespace uikit {

struct IndexPath {
  std::int64_t section = 0;
  std::int64_t row = 0;

  static IndexPath forRow(std::int64_t row, std::int64_t section) { return {section, row}; }
  static IndexPath forItem(std::int64_t item, std::int64_t section) { return {section, item}; }
  // The collection view's name for the index within the section.
  std::int64_t item() const { return row; }

  auto operator<=>(const IndexPath&) const = default;
};

}  // namespace uikit

template <>
struct std::hash<uikit::IndexPath> {
  std::size_t operator()(const uikit::IndexPath& path) const noexcept {
    return std::hash<std::int64_t>()(path.section) * 1000003u ^ std::hash<std::int64_t>()(path.row);
  }
};

#endif  // PLATFORM_UIKIT_INDEX_PATH_H_
