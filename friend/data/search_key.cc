#include "friend/data/search_key.h"

#include "friend/data/hangul.h"
#include "platform/foundation/unicode.h"

namespace quoba::dudaruv {

std::string searchKey(const std::optional<std::string>& name) {
  if (!name) return {};
  return foundation::lowercased(chosungs(*name));
}

}  // namespace quoba::dudaruv
