/*
 * Tests drive API::responseData and API::appKeyResponseData against a fake transport that SetUp
 * installs in QuobaSDK::shared(). Each test then pumps MainQueue::shared() so the outcome is
 * delivered, and checks the requests the fake recorded and what a completion, reader or record
 * callback received. They pin how parameters become query or form text and how replies map to a
 * body or an error. They also pin which requests are refused before sending and that each outcome
 * arrives once, on the main thread, even from transports that misbehave. The SDK object is
 * process-wide, so its app key and transport carry from test to test unless SetUp and TearDown
 * reset them.
 */
#include "platform/sdk/common/api.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/record_reply.h"
#include "testing/fake_http_transport.h"
#include "testing/log_capture.h"

namespace quoba {
namespace {

using foundation::Json;
using foundation::MainQueue;
using quoba::testing::FakeHttpTransport;
using quoba::testing::FakeReply;

// An https URL, so it passes the scheme check; its path /v1/friends is what the logging test
// expects to see.
constexpr char kUrl[] = "https://api.quoba.example/v1/friends";

// Captures one completion's arguments; calls lets a test assert exactly one delivery.
struct Outcome {
  int calls = 0;
  // Starts true and is only ever ANDed, so a single delivery off the main thread leaves it false.
  bool onMainThread = true;
  std::optional<HttpResponse> response;
  std::optional<foundation::Data> body;
  Error error;

  ResponseDataCompletion completion() {
    // Captures this, so the Outcome must still be alive when the main queue runs the completion.
    return [this](std::optional<HttpResponse> r, std::optional<foundation::Data> b, Error e) {
      ++calls;
      onMainThread = onMainThread && MainQueue::isMainThread();
      response = std::move(r);
      body = std::move(b);
      error = std::move(e);
    };
  }
};

class ApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts with the key "test-app-key", which undoes any initSDK("") from an earlier
    // test and is the key the app-key test expects in the header.
    QuobaSDK::shared().initSDK("test-app-key");
    QuobaSDK::shared().setTransport(fake_);
  }
  // Leaves the SDK without this test's fake, so nothing later sends to it.
  void TearDown() override { QuobaSDK::shared().setTransport(nullptr); }

  // Only starts the request; the caller must pump the main queue before the outcome is recorded.
  void get(const std::string& url, std::optional<Json> parameters, Outcome& outcome,
           std::optional<Headers> headers = std::nullopt, bool logging = false) {
    API::responseData(HttpMethod::GET, url, std::move(parameters), std::move(headers),
                      SessionType::Api, ApiType::QApi, logging, outcome.completion());
  }

  // Shared because the SDK holds the transport too; each test gets a fresh fake with no queued
  // replies.
  std::shared_ptr<FakeHttpTransport> fake_ = std::make_shared<FakeHttpTransport>();
};

// Covers every JSON kind that a parameter value can take, including null.
TEST_F(ApiTest, GetWritesEachParameterKindAsEncodedQueryText) {
  fake_->enqueue(FakeReply::json({{"ok", true}}));
  Outcome outcome;
  get(kUrl,
      Json{{"text", "a b&c=d/é"},
           {"count", 42},
           {"negative", -7},
           {"big", 9223372036854775807LL},
           {"flag", false},
           {"ratio", 0.5},
           {"ids", Json::array({1, 2})},
           {"names", Json::array({"x", "y"})},
           {"object", Json{{"k", "v"}}},
           {"absent", nullptr}},
      outcome);
  MainQueue::shared().runUntilIdle();

  ASSERT_EQ(fake_->requestCount(), 1u);
  const HttpRequest request = fake_->lastRequest();
  EXPECT_EQ(request.method, HttpMethod::GET);
  EXPECT_TRUE(request.body.empty());
  // Keys come out in sorted order. Arrays and objects are sent as compact JSON and then
  // percent-encoded, so [1,2] becomes %5B1%2C2%5D. A space becomes %20, not +, and é becomes its
  // UTF-8 bytes %C3%A9. The null entry "absent" is left out entirely.
  EXPECT_EQ(request.url,
            std::string(kUrl) +
                "?big=9223372036854775807&count=42&flag=false&ids=%5B1%2C2%5D"
                "&names=%5B%22x%22%2C%22y%22%5D&negative=-7&object=%7B%22k%22%3A%22v%22%7D"
                "&ratio=0.5&text=a%20b%26c%3Dd%2F%C3%A9");
  // Decoding the query back gives the original text, which proves the encoding round-trips.
  const auto fields = FakeHttpTransport::parameters(request);
  EXPECT_EQ(fields.at("text"), "a b&c=d/é");
  EXPECT_EQ(fields.at("ids"), "[1,2]");
  EXPECT_EQ(fields.count("absent"), 0u);
}

