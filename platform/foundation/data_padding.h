// The spare capacity that reply bodies keep past their end. Parsers that
// read a text in blocks may read up to this many bytes past its end; a body
// with this much spare capacity is parsed where it lies instead of being
// copied into a padded buffer first. The transports leave it on every body
// they deliver.
#ifndef PLATFORM_FOUNDATION_DATA_PADDING_H_
#define PLATFORM_FOUNDATION_DATA_PADDING_H_

#include <algorithm>
#include <cstddef>

#include "platform/foundation/data.h"

namespace foundation {

inline constexpr std::size_t kDataPadding = 64;

// Makes room in `data` for `more` bytes and the padding after them: when it
// must grow, it grows to twice its capacity at least, so that appending
// stays linear.
inline void reserveWithPadding(Data& data, std::size_t more) {
  const std::size_t needed = data.size() + more + kDataPadding;
  if (data.capacity() < needed) data.reserve(std::max(needed, 2 * data.capacity()));
}

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_DATA_PADDING_H_
