// Content: the main block of a feed template: a title, an image, an optional
// description, and the link a tap on the block follows.
//
// A plain value owned by whoever holds it; toJsonObject() is a pure function
// and safe on any thread.
#ifndef PLATFORM_SDK_TEMPLATE_CONTENT_H_
#define PLATFORM_SDK_TEMPLATE_CONTENT_H_

#include <optional>
#include <string>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/template/link.h"

namespace quoba {

struct Content {
  std::string title;
  std::string imageUrl;
  std::optional<std::string> description;
  Link link;

  // {"title", "image_url", "description" (when present), "link"}; none when
  // the title or the image URL is empty or the link leads nowhere.
  std::optional<foundation::Json> toJsonObject() const;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_TEMPLATE_CONTENT_H_
