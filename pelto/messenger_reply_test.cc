// How every messenger call hands a reply on: the same rules for each call,
// so each case runs against all seven.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pelto/pelto_chats_api.h"
#include "pelto/pelto_friends_api.h"
#include "pelto/pelto_messages_api.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/empty_completions.h"
#include "testing/expect_hostile_replies.h"
#include "testing/fake_http_transport.h"
#include "testing/pelto_test_support.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;
using testing::ServerReply;

// A minimal template whose JSON object has only an object type. That is enough for the
// default-message call to take it.
class TextTemplate : public Templatable {
 public:
  std::optional<Json> toJsonObject() const override { return Json{{"object_type", "text"}}; }
};

// One call with its route; start() hands back whether a record arrived.
struct Call {
  std::string name;
  std::string method;
  std::string path;
  // start reports only whether a record came, plus the error. That lets calls with different
  // record types sit in one list.
  std::function<void(std::function<void(bool hasRecord, Error)>)> start;
};

// Wraps a plain (bool, Error) callback as the typed completion a call expects. It keeps only
// whether the record was present and passes the error on.
template <class T>
std::function<void(std::optional<T>, Error)> adapt(std::function<void(bool, Error)> done) {
  return [done = std::move(done)](std::optional<T> record, Error error) {
    done(record.has_value(), std::move(error));
  };
}

std::vector<Call> allCalls() {
  // It is static, so the lambdas below can use it without capturing it, and it still exists when
  // they run after allCalls has returned.
  static const TextTemplate kTemplate;
  PeltoApi& api = PeltoApi::shared();
  return {
      {"friends", "GET", "/v1/friends",
       [&api](auto done) {
         friendsForDudaruv(api, FriendType::Pelto, std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt, std::nullopt,
                           adapt<Friends<DudaruvFriend>>(std::move(done)));
       }},
      {"friends by context", "GET", "/v1/friends",
       [&api](auto done) {
         friendsForDudaruv(api, std::nullopt, adapt<Friends<DudaruvFriend>>(std::move(done)));
       }},
      {"chat list", "GET", "/v1/api/pelto/chat/list",
       [&api](auto done) {
         chatList(api, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                  adapt<Chats>(std::move(done)));
       }},
      {"chat members", "GET", "/v1/api/pelto/members",
       [&api](auto done) {
         chatMembers(api, 501, false, std::nullopt, std::nullopt,
                     adapt<ChatMembers>(std::move(done)));
       }},
      {"default message", "POST", "/v2/api/pelto/message/default/send",
       [&api](auto done) {
         sendDefaultMessageForDudaruv(api, kTemplate, ReceiverIdType::Uuid, {"fx-uuid-1"},
                                      adapt<DudaruvMessageSendResult>(std::move(done)));
       }},
      {"custom message", "POST", "/v2/api/pelto/message/send",
       [&api](auto done) {
         sendCustomMessageForDudaruv(api, 1, std::nullopt, ReceiverIdType::Uuid, {"fx-uuid-1"},
                                     adapt<DudaruvMessageSendResult>(std::move(done)));
       }},
      {"scrap message", "POST", "/v2/api/pelto/message/scrap/send",
       [&api](auto done) {
         sendScrapMessageForDudaruv(api, "https://a.example", std::nullopt, std::nullopt,
                                    ReceiverIdType::Uuid, {"fx-uuid-1"},
                                    adapt<DudaruvMessageSendResult>(std::move(done)));
       }},
  };
}

struct Result {
  bool hasRecord = false;
  Error error;
};

class MessengerReplyTest : public MessengerServerTest {
 protected:
  Result run(const Call& call) {
    // The call's bool travels through await as an optional<bool>, so the typed waiting helper can
    // be reused for every call.
    auto outcome = await<bool>([&](std::function<void(std::optional<bool>, Error)> done) {
      call.start([done](bool hasRecord, Error error) { done(hasRecord, std::move(error)); });
    });
    // A missing value counts as no record.
    return Result{outcome.value.value_or(false), outcome.error};
  }
};

