/*
 * Reads and writes one page of chats as a keyed record. decode fills a default PickerChats key by
 * key through the reader and hands it to result(). encode writes the same four keys back in the
 * same order.
 */
#include "friend/api/picker_chats.h"

#include <utility>

namespace quoba::dudaruv {

std::optional<PickerChats> PickerChats::decode(KeyedReader& in) {
  PickerChats out;
  in.required("totalCount", out.totalCount);
  in.optional("elements", out.elements);
  in.optional("beforeUrl", out.beforeUrl);
  in.optional("afterUrl", out.afterUrl);
  return in.result(std::move(out));
}

void PickerChats::encode(KeyedWriter& out) const {
  out.write("totalCount", totalCount);
  out.write("elements", elements);
  out.write("beforeUrl", beforeUrl);
  out.write("afterUrl", afterUrl);
}

}  // namespace quoba::dudaruv
