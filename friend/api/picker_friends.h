// PickerFriends<T>: one page of a friend list, generic over its element
// record (the picker uses PickerFriend).
//
// Strict: "totalCount" and "favoriteCount" are required integers;
// "elements", "beforeUrl" and "afterUrl" may be missing or null, but a
// present value must read: one element that fails fails the page, and a
// paging URL must be an absolute URL text. Unknown keys are ignored.
// Encoding writes the counts always and the others only when set.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_FRIENDS_H_
#define FRIEND_API_PICKER_FRIENDS_H_

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

template <class T>
requires JsonRecord<T> && JsonEncodableRecord<T>
struct PickerFriends {
  std::optional<std::vector<T>> elements;
  std::int64_t totalCount = 0;
  std::int64_t favoriteCount = 0;
  std::optional<foundation::URL> beforeUrl;
  std::optional<foundation::URL> afterUrl;

  static std::optional<PickerFriends> decode(KeyedReader& in) {
    PickerFriends out;
    in.optional("elements", out.elements);
    in.required("totalCount", out.totalCount);
    in.required("favoriteCount", out.favoriteCount);
    in.optional("beforeUrl", out.beforeUrl);
    in.optional("afterUrl", out.afterUrl);
    return in.result(std::move(out));
  }

  void encode(KeyedWriter& out) const {
    out.write("elements", elements);
    out.write("totalCount", totalCount);
    out.write("favoriteCount", favoriteCount);
    out.write("beforeUrl", beforeUrl);
    out.write("afterUrl", afterUrl);
  }
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_FRIENDS_H_
