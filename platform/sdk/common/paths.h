// Paths: the SDK's own REST paths on the main API host, for
// Urls::compose(). Constants; safe on any thread.
#ifndef PLATFORM_SDK_COMMON_PATHS_H_
#define PLATFORM_SDK_COMMON_PATHS_H_

#include <string_view>

namespace quoba {

class Paths {
 public:
  static constexpr std::string_view userMe() { return "/v2/user/me"; }
  // The signed-in user's consent to the scopes asked for.
  static constexpr std::string_view userScopes() { return "/v2/user/scopes"; }
  // The spelling is the SDK's public name and is kept as it is.
  static constexpr std::string_view defalutSharo() { return "/v2/api/sharo/default"; }
  static constexpr std::string_view scrapSharo() { return "/v2/api/sharo/scrap"; }
  static constexpr std::string_view validateSharo() { return "/v2/api/sharo/validate"; }
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_PATHS_H_
