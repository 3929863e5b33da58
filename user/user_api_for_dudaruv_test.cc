// The partner user calls end to end: libcurl against the fake platform
// server on 127.0.0.1, checking the exact wire form each call sends and what
// its completion receives.
#include "user/user_api_for_dudaruv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/await_completion.h"
#include "testing/empty_completions.h"
#include "testing/expect_hostile_replies.h"
#include "testing/fake_platform_server.h"
#include "testing/platform_server_test_support.h"
#include "testing/user_fixtures.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;
using foundation::MainQueue;
using quoba::testing::Fields;
using quoba::testing::kFixtureGuardianToken;
using quoba::testing::kFixtureUserId;
using quoba::testing::ReceivedRequest;
using quoba::testing::ServerReply;
using namespace std::chrono;

template <class T>
using Outcome = quoba::testing::Outcome<T>;

// Wraps the shared awaiting helper so each call below can pass a lambda that starts one SDK call
// and hands it the completion; the returned Outcome holds the optional value and the error that
// the completion received.
template <class T>
Outcome<T> await(const std::function<void(std::function<void(std::optional<T>, Error)>)>& start) {
  return quoba::testing::awaitCompletion<T>(start);
}

// Sends both arguments unchanged to meForDudaruv on UserApi::shared(). Here keys == nullopt means
// no "property_keys" parameter, while secure is always sent.
Outcome<DudaruvUser> me(std::optional<std::vector<std::string>> keys, bool secure) {
  return await<DudaruvUser>([&](DudaruvUserCompletion done) {
    meForDudaruv(UserApi::shared(), keys, secure, std::move(done));
  });
}

Outcome<std::int64_t> signup(std::optional<std::map<std::string, std::string>> properties) {
  return await<std::int64_t>([&](SignupCompletion done) {
    signupForDudaruv(UserApi::shared(), properties, std::move(done));
  });
}

Outcome<AgeAuthInfo> ageAuth(std::optional<std::int64_t> limit,
                             std::optional<std::vector<std::string>> keys) {
  return await<AgeAuthInfo>([&](AgeAuthInfoCompletion done) {
    ageAuthInfo(UserApi::shared(), limit, keys, std::move(done));
  });
}

Outcome<ScopeInfo> upgrade(std::vector<std::string> scopes, std::optional<std::string> guardian) {
  return await<ScopeInfo>([&](ScopeInfoCompletion done) {
    upgradeScopes(UserApi::shared(), scopes, guardian, std::move(done));
  });
}

// One REST call reduced to what every error path checks.
struct Call {
  const char* name;
  const char* method;
  const char* path;
  // Runs the call with arguments that send no optional parameter and reduces its outcome to a
  // common shape, so calls with different result types fit one vector.
  std::function<std::pair<bool, Error>()> run;  // (has a result, error)
};

// Keeps only whether a value arrived, plus the error. The decoded record itself does not matter to
// the error-path checks.
template <class T>
std::pair<bool, Error> reduce(Outcome<T> outcome) {
  return {outcome.value.has_value(), std::move(outcome.error)};
}

// upgradeScopes runs with {"friends"} rather than an empty list, because the fixture refuses an
// empty list with 400 (see the upgrade test). That refusal would hide the outcome each error-path
// test is checking.
std::vector<Call> restCalls() {
  return {
      {"meForDudaruv", "GET", "/v2/user/me", [] { return reduce(me(std::nullopt, false)); }},
      {"signupForDudaruv", "POST", "/v1/user/signup", [] { return reduce(signup(std::nullopt)); }},
      {"ageAuthInfo", "GET", "/v1/user/age_auth",
       [] { return reduce(ageAuth(std::nullopt, std::nullopt)); }},
      {"upgradeScopes", "POST", "/v2/user/upgrade/scopes",
       [] { return reduce(upgrade({"friends"}, std::nullopt)); }},
  };
}

// Matches the header's SdkError::apiFailedMessage(none): kind ApiFailed with neither a message nor
// a status code. The missing status code tells it apart from a failure status sent by the server.
void expectApiFailedWithoutMessage(const Error& error, const std::string& context) {
  ASSERT_TRUE(error) << context;
  EXPECT_EQ(error->kind(), SdkError::Kind::ApiFailed) << context;
  EXPECT_FALSE(error->message()) << context;
  EXPECT_FALSE(error->statusCode()) << context;
}

