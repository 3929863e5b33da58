// The picker's four REST calls against the recording fake transport: what
// goes on the wire and what each outcome hands to the completion.
#include "friend/api/picker_api.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/url.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/await_completion.h"
#include "testing/empty_completions.h"
#include "testing/fake_http_transport.h"
#include "testing/log_capture.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;
using quoba::testing::awaitCompletion;
using quoba::testing::FakeHttpTransport;
using quoba::testing::FakeReply;
using quoba::testing::LogCapture;
using quoba::testing::Outcome;
using Fields = std::map<std::string, std::string>;

// The app key and the token are compared exactly against the Authorization headers that are built
// from them.
constexpr char kAppKey[] = "test-app-key";
constexpr char kAccessToken[] = "access-secret";

// Each test starts with the SDK set up with the test app key, the fake transport installed and a
// user token stored, and ends with the token deleted and the transport removed, so no test's state
// reaches the next one.
class PickerApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QuobaSDK::shared().initSDK(kAppKey);
    QuobaSDK::shared().setTransport(fake_);
    TokenManager::manager().setToken(OAuthToken{.accessToken = kAccessToken});
  }
  void TearDown() override {
    TokenManager::manager().deleteToken();
    QuobaSDK::shared().setTransport(nullptr);
  }

  // Each helper runs one call through awaitCompletion(), which supplies the completion and returns
  // the record and error it received as an Outcome.
  Outcome<PickerUsers> friends(std::optional<PickerFriendOrder> order,
                               std::optional<PickerServiceTypeFilter> type,
                               std::optional<PickerFriendFilter> filter,
                               std::optional<std::int64_t> limit,
                               std::optional<std::vector<std::string>> countryCodes) {
    return awaitCompletion<PickerUsers>([&](PickerUsersCompletion done) {
      api().pickerFriendsForDudaruv(order, type, filter, limit, countryCodes, std::move(done));
    });
  }
  Outcome<PickerChats> chats(std::optional<std::vector<PickerChatFilter>> filters,
                             std::optional<std::int64_t> limit) {
    return awaitCompletion<PickerChats>(
        [&](PickerChatsCompletion done) { api().pickerChats(filters, limit, std::move(done)); });
  }
  Outcome<PickerChatMemberInfo> members(std::int64_t chatId) {
    return awaitCompletion<PickerChatMemberInfo>([&](PickerChatMemberInfoCompletion done) {
      api().pickerChatMembers(chatId, std::move(done));
    });
  }
  Outcome<std::vector<PickerUserScope>> scopes(PickerUserScopeGroup group,
                                               std::vector<std::int64_t> ids) {
    return awaitCompletion<std::vector<PickerUserScope>>([&](PickerUserScopesCompletion done) {
      api().pickerUsersScopesForDudaruv(group, ids, std::move(done));
    });
  }

  static PickerApi& api() { return PickerApi::shared(); }

  // The one request sent since the last call, checked for method, host and
  // path; its decoded query fields.
  Fields onlyRequest(const std::string& path) {
    EXPECT_EQ(fake_->requestCount(), 1u);
    const HttpRequest request = fake_->lastRequest();
    EXPECT_EQ(request.method, HttpMethod::GET);
    const auto url = foundation::URL::parse(request.url);
    EXPECT_TRUE(url);
    if (url) {
      EXPECT_EQ(url->scheme(), "https");
      EXPECT_EQ(url->host(), QuobaSDK::shared().hosts().qapi);
      EXPECT_EQ(url->path(), path);
    }
    // Swapping in a fresh fake resets the request count, so a test can make several calls in turn
    // and check each with onlyRequest(), which must run once after every call.
    fake_ = std::make_shared<FakeHttpTransport>();
    QuobaSDK::shared().setTransport(fake_);
    return FakeHttpTransport::parameters(request);
  }

  std::shared_ptr<FakeHttpTransport> fake_ = std::make_shared<FakeHttpTransport>();
};

