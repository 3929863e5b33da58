/*
 * Turns a Content block into its JSON object. It needs a title, an image URL and a link object.
 * The description key appears only when one is set.
 */
#include "platform/sdk/template/content.h"

#include "platform/foundation/json.h"

namespace quoba {

std::optional<foundation::Json> Content::toJsonObject() const {
  if (title.empty() || imageUrl.empty()) return std::nullopt;
  auto linkObject = link.toJsonObject();
  if (!linkObject) return std::nullopt;
  foundation::Json object{{"title", title}, {"image_url", imageUrl}};
  if (description) object["description"] = *description;
  object["link"] = std::move(*linkObject);
  return object;
}

}  // namespace quoba