// The second ASSERT stops before getClientError() is dereferenced when the error is of another
// kind. In that case it prints describe() so the wrong kind is visible.
void expectClientError(const Error& error, ClientFailureReason reason, const std::string& context) {
  ASSERT_TRUE(error) << context;
  ASSERT_TRUE(error->getClientError()) << context << ": " << error->describe();
  EXPECT_EQ(error->getClientError()->first, reason) << context;
}

class UserApiForDudaruvTest : public quoba::testing::PlatformServerTest {
 protected:
  // The request must carry the fixture's access token in the form "Bearer <token>", which shows
  // the call went out on behalf of the signed-in user.
  void expectBearer(const ReceivedRequest& request) {
    EXPECT_EQ(request.header("authorization"), "Bearer " + credentials_.accessToken);
  }
};

TEST_F(UserApiForDudaruvTest, MeSendsSecureResourceAlwaysAndDecodesTheUser) {
  auto outcome = me(std::nullopt, false);
  ASSERT_FALSE(outcome.error) << outcome.error->describe();
  ReceivedRequest request = onlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/v2/user/me");
  // With no property keys the query holds exactly one field. "secure_resource" is still present,
  // with the value "false" spelled out.
  EXPECT_EQ(request.query, (Fields{{"secure_resource", "false"}}));
  expectBearer(request);

  ASSERT_TRUE(outcome.value);
  const DudaruvUser& user = *outcome.value;
  EXPECT_EQ(user.id, kFixtureUserId);
  EXPECT_EQ(user.properties,
            (std::map<std::string, std::string>{{"nickname", "Fixture"}, {"tier", "gold"}}));
  EXPECT_EQ(user.groupUserToken, "fixture-group-token");
  // The fixture's timestamps decode to exact instants. 207 keeps a fractional 500ms, so fractions
  // of a second must not be dropped.
  EXPECT_EQ(user.connectedAt, sys_days(2024y / 1 / 2) + 3h + 4min + 5s);
  EXPECT_EQ(user.synchedAt, sys_days(2024y / 2 / 2) + 19h + 5min + 6s + 500ms);
  EXPECT_EQ(user.hasSignedUp, true);
  ASSERT_TRUE(user.forDudaruv);
  EXPECT_EQ(user.forDudaruv->uuid, "fixture-uuid");
  EXPECT_EQ(user.forDudaruv->remainingInviteCount, 10);
  EXPECT_EQ(user.forDudaruv->remainingGroupMsgCount, -1);
  ASSERT_TRUE(user.quobaAccount);
  const DudaruvAccount& account = *user.quobaAccount;
  EXPECT_EQ(account.email, "fixture@quoba.example");
  EXPECT_EQ(account.isEmailValid, true);
  EXPECT_EQ(account.ageRange, AgeRange::age20To29);
  EXPECT_EQ(account.birthdayType, BirthdayType::solar);
  EXPECT_EQ(account.gender, Gender::female);
  EXPECT_EQ(account.ciAuthenticatedAt, sys_days(2024y / 1 / 2) + 3h + 4min + 5s + 250ms);
  // 9007199254740993 is 2^53 + 1. Read through a double it would round to 9007199254740992, so
  // this equality shows the id is decoded as an integer.
  EXPECT_EQ(account.serviceUserId, 9007199254740993);  // beyond a double's exact range
  EXPECT_EQ(account.isQuobapeltoUser, true);
  EXPECT_FALSE(account.legalGender);
  ASSERT_TRUE(account.profile && account.profile->thumbnailImageUrl);
  EXPECT_EQ(account.profile->thumbnailImageUrl->absoluteString(),
            "http://img.quoba.example/t/4242.png");
}

TEST_F(UserApiForDudaruvTest, MeSendsPropertyKeysAsJsonArrayText) {
  // One key holds non-ASCII text and embedded quotes. The expected text shows the quotes escaped
  // as \" and the non-ASCII text sent as is.
  auto outcome = me(std::vector<std::string>{"nickname", "없는 \"키\""}, true);
  ASSERT_FALSE(outcome.error) << outcome.error->describe();
  ReceivedRequest request = onlyRequest();
  EXPECT_EQ(request.query, (Fields{{"property_keys", R"(["nickname","없는 \"키\""])"},
                                   {"secure_resource", "true"}}));
  ASSERT_TRUE(outcome.value);
  EXPECT_EQ(outcome.value->properties,
            (std::map<std::string, std::string>{{"nickname", "Fixture"}}));
  // With secure_resource true the fixture answers with an https thumbnail, while the same image
  // came back as http when it was false (see the test above).
  EXPECT_EQ(outcome.value->quobaAccount->profile->thumbnailImageUrl->absoluteString(),
            "https://img.quoba.example/t/4242.png");

  // An empty list is sent, not left out.
  ASSERT_FALSE(me(std::vector<std::string>{}, true).error);
  // An empty vector is not treated like nullopt: it goes out as "[]".
  EXPECT_EQ(onlyRequest().queryValue("property_keys"), "[]");
}

