/*
 * Maps each ChatFilter value to the lower-case text used as its parameter value.
 */
#include "pelto/chat_filter.h"

namespace quoba::dudaruv {

std::string parameterValue(ChatFilter filter) {
  switch (filter) {
    case ChatFilter::Direct:
      return "direct";
    case ChatFilter::Multi:
      return "multi";
    case ChatFilter::Regular:
      return "regular";
    case ChatFilter::Open:
      return "open";
  }
  // Reached only by a value outside the four cases above, which gives empty text.
  return "";
}

}  // namespace quoba::dudaruv
