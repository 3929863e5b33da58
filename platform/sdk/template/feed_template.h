// FeedTemplate: a message built around one content block (title, image,
// description, link), optionally followed by buttons.
//
// A value owned by the caller; toJsonObject() is a pure function and safe on
// any thread.
#ifndef PLATFORM_SDK_TEMPLATE_FEED_TEMPLATE_H_
#define PLATFORM_SDK_TEMPLATE_FEED_TEMPLATE_H_

#include <optional>
#include <vector>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/template/button.h"
#include "platform/sdk/template/content.h"
#include "platform/sdk/template/templatable.h"

namespace quoba {

class FeedTemplate : public Templatable {
 public:
  explicit FeedTemplate(Content contentValue, std::vector<Button> buttonsValue = {});

  // {"object_type": "feed", "content", "buttons" (when there are any)};
  // none when the content or any button cannot be written (see Content and
  // Button), or any text is not valid UTF-8.
  std::optional<foundation::Json> toJsonObject() const override;

  Content content;
  std::vector<Button> buttons;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_TEMPLATE_FEED_TEMPLATE_H_
