// Test helpers: a call meets the hostile replies of hostile_replies.h through
// the fake platform server and gets a clear outcome each time, and the
// process lives on. For test binaries only (uses GoogleTest assertions).
//
// `run` makes the call and gives its Outcome (await_completion.h); it is
// called once per reply, after the route at `method` `path` is set.
#ifndef TESTING_EXPECT_HOSTILE_REPLIES_H_
#define TESTING_EXPECT_HOSTILE_REPLIES_H_

#include <gtest/gtest.h>

#include <string>

#include "platform/sdk/common/sdk_error.h"
#include "testing/fake_platform_server.h"
#include "testing/hostile_replies.h"

namespace quoba::testing {

// The almost 8 MB error body nested as deep as it goes: an API failure with
// its status, too large to be read for the server's code.
template <class Run>
void expectHugeNestedErrorBodyGivesItsStatus(FakePlatformServer& server, const std::string& method,
                                             const std::string& path, Run run) {
  server.route(method, path, [](const ReceivedRequest&) {
    return deeplyNestedErrorReply(500, 8 * 1024 * 1024 - 1024);
  });
  auto failed = run();
  EXPECT_FALSE(failed.value);
  ASSERT_NE(failed.error, nullptr);
  EXPECT_EQ(failed.error->kind(), SdkError::Kind::ApiFailed);
  EXPECT_EQ(failed.error->statusCode(), 500);
  EXPECT_FALSE(failed.error->apiErrorCode()) << "an error body this large is not read";
}

// Both hostile replies against a record call: the body nested far past the
// depth limit gives neither record nor error (the documented form of an
// undecodable body); the huge error body as above.
template <class Run>
void expectHostileRepliesGetAClearOutcome(FakePlatformServer& server, const std::string& method,
                                          const std::string& path, Run run) {
  server.route(method, path, [](const ReceivedRequest&) { return deeplyNestedReply(); });
  auto deep = run();
  EXPECT_FALSE(deep.value);
  EXPECT_EQ(deep.error, nullptr);
  expectHugeNestedErrorBodyGivesItsStatus(server, method, path, run);
}

}  // namespace quoba::testing

#endif  // TESTING_EXPECT_HOSTILE_REPLIES_H_