TEST_F(UserApiForDudaruvTest, SignupSendsPropertiesAsJsonObjectText) {
  auto plain = signup(std::nullopt);
  ASSERT_FALSE(plain.error) << plain.error->describe();
  EXPECT_EQ(plain.value, kFixtureUserId);
  ReceivedRequest request = onlyRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/v1/user/signup");
  // Without properties the sign-up sends neither query nor form fields, only the bearer header.
  EXPECT_TRUE(request.query.empty());
  EXPECT_TRUE(request.form.empty());
  expectBearer(request);

  // The name and value contain &, = and +, which would split or alter the form field if they were
  // not escaped. Parsing the received value back to the same map proves they arrived intact.
  const std::map<std::string, std::string> properties = {{"nickname", "모래곰"}, {"a&b", "c=d+e"}};
  auto withProperties = signup(properties);
  ASSERT_FALSE(withProperties.error) << withProperties.error->describe();
  EXPECT_EQ(withProperties.value, kFixtureUserId);
  request = onlyRequest();
  ASSERT_EQ(request.form.size(), 1u);
  EXPECT_EQ(request.form[0].first, "properties");
  // Compared as parsed JSON, so the check does not depend on the member order or spacing of the
  // text.
  EXPECT_EQ(Json::parse(request.form[0].second), Json(properties));
  EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");

  // An empty map is still sent, as "{}".
  ASSERT_FALSE(signup(std::map<std::string, std::string>{}).error);
  EXPECT_EQ(onlyRequest().formValue("properties"), "{}");
}

TEST_F(UserApiForDudaruvTest, SignupTakesOnlyAnIntegerId) {
  struct Case {
    std::string body;
    std::optional<std::int64_t> id;
  };
  // Only a JSON integer within int64 under the exact key "id" at the top level gives a result. For
  // example, 9223372036854775807 (INT64_MAX) decodes, but one more in either direction fails. 42.0
  // and 4.2e1 equal 42 in value yet are refused, as are "42", true, null, "ID", a nested id, a
  // bare 42 or [42], truncated JSON, and a body that is not valid UTF-8.
  const Case cases[] = {
      {R"({"id":42})", 42},
      {R"({"id":-7,"other":"x"})", -7},
      {R"({"id":9223372036854775807})", INT64_MAX},
      {R"({"id":"42"})", std::nullopt},
      {R"({"id":42.0})", std::nullopt},
      {R"({"id":4.2e1})", std::nullopt},
      {R"({"id":true})", std::nullopt},
      {R"({"id":null})", std::nullopt},
      {R"({"id":9223372036854775808})", std::nullopt},
      {R"({"id":-9223372036854775809})", std::nullopt},
      {R"({"ID":42})", std::nullopt},
      {R"({"user":{"id":42}})", std::nullopt},
      {R"({})", std::nullopt},
      {R"([42])", std::nullopt},
      {R"(42)", std::nullopt},
      {R"({"id":42)", std::nullopt},
      {"not json", std::nullopt},
      {"{\"id\":42,\"n\":\"\xff\"}", std::nullopt},
      {"", std::nullopt},  // an empty body is present but not JSON
  };
  for (const Case& c : cases) {
    // Routes the sign-up path to answer 200 with this case's body, so the outcome depends on the
    // body alone.
    server_.route("POST", "/v1/user/signup", [&](const ReceivedRequest&) {
      return ServerReply{200, c.body};
    });
    auto outcome = signup(std::nullopt);
    EXPECT_EQ(outcome.value, c.id) << c.body;
    // Unlike the record calls, a sign-up reply that does not yield an id is an API failure rather
    // than an outcome with neither value nor error.
    if (c.id) {
      EXPECT_FALSE(outcome.error) << c.body;
    } else {
      expectApiFailedWithoutMessage(outcome.error, c.body);
    }
  }
}

