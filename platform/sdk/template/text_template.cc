/*
 * Builds the JSON object for a text template: "object_type" set to "text", the text, and the link
 * object. Empty text or a link without URLs gives nothing. The finished object must then pass the
 * JSON text check.
 */
#include "platform/sdk/template/text_template.h"

#include <utility>

#include "platform/foundation/json.h"
#include "platform/sdk/common/json_helpers.h"

namespace quoba {

TextTemplate::TextTemplate(std::string textValue, Link linkValue,
                           std::optional<std::string> buttonTitleValue)
    : text(std::move(textValue)),
      link(std::move(linkValue)),
      buttonTitle(std::move(buttonTitleValue)) {}

std::optional<foundation::Json> TextTemplate::toJsonObject() const {
  if (text.empty()) return std::nullopt;
  auto linkObject = link.toJsonObject();
  if (!linkObject) return std::nullopt;
  foundation::Json object{
      {"object_type", "text"}, {"text", text}, {"link", std::move(*linkObject)}};
  // A present but empty title is still written, as the tests expect.
  if (buttonTitle) object["button_title"] = *buttonTitle;
  // Only an object that can be written as JSON text is a template.
  if (!toJsonText(object)) return std::nullopt;
  return object;
}

}  // namespace quoba