// With the fixture's default routes, every call must bring a record and no error.
TEST_F(MessengerReplyTest, EveryCallSucceedsAgainstTheFixtures) {
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    Result result = run(call);
    // The streamed describe() is evaluated only when the check fails, that is when error is
    // non-null.
    EXPECT_EQ(result.error, nullptr) << result.error->describe();
    EXPECT_TRUE(result.hasRecord);
  }
}

TEST_F(MessengerReplyTest, ServerErrorPassesOnUnchangedAndItsBodyIsIgnored) {
  // With the stale token, every call ends with API failure, status 401 and API error -401, and
  // gets no record.
  TokenManager::manager().setToken(OAuthToken{.accessToken = "stale-token"});
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    Result result = run(call);
    ASSERT_NE(result.error, nullptr);
    EXPECT_EQ(result.error->kind(), SdkError::Kind::ApiFailed);
    EXPECT_EQ(result.error->statusCode(), 401);
    EXPECT_EQ(result.error->apiErrorCode(), -401);
    EXPECT_FALSE(result.hasRecord);
  }
  // The server saw exactly one request per call, so none was repeated after the 401.
  EXPECT_EQ(server_.received().size(), allCalls().size());
}

// An empty body is a body that does not decode; only a transport that
// reports no body at all gives the API failure.
TEST_F(MessengerReplyTest, EmptyBodyDoesNotDecodeAndNoBodyIsAnApiFailure) {
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    // A 200 reply with an empty text body does not decode. That gives neither a record nor an
    // error.
    answer(call.method, call.path, ServerReply{200, ""});
    Result result = run(call);
    EXPECT_EQ(result.error, nullptr);
    EXPECT_FALSE(result.hasRecord);
  }
  // The fake transport can report a 200 with no body at all (nullopt), unlike the empty text
  // above.
  auto transport = std::make_shared<testing::FakeHttpTransport>();
  QuobaSDK::shared().setTransport(transport);
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    transport->enqueue(testing::FakeReply::status(200, std::nullopt));
    Result result = run(call);
    ASSERT_NE(result.error, nullptr);
    EXPECT_EQ(result.error->kind(), SdkError::Kind::ApiFailed);
    // This failure carries neither a message nor a status code, even though the reply said 200.
    EXPECT_FALSE(result.error->message());
    EXPECT_FALSE(result.error->statusCode());
    EXPECT_FALSE(result.hasRecord);
  }
  // Goes back to the default transport for what follows. SetUp also resets it for each test.
  QuobaSDK::shared().setTransport(nullptr);
}

TEST_F(MessengerReplyTest, UndecodableBodyGivesNeitherRecordNorError) {
  // The bodies are plain non-JSON, a top-level array, one object whose fields have the wrong types
  // for every record, and raw bytes that are not valid UTF-8.
  for (const char* body : {"not json", "[]", R"({"total_count": "x", "type": 1,
                             "successful_receiver_ids": [1]})",
                           "\xFF\xFE"}) {
    for (const Call& call : allCalls()) {
      SCOPED_TRACE(call.name + " / " + body);
      answer(call.method, call.path, ServerReply{200, body});
      Result result = run(call);
      EXPECT_EQ(result.error, nullptr);
      EXPECT_FALSE(result.hasRecord);
    }
  }
}

// Replies built to break a client (testing/expect_hostile_replies.h).
TEST_F(MessengerReplyTest, HostileRepliesGetAClearOutcome) {
  // Only the chat list goes through the shared hostile-reply checks.
  quoba::testing::expectHostileRepliesGetAClearOutcome(
      server_, "GET", "/v1/api/pelto/chat/list", [this] {
        return await<Chats>([](ChatListCompletion done) {
          chatList(PeltoApi::shared(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                   std::move(done));
        });
      });
}

TEST_F(MessengerReplyTest, TransportFailurePassesOn) {
  // With the server stopped, each request fails in the transport and gets no HTTP status.
  server_.stop();
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    Result result = run(call);
    ASSERT_NE(result.error, nullptr);
    EXPECT_EQ(result.error->kind(), SdkError::Kind::TransportFailed);
    EXPECT_FALSE(result.hasRecord);
  }
}

