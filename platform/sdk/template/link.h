// Link: where a tap on a template leads, as a web URL and a mobile-web URL.
// Both start absent, so a designated initializer may name only one.
//
// A plain value owned by whoever holds it; toJsonObject() is a pure function
// and safe on any thread.
#ifndef PLATFORM_SDK_TEMPLATE_LINK_H_
#define PLATFORM_SDK_TEMPLATE_LINK_H_

#include <optional>
#include <string>

#include "platform/foundation/json_fwd.h"

namespace quoba {

struct Link {
  std::optional<std::string> webUrl = std::nullopt;
  std::optional<std::string> mobileWebUrl = std::nullopt;

  // {"web_url": ..., "mobile_web_url": ...} with the URLs that are present;
  // none when the link has neither, since it then leads nowhere. The URLs
  // are written as given.
  std::optional<foundation::Json> toJsonObject() const;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_TEMPLATE_LINK_H_
