// How a sharing request ends: refused before sending, failed on the way,
// answered with a body the transformation cannot use, or transformed; and
// the instance that transforms the reply staying alive for it.
#include "sharo/sharo_request.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "sharo/dudaruv_sharo.h"
#include "testing/expect_hostile_replies.h"
#include "testing/hostile_replies.h"
#include "testing/sharo_test_support.h"

namespace quoba::dudaruv {
namespace {

using testing::ServerReply;

class SharoRequestTest : public SharoServerTest {
 protected:
  // Sends a default-template request with the callback arguments {"cb":"x"}, so tests can check
  // what reaches the transformation.
  SharoOutcome share(SharoApi& api) {
    return await([&](SharoResultCompletion done) {
      defaultSharo(api, "target-key", R"({"object_type":"text"})", TextMap{{"cb", "x"}},
                   std::move(done));
    });
  }
};

TEST_F(SharoRequestTest, WithoutAnAppKeyNothingIsSentAndTheCallerGetsUnknown) {
  // An empty app key, so API::appKeyResponseData refuses before any connection is made.
  QuobaSDK::shared().initSDK("", Hosts(server_.host()));
  SharoOutcome outcome;
  customSharo(*api_, "target-key", 1, std::nullopt, std::nullopt,
              [&](std::optional<SharoResult> result, Error error) {
                ++outcome.calls;
                outcome.value = std::move(result);
                outcome.error = std::move(error);
              });
  EXPECT_EQ(outcome.calls, 0) << "reported on the main queue, not inside the call";
  foundation::MainQueue::shared().runUntilIdle();
  ASSERT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.value);
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::Unknown);
  EXPECT_TRUE(server_.received().empty());
  // Nothing reached the server or the transformation.
  EXPECT_TRUE(api_->calls.empty());
}

TEST_F(SharoRequestTest, RequestFailuresReachTheCallerUnchangedWithoutTransforming) {
  // The fake server does not accept this key and answers 401; the error arrives as ApiFailed with
  // the server's code -401.
  QuobaSDK::shared().initSDK("someone-elses-key", Hosts(server_.host()));
  SharoOutcome refused = share(*api_);
  ASSERT_NE(refused.error, nullptr);
  EXPECT_EQ(refused.error->kind(), SdkError::Kind::ApiFailed);
  EXPECT_EQ(refused.error->statusCode(), 401);
  EXPECT_EQ(refused.error->apiErrorCode(), -401);
  EXPECT_EQ(onlyRequest().header("authorization"), "QuobaAK someone-elses-key");

  server_.stop();  // nothing listens any more
  // With no listener the request fails in transport, with no HTTP status.
  SharoOutcome unreachable = share(*api_);
  ASSERT_NE(unreachable.error, nullptr);
  EXPECT_EQ(unreachable.error->kind(), SdkError::Kind::TransportFailed);
  EXPECT_FALSE(unreachable.value);
  // Neither failure reached the transformation.
  EXPECT_TRUE(api_->calls.empty());
}

TEST_F(SharoRequestTest, RepliesTheTransformationCannotUseFailClearly) {
  struct Case {
    const char* name;
    ServerReply reply;
    const char* message;
  };
  // Each reply is a 200, so all four reach the transformation, which gives the same ApiFailed
  // message for each.
  const Case cases[] = {
      {"empty body", ServerReply{200, ""}, "The sharing reply is not a sharing template."},
      {"not JSON", ServerReply{200, "<html>ok</html>", "text/html"},
       "The sharing reply is not a sharing template."},
      {"not UTF-8", ServerReply{200, "{\"template_msg\":{\"t\":\"\xC0\xAF\"}}"},
       "The sharing reply is not a sharing template."},
      {"wrong shape", ServerReply{200, R"({"template_msg":[]})"},
       "The sharing reply is not a sharing template."},
  };
  for (const Case& c : cases) {
    // The route is replaced on every pass, so each share gets this case's reply.
    server_.route("POST", "/v2/api/sharo/default",
                  [reply = c.reply](const testing::ReceivedRequest&) { return reply; });
    SharoOutcome outcome = share(*api_);
    EXPECT_FALSE(outcome.value) << c.name;
    ASSERT_NE(outcome.error, nullptr) << c.name;
    EXPECT_EQ(outcome.error->kind(), SdkError::Kind::ApiFailed) << c.name;
    EXPECT_EQ(outcome.error->message(), c.message) << c.name;
  }
  ASSERT_EQ(api_->calls.size(), 4u);
  EXPECT_EQ(api_->calls[0].body, "") << "an empty body is handed on as one";
  EXPECT_TRUE(api_->calls[0].hadResponse);
}

