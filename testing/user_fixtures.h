// The user routes of the fake server: the partner view of the signed-in
// user, partner sign-up, age-verification info and scope upgrade, answering
// from the fixture user below.
//
// Every route wants "Authorization: Bearer <access token>" and answers 401
// with a JSON error body otherwise; a malformed parameter is answered 400.
// Replies use the platform's snake_case wire keys. Paths are the server's own
// literals, so a wrong client constant shows up as a 404. The handlers run
// on the server's threads and keep no state.
#ifndef TESTING_USER_FIXTURES_H_
#define TESTING_USER_FIXTURES_H_

#include <cstdint>

#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

namespace quoba::testing {

// The signed-in fixture user and the id a sign-up hands back.
constexpr std::int64_t kFixtureUserId = 4242;
// The only guardian token the scope upgrade accepts.
constexpr char kFixtureGuardianToken[] = "fixture-guardian-token";

// GET /v2/user/me: "secure_resource" ("true"/"false", required) picks https
// or http image URLs; "property_keys" (JSON array of texts, optional) limits
// the properties returned.
// POST /v1/user/signup: "properties" (JSON object of texts, optional);
// replies {"id": kFixtureUserId}.
// GET /v1/user/age_auth: "age_limit" (integer, optional) and "property_keys"
// (JSON array of texts, optional); the fixture user is 25 and verified.
// POST /v2/user/upgrade/scopes: "scopes" (non-empty JSON array of texts,
// required) and "guardian_token" (optional, must be kFixtureGuardianToken);
// replies each asked scope as agreed.
void installUserRoutes(FakePlatformServer& server, const FakeCredentials& credentials);

}  // namespace quoba::testing

#endif  // TESTING_USER_FIXTURES_H_
