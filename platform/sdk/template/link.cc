/*
 * Writes a Link as a JSON object holding whichever URLs are present. With neither it gives
 * nothing, which makes Button, Content and TextTemplate give nothing.
 */
#include "platform/sdk/template/link.h"

#include "platform/foundation/json.h"

namespace quoba {

std::optional<foundation::Json> Link::toJsonObject() const {
  if (!webUrl && !mobileWebUrl) return std::nullopt;
  foundation::Json object = foundation::Json::object();
  if (webUrl) object["web_url"] = *webUrl;
  if (mobileWebUrl) object["mobile_web_url"] = *mobileWebUrl;
  return object;
}

}  // namespace quoba
