// End-to-end requests through the libcurl transport to the fake platform
// server on 127.0.0.1: the exact wire form the server receives and what the
// request functions deliver back on the main queue.
#include "testing/fake_platform_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/auth.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/api.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/urls.h"
#include "testing/platform_server_test_support.h"

namespace quoba::testing {
namespace {

using foundation::Json;
using foundation::MainQueue;

// Everything one completion delivered. A default Outcome, with no response and no body, is what
// await() returns when no completion arrived.
struct Outcome {
  std::optional<HttpResponse> response;
  std::optional<foundation::Data> body;
  Error error;
};

class FakePlatformServerTest : public PlatformServerTest {
 protected:
  // Runs the main queue until the request's one completion has arrived.
  Outcome await(const std::function<void(ResponseDataCompletion)>& start) {
    std::optional<Outcome> outcome;
    int calls = 0;
    start([&](std::optional<HttpResponse> response, std::optional<foundation::Data> body,
              Error error) {
      EXPECT_TRUE(MainQueue::isMainThread());
      ++calls;
      outcome = Outcome{std::move(response), std::move(body), std::move(error)};
    });
    // Drives the main queue until the completion has stored its outcome; the completion itself
    // checks that it runs on the main thread.
    EXPECT_TRUE(MainQueue::shared().runUntil([&] { return outcome.has_value(); }));
    // Draining the queue afterwards gives a second completion the chance to run, so the calls == 1
    // check below catches a duplicate.
    MainQueue::shared().runUntilIdle();
    EXPECT_EQ(calls, 1);
    // value_or keeps the test going when no completion came; the EXPECT above has already reported
    // that.
    return outcome.value_or(Outcome{});
  }

  Outcome getScopes(Json parameters, Headers headers) {
    // The lambda runs at once inside await(), while parameters and headers are still alive, so
    // capturing them by reference is sound.
    return await([&](ResponseDataCompletion done) {
      API::responseData(HttpMethod::GET, Urls::compose("/v2/user/scopes/sdk"), parameters, headers,
                        SessionType::Api, ApiType::QApi, true, std::move(done));
    });
  }
};

TEST_F(FakePlatformServerTest, GetSendsPercentEncodedQueryAndDecodesTheReply) {
  // The null "skip" parameter must be left out of the query. The array value must travel
  // percent-encoded and come back decoded to its original text.
  Outcome outcome =
      getScopes({{"scope_group", "friend"}, {"target_ids", "[1001,1002,4242]"}, {"skip", nullptr}},
                {{"Authorization", "QuobaAK " + credentials_.appKey}});
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  ASSERT_TRUE(outcome.response);
  EXPECT_EQ(outcome.response->statusCode, 200);
  EXPECT_EQ(Json::parse(*outcome.body),
            Json::parse(R"([{"id":1001,"profile_nickname":true,"profile_image":true},
                            {"id":1002,"profile_nickname":true,"profile_image":false}])"));

  auto received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].path, "/v2/user/scopes/sdk");
  // Fields compares in wire order, so this also checks the parameter order and that "skip" is
  // absent.
  EXPECT_EQ(received[0].query,
            (Fields{{"scope_group", "friend"}, {"target_ids", "[1001,1002,4242]"}}));
  // The client sent "Authorization", but the lookup uses the lower-cased name.
  EXPECT_EQ(received[0].header("authorization"), "QuobaAK " + credentials_.appKey);
}

