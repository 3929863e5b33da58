// The platform routes of the fake server, answering from fixed fixtures.
//
// The routes check credentials the way the platform does: app-key routes want
// "Authorization: QuobaAK <app key>", user routes "Authorization: Bearer
// <access token>"; anything else is answered 401 with a JSON error body.
// Paths are the server's own literals, so a wrong client constant shows up as
// a 404 rather than being silently matched.
#ifndef TESTING_PLATFORM_FIXTURES_H_
#define TESTING_PLATFORM_FIXTURES_H_

#include <string>

#include "testing/fake_platform_server.h"

namespace quoba::testing {

struct FakeCredentials {
  std::string appKey = "fixture-app-key";
  std::string accessToken = "fixture-access-token";
};

// Credential checks and error replies shared by the route files.
// A user route wants "Authorization: Bearer <access token>".
bool isUserRequest(const ReceivedRequest& request, const FakeCredentials& credentials);
// An app-key route wants "Authorization: QuobaAK <app key>".
bool isAppRequest(const ReceivedRequest& request, const FakeCredentials& credentials);
// 401 for a user route called without the right token.
ServerReply unauthorizedUser();
// 401 for an app-key route called without the right key.
ServerReply unauthorizedApp();
// 400 for a parameter the platform refuses.
ServerReply badRequest(const std::string& message);

// A parameter's text as a whole decimal integer; none for anything else
// ("", "1.5", "12abc", out of range).
std::optional<std::int64_t> integerValue(const std::string& text);

// Every route the kit calls: the picker's, the user, messenger and sharing
// ones, and the pictures. Call after start(): paging and picture URLs in
// replies carry the server's host.
void installPlatformRoutes(FakePlatformServer& server, const FakeCredentials& credentials);

}  // namespace quoba::testing

#endif  // TESTING_PLATFORM_FIXTURES_H_
