/*
 * Writes a SharoResult as a JSON record, leaving out absent message maps.
 */
#include "platform/sdk/sharo/sharo_result.h"

namespace quoba {

void SharoResult::encode(KeyedWriter& out) const {
  out.write("url", url);
  out.write("warningMsg", warningMsg);
  out.write("argumentMsg", argumentMsg);
}

}  // namespace quoba