TEST_F(MessengerReplyTest, NoSignedInUserOrNoAppKeySendsNothing) {
  // Without a token, every call fails on the client with TokenNotFound.
  TokenManager::manager().deleteToken();
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    Result result = run(call);
    ASSERT_NE(result.error, nullptr);
    EXPECT_EQ(result.error->getClientError()->first, ClientFailureReason::TokenNotFound);
  }
  TokenManager::manager().setToken(OAuthToken{.accessToken = credentials_.accessToken});
  // The token is back, but with an empty app key every call fails on the client with Unknown.
  QuobaSDK::shared().initSDK("", Hosts(server_.host()));
  for (const Call& call : allCalls()) {
    SCOPED_TRACE(call.name);
    Result result = run(call);
    ASSERT_NE(result.error, nullptr);
    EXPECT_EQ(result.error->getClientError()->first, ClientFailureReason::Unknown);
  }
  // Neither phase let a single request reach the server.
  EXPECT_TRUE(server_.received().empty());
}

// This is not a fixture test, so it sets up the app key, transport and token itself. At the end it
// undoes the transport and the token.
TEST(MessengerNullCompletionTest, ANullCompletionStillSendsTheRequest) {
  auto transport = std::make_shared<testing::FakeHttpTransport>();
  // One queued reply, so the single request gets an answer.
  transport->enqueue(testing::FakeReply::json(Json{{"total_count", 0}}));
  QuobaSDK::shared().initSDK("app-key");
  QuobaSDK::shared().setTransport(transport);
  TokenManager::manager().setToken(OAuthToken{.accessToken = "token"});

  // The null completion still leads to exactly one request.
  friendsForDudaruv(PeltoApi::shared(), std::nullopt, nullptr);
  foundation::MainQueue::shared().runUntilIdle();  // the reply is dropped, nothing crashes
  EXPECT_EQ(transport->requestCount(), 1u);

  QuobaSDK::shared().setTransport(nullptr);
  TokenManager::manager().deleteToken();
}

TEST_F(MessengerReplyTest, EmptyCompletionsAreAllowed) {
  static const TextTemplate kTemplate;
  PeltoApi& api = PeltoApi::shared();
  const std::vector<ReceiverId> receivers{"fx-uuid-1"};
  // Each entry passes an empty completion. The last entry's token is not UTF-8, so that call is
  // refused before sending, and its false flag marks this.
  quoba::testing::expectEmptyCompletionsAreHarmless({
      {"friends",
       [&] {
         friendsForDudaruv(api, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt, std::nullopt, {});
       }},
      {"friends by context", [&] { friendsForDudaruv(api, std::nullopt, {}); }},
      {"chat list",
       [&] { chatList(api, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}); }},
      {"chat members", [&] { chatMembers(api, 501, false, std::nullopt, std::nullopt, {}); }},
      {"default message",
       [&] { sendDefaultMessageForDudaruv(api, kTemplate, ReceiverIdType::Uuid, receivers, {}); }},
      {"custom message",
       [&] {
         sendCustomMessageForDudaruv(api, 1, std::nullopt, ReceiverIdType::Uuid, receivers, {});
       }},
      {"scrap message",
       [&] {
         sendScrapMessageForDudaruv(api, "https://a.example", std::nullopt, std::nullopt,
                                    ReceiverIdType::Uuid, receivers, {});
       }},
      {"refused chat members",
       [&] { chatMembers(api, 501, false, std::nullopt, std::string("\xff"), {}); }, false},
  });
}

}  // namespace
}  // namespace quoba::dudaruv