// Replies built to break a client (testing/expect_hostile_replies.h): the
// template nested 50,000 levels deep is no sharing template; the huge error
// body gives its status without reaching the transformation.
TEST_F(SharoRequestTest, HostileRepliesGetAClearOutcome) {
  server_.route("POST", "/v2/api/sharo/default",
                [](const testing::ReceivedRequest&) { return testing::deeplyNestedReply(); });
  // The deep reply is a 200, so it reaches the transformation and is refused there.
  SharoOutcome deep = share(*api_);
  EXPECT_FALSE(deep.value);
  ASSERT_NE(deep.error, nullptr);
  EXPECT_EQ(deep.error->kind(), SdkError::Kind::ApiFailed);
  EXPECT_EQ(deep.error->message(), "The sharing reply is not a sharing template.");

  // The huge error body is not a 2xx, so only its status comes back.
  testing::expectHugeNestedErrorBodyGivesItsStatus(server_, "POST", "/v2/api/sharo/default",
                                                   [this] { return share(*api_); });
  EXPECT_EQ(api_->calls.size(), 1u) << "only the 2xx reply reaches the transformation";
}

TEST_F(SharoRequestTest, TheTransformationsOutcomeIsHandedOn) {
  // Neither result nor error.
  api_->replacement.emplace(std::nullopt, nullptr);
  SharoOutcome neither = share(*api_);
  ASSERT_NE(neither.error, nullptr);
  EXPECT_EQ(neither.error->getClientError(),
            std::make_pair(ClientFailureReason::Unknown, std::string("sharoResult is nil")));

  // Its own error, unchanged (the same object).
  const Error own = SdkError::apiFailedMessage("quota exceeded");
  api_->replacement.emplace(std::nullopt, own);
  EXPECT_EQ(share(*api_).error, own);

  // Its result, unchanged.
  const SharoResult result{foundation::URL::parse("quobasharo://send?x=1").value(),
                           TextMap{{"w", "1"}}, std::nullopt};
  // A result with a warning, to show the value comes back whole.
  api_->replacement.emplace(result, nullptr);
  SharoOutcome delivered = share(*api_);
  EXPECT_EQ(delivered.error, nullptr);
  ASSERT_TRUE(delivered.value);
  EXPECT_EQ(delivered.value->url.absoluteString(), "quobasharo://send?x=1");
  EXPECT_EQ(delivered.value->warningMsg, (TextMap{{"w", "1"}}));

  // Every reply reached the transformation with the caller's key and
  // callback arguments.
  ASSERT_EQ(api_->calls.size(), 3u);
  for (const auto& call : api_->calls) {
    EXPECT_EQ(call.targetAppKey, "target-key");
    EXPECT_EQ(call.serverCallbackArgs, (TextMap{{"cb", "x"}}));
  }
}

TEST_F(SharoRequestTest, ThePendingReplyKeepsItsSharoApiAlive) {
  // A SharoApi of the test's own, so that `api` holds the only outside reference.
  std::shared_ptr<SharoApi> api = SharoApi::create();
  // A weak_ptr watches the instance without keeping it alive.
  const std::weak_ptr<SharoApi> watch = api;
  SharoOutcome outcome;
  defaultSharo(*api, "target-key", R"({"object_type":"text"})", std::nullopt,
               [&](std::optional<SharoResult> result, Error error) {
                 ++outcome.calls;
                 outcome.value = std::move(result);
                 outcome.error = std::move(error);
               });
  api.reset();  // the app lets go while the request is in flight
  // Still alive after reset: the pending reply holds it.
  EXPECT_FALSE(watch.expired());
  // Runs the main queue until the completion has been called.
  ASSERT_TRUE(foundation::MainQueue::shared().runUntil([&] { return outcome.calls > 0; }));
  // The reference is released on the main queue after the completion, so the queue is drained once
  // more before checking expiry.
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.error, nullptr);
  EXPECT_TRUE(outcome.value);
  EXPECT_TRUE(watch.expired()) << "released once the reply was handled";
}

}  // namespace
}  // namespace quoba::dudaruv
