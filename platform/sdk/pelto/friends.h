// Friends<T>: one page of a friend list, generic in its entry type.
//
// Read from a reply by SdkJSONDecoder (wire keys in snake_case):
//   elements       optional list of T; one entry that does not read as T
//                  fails the page
//   totalCount     required integer: friends in the whole list
//   beforeUrl      optional URL of the previous page
//   afterUrl       optional URL of the next page
//   favoriteCount  optional integer: favourites in the whole list
// A present value of the wrong kind fails the page. Encoding writes only
// the fields that hold a value. A plain value; safe on any thread.
#ifndef PLATFORM_SDK_PELTO_FRIENDS_H_
#define PLATFORM_SDK_PELTO_FRIENDS_H_

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba {

template <class T>
struct Friends {
  std::optional<std::vector<T>> elements;
  std::int64_t totalCount = 0;
  std::optional<foundation::URL> beforeUrl;
  std::optional<foundation::URL> afterUrl;
  std::optional<std::int64_t> favoriteCount;

  static std::optional<Friends> decode(KeyedReader& in) {
    Friends out;
    in.optional("elements", out.elements);
    in.required("totalCount", out.totalCount);
    in.optional("beforeUrl", out.beforeUrl);
    in.optional("afterUrl", out.afterUrl);
    in.optional("favoriteCount", out.favoriteCount);
    return in.result(std::move(out));
  }

  void encode(KeyedWriter& out) const requires JsonEncodableRecord<T> {
    out.write("elements", elements);
    out.write("totalCount", totalCount);
    out.write("beforeUrl", beforeUrl);
    out.write("afterUrl", afterUrl);
    out.write("favoriteCount", favoriteCount);
  }
};

}  // namespace quoba

#endif  // PLATFORM_SDK_PELTO_FRIENDS_H_
