/*
 * Tests AuthController::shared() by installing fake sessions that answer in different ways, then
 * checking the outcomes and TokenManager. login() starts a login, runs the main queue and collects
 * every completion call. TearDown removes the session and the stored token, so the shared
 * singletons carry nothing into the next test.
 */
#include "platform/sdk/auth/auth_controller.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"

namespace quoba {
namespace {

using foundation::MainQueue;

struct Outcome {
  std::optional<OAuthToken> token;
  Error error;
};

class AuthControllerTest : public ::testing::Test {
 protected:
  // Both singletons outlive every test, so their state is reset after each one.
  void TearDown() override {
    AuthController::shared().setAuthenticationSession({});
    TokenManager::manager().deleteToken();
  }

  // Starts a login, checks that nothing is reported before the main queue
  // runs, and returns every outcome reported.
  std::vector<Outcome> login(AccountParameters parameters) {
    std::vector<Outcome> outcomes;
    AuthController::shared().authorizeWithAuthenticationSession(
        std::move(parameters), [&](std::optional<OAuthToken> token, Error error) {
          EXPECT_TRUE(MainQueue::isMainThread());
          outcomes.push_back({std::move(token), std::move(error)});
        });
    // Even a session that answers at once must not reach the completion inline; the outcome
    // arrives only through the main queue.
    EXPECT_TRUE(outcomes.empty());
    // runUntil waits for the first outcome. runUntilIdle then drains the queue, so any second
    // outcome would show up in the count.
    MainQueue::shared().runUntil([&] { return !outcomes.empty(); });
    MainQueue::shared().runUntilIdle();
    return outcomes;
  }

  // ASSERT failures return only from this helper; the calling test goes on.
  static void expectClientError(const std::vector<Outcome>& outcomes, ClientFailureReason reason) {
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].token);
    ASSERT_TRUE(outcomes[0].error);
    ASSERT_TRUE(outcomes[0].error->getClientError());
    EXPECT_EQ(outcomes[0].error->getClientError()->first, reason);
  }
};

TEST_F(AuthControllerTest, WithoutASessionTheLoginFailsClearly) {
  const auto outcomes = login({{"prompt", "select_account"}});
  expectClientError(outcomes, ClientFailureReason::Unknown);
  EXPECT_NE(outcomes[0].error->message()->find("authentication session"), std::string::npos);
  EXPECT_FALSE(TokenManager::manager().getToken());
}

TEST_F(AuthControllerTest, TheSessionGetsTheParametersAndItsTokenIsKept) {
  std::vector<AccountParameters> seen;
  AuthController::shared().setAuthenticationSession(
      [&](const AccountParameters& parameters, TokenCompletion done) {
        seen.push_back(parameters);
        // Sessions may answer from a thread of their own.
        std::thread([done] { done(OAuthToken{.accessToken = "new-access"}, nullptr); }).join();
      });
  // The empty map must reach the session too, not be treated as missing.
  for (const AccountParameters& parameters :
       {AccountParameters{}, AccountParameters{{"prompt", "login"}, {"hint", "친구 & co"}}}) {
    const auto outcomes = login(parameters);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].error);
    ASSERT_TRUE(outcomes[0].token);
    EXPECT_EQ(outcomes[0].token->accessToken, "new-access");
    EXPECT_EQ(seen.back(), parameters);
  }
  ASSERT_TRUE(TokenManager::manager().getToken());
  EXPECT_EQ(TokenManager::manager().getToken()->accessToken, "new-access");
}

TEST_F(AuthControllerTest, TheSessionsErrorPassesThroughUnchanged) {
  const Error cancelled = SdkError::clientFailed(ClientFailureReason::Cancelled, "User cancelled.");
  AuthController::shared().setAuthenticationSession(
      [&](const AccountParameters&, TokenCompletion done) {
        // A token paired with an error is dropped: the error alone comes through and nothing is
        // stored.
        done(OAuthToken{.accessToken = "ignored"}, cancelled);
      });
  const auto outcomes = login({});
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].error, cancelled);
  EXPECT_FALSE(outcomes[0].token);
  EXPECT_FALSE(TokenManager::manager().getToken());
}

TEST_F(AuthControllerTest, ExactlyOneOutcomeWhateverTheSessionDoes) {
  // Answers twice: only the first is heard.
  AuthController::shared().setAuthenticationSession(
      [](const AccountParameters&, TokenCompletion done) {
        // Only this first answer counts; the second is ignored.
        done(OAuthToken{.accessToken = "first"}, nullptr);
        done(OAuthToken{.accessToken = "second"}, nullptr);
      });
  auto outcomes = login({});
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].token->accessToken, "first");

  // Reports neither a token nor an error: not a success.
  AuthController::shared().setAuthenticationSession(
      [](const AccountParameters&, TokenCompletion done) { done(std::nullopt, nullptr); });
  expectClientError(login({}), ClientFailureReason::Unknown);

  // Drops its callback unanswered.
  AuthController::shared().setAuthenticationSession(
      [](const AccountParameters&, TokenCompletion) {});
  expectClientError(login({}), ClientFailureReason::Unknown);
}

TEST_F(AuthControllerTest, ParametersThatAreNotUtf8NeverReachTheSession) {
  int started = 0;
  AuthController::shared().setAuthenticationSession(
      [&](const AccountParameters&, TokenCompletion done) {
        ++started;
        done(OAuthToken{.accessToken = "a"}, nullptr);
      });
  // The first call has a value that is not valid UTF-8, the next a name that is not; both are
  // refused.
  expectClientError(login({{"prompt", "\xff"}}), ClientFailureReason::BadParameter);
  expectClientError(login({{"\xc3", "login"}}), ClientFailureReason::BadParameter);
  // The session never started for either refusal.
  EXPECT_EQ(started, 0);
}

}  // namespace
}  // namespace quoba