TEST_F(UserApiForDudaruvTest, AgeAuthInfoSendsOnlyWhatWasGiven) {
  auto bare = ageAuth(std::nullopt, std::nullopt);
  ASSERT_FALSE(bare.error) << bare.error->describe();
  ReceivedRequest request = onlyRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/v1/user/age_auth");
  // With both arguments absent the query is empty. Neither "age_limit" nor "property_keys" is
  // sent.
  EXPECT_TRUE(request.query.empty());
  expectBearer(request);
  ASSERT_TRUE(bare.value);
  EXPECT_EQ(bare.value->id, kFixtureUserId);
  EXPECT_EQ(bare.value->authLevel, AuthLevel::identityVerified);
  EXPECT_EQ(bare.value->authLevelCode, 2);
  EXPECT_EQ(bare.value->bypassAgeLimit, true);
  EXPECT_EQ(bare.value->authenticatedAt, sys_days(2023y / 5 / 6) + 7h + 8min + 9s);
  EXPECT_EQ(bare.value->ciNeedsAgreement, true);
  // The fixture's record has no ci value, so the field stays empty.
  EXPECT_FALSE(bare.value->ci);

  // An age limit and an empty key list are both sent ("30" and "[]"). The fixture then answers
  // with bypassAgeLimit false.
  auto limited = ageAuth(30, std::vector<std::string>{});
  ASSERT_FALSE(limited.error) << limited.error->describe();
  EXPECT_EQ(onlyRequest().query, (Fields{{"age_limit", "30"}, {"property_keys", "[]"}}));
  EXPECT_EQ(limited.value->bypassAgeLimit, false);

  // A negative limit is sent unchanged as "-1". No range check happens on the client side.
  ASSERT_FALSE(ageAuth(-1, std::vector<std::string>{"ci"}).error);
  EXPECT_EQ(onlyRequest().query, (Fields{{"age_limit", "-1"}, {"property_keys", R"(["ci"])"}}));
}

TEST_F(UserApiForDudaruvTest, UpgradeScopesSendsScopesAlwaysAndTheGuardianTokenWhenGiven) {
  auto outcome = upgrade({"friends", "pelto_chats"}, std::nullopt);
  ASSERT_FALSE(outcome.error) << outcome.error->describe();
  ReceivedRequest request = onlyRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/v2/user/upgrade/scopes");
  EXPECT_TRUE(request.query.empty());
  // The scopes travel in the POST form as JSON array text; the query stays empty.
  EXPECT_EQ(request.form, (Fields{{"scopes", R"(["friends","pelto_chats"])"}}));
  expectBearer(request);
  ASSERT_TRUE(outcome.value);
  EXPECT_EQ(outcome.value->id, kFixtureUserId);
  ASSERT_TRUE(outcome.value->scopes);
  ASSERT_EQ(outcome.value->scopes->size(), 2u);
  // The reply's scope list keeps the server's order. The second entry is the second scope
  // requested, marked as agreed.
  EXPECT_EQ((*outcome.value->scopes)[1].id, "pelto_chats");
  EXPECT_TRUE((*outcome.value->scopes)[1].agreed);

  ASSERT_FALSE(upgrade({"friends"}, std::string(kFixtureGuardianToken)).error);
  EXPECT_EQ(onlyRequest().form,
            (Fields{{"guardian_token", kFixtureGuardianToken}, {"scopes", R"(["friends"])"}}));

  // The empty list still goes out; the server's refusal comes back unchanged.
  auto empty = upgrade({}, std::string(""));
  EXPECT_EQ(onlyRequest().form, (Fields{{"guardian_token", ""}, {"scopes", "[]"}}));
  EXPECT_FALSE(empty.value);
  ASSERT_TRUE(empty.error);
  EXPECT_EQ(empty.error->statusCode(), 400);
  EXPECT_EQ(empty.error->apiErrorCode(), -2);
}

