/*
 * Builds the JSON object for a feed template. The content block's object goes under "content", and
 * each button's object goes under "buttons" in vector order. If any part gives nothing, the whole
 * template gives nothing. The finished object must also pass the text-writing check before it is
 * returned.
 */
#include "platform/sdk/template/feed_template.h"

#include <utility>

#include "platform/foundation/json.h"
#include "platform/sdk/common/json_helpers.h"

namespace quoba {

FeedTemplate::FeedTemplate(Content contentValue, std::vector<Button> buttonsValue)
    : content(std::move(contentValue)), buttons(std::move(buttonsValue)) {}

std::optional<foundation::Json> FeedTemplate::toJsonObject() const {
  auto contentObject = content.toJsonObject();
  if (!contentObject) return std::nullopt;
  foundation::Json object{{"object_type", "feed"}, {"content", std::move(*contentObject)}};
  // With no buttons the key is left out entirely rather than written as an empty array.
  if (!buttons.empty()) {
    foundation::Json list = foundation::Json::array();
    for (const Button& button : buttons) {
      auto buttonObject = button.toJsonObject();
      // One bad button discards the whole template, not just that entry.
      if (!buttonObject) return std::nullopt;
      list.push_back(std::move(*buttonObject));
    }
    object["buttons"] = std::move(list);
  }
  // Only an object that can be written as JSON text is a template.
  if (!toJsonText(object)) return std::nullopt;
  return object;
}

}  // namespace quoba