TEST_F(ApiTest, GetKeepsAnExistingQueryAndDropsTheFragment) {
  // One reply is queued per request, since the fake answers each send from its queue.
  fake_->enqueue(FakeReply::status(200));
  fake_->enqueue(FakeReply::status(200));
  fake_->enqueue(FakeReply::status(200));
  Outcome outcome;
  get("https://api.quoba.example/p?x=1#frag", Json{{"y", 2}}, outcome);
  // The new pair is appended to the existing query with &, and the fragment is removed.
  EXPECT_EQ(fake_->lastRequest().url, "https://api.quoba.example/p?x=1&y=2");
  get("https://api.quoba.example/p#frag", std::nullopt, outcome);
  EXPECT_EQ(fake_->lastRequest().url, "https://api.quoba.example/p");
  get("https://api.quoba.example/p", Json::object(), outcome);
  // An empty parameter object adds no "?" at all.
  EXPECT_EQ(fake_->lastRequest().url, "https://api.quoba.example/p");
}

TEST_F(ApiTest, PostSendsAFormBodyWithItsContentType) {
  fake_->enqueue(FakeReply::status(200, R"({"id":1})"));
  Outcome outcome;
  API::responseData(HttpMethod::POST, kUrl, Json{{"properties", "{\"a\":\"b c\"}"}, {"n", 1}},
                    Headers{{"content-type", "text/plain"}, {"Authorization", "QuobaAK key"}},
                    SessionType::Api, ApiType::QApi, false, outcome.completion());
  MainQueue::shared().runUntilIdle();

  const HttpRequest request = fake_->lastRequest();
  EXPECT_EQ(request.method, HttpMethod::POST);
  EXPECT_EQ(request.url, kUrl);
  // POST parameters go in the body and none in the URL, again sorted by key. The JSON text in
  // "properties" is encoded as a plain string.
  EXPECT_EQ(request.body, "n=1&properties=%7B%22a%22%3A%22b%20c%22%7D");
  // The caller's lower-case content-type header is replaced by the form content type, not kept
  // alongside it, while Authorization passes through unchanged.
  EXPECT_EQ(request.headers, (Headers{{"Authorization", "QuobaAK key"},
                                      {"Content-Type", "application/x-www-form-urlencoded"}}));
  EXPECT_EQ(outcome.body, R"({"id":1})");
}

