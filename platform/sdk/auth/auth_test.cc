/*
 * Tests AUTH::responseData against a FakeHttpTransport installed in QuobaSDK. Each test starts
 * with a stored token, queues fake replies and sends through send(). It then checks the request
 * the fake saw, the completion's error and the log. The TokenManager tests check that it stores
 * and deletes a token, and that concurrent readers always see whole tokens.
 */
#include "platform/sdk/auth/auth.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/fake_http_transport.h"
#include "testing/log_capture.h"

namespace quoba {
namespace {

using foundation::Json;
using foundation::MainQueue;
using quoba::testing::FakeHttpTransport;
using quoba::testing::FakeReply;

constexpr char kUrl[] = "https://api.quoba.example/v1/friends/sdk";

OAuthToken tokenWith(std::string access) {
  OAuthToken token;
  token.accessToken = std::move(access);
  // The secret strings let the log test search for any leaked token text.
  token.refreshToken = "refresh-secret";
  token.expiredAt = std::chrono::system_clock::now() + std::chrono::hours(1);
  token.scopes = std::vector<std::string>{"friends"};
  return token;
}

class AuthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The SDK is set up and the fake transport installed before the token, so every request in a
    // test goes to the fake.
    QuobaSDK::shared().initSDK("test-app-key");
    QuobaSDK::shared().setTransport(fake_);
    TokenManager::manager().setToken(tokenWith("access-secret"));
  }
  void TearDown() override {
    TokenManager::manager().deleteToken();
    QuobaSDK::shared().setTransport(nullptr);
  }

  // Sends one request and runs the main queue; returns the completion's error.
  Error send(std::optional<Headers> headers = std::nullopt, bool logging = false,
             int* calls = nullptr) {
    Error result;
    int count = 0;
    // For a GET request the parameters go into the query string, as "?limit=10" below.
    AUTH::responseData(HttpMethod::GET, kUrl, Json{{"limit", 10}}, std::move(headers),
                       ApiType::QApi, logging, [&](auto, auto, Error error) {
                         ++count;
                         result = std::move(error);
                       });
    MainQueue::shared().runUntilIdle();
    if (calls != nullptr) *calls = count;
    EXPECT_EQ(count, 1);
    return result;
  }

  std::shared_ptr<FakeHttpTransport> fake_ = std::make_shared<FakeHttpTransport>();
};

TEST_F(AuthTest, AddsTheBearerTokenAndSendsLikeApi) {
  fake_->enqueue(FakeReply::status(200, "{}"));
  EXPECT_FALSE(send());
  const HttpRequest request = fake_->lastRequest();
  // The request carries only the Authorization header built from the stored token.
  EXPECT_EQ(request.headers, (Headers{{"Authorization", "Bearer access-secret"}}));
  EXPECT_EQ(request.url, std::string(kUrl) + "?limit=10");
}

TEST_F(AuthTest, ReplacesAnAuthorizationHeaderTheCallerGave) {
  fake_->enqueue(FakeReply::status(200));
  // The lowercase authorization header is replaced, while X-Trace is kept unchanged.
  send(Headers{{"authorization", "QuobaAK other"}, {"X-Trace", "1"}});
  EXPECT_EQ(fake_->lastRequest().headers,
            (Headers{{"Authorization", "Bearer access-secret"}, {"X-Trace", "1"}}));
}

TEST_F(AuthTest, WithoutATokenNothingIsSent) {
  for (const std::optional<OAuthToken>& token :
       {std::optional<OAuthToken>(), std::optional<OAuthToken>(tokenWith(""))}) {
    TokenManager::manager().setToken(token);
    const Error error = send();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->getClientError(),
              std::make_pair(ClientFailureReason::TokenNotFound,
                             std::string("No access token: the user is not logged in.")));
  }
  // Neither refused call reached the transport.
  EXPECT_EQ(fake_->requestCount(), 0u);
}

TEST_F(AuthTest, ATokenThatWouldBreakTheHeaderIsRefused) {
  // A token containing a line break is refused with BadParameter, and the error message must not
  // echo the token's text.
  TokenManager::manager().setToken(tokenWith("abc\r\nX-Injected: 1"));
  const Error error = send();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->getClientError()->first, ClientFailureReason::BadParameter);
  EXPECT_EQ(error->message()->find("abc"), std::string::npos);
  EXPECT_EQ(fake_->requestCount(), 0u);
}

TEST_F(AuthTest, ServerRefusalPassesThroughWithItsCode) {
  fake_->enqueue(
      FakeReply::status(401, R"({"code":-401,"msg":"this access token does not exist"})"));
  const Error error = send();
  ASSERT_TRUE(error);
  // Both the HTTP status and the error code from the reply body come through.
  EXPECT_EQ(error->statusCode(), 401);
  EXPECT_EQ(error->apiErrorCode(), -401);
}

TEST_F(AuthTest, TheTokenNeverReachesTheLog) {
  quoba::testing::LogCapture capture;
  fake_->enqueue(FakeReply::status(200));
  // One send succeeds and one, made after the token is deleted, is refused. Each leaves exactly
  // one log record.
  send(std::nullopt, /*logging=*/true);
  TokenManager::manager().deleteToken();
  send(std::nullopt, /*logging=*/true);
  EXPECT_EQ(capture.records().size(), 2u);
  // The log shows the parameter names only, never their values.
  EXPECT_TRUE(capture.contains("GET /v1/friends/sdk -> 200 (parameters: limit)"));
  EXPECT_TRUE(capture.contains("TokenNotFound"));
  EXPECT_FALSE(capture.contains("secret"));
  EXPECT_FALSE(capture.contains("Bearer"));
}

TEST(TokenManagerTest, HoldsTheCurrentTokenUntilDeleted) {
  TokenManager& tokens = TokenManager::manager();
  const OAuthToken one = tokenWith("one");
  tokens.setToken(one);
  EXPECT_EQ(tokens.getToken(), one);
  tokens.deleteToken();
  EXPECT_FALSE(tokens.getToken());
}

TEST(TokenManagerTest, ConcurrentReadersSeeWholeTokens) {
  TokenManager& tokens = TokenManager::manager();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Four threads each set and read a token 500 times. Every read must return a complete token
    // starting with "token-".
    threads.emplace_back([&tokens, t] {
      for (int i = 0; i < 500; ++i) {
        tokens.setToken(tokenWith("token-" + std::to_string(t)));
        const auto token = tokens.getToken();
        ASSERT_TRUE(token);
        EXPECT_EQ(token->accessToken.rfind("token-", 0), 0u);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // Deletes the token so the shared manager carries nothing into later tests.
  tokens.deleteToken();
}

}  // namespace
}  // namespace quoba
