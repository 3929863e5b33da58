/*
 * Checks the fake's contract: scripted replies are used in order before the fallback error, held
 * answers wait for release in any order, the destructor joins worker threads, and parameters
 * decodes both GET queries and POST form bodies.
 */
#include "testing/fake_http_transport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace quoba::testing {
namespace {

using quoba::HttpMethod;
using quoba::HttpRequest;
using quoba::HttpResult;

TEST(FakeHttpTransportTest, RepliesInScriptOrderThenReportsNoScriptedReply) {
  FakeHttpTransport fake;
  // The first request gets this 201 JSON reply and the second gets the transport error. The third
  // finds nothing left and no responder, so it gets "No scripted reply.".
  fake.enqueue(FakeReply::json({{"a", 1}}, 201));
  fake.enqueue(FakeReply::failure("Timeout was reached"));
  std::vector<HttpResult> results;
  for (int i = 0; i < 3; ++i) {
    fake.send(HttpRequest{HttpMethod::GET, "https://h.example/p", {}, {}},
              [&](HttpResult result) { results.push_back(std::move(result)); });
  }
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].response->statusCode, 201);
  EXPECT_EQ(results[0].response->url, "https://h.example/p");
  EXPECT_EQ(results[0].body, R"({"a":1})");
  EXPECT_EQ(results[1].transportError, "Timeout was reached");
  EXPECT_EQ(results[2].transportError, "No scripted reply.");
  EXPECT_EQ(fake.requestCount(), 3u);
}

TEST(FakeHttpTransportTest, HeldRepliesWaitForRelease) {
  FakeHttpTransport fake;
  fake.setDelivery(FakeHttpTransport::Delivery::Held);
  fake.enqueue(FakeReply::status(200, "one"));
  fake.enqueue(FakeReply::status(200, "two"));
  std::vector<std::string> bodies;
  for (int i = 0; i < 2; ++i) {
    fake.send(HttpRequest{}, [&](HttpResult result) { bodies.push_back(result.body.value_or("")); });
  }
  EXPECT_TRUE(bodies.empty());
  EXPECT_EQ(fake.heldCount(), 2u);
  // With two requests held, index 2 is out of range. release(1) answers "two" first and releaseAll
  // then answers "one", hence the order two, one.
  EXPECT_FALSE(fake.release(2));
  EXPECT_TRUE(fake.release(1));
  fake.releaseAll();
  EXPECT_EQ(bodies, (std::vector<std::string>{"two", "one"}));
  EXPECT_EQ(fake.heldCount(), 0u);
}

TEST(FakeHttpTransportTest, WorkerThreadRepliesAreJoinedByTheDestructor) {
  std::atomic<int> answered{0};
  {
    FakeHttpTransport fake;
    fake.setDelivery(FakeHttpTransport::Delivery::WorkerThread);
    // Leaving the block destroys the fake, which joins its three threads, so the count is already
    // 3 at the check without any waiting.
    for (int i = 0; i < 3; ++i) fake.send(HttpRequest{}, [&](HttpResult) { ++answered; });
  }
  EXPECT_EQ(answered.load(), 3);
}

TEST(FakeHttpTransportTest, ParametersDecodeQueryAndFormBody) {
  // "c" has no '=', so it maps to "", and %20 decodes to a space.
  const HttpRequest get{HttpMethod::GET, "https://h.example/p?a=1&b=x%20y&c", {}, {}};
  EXPECT_EQ(FakeHttpTransport::parameters(get),
            (std::map<std::string, std::string>{{"a", "1"}, {"b", "x y"}, {"c", ""}}));
  // For a POST the URL's query is ignored and only the body is read; the map's key order puts flag
  // first.
  const HttpRequest post{
      HttpMethod::POST, "https://h.example/p?ignored=1", {}, "ids=%5B1%2C2%5D&name=%ED%95%9C&flag"};
  EXPECT_EQ(FakeHttpTransport::parameters(post),
            (std::map<std::string, std::string>{{"flag", ""}, {"ids", "[1,2]"}, {"name", "한"}}));
}

}  // namespace
}  // namespace quoba::testing