// shared() hands out the same object on every call, and the four limits are the fixed values 1,
// 100, 1 and 30.
TEST_F(PickerApiTest, SharedIsOneObjectWithTheLimits) {
  EXPECT_EQ(&PickerApi::shared(), &PickerApi::shared());
  EXPECT_EQ(api().minPickableCount(), 1);
  EXPECT_EQ(api().maxPickableCount(), 100);
  EXPECT_EQ(api().defaultMinPickableCount(), 1);
  EXPECT_EQ(api().defaultMaxPickableCount(), 30);
}

TEST_F(PickerApiTest, FriendsSendsEachArgumentAsItsWireTextForTheUser) {
  fake_->enqueue(FakeReply::json({{"displayAllProfile", true},
                                  {"me", {{"uuid", "me"}}},
                                  {"friends",
                                   {{"elements", {{{"uuid", "f1"}, {"profile_nickname", "A"}}}},
                                    {"total_count", 1},
                                    {"favorite_count", 0}}}}));
  // The limit 10000 is above maxPickableCount(), yet it is sent as given, since this REST call
  // applies no pick-count check of its own.
  auto outcome =
      friends(PickerFriendOrder::age, PickerServiceTypeFilter::peltovinsa,
              PickerFriendFilter::registered, 10000, std::vector<std::string>{"KR", "JP"});
  // Headers are read before onlyRequest(), because that call replaces the fake and lastRequest()
  // would afterwards belong to an empty transport.
  EXPECT_EQ(fake_->lastRequest().headers,
            (Headers{{"Authorization", std::string("Bearer ") + kAccessToken}}));
  EXPECT_EQ(onlyRequest("/v1/friends/sdk"), (Fields{{"friend_order", "age"},
                                                    {"friend_type", "peltovinsa"},
                                                    {"friend_filter", "registered"},
                                                    {"limit", "10000"},
                                                    {"country_codes", "KR,JP"}}));
  // gtest only evaluates the streamed describe() when the assertion fails, which is exactly when
  // error is not null.
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.value && outcome.value->friends && outcome.value->friends->elements);
  EXPECT_EQ(outcome.value->displayAllProfile, true);
  EXPECT_EQ(outcome.value->friends->elements->front().profileNickname, "A");
}

