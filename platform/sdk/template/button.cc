/*
 * Turns a Button into its JSON object, giving nothing when the title is empty or the link writes
 * no object.
 */
#include "platform/sdk/template/button.h"

#include "platform/foundation/json.h"

namespace quoba {

std::optional<foundation::Json> Button::toJsonObject() const {
  if (title.empty()) return std::nullopt;
  auto linkObject = link.toJsonObject();
  if (!linkObject) return std::nullopt;
  return foundation::Json{{"title", title}, {"link", std::move(*linkObject)}};
}

}  // namespace quoba