TEST_F(UserApiForDudaruvTest, RecordRepliesThatDoNotDecodeGiveNeitherResultNorError) {
  // Each body is well-formed HTTP with status 200 but does not decode as the record: wrong member
  // types, an array or string instead of an object, text that is not JSON, or text that is not
  // valid UTF-8.
  const std::pair<std::string, std::vector<std::string>> routes[] = {
      {"/v2/user/me",
       {R"({"has_signed_up":"yes"})", R"({"quoba_account":{"is_email_valid":"true"}})",
        R"({"properties":{"a":1}})", R"([])", "not json", "{\"id\":\xff}"}},
      {"/v1/user/age_auth", {R"({"auth_level":"level9"})", R"({"id":1.5})", R"("info")"}},
      {"/v2/user/upgrade/scopes", {R"({"scopes":[]})", R"({"id":1,"scopes":[{"id":"a"}]})"}},
  };
  for (const auto& [path, bodies] : routes) {
    for (const std::string& body : bodies) {
      // Of the three paths only the scope upgrade is a POST, so the route and the call below are
      // chosen from the path.
      const bool post = path == "/v2/user/upgrade/scopes";
      server_.route(post ? "POST" : "GET", path, [&](const ReceivedRequest&) {
        return ServerReply{200, body};
      });
      std::pair<bool, Error> outcome;
      if (path == "/v2/user/me") outcome = reduce(me(std::nullopt, true));
      if (path == "/v1/user/age_auth") outcome = reduce(ageAuth(std::nullopt, std::nullopt));
      if (post) outcome = reduce(upgrade({"friends"}, std::nullopt));
      // As the header states, a record that does not decode gives neither a result nor an error,
      // so both must be empty.
      EXPECT_FALSE(outcome.first) << path << ": " << body;
      EXPECT_FALSE(outcome.second) << path << ": " << body;
    }
  }
}

// Replies built to break a client (testing/expect_hostile_replies.h).
TEST_F(UserApiForDudaruvTest, HostileRepliesGetAClearOutcome) {
  quoba::testing::expectHostileRepliesGetAClearOutcome(server_, "GET", "/v2/user/me",
                                                       [] { return me(std::nullopt, false); });
}

TEST_F(UserApiForDudaruvTest, EveryCallReportsEmptyBodyStatusAndTransportFailures) {
  for (const Call& call : restCalls()) {
    // A successful status with an empty body: present, so not a missing
    // body. It does not decode (record calls: neither result nor error) or
    // parse (sign-up: an API failure).
    server_.route(call.method, call.path, [](const ReceivedRequest&) { return ServerReply{200}; });
    auto [hasValue, error] = call.run();
    EXPECT_FALSE(hasValue) << call.name;
    // Sign-up parses its body itself, so here it is the one call that reports ApiFailed; the three
    // record calls report nothing.
    if (std::string_view(call.name) == "signupForDudaruv") {
      expectApiFailedWithoutMessage(error, call.name);
    } else {
      EXPECT_FALSE(error) << call.name;
    }

    // A failure status passes through with the server's code and message.
    server_.route(call.method, call.path, [](const ReceivedRequest&) {
      // The server's status, API error code and message must all reach the caller unchanged.
      return quoba::testing::errorReply(503, -9, "maintenance");
    });
    std::tie(hasValue, error) = call.run();
    EXPECT_FALSE(hasValue) << call.name;
    ASSERT_TRUE(error) << call.name;
    EXPECT_EQ(error->statusCode(), 503) << call.name;
    EXPECT_EQ(error->apiErrorCode(), -9) << call.name;
    EXPECT_EQ(error->message(), "maintenance") << call.name;
  }
  // The fixture's own refusal of a token it does not know.
  quoba::testing::installUserRoutes(server_, credentials_);
  // A token the fixture does not know makes every call come back with status 401.
  TokenManager::manager().setToken(OAuthToken{.accessToken = "stale-token"});
  for (const Call& call : restCalls()) {
    auto [hasValue, error] = call.run();
    EXPECT_FALSE(hasValue) << call.name;
    ASSERT_TRUE(error) << call.name;
    EXPECT_EQ(error->statusCode(), 401) << call.name;
  }

  // Once the server is stopped, each call fails in the transport with TransportFailed and never
  // reaches an HTTP status.
  server_.stop();  // nothing listens any more
  for (const Call& call : restCalls()) {
    auto [hasValue, error] = call.run();
    EXPECT_FALSE(hasValue) << call.name;
    ASSERT_TRUE(error) << call.name;
    EXPECT_EQ(error->kind(), SdkError::Kind::TransportFailed) << call.name;
  }
}