TEST_F(ApiTest, RepliesMapToBodyOrError) {
  struct Case {
    const char* name;
    FakeReply reply;
    bool response;
    std::optional<std::string> body;
    std::optional<SdkError::Kind> kind;
    std::optional<int> status;
    std::optional<std::int64_t> code;
    std::optional<std::string> message;
  };
  // A 2xx reply gives a body and no error, and a 204 gives the empty string, which is distinct
  // from no body. A 302 is reported, not followed. Any non-2xx is ApiFailed with its status; a
  // JSON object carrying code and msg also fills apiErrorCode and message, and the HTML 500 fills
  // neither. A transport failure has no response and carries the transport's message.
  const Case cases[] = {
      {"200 with body", FakeReply::status(200, "[1]"), true, "[1]", {}, {}, {}, {}},
      // An empty body is a body; only a transport that reports none gives none.
      {"204 empty body", FakeReply::status(204), true, "", {}, {}, {}, {}},
      {"200 without any body",
       FakeReply::status(200, std::nullopt),
       true,
       std::nullopt,
       {},
       {},
       {},
       {}},
      {"401 error object", FakeReply::status(401, R"({"code":-401,"msg":"expired"})"), true,
       std::nullopt, SdkError::Kind::ApiFailed, 401, -401, "expired"},
      {"302 is not followed",
       FakeReply::status(302, "", {{"location", "https://x.example/"}}),
       true,
       std::nullopt,
       SdkError::Kind::ApiFailed,
       302,
       {},
       {}},
      {"500 html",
       FakeReply::status(500, "<html>oops</html>"),
       true,
       std::nullopt,
       SdkError::Kind::ApiFailed,
       500,
       {},
       {}},
      {"transport",
       FakeReply::failure("Timeout was reached"),
       false,
       std::nullopt,
       SdkError::Kind::TransportFailed,
       {},
       {},
       "Timeout was reached"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake_->enqueue(c.reply);
    Outcome outcome;
    get(kUrl, std::nullopt, outcome);
    MainQueue::shared().runUntilIdle();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.response.has_value(), c.response);
    // The status is checked only when a response came back; the transport case has none.
    if (outcome.response) {
      EXPECT_EQ(outcome.response->statusCode, c.reply.statusCode);
    }
    EXPECT_EQ(outcome.body, c.body);
    EXPECT_EQ(outcome.error != nullptr, c.kind.has_value());
    if (outcome.error) {
      EXPECT_EQ(outcome.error->kind(), *c.kind);
      EXPECT_EQ(outcome.error->statusCode(), c.status);
      EXPECT_EQ(outcome.error->apiErrorCode(), c.code);
      EXPECT_EQ(outcome.error->message(), c.message);
    }
  }
}

TEST_F(ApiTest, RefusedRequestsSendNothingAndReportOnceOnTheMainQueue) {
  struct Case {
    const char* name;
    std::string url;
    std::optional<Json> parameters;
    std::optional<Headers> headers;
    ClientFailureReason reason;
    std::string message;
  };
  // Each case is rejected before anything is sent. Invalid UTF-8 is caught inside array elements
  // as well as in top-level text. The messages name the parameter or header, never its value.
  const Case cases[] = {
      {"not a url", "api.quoba.example/v1", std::nullopt, std::nullopt,
       ClientFailureReason::BadParameter, "The request URL is not a valid URL."},
      {"plain http", "http://api.quoba.example/v1", std::nullopt, std::nullopt,
       ClientFailureReason::BadParameter,
       "The request URL must use https (http is allowed only for a loopback host)."},
      {"other scheme", "ftp://api.quoba.example/v1", std::nullopt, std::nullopt,
       ClientFailureReason::BadParameter,
       "The request URL must use https (http is allowed only for a loopback host)."},
      {"parameters not an object", kUrl, Json::array({1}), std::nullopt,
       ClientFailureReason::BadParameter, "The request parameters must be a JSON object."},
      {"value not valid UTF-8", kUrl, Json{{"names", Json::array({"\xff"})}}, std::nullopt,
       ClientFailureReason::BadParameter,
       "The request parameter \"names\" cannot be sent as text."},
      {"text not valid UTF-8", kUrl, Json{{"name", "\xc3("}}, std::nullopt,
       ClientFailureReason::BadParameter, "The request parameter \"name\" cannot be sent as text."},
      {"value not finite", kUrl, Json{{"ratio", std::nan("")}}, std::nullopt,
       ClientFailureReason::BadParameter,
       "The request parameter \"ratio\" cannot be sent as text."},
      {"header line break", kUrl, std::nullopt, Headers{{"X-Id", "1\r\nX-Evil: 1"}},
       ClientFailureReason::BadParameter,
       "The request header \"X-Id\" has a value that cannot be sent."},
      {"header name", kUrl, std::nullopt, Headers{{"Bad Name", "1"}},
       ClientFailureReason::BadParameter, "A request header has a name that cannot be sent."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome;
    get(c.url, c.parameters, outcome, c.headers);
    // The refusal is decided inside the call, but the completion is still deferred until the main
    // queue runs.
    EXPECT_EQ(outcome.calls, 0);  // never before the main queue runs
    MainQueue::shared().runUntilIdle();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.onMainThread);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->getClientError(), std::make_pair(c.reason, c.message));
    EXPECT_FALSE(outcome.response);
    EXPECT_FALSE(outcome.body);
  }
  // Checked across all the cases together: not one refused request reached the fake.
  EXPECT_EQ(fake_->requestCount(), 0u);
}

