// Button: a titled button under a template's content, with its own link.
//
// A plain value owned by whoever holds it; toJsonObject() is a pure function
// and safe on any thread.
#ifndef PLATFORM_SDK_TEMPLATE_BUTTON_H_
#define PLATFORM_SDK_TEMPLATE_BUTTON_H_

#include <optional>
#include <string>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/template/link.h"

namespace quoba {

struct Button {
  std::string title;
  Link link;

  // {"title": ..., "link": {...}}; none when the title is empty or the link
  // leads nowhere.
  std::optional<foundation::Json> toJsonObject() const;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_TEMPLATE_BUTTON_H_