TEST_F(UserApiForDudaruvTest, NothingIsSentWithoutAnAppKeyOrAToken) {
  // An empty app key makes every call fail as a client error of reason Unknown.
  QuobaSDK::shared().initSDK("", Hosts(server_.host()));
  for (const Call& call : restCalls()) {
    auto [hasValue, error] = call.run();
    EXPECT_FALSE(hasValue) << call.name;
    expectClientError(error, ClientFailureReason::Unknown, call.name);
  }
  // Restores the app key and deletes the token, so the next loop checks only the missing-token
  // case (TokenNotFound).
  QuobaSDK::shared().initSDK(credentials_.appKey, Hosts(server_.host()));
  TokenManager::manager().deleteToken();
  for (const Call& call : restCalls()) {
    auto [hasValue, error] = call.run();
    EXPECT_FALSE(hasValue) << call.name;
    expectClientError(error, ClientFailureReason::TokenNotFound, call.name);
  }
  // Both refusals happen before any request is built, so the server sees nothing.
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(UserApiForDudaruvTest, TextThatIsNotUtf8NeverSendsAHalfBuiltRequest) {
  // A string that is not valid UTF-8. It is placed in each kind of parameter in turn: list items,
  // map values, map keys and the guardian token.
  const std::string bad = "caf\xc3";
  expectClientError(me(std::vector<std::string>{"nickname", bad}, true).error,
                    ClientFailureReason::BadParameter, "property keys of me");
  expectClientError(ageAuth(19, std::vector<std::string>{bad}).error,
                    ClientFailureReason::BadParameter, "property keys of age auth");
  expectClientError(signup(std::map<std::string, std::string>{{"nickname", bad}}).error,
                    ClientFailureReason::BadParameter, "property value");
  expectClientError(signup(std::map<std::string, std::string>{{bad, "x"}}).error,
                    ClientFailureReason::BadParameter, "property name");
  expectClientError(upgrade({"friends", bad}, std::nullopt).error,
                    ClientFailureReason::BadParameter, "scopes");
  expectClientError(upgrade({"friends"}, bad).error, ClientFailureReason::BadParameter,
                    "guardian token");
  // Every refusal happens before sending, so no request goes out with the bad parameter left out.
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(UserApiForDudaruvTest, LoginHandsTheAccountParametersToTheAuthController) {
  // With no interactive session installed, the login fails clearly.
  auto none = await<OAuthToken>(
      [](TokenCompletion done) { loginWithQuobaAccount(UserApi::shared(), {}, std::move(done)); });
  EXPECT_FALSE(none.value);
  expectClientError(none.error, ClientFailureReason::Unknown, "no session");

  std::vector<AccountParameters> seen;
  // The installed session records the parameters it receives and completes at once with a fixed
  // token, so the test can compare exactly what loginWithQuobaAccount handed over.
  AuthController::shared().setAuthenticationSession(
      [&](const AccountParameters& parameters, TokenCompletion done) {
        seen.push_back(parameters);
        done(OAuthToken{.accessToken = "account-token"}, nullptr);
      });
  // Both an empty map and a map with two entries must reach the session unchanged.
  for (const AccountParameters& parameters :
       {AccountParameters{}, AccountParameters{{"prompt", "login"}, {"age_limit", "19"}}}) {
    auto outcome = await<OAuthToken>([&](TokenCompletion done) {
      loginWithQuobaAccount(UserApi::shared(), parameters, std::move(done));
    });
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(outcome.value->accessToken, "account-token");
    EXPECT_EQ(seen.back(), parameters);
  }
  EXPECT_EQ(seen.size(), 2u);
  // The login only passes the request on to the controller; it makes no REST request of its own.
  EXPECT_TRUE(server_.received().empty());  // the login sends nothing of its own
}

TEST_F(UserApiForDudaruvTest, EmptyCompletionsAreAllowed) {
  UserApi& api = UserApi::shared();
  // Each entry runs a call with an empty completion, including the refused calls and the login, to
  // show that a call whose outcome is dropped still runs without harm.
  quoba::testing::expectEmptyCompletionsAreHarmless({
      {"meForDudaruv", [&] { meForDudaruv(api, std::nullopt, true, {}); }},
      {"signupForDudaruv", [&] { signupForDudaruv(api, std::nullopt, {}); }},
      {"ageAuthInfo", [&] { ageAuthInfo(api, 19, std::nullopt, {}); }},
      {"upgradeScopes", [&] { upgradeScopes(api, {"friends"}, std::nullopt, {}); }},
      {"refused meForDudaruv",
       [&] { meForDudaruv(api, std::vector<std::string>{"\xff"}, true, {}); }, false},
      {"refused upgradeScopes", [&] { upgradeScopes(api, {"friends"}, "\xff", {}); }, false},
      {"loginWithQuobaAccount", [&] { loginWithQuobaAccount(api, {}, {}); }, false},
  });
}

}  // namespace
}  // namespace quoba::dudaruv