TEST_F(ApiTest, WithoutAnAppKeyNothingIsSent) {
  // After the key is cleared, even the plain request path refuses, and reports client error
  // Unknown.
  QuobaSDK::shared().initSDK("");
  Outcome outcome;
  get(kUrl, Json{{"a", 1}}, outcome);
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(fake_->requestCount(), 0u);
  ASSERT_EQ(outcome.calls, 1);
  const auto client = outcome.error->getClientError();
  ASSERT_TRUE(client);
  EXPECT_EQ(client->first, ClientFailureReason::Unknown);
  EXPECT_EQ(client->second, "The SDK has no app key: call QuobaSDK::shared().initSDK() first.");
}

TEST_F(ApiTest, HttpIsAcceptedOnLoopbackHosts) {
  // Loopback in IPv4, name and bracketed IPv6 forms all allow plain http, so all three requests
  // reach the fake.
  for (const char* url : {"http://127.0.0.1:8080/v1", "http://localhost/v1", "http://[::1]:9/v1"}) {
    fake_->enqueue(FakeReply::status(200));
    Outcome outcome;
    get(url, std::nullopt, outcome);
    MainQueue::shared().runUntilIdle();
    EXPECT_FALSE(outcome.error) << url;
  }
  EXPECT_EQ(fake_->requestCount(), 3u);
}

TEST_F(ApiTest, ImmediateAnswerStillWaitsForTheMainQueue) {
  fake_->enqueue(FakeReply::status(200, "x"));
  Outcome outcome;
  get(kUrl, std::nullopt, outcome);
  // The fake may answer during the call, but delivery still waits for the main queue.
  EXPECT_EQ(outcome.calls, 0);
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.onMainThread);
}

TEST_F(ApiTest, HeldAnswersArriveInReleaseOrderEachOnce) {
  // In Held mode replies wait until release(i); releasing index 1 first makes "second" arrive
  // first.
  fake_->setDelivery(FakeHttpTransport::Delivery::Held);
  fake_->enqueue(FakeReply::status(200, "first"));
  fake_->enqueue(FakeReply::status(200, "second"));
  std::vector<std::string> order;
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    API::responseData(HttpMethod::GET, kUrl, std::nullopt, std::nullopt, SessionType::Api,
                      ApiType::QApi, false, [&](auto, std::optional<foundation::Data> body, Error) {
                        ++calls;
                        order.push_back(body.value_or(""));
                      });
  }
  MainQueue::shared().runUntilIdle();
  // Nothing is delivered while both replies are held, even after the queue is pumped.
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(fake_->release(1));
  MainQueue::shared().runUntilIdle();
  ASSERT_TRUE(fake_->release(0));
  MainQueue::shared().runUntilIdle();
  // Completions follow the order in which answers arrive, not the order of sending, and each
  // arrives once.
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(calls, 2);
}

TEST_F(ApiTest, WorkerThreadAnswerIsDeliveredOnTheMainThread) {
  fake_->setDelivery(FakeHttpTransport::Delivery::WorkerThread);
  fake_->enqueue(FakeReply::status(200, "body"));
  Outcome outcome;
  get(kUrl, std::nullopt, outcome);
  // Pumps the main queue until the reply, answered on a worker thread, has been handed to the
  // completion.
  ASSERT_TRUE(MainQueue::shared().runUntil([&] { return outcome.calls > 0; }));
  EXPECT_TRUE(outcome.onMainThread);
  EXPECT_EQ(outcome.body, "body");
}