TEST_F(PickerApiTest, AbsentArgumentsSendNothingAndEmptyListsSendTheEmptyText) {
  fake_->enqueue(FakeReply::json(Json::object()));
  friends(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  // When every argument is absent, not even an empty query string is appended to the URL.
  EXPECT_EQ(fake_->lastRequest().url.find('?'), std::string::npos);
  EXPECT_EQ(onlyRequest("/v1/friends/sdk"), Fields{});

  fake_->enqueue(FakeReply::json(Json::object()));
  // Filters given as values send their raw texts even when the value is none; only an absent
  // optional drops a key, and the empty list sends country_codes as the empty text.
  friends(std::nullopt, PickerServiceTypeFilter::pelto, PickerFriendFilter::none, std::nullopt,
          std::vector<std::string>{});
  EXPECT_EQ(onlyRequest("/v1/friends/sdk"),
            (Fields{{"friend_type", "pelto"}, {"friend_filter", "none"}, {"country_codes", ""}}));

  fake_->enqueue(FakeReply::json({{"totalCount", 0}}));
  chats(std::nullopt, std::nullopt);
  EXPECT_EQ(onlyRequest("/v1/api/pelto/chat/list/sdk"), Fields{});

  fake_->enqueue(FakeReply::json({{"totalCount", 0}}));
  // An empty filter list and a limit of 0 are still sent, as "" and "0".
  chats(std::vector<PickerChatFilter>{}, 0);
  EXPECT_EQ(onlyRequest("/v1/api/pelto/chat/list/sdk"), (Fields{{"filter", ""}, {"limit", "0"}}));
}

TEST_F(PickerApiTest, ChatsJoinsFiltersInTheirOrder) {
  fake_->enqueue(
      FakeReply::json({{"totalCount", 1},
                       {"elements", {{{"id", 501}, {"chatType", "open"}, {"titleSource", "t"}}}}}));
  // The filters come back joined in the same order they were passed, not sorted.
  auto outcome =
      chats(std::vector<PickerChatFilter>{PickerChatFilter::open, PickerChatFilter::direct,
                                          PickerChatFilter::multi, PickerChatFilter::regular},
            100);
  EXPECT_EQ(fake_->lastRequest().headers,
            (Headers{{"Authorization", std::string("Bearer ") + kAccessToken}}));
  EXPECT_EQ(onlyRequest("/v1/api/pelto/chat/list/sdk"),
            (Fields{{"filter", "open,direct,multi,regular"}, {"limit", "100"}}));
  ASSERT_TRUE(outcome.value && outcome.value->elements);
  EXPECT_EQ(outcome.value->elements->front().chatType, PickerChatType::open);
}

TEST_F(PickerApiTest, ChatMembersAlwaysSendsTheChatId) {
  // Zero and negative ids are sent like any other, because chat_id is added with no condition;
  // each pass enqueues its own reply, and onlyRequest() resets the fake.
  for (std::int64_t chatId : {std::int64_t{0}, std::int64_t{-5}, std::int64_t{9007199254740993}}) {
    SCOPED_TRACE(chatId);
    fake_->enqueue(FakeReply::json({{"chatMembers", {{"type", "MultiChat"}}}}));
    auto outcome = members(chatId);
    EXPECT_EQ(fake_->lastRequest().headers,
              (Headers{{"Authorization", std::string("Bearer ") + kAccessToken}}));
    EXPECT_EQ(onlyRequest("/v1/api/pelto/members/sdk"),
              (Fields{{"chat_id", std::to_string(chatId)}}));
    ASSERT_TRUE(outcome.value && outcome.value->chatMembers);
    EXPECT_EQ(outcome.value->chatMembers->type, "MultiChat");
  }
}

TEST_F(PickerApiTest, ScopesCarryTheAppKeyAndTheIdsAsJsonText) {
  // LogCapture collects the log output for the checks below: the path must appear and the app key
  // must not.
  LogCapture log;
  fake_->enqueue(FakeReply::json(
      Json::array({{{"id", 1001}, {"profileNickname", true}, {"profileImage", false}}})));
  // ChatMember goes out as "chat_member", and the ids go out as JSON array text.
  auto outcome = scopes(PickerUserScopeGroup::ChatMember, {1001, 1002});
  EXPECT_EQ(fake_->lastRequest().headers,
            (Headers{{"Authorization", std::string("QuobaAK ") + kAppKey}}));
  EXPECT_EQ(onlyRequest("/v2/user/scopes/sdk"),
            (Fields{{"scope_group", "chat_member"}, {"target_ids", "[1001,1002]"}}));
  ASSERT_TRUE(outcome.value);
  ASSERT_EQ(outcome.value->size(), 1u);
  EXPECT_EQ(outcome.value->front().id, 1001);
  // Logged (the logging flag is on), but never with the key.
  EXPECT_TRUE(log.contains("/v2/user/scopes/sdk"));
  EXPECT_FALSE(log.contains(kAppKey));

  fake_->enqueue(FakeReply::json(Json::array()));
  // An empty id list still sends target_ids, as "[]", and an empty array reply decodes to an empty
  // vector rather than to none.
  auto none = scopes(PickerUserScopeGroup::Friend, {});
  EXPECT_EQ(onlyRequest("/v2/user/scopes/sdk"),
            (Fields{{"scope_group", "friend"}, {"target_ids", "[]"}}));
  ASSERT_TRUE(none.value);
  EXPECT_TRUE(none.value->empty());
}

TEST_F(PickerApiTest, ScopesWithoutAnAppKeySendNothing) {
  // Re-initialising with an empty key leaves no app key, so the call fails before any request is
  // made; the key comes back because every test's SetUp initialises it again.
  QuobaSDK::shared().initSDK("");
  auto outcome = scopes(PickerUserScopeGroup::Friend, {1});
  EXPECT_EQ(fake_->requestCount(), 0u);
  EXPECT_FALSE(outcome.value);
  ASSERT_NE(outcome.error, nullptr);
  ASSERT_TRUE(outcome.error->getClientError());
  EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::Unknown);
}

