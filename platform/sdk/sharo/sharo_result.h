// SharoResult: what a sharing reply becomes: the URL that opens the
// messenger's share screen with the validated template, and the server's
// notes on the template (warnings, and remarks on its arguments).
//
// A plain value; safe to copy and read on any thread.
#ifndef PLATFORM_SDK_SHARO_SHARO_RESULT_H_
#define PLATFORM_SDK_SHARO_SHARO_RESULT_H_

#include <map>
#include <optional>
#include <string>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba {

struct SharoResult {
  foundation::URL url;
  // Absent when the reply had none; an empty map when it had an empty one.
  std::optional<std::map<std::string, std::string>> warningMsg;
  std::optional<std::map<std::string, std::string>> argumentMsg;

  // {"url", "warningMsg", "argumentMsg"}, absent fields left out.
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_SHARO_SHARO_RESULT_H_
