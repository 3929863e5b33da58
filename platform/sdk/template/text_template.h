// TextTemplate: a message of plain text with a link, and optionally the
// title of the button that opens the link.
//
// A value owned by the caller; toJsonObject() is a pure function and safe on
// any thread.
#ifndef PLATFORM_SDK_TEMPLATE_TEXT_TEMPLATE_H_
#define PLATFORM_SDK_TEMPLATE_TEXT_TEMPLATE_H_

#include <optional>
#include <string>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/template/link.h"
#include "platform/sdk/template/templatable.h"

namespace quoba {

class TextTemplate : public Templatable {
 public:
  TextTemplate(std::string textValue, Link linkValue,
               std::optional<std::string> buttonTitleValue = std::nullopt);

  // {"object_type": "text", "text", "link", "button_title" (when present)};
  // none when the text is empty, the link leads nowhere, or any text is not
  // valid UTF-8.
  std::optional<foundation::Json> toJsonObject() const override;

  std::string text;
  Link link;
  std::optional<std::string> buttonTitle;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_TEMPLATE_TEXT_TEMPLATE_H_
