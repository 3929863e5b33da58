// The messenger routes of the fake server, answering from fixed fixtures:
// friends with Korean and Latin nicknames, chats of each kind with their
// members, and message sends whose results name failed receivers.
//
// Every route is a user route: it wants "Authorization: Bearer <access
// token>" and answers anything else 401 with a JSON error body. Paths are
// the server's own literals. Replies use snake_case keys, as the platform
// does. Lists are paged by "offset" and "limit"; a page's "before_url" and
// "after_url" point at this server with the request's own parameters and
// the neighbouring offset. A parameter the platform would refuse (an offset
// that is not a number, an unknown chat filter, receiver ids that are not a
// JSON array of strings, a missing template) is answered 400.
//
// Install after server.start(): the paging URLs carry the server's host.
#ifndef TESTING_PELTO_FIXTURES_H_
#define TESTING_PELTO_FIXTURES_H_

#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

namespace quoba::testing {

// Friends: five, uuids "fx-uuid-1" to "fx-uuid-5", user ids 1001 to 1005;
// nicknames "김철수", "Alice", "이영희", "Bob", "박민준"; friend 3 does
// not take messages. Without "limit" a page holds 3 entries.
// Chats: 501 multi "가족", 502 direct "Alice", 503 open "Open Talk", 504
// regular "Study Group". Members are listed for 501 and 502; any other
// chat id is answered 400.
// Sends: receivers "fx-uuid-3" / "1003" fail as blocked (code -531), ids
// the fixture does not know fail as unknown (code -402), the rest succeed.
void installPeltoRoutes(FakePlatformServer& server, const FakeCredentials& credentials);

}  // namespace quoba::testing

#endif  // TESTING_PELTO_FIXTURES_H_