TEST_F(PickerApiTest, ACountryCodeThatIsNotTextRefusesTheRequest) {
  // The first code is fine, but the second is not UTF-8 text, so the request function refuses the
  // whole request with BadParameter before anything reaches the fake.
  auto outcome = friends(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         std::vector<std::string>{"KR", "\xC0\xAF"});
  EXPECT_EQ(fake_->requestCount(), 0u);
  ASSERT_NE(outcome.error, nullptr);
  ASSERT_TRUE(outcome.error->getClientError());
  EXPECT_EQ(outcome.error->getClientError()->first, ClientFailureReason::BadParameter);
}

// Every call hands its outcome on by the same rules; only the message of a
// reply without a body differs.
struct Call {
  std::string name;
  // The message that a reply without a body must carry: "Data is nil" for friends and chats, and
  // none for members and scopes.
  std::optional<std::string> noBodyMessage;
  // Starts the call with a completion that learns only whether a record arrived and the error, so
  // all four record types fit in one table.
  std::function<void(std::function<void(bool hasRecord, Error)>)> start;
};

// Turns the shared bool-and-error callback into the typed completion each call needs, reducing the
// record to has_value().
template <class T>
std::function<void(std::optional<T>, Error)> adapt(std::function<void(bool, Error)> done) {
  return [done = std::move(done)](std::optional<T> record, Error error) {
    done(record.has_value(), std::move(error));
  };
}

std::vector<Call> allCalls() {
  return {
      {"friends", "Data is nil",
       [](auto done) {
         PickerApi::shared().pickerFriendsForDudaruv(std::nullopt, std::nullopt, std::nullopt,
                                                     std::nullopt, std::nullopt,
                                                     adapt<PickerUsers>(std::move(done)));
       }},
      {"chats", "Data is nil",
       [](auto done) {
         PickerApi::shared().pickerChats(std::nullopt, std::nullopt,
                                         adapt<PickerChats>(std::move(done)));
       }},
      {"members", std::nullopt,
       [](auto done) {
         PickerApi::shared().pickerChatMembers(1, adapt<PickerChatMemberInfo>(std::move(done)));
       }},
      {"scopes", std::nullopt,
       [](auto done) {
         PickerApi::shared().pickerUsersScopesForDudaruv(
             PickerUserScopeGroup::Friend, {1},
             adapt<std::vector<PickerUserScope>>(std::move(done)));
       }},
  };
}

struct Result {
  bool hasRecord = false;
  Error error;
};

Result run(const Call& call) {
  auto outcome = awaitCompletion<bool>([&](std::function<void(std::optional<bool>, Error)> done) {
    call.start([done](bool hasRecord, Error error) { done(hasRecord, std::move(error)); });
  });
  // value_or(false) covers an outcome in which no value was set.
  return Result{outcome.value.value_or(false), outcome.error};
}

