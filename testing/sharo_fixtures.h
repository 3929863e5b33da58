// The sharing routes of the fake server: POST on the SDK's default, scrap and
// validate sharing paths, answered from fixed fixtures.
//
// Every route wants "Authorization: QuobaAK <app key>" (else 401 with the
// JSON error -401 "invalid app key"), "sharo_ver" = "4.0" and a non-empty
// "target_app_key", and takes "template_args" only as a JSON object of texts
// (else 400 with code -2). A good request is answered 200 with the sharing
// reply that SharoApi's transformation reads ("template_msg", "template_id",
// "template_args", "warning_msg", "argument_msg"):
//   - default: "template_object" must be a JSON object whose "object_type" is
//     "text" or "feed"; it comes back as "template_msg";
//   - scrap: "request_url" must be an http or https URL; the reply is a feed
//     template of the page, with "template_id" (a known one, if sent) and
//     "template_args" (if sent) echoed;
//   - validate: "template_id" must be kSharoFixtureTemplateId; its template
//     needs the arguments "name" and "item", and "argument_msg" names each one
//     that "template_args" left out.
// Paths are the server's own literals. Handlers run on the server's threads
// and read only their copy of the credentials.
#ifndef TESTING_SHARO_FIXTURES_H_
#define TESTING_SHARO_FIXTURES_H_

#include <cstdint>

#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

namespace quoba::testing {

// The one custom template the fake platform knows.
inline constexpr std::int64_t kSharoFixtureTemplateId = 3135;

void installSharoRoutes(FakePlatformServer& server, const FakeCredentials& credentials);

}  // namespace quoba::testing

#endif  // TESTING_SHARO_FIXTURES_H_