// Transports that break their contract still give exactly one outcome.
class MisbehavingTransport : public HttpTransport {
 public:
  // Drop never calls done, AnswerTwice calls it twice, and Throw throws out of send.
  enum class Mode { Drop, AnswerTwice, Throw };
  explicit MisbehavingTransport(Mode mode) : mode_(mode) {}
  void send(HttpRequest request, std::function<void(HttpResult)> done) override {
    switch (mode_) {
      case Mode::Drop:
        return;
      case Mode::AnswerTwice:
        // The first answer wins; the test expects body "one" and a single call.
        done(HttpResult::reply(HttpResponse{200, {}, request.url}, "one"));
        done(HttpResult::reply(HttpResponse{200, {}, request.url}, "two"));
        return;
      case Mode::Throw:
        throw std::runtime_error("boom");
    }
  }

 private:
  Mode mode_;
};

TEST_F(ApiTest, BrokenTransportsStillGiveExactlyOneOutcome) {
  const struct {
    MisbehavingTransport::Mode mode;
    std::optional<std::string> body;
    std::optional<std::string> transportMessage;
  } cases[] = {
      {MisbehavingTransport::Mode::Drop, std::nullopt,
       "The transport dropped the request without an answer."},
      {MisbehavingTransport::Mode::AnswerTwice, "one", std::nullopt},
      {MisbehavingTransport::Mode::Throw, std::nullopt,
       "The transport could not start the request."},
  };
  for (const auto& c : cases) {
    // Each case installs its own transport; TearDown clears it afterwards.
    QuobaSDK::shared().setTransport(std::make_shared<MisbehavingTransport>(c.mode));
    Outcome outcome;
    get(kUrl, std::nullopt, outcome);
    MainQueue::shared().runUntilIdle();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.body, c.body);
    if (c.transportMessage) {
      ASSERT_TRUE(outcome.error);
      EXPECT_EQ(outcome.error->kind(), SdkError::Kind::TransportFailed);
      EXPECT_EQ(outcome.error->message(), c.transportMessage);
    }
  }
}

TEST_F(ApiTest, LoggingShowsMethodPathStatusAndNamesButNoValues) {
  quoba::testing::LogCapture capture;
  fake_->enqueue(FakeReply::status(401, R"({"code":-401,"msg":"secret-echo"})"));
  Outcome outcome;
  get("https://api.quoba.example/v2/user/scopes?preset=secret-query",
      Json{{"target_ids", "[1,2]"}, {"guardian_token", "secret-token"}}, outcome,
      Headers{{"Authorization", "QuobaAK secret-key"}}, /*logging=*/true);
  MainQueue::shared().runUntilIdle();

  const auto records = capture.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, LogLevel::d);
  // One debug record per request: method, path without its query, status, and the parameter names
  // in sorted order.
  EXPECT_EQ(records[0].message,
            "GET /v2/user/scopes -> 401 (parameters: guardian_token, target_ids)");
  // "secret" covers the query value, the parameter value, the error message echoed in the body and
  // the app key; "[1,2]" is a parameter value, and "QuobaAK" is the header scheme.
  for (const char* secret : {"secret", "[1,2]", "QuobaAK"}) {
    EXPECT_FALSE(capture.contains(secret)) << secret;
  }
}

TEST_F(ApiTest, LoggingCoversFailuresAndIsSilentWhenOff) {
  quoba::testing::LogCapture capture;
  fake_->enqueue(FakeReply::failure("Couldn't connect to server"));
  Outcome outcome;
  get(kUrl, std::nullopt, outcome, std::nullopt, /*logging=*/true);
  get("http://api.quoba.example/v1", std::nullopt, outcome, std::nullopt, /*logging=*/true);
  fake_->enqueue(FakeReply::status(200));
  get(kUrl, Json{{"a", 1}}, outcome, std::nullopt, /*logging=*/false);
  MainQueue::shared().runUntilIdle();

  const auto records = capture.records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].message, "GET /v1/friends -> transport failure: Couldn't connect to server");
  EXPECT_EQ(records[1].message,
            "GET /v1 not sent: ClientFailed(BadParameter): The request URL must use https (http "
            "is allowed only for a loopback host).");
}