TEST_F(PickerApiTest, FailuresPassOnUnchanged) {
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    // A transport failure reaches the completion as TransportFailed and is not rewrapped as an API
    // error.
    fake_->enqueue(FakeReply::failure("Timeout was reached"));
    Result transport = run(call);
    ASSERT_NE(transport.error, nullptr);
    EXPECT_EQ(transport.error->kind(), SdkError::Kind::TransportFailed);
    EXPECT_FALSE(transport.hasRecord);

    // A failure status with a body that would decode still gives no record.
    fake_->enqueue(FakeReply::json({{"code", -401}, {"msg", "no"}, {"totalCount", 0}}, 401));
    // Status 401 gives ApiFailed carrying both the HTTP status and the body's code -401, even
    // though the body has fields a record could decode from.
    Result refused = run(call);
    ASSERT_NE(refused.error, nullptr);
    EXPECT_EQ(refused.error->kind(), SdkError::Kind::ApiFailed);
    EXPECT_EQ(refused.error->statusCode(), 401);
    EXPECT_EQ(refused.error->apiErrorCode(), -401);
    EXPECT_FALSE(refused.hasRecord);
  }
}

TEST_F(PickerApiTest, NoBodyIsAnApiFailureAndAnUndecodableBodyIsNeither) {
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    // Status 200 with no body at all gives an ApiFailed error without a status code, whose message
    // differs per call as noBodyMessage records.
    fake_->enqueue(FakeReply::status(200, std::nullopt));
    Result empty = run(call);
    ASSERT_NE(empty.error, nullptr);
    EXPECT_EQ(empty.error->kind(), SdkError::Kind::ApiFailed);
    EXPECT_EQ(empty.error->statusCode(), std::nullopt);
    EXPECT_EQ(empty.error->message(), call.noBodyMessage);
    EXPECT_FALSE(empty.hasRecord);

    // An empty body is a body, one that does not decode.
    for (const char* body : {"", "<html>oops</html>", "[{\"x\":1}]", "\"text\""}) {
      SCOPED_TRACE(body);
      // Each of these bodies is present but is not the call's record, so the call reports neither
      // a record nor an error, and callers must not take that for success.
      fake_->enqueue(FakeReply::status(200, body));
      Result undecodable = run(call);
      EXPECT_EQ(undecodable.error, nullptr);
      EXPECT_FALSE(undecodable.hasRecord);
    }
  }
}

TEST_F(PickerApiTest, WithoutATokenTheUserCallsPassTheRequestFunctionsErrorOn) {
  // Deleting the token that SetUp stored makes the AUTH calls fail with TokenNotFound before
  // anything is sent.
  TokenManager::manager().deleteToken();
  for (const Call& call : allCalls()) {
    // Skipped because the scopes call is authorised by the app key and needs no user token.
    if (call.name == "scopes") continue;  // authorised by the app key
    SCOPED_TRACE(call.name);
    Result result = run(call);
    ASSERT_NE(result.error, nullptr);
    ASSERT_TRUE(result.error->getClientError());
    EXPECT_EQ(result.error->getClientError()->first, ClientFailureReason::TokenNotFound);
  }
  // A count of zero shows that the token check ran before anything was handed to the transport.
  EXPECT_EQ(fake_->requestCount(), 0u);
}

TEST_F(PickerApiTest, EmptyCompletionsAreAllowed) {
  // Each entry makes a call with an empty completion, so the request goes out and its outcome is
  // dropped.
  quoba::testing::expectEmptyCompletionsAreHarmless({
      {"friends",
       [] {
         api().pickerFriendsForDudaruv(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                       std::nullopt, {});
       }},
      {"chats", [] { api().pickerChats(std::nullopt, std::nullopt, {}); }},
      {"members", [] { api().pickerChatMembers(1, {}); }},
      {"scopes", [] { api().pickerUsersScopesForDudaruv(PickerUserScopeGroup::Friend, {1}, {}); }},
      {"scopes without an app key",
       [] {
         QuobaSDK::shared().initSDK("");
         api().pickerUsersScopesForDudaruv(PickerUserScopeGroup::Friend, {1}, {});
         // The app key is restored at once, so later entries and tests run with it.
         QuobaSDK::shared().initSDK(kAppKey);
       },
       false},
  });
}

}  // namespace
}  // namespace quoba::dudaruv
