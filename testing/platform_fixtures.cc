/*
 * Holds the credential checks, error replies and integer parsing that the route files share, and
 * the single call that installs every platform route on the fake server. installPlatformRoutes
 * passes the same credentials to each route group except the pictures.
 */
#include "testing/platform_fixtures.h"

#include "testing/pelto_fixtures.h"
#include "testing/picker_fixtures.h"
#include "testing/picture_fixtures.h"
#include "testing/sharo_fixtures.h"
#include "testing/user_fixtures.h"

namespace quoba::testing {
bool isUserRequest(const ReceivedRequest& request, const FakeCredentials& credentials) {
  return request.header("authorization") == "Bearer " + credentials.accessToken;
}

bool isAppRequest(const ReceivedRequest& request, const FakeCredentials& credentials) {
  return request.header("authorization") == "QuobaAK " + credentials.appKey;
}

ServerReply unauthorizedUser() { return errorReply(401, -401, "this access token does not exist"); }

ServerReply unauthorizedApp() { return errorReply(401, -401, "invalid app key"); }

ServerReply badRequest(const std::string& message) { return errorReply(400, -2, message); }

// std::stoll skips leading whitespace and takes a sign, so " 42" and "+7" give 42 and 7. The used
// != size check turns trailing text such as "12abc" into none. The catch turns non-numbers and
// values past 64 bits into none.
std::optional<std::int64_t> integerValue(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    const long long value = std::stoll(text, &used);
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (...) {
    return std::nullopt;
  }
}

// installPictureRoutes is given no credentials, so the picture routes check no key or token.
void installPlatformRoutes(FakePlatformServer& server, const FakeCredentials& credentials) {
  installPickerRoutes(server, credentials);
  installUserRoutes(server, credentials);
  installPeltoRoutes(server, credentials);
  installSharoRoutes(server, credentials);
  installPictureRoutes(server);
}

}  // namespace quoba::testing