// What a reply reader saw: where it read, how often, and where what it held
// was let go.
struct ReaderProbe {
  // Atomic because the reader can run on a worker thread while the test reads these on the main
  // thread.
  std::atomic<int> reads{0};
  std::atomic<bool> readOnMain{false};
  std::atomic<bool> releasedOnMain{false};
  std::atomic<bool> released{false};
  // Only the returned block writes these, and the test expects it to run on the main thread.
  int blocks = 0;
  bool blockOnMain = false;
  std::optional<foundation::Data> body;
  Error error;

  ReplyReader reader() {
    // Held by the reader only; its deleter notes where the reader ended.
    std::shared_ptr<ReaderProbe> held(this, [](ReaderProbe* probe) {
      probe->releasedOnMain = MainQueue::isMainThread();
      probe->released = true;
    });
    // The reader itself runs where the reply arrives; the function it returns is the later step,
    // which the test expects on the main queue.
    return ReplyReader([this, held](std::optional<HttpResponse>, std::optional<foundation::Data> b,
                                    Error e) -> std::function<void()> {
      ++reads;
      readOnMain = MainQueue::isMainThread();
      return [this, b = std::move(b), e = std::move(e)] {
        ++blocks;
        blockOnMain = MainQueue::isMainThread();
        body = b;
        error = e;
      };
    });
  }
};

TEST_F(ApiTest, ReadersReadWhereTheReplyArrivesAndHandOnExactlyOnce) {
  const struct {
    const char* name;
    std::function<std::shared_ptr<HttpTransport>()> transport;
    bool readOnWorker;
    std::optional<std::string> body;
    std::optional<SdkError::Kind> error;
  } cases[] = {
      {"worker thread",
       [] {
         auto fake = std::make_shared<FakeHttpTransport>();
         fake->setDelivery(FakeHttpTransport::Delivery::WorkerThread);
         fake->enqueue(FakeReply::status(200, "body"));
         return fake;
       },
       true, "body", std::nullopt},
      {"answered twice",
       [] {
         return std::make_shared<MisbehavingTransport>(MisbehavingTransport::Mode::AnswerTwice);
       },
       false, "one", std::nullopt},
      {"dropped",
       [] { return std::make_shared<MisbehavingTransport>(MisbehavingTransport::Mode::Drop); },
       false, std::nullopt, SdkError::Kind::TransportFailed},
      {"throws",
       [] { return std::make_shared<MisbehavingTransport>(MisbehavingTransport::Mode::Throw); },
       false, std::nullopt, SdkError::Kind::TransportFailed},
  };
  // With worker delivery the read happens off the main thread. The misbehaving transports answer,
  // drop or throw inside send on the test thread, so their read is expected on the main thread.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto transport = c.transport();
    QuobaSDK::shared().setTransport(transport);
    ReaderProbe probe;
    API::responseData(HttpMethod::GET, kUrl, std::nullopt, std::nullopt, SessionType::Api,
                      ApiType::QApi, false, probe.reader());
    EXPECT_EQ(probe.blocks, 0) << "never inside the call";
    // The test waits for the reader's release, since it expects the block to have run before that
    // point.
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return probe.released.load(); }));
    MainQueue::shared().runUntilIdle();
    EXPECT_EQ(probe.reads, 1);
    EXPECT_EQ(probe.readOnMain, !c.readOnWorker);
    EXPECT_EQ(probe.blocks, 1);
    EXPECT_TRUE(probe.blockOnMain);
    EXPECT_TRUE(probe.releasedOnMain) << "what the reader holds ends on the main queue";
    EXPECT_EQ(probe.body, c.body);
    EXPECT_EQ(probe.error ? std::optional(probe.error->kind()) : std::nullopt, c.error);
    // Restores the fixture's fake so the refused request below starts from it.
    QuobaSDK::shared().setTransport(fake_);
  }

  // A refused request reads on the caller's thread, and still reports later.
  ReaderProbe refused;
  API::responseData(HttpMethod::GET, "ftp://x.example/", std::nullopt, std::nullopt,
                    SessionType::Api, ApiType::QApi, false, refused.reader());
  // A refused request runs the reader synchronously inside the call, but its block is still
  // deferred until the queue is pumped.
  EXPECT_EQ(refused.reads, 1);
  EXPECT_EQ(refused.blocks, 0);
  MainQueue::shared().runUntilIdle();
  EXPECT_EQ(refused.blocks, 1);
  EXPECT_TRUE(refused.released);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->getClientError()->first, ClientFailureReason::BadParameter);
}

