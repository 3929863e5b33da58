// UserApi's consent lookup end to end against the fake platform server, and
// the scope login through the installed authentication session.
#include "platform/sdk/user/user_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/await_completion.h"
#include "testing/picker_fixtures.h"
#include "testing/platform_server_test_support.h"

namespace quoba {
namespace {

using quoba::testing::awaitCompletion;
using quoba::testing::Fields;
using quoba::testing::FixtureUserScopes;
using quoba::testing::Outcome;
using quoba::testing::ServerReply;

// Fixture for these tests; `server_` and `credentials_` come from PlatformServerTest. Each helper
// hands UserApi's completion to awaitCompletion, which gives back an Outcome whose `value` and
// `error` fields the tests inspect.
class UserApiTest : public quoba::testing::PlatformServerTest {
 protected:
  Outcome<ScopeInfo> scopes(std::vector<std::string> names) {
    return awaitCompletion<ScopeInfo>(
        [&](ScopeInfoCompletion done) { UserApi::shared().scopes(names, std::move(done)); });
  }

  Outcome<OAuthToken> login(std::vector<std::string> names, std::optional<std::string> nonce) {
    return awaitCompletion<OAuthToken>([&](TokenCompletion done) {
      UserApi::shared().loginWithQuobaAccount(names, nonce, std::move(done));
    });
  }
};

// The installed route answers with the fixture's consents, friends agreed and pelto_chats not. The
// test then checks the decoded record and the single request the server recorded.
TEST_F(UserApiTest, ScopesSendsTheNamesAsJsonAndDecodesTheConsents) {
  quoba::testing::installUserScopesRoute(server_, credentials_,
                                         FixtureUserScopes{.friends = true, .peltoChats = false});
  Outcome<ScopeInfo> outcome = scopes({"friends", "pelto_chats"});
  // gtest builds the streamed message only when the assertion fails, which is when `error` is
  // non-null, so the dereference needs no guard.
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.value && outcome.value->scopes);
  EXPECT_EQ(outcome.value->id, 1000);
  ASSERT_EQ(outcome.value->scopes->size(), 2u);
  EXPECT_EQ((*outcome.value->scopes)[0].id, "friends");
  EXPECT_TRUE((*outcome.value->scopes)[0].agreed);
  EXPECT_EQ((*outcome.value->scopes)[1].id, "pelto_chats");
  EXPECT_FALSE((*outcome.value->scopes)[1].agreed);

  // Exactly one recorded request shows the lookup made a single call. The names reach the server
  // as one query field holding a JSON array: {"friends","pelto_chats"} becomes
  // ["friends","pelto_chats"].
  auto received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].path, "/v2/user/scopes");
  EXPECT_EQ(received[0].query, (Fields{{"scopes", R"(["friends","pelto_chats"])"}}));
  EXPECT_EQ(received[0].header("authorization"), "Bearer " + credentials_.accessToken);
}

// The cases run in order and share the fixture's token and server. Each case must leave the token
// in place for the ones after it.
TEST_F(UserApiTest, ScopesFailures) {
  // Without a token nothing is sent.
  TokenManager::manager().deleteToken();
  Outcome<ScopeInfo> noToken = scopes({"friends"});
  ASSERT_NE(noToken.error, nullptr);
  EXPECT_EQ(noToken.error->getClientError()->first, ClientFailureReason::TokenNotFound);
  EXPECT_TRUE(server_.received().empty());
  // Puts back a token with only the fixture's access token, so the later cases get past the token
  // check and reach the server.
  TokenManager::manager().setToken(OAuthToken{.accessToken = credentials_.accessToken});

  // A name that is not UTF-8 text is refused before sending.
  Outcome<ScopeInfo> badName = scopes({"friends", "\xff"});
  // Nothing was recorded, so the bad name was caught on the client and never sent.
  ASSERT_NE(badName.error, nullptr);
  EXPECT_EQ(badName.error->getClientError()->first, ClientFailureReason::BadParameter);
  EXPECT_TRUE(server_.received().empty());

  // The server's refusal passes through with its status.
  Outcome<ScopeInfo> refused = scopes({"unknown_scope"});
  ASSERT_NE(refused.error, nullptr);
  // The refusal keeps the HTTP status of the reply, 400, in statusCode().
  EXPECT_EQ(refused.error->statusCode(), 400);

  // A body that does not decode gives neither record nor error.
  server_.route("GET", "/v2/user/scopes", [](const quoba::testing::ReceivedRequest&) {
    // This replaces the route for the same method and path. It answers 200 with a body that lacks
    // the record's id.
    return ServerReply{200, R"({"scopes":[]})"};  // "id" is required
  });
  Outcome<ScopeInfo> undecodable = scopes({"friends"});
  // A failed decode shows up as both fields empty, not as an error, so callers must check `value`
  // as well as `error`.
  EXPECT_FALSE(undecodable.value);
  EXPECT_EQ(undecodable.error, nullptr);
}

// No authentication session is installed here, so login fails on the client with reason Unknown
// and sends nothing to the server.
TEST_F(UserApiTest, LoginWithoutAnAuthenticationSessionIsAClientError) {
  Outcome<OAuthToken> outcome = login({"friends"}, std::nullopt);
  EXPECT_FALSE(outcome.value);
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::Unknown);
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(UserApiTest, LoginHandsTheScopesAndNonceToTheSessionAndStoresTheToken) {
  std::vector<AccountParameters> seen;
  // The stub session records every parameter set it is given. It completes at once with a fixed
  // token, standing in for the account login.
  AuthController::shared().setAuthenticationSession(
      [&seen](const AccountParameters& parameters, TokenCompletion done) {
        seen.push_back(parameters);
        done(OAuthToken{.accessToken = "after-login"}, nullptr);
      });

  Outcome<OAuthToken> withNonce = login({"friends", "pelto_chats"}, "n-1");
  ASSERT_EQ(withNonce.error, nullptr);
  EXPECT_EQ(withNonce.value->accessToken, "after-login");
  // The token from the session is also stored in TokenManager, where later authorized calls read
  // it.
  EXPECT_EQ(TokenManager::manager().getToken()->accessToken, "after-login");

  Outcome<OAuthToken> withoutNonce = login({"pelto_chats"}, std::nullopt);
  ASSERT_EQ(withoutNonce.error, nullptr);
  ASSERT_EQ(seen.size(), 2u);
  // The scope names are joined with commas, so {"friends","pelto_chats"} becomes
  // "friends,pelto_chats". The "nonce" entry is present only when a nonce was passed, as seen[1]
  // shows.
  EXPECT_EQ(seen[0], (AccountParameters{{"scope", "friends,pelto_chats"}, {"nonce", "n-1"}}));
  EXPECT_EQ(seen[1], (AccountParameters{{"scope", "pelto_chats"}}));
}

TEST_F(UserApiTest, LoginPassesTheSessionsRefusalOn) {
  AuthController::shared().setAuthenticationSession(
      [](const AccountParameters&, TokenCompletion done) {
        // The session declines with a client error of reason Cancelled. The test checks that this
        // reason reaches the caller unchanged.
        done(std::nullopt, SdkError::clientFailed(ClientFailureReason::Cancelled, "declined"));
      });
  Outcome<OAuthToken> outcome = login({"friends"}, std::nullopt);
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::Cancelled);
}

}  // namespace
}  // namespace quoba