TEST_F(FakePlatformServerTest, PostSendsAFormBodyThatSurvivesSpecialCharacters) {
  server_.route("POST", "/echo", [](const ReceivedRequest&) { return ServerReply{200, "{}"}; });
  // Mixes non-ASCII text with every character that has a meaning in a form body: '&' and '='
  // separate, '+' decodes to a space and '%' starts an escape. The value survives only if the
  // client percent-encodes each one.
  const std::string tricky = "친구 a&b=c+d%/?";
  Outcome outcome = await([&](ResponseDataCompletion done) {
    // No headers are passed, yet the check below expects the fixture access token as a Bearer
    // token.
    AUTH::responseData(HttpMethod::POST, Urls::compose("/echo"),
                       Json{{"text", tricky}, {"limit", 10}, {"flag", true}, {"ids", {1, 2}}},
                       std::nullopt, ApiType::QApi, true, std::move(done));
  });
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();

  auto received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_TRUE(received[0].query.empty());
  // Exact match, so a form type carrying a charset parameter would fail here, though the server
  // would still parse the form.
  EXPECT_EQ(received[0].header("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(received[0].header("authorization"), "Bearer " + credentials_.accessToken);
  EXPECT_EQ(received[0].formValue("text"), tricky);
  // Form values arrive as text: numbers, booleans and arrays are sent as their JSON text, as these
  // checks show.
  EXPECT_EQ(received[0].formValue("limit"), "10");
  EXPECT_EQ(received[0].formValue("flag"), "true");
  EXPECT_EQ(received[0].formValue("ids"), "[1,2]");
}

TEST_F(FakePlatformServerTest, ErrorStatusCarriesTheServersCodeAndMessage) {
  // A wrong app key. The expectations below rely on a 401 reply with code -401 and message
  // "invalid app key".
  Outcome outcome = getScopes({{"scope_group", "friend"}, {"target_ids", "[1]"}},
                              {{"Authorization", "QuobaAK wrong-key"}});
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->kind(), SdkError::Kind::ApiFailed);
  EXPECT_EQ(outcome.error->statusCode(), 401);
  EXPECT_EQ(outcome.error->apiErrorCode(), -401);
  EXPECT_EQ(outcome.error->message(), "invalid app key");
  ASSERT_TRUE(outcome.response);
  EXPECT_EQ(outcome.response->statusCode, 401);
  // On an error status the body is not delivered; the caller gets the response and the error.
  EXPECT_FALSE(outcome.body);
}

TEST_F(FakePlatformServerTest, ErrorStatusWithoutJsonBodyAndEmptySuccessBody) {
  server_.route("GET", "/plain-error", [](const ReceivedRequest&) {
    // A non-JSON error body: the error still has the status but no API error code.
    return ServerReply{502, "Bad Gateway", "text/plain"};
  });
  server_.route("GET", "/empty", [](const ReceivedRequest&) { return ServerReply{200, ""}; });

  Outcome failed = await([&](ResponseDataCompletion done) {
    AUTH::responseData(HttpMethod::GET, Urls::compose("/plain-error"), std::nullopt, std::nullopt,
                       ApiType::QApi, false, std::move(done));
  });
  ASSERT_NE(failed.error, nullptr);
  EXPECT_EQ(failed.error->kind(), SdkError::Kind::ApiFailed);
  EXPECT_EQ(failed.error->statusCode(), 502);
  EXPECT_FALSE(failed.error->apiErrorCode());

  Outcome empty = await([&](ResponseDataCompletion done) {
    AUTH::responseData(HttpMethod::GET, Urls::compose("/empty"), std::nullopt, std::nullopt,
                       ApiType::QApi, false, std::move(done));
  });
  EXPECT_EQ(empty.error, nullptr);
  ASSERT_TRUE(empty.response);
  EXPECT_EQ(empty.response->statusCode, 200);
  // An empty success body must arrive as empty Data, not as no body, unlike the error cases above.
  EXPECT_EQ(empty.body, "") << "an empty body is a body";
}

TEST_F(FakePlatformServerTest, RefusedConnectionIsATransportFailure) {
  // The host is taken before stop() so the request goes to the port the server had, where nothing
  // listens any more.
  const std::string host = server_.host();
  server_.stop();  // nothing listens on that port any more
  Outcome outcome = await([&](ResponseDataCompletion done) {
    AUTH::responseData(HttpMethod::GET, "http://" + host + "/v1/friends/sdk", std::nullopt,
                       std::nullopt, ApiType::QApi, false, std::move(done));
  });
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.error->kind(), SdkError::Kind::TransportFailed);
  // A transport failure delivers neither a response nor a body.
  EXPECT_FALSE(outcome.response);
  EXPECT_FALSE(outcome.body);
}

}  // namespace
}  // namespace quoba::testing