TEST_F(ApiTest, RecordRepliesDecodeOnTheWorkerAndDeliverOnlyTheRecord) {
  struct Count {
    std::int64_t count = 0;
    // Decoding needs an integer "count"; the test expects 3.0 to decode and the string "3" not to.
    static std::optional<Count> decode(KeyedReader& in) {
      Count out;
      in.required("count", out.count);
      return in.result(out);
    }
  };
  fake_->setDelivery(FakeHttpTransport::Delivery::WorkerThread);
  const struct {
    const char* name;
    FakeReply reply;
    std::optional<std::int64_t> count;
    std::optional<SdkError::Kind> error;
  } cases[] = {
      {"decodes", FakeReply::status(200, R"({"count":3.0})"), 3, std::nullopt},
      {"does not decode", FakeReply::status(200, R"({"count":"3"})"), std::nullopt, std::nullopt},
      {"empty body", FakeReply::status(200, ""), std::nullopt, std::nullopt},
      {"no body at all", FakeReply::status(200, std::nullopt), std::nullopt,
       SdkError::Kind::ApiFailed},
      {"server error", FakeReply::status(500, R"({"count":1})"), std::nullopt,
       SdkError::Kind::ApiFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake_->enqueue(c.reply);
    int calls = 0;
    std::optional<Count> record;
    Error error;
    API::responseData(
        HttpMethod::GET, kUrl, std::nullopt, std::nullopt, SessionType::Api, ApiType::QApi, false,
        recordReply<Count>(SdkJSONDecoder::custom(), [&](std::optional<Count> r, Error e) {
          ++calls;
          // Decoding happens on the worker, but this callback must still run on the main thread.
          EXPECT_TRUE(MainQueue::isMainThread());
          record = std::move(r);
          error = std::move(e);
        }));
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return calls > 0; }));
    MainQueue::shared().runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(record ? std::optional(record->count) : std::nullopt, c.count);
    EXPECT_EQ(error ? std::optional(error->kind()) : std::nullopt, c.error);
  }
}

TEST_F(ApiTest, AppKeyRequestsCarryTheKeyOrAreNotSent) {
  fake_->enqueue(FakeReply::status(200, "[]"));
  Outcome sent;
  API::appKeyResponseData(HttpMethod::GET, kUrl, Json{{"a", 1}},
                          Headers{{"authorization", "Bearer other"}, {"X-Trace", "1"}},
                          ApiType::QApi, false, sent.completion());
  MainQueue::shared().runUntilIdle();
  ASSERT_EQ(sent.calls, 1);
  EXPECT_FALSE(sent.error);
  EXPECT_EQ(fake_->lastRequest().headers,
            (Headers{{"Authorization", "QuobaAK test-app-key"}, {"X-Trace", "1"}}));

  // Clearing the key makes the next app-key request fail without sending; the request count stays
  // at 1 from the first request.
  QuobaSDK::shared().initSDK("");
  Outcome refused;
  API::appKeyResponseData(HttpMethod::GET, kUrl, std::nullopt, std::nullopt, ApiType::QApi, false,
                          refused.completion());
  EXPECT_EQ(refused.calls, 0);
  MainQueue::shared().runUntilIdle();
  ASSERT_EQ(refused.calls, 1);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->getClientError()->first, ClientFailureReason::Unknown);
  EXPECT_EQ(fake_->requestCount(), 1u);
}

}  // namespace
}  // namespace quoba
