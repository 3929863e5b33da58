/*
 * Tests DUDARUV_AUTH::responseData against a fake transport. The fixture installs the fake and a
 * signed-in token before each test and removes both afterwards, so each test starts signed in with
 * nothing queued. The tests check the authorised POST and that nothing is logged, the refusal when
 * there is no token, and that every request function takes an empty completion, whether given a
 * completion or a reader. Outcomes are checked only after MainQueue::runUntilIdle, because
 * completions run on the main queue.
 */
#include "platform/sdk/dudaruv_auth/dudaruv_auth.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/auth.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/api.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/record_reply.h"
#include "testing/empty_completions.h"
#include "testing/fake_http_transport.h"
#include "testing/log_capture.h"

namespace quoba {
namespace {

using foundation::Json;
using foundation::MainQueue;
using quoba::testing::FakeHttpTransport;
using quoba::testing::FakeReply;

constexpr char kSignupUrl[] = "https://api.quoba.example/v1/user/signup";

class DudaruvAuthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QuobaSDK::shared().initSDK("test-app-key");
    QuobaSDK::shared().setTransport(fake_);
    OAuthToken token;
    // The Authorization header in the first test is checked against this token.
    token.accessToken = "partner-secret";
    TokenManager::manager().setToken(token);
  }
  // The token and the transport live in process-wide singletons, so clearing them here keeps one
  // test's state from reaching the next.
  void TearDown() override {
    TokenManager::manager().deleteToken();
    QuobaSDK::shared().setTransport(nullptr);
  }

  // Each test gets a fresh fake, and a test queues a reply only when it expects a request to go
  // out.
  std::shared_ptr<FakeHttpTransport> fake_ = std::make_shared<FakeHttpTransport>();
};

TEST_F(DudaruvAuthTest, PostsWithTheBearerTokenAndNeverLogs) {
  quoba::testing::LogCapture capture;
  // The completion should receive this 200 body as its data.
  fake_->enqueue(FakeReply::status(200, R"({"id":42})"));
  std::optional<foundation::Data> body;
  int calls = 0;
  DUDARUV_AUTH::responseData(HttpMethod::POST, kSignupUrl, Json{{"properties", "{}"}}, std::nullopt,
                             ApiType::QApi, [&](auto, auto data, Error error) {
                               ++calls;
                               EXPECT_FALSE(error);
                               body = std::move(data);
                             });
  // Zero calls here shows the completion is posted to the main queue, not called inside
  // responseData.
  EXPECT_EQ(calls, 0);
  MainQueue::shared().runUntilIdle();
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(body, R"({"id":42})");
  const HttpRequest request = fake_->lastRequest();
  EXPECT_EQ(request.method, HttpMethod::POST);
  EXPECT_EQ(request.headers.at("Authorization"), "Bearer partner-secret");
  // The Json parameters are form-encoded into the body, so the value "{}" becomes %7B%7D.
  EXPECT_EQ(request.body, "properties=%7B%7D");
  // Checks that nothing is logged, even though the request carried a token in its header.
  EXPECT_TRUE(capture.records().empty());
}

TEST_F(DudaruvAuthTest, WithoutATokenReportsTokenNotFoundAndSendsNothing) {
  quoba::testing::LogCapture capture;
  // Removing the fixture's token makes responseData refuse before any request is built.
  TokenManager::manager().deleteToken();
  Error result;
  DUDARUV_AUTH::responseData(HttpMethod::POST, kSignupUrl, std::nullopt, std::nullopt,
                             ApiType::QApi, [&](auto, auto, Error error) { result = error; });
  MainQueue::shared().runUntilIdle();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->getClientError()->first, ClientFailureReason::TokenNotFound);
  // A request count of zero shows that nothing reached the transport.
  EXPECT_EQ(fake_->requestCount(), 0u);
  EXPECT_TRUE(capture.records().empty());
}

// The request functions take an empty completion, and a reader whose
// completion is empty: the request goes out (or is refused) and the outcome
// is dropped.
TEST_F(DudaruvAuthTest, RequestFunctionsTakeEmptyCompletions) {
  // Each case gets a fresh reader because each call takes its reader by value; the reader's
  // completion is empty.
  const auto reader = [] {
    return recordReply<std::vector<std::int64_t>>(SdkJSONDecoder::custom(), {});
  };
  // Each case is a label and a call to run; the trailing false goes with the two cases named as
  // refused, whose requests are never sent.
  quoba::testing::expectEmptyCompletionsAreHarmless({
      {"API",
       [] {
         API::responseData(HttpMethod::GET, kSignupUrl, std::nullopt, std::nullopt,
                           SessionType::Api, ApiType::QApi, true, ResponseDataCompletion());
       }},
      {"API, reader",
       [&] {
         API::responseData(HttpMethod::GET, kSignupUrl, std::nullopt, std::nullopt,
                           SessionType::Api, ApiType::QApi, true, reader());
       }},
      {"API with the app key",
       [] {
         API::appKeyResponseData(HttpMethod::GET, kSignupUrl, std::nullopt, std::nullopt,
                                 ApiType::QApi, true, ResponseDataCompletion());
       }},
      {"API with the app key, reader",
       [&] {
         API::appKeyResponseData(HttpMethod::GET, kSignupUrl, std::nullopt, std::nullopt,
                                 ApiType::QApi, true, reader());
       }},
      {"AUTH",
       [] {
         AUTH::responseData(HttpMethod::GET, kSignupUrl, std::nullopt, std::nullopt, ApiType::QApi,
                            true, ResponseDataCompletion());
       }},
      {"AUTH, reader",
       [&] {
         AUTH::responseData(HttpMethod::GET, kSignupUrl, std::nullopt, std::nullopt, ApiType::QApi,
                            true, reader());
       }},
      {"DUDARUV_AUTH",
       [] {
         DUDARUV_AUTH::responseData(HttpMethod::POST, kSignupUrl, std::nullopt, std::nullopt,
                                    ApiType::QApi, ResponseDataCompletion());
       }},
      {"DUDARUV_AUTH, reader",
       [&] {
         DUDARUV_AUTH::responseData(HttpMethod::POST, kSignupUrl, std::nullopt, std::nullopt,
                                    ApiType::QApi, reader());
       }},
      {"refused: not https",
       [] {
         // An ftp URL is not https, so this request is refused.
         API::responseData(HttpMethod::GET, "ftp://x.example/", std::nullopt, std::nullopt,
                           SessionType::Api, ApiType::QApi, true, ResponseDataCompletion());
       },
       false},
      {"refused: no token",
       [&] {
         // The token is deleted inside the case, so only this call runs signed out.
         TokenManager::manager().deleteToken();
         DUDARUV_AUTH::responseData(HttpMethod::POST, kSignupUrl, std::nullopt, std::nullopt,
                                    ApiType::QApi, reader());
       },
       false},
  });
}

}  // namespace
}  // namespace quoba
