// The platform routes of the fake server, answering from fixed fixtures.
//
// The routes check credentials the way the platform does: app-key routes want
// "Authorization: QuobaAK <app key>", user routes "Authorization: Bearer
// <access token>"; anything else is answered 401 with a JSON error body.
// Paths are the server's own literals, so a wrong client constant shows up as
// a 404 rather than being silently matched.
#ifndef TESTING_PLATFORM_FIXTURES_H_
#define TESTING_PLATFORM_FIXTURES_H_

#include <cstdint>
#include <string>
#include <vector>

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

// A user known to the fake platform and what they consented to share.
struct FixtureConsent {
  std::int64_t id;
  bool profileNickname;
  bool profileImage;
};

// The consent fixture: ids 1001 to 1003 with every combination that matters;
// any other id has no entry (the platform leaves it out of its reply).
const std::vector<FixtureConsent>& fixtureConsents();

// Every route the kit calls: the picker's, the user, messenger and sharing
// ones. Call after start(): paging URLs in replies carry the server's host.
void installPlatformRoutes(FakePlatformServer& server, const FakeCredentials& credentials);

}  // namespace quoba::testing

#endif  // TESTING_PLATFORM_FIXTURES_H_
