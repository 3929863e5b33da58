// The production transport against the fake platform server on 127.0.0.1.
#include "platform/sdk/common/curl_http_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "testing/platform_server_test_support.h"

namespace quoba {
namespace {

using testing::ReceivedRequest;
using testing::ServerReply;

class CurlHttpTransportTest : public testing::PlatformServerTest {
 protected:
  // Sends one request and waits (bounded, no sleep) for its one result.
  HttpResult send(HttpRequest request) {
    auto promise = std::make_shared<std::promise<HttpResult>>();
    std::future<HttpResult> done = promise->get_future();
    transport_.send(std::move(request),
                    [promise](HttpResult result) { promise->set_value(std::move(result)); });
    EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return done.get();
  }

  std::string url(const std::string& path) const { return "http://" + server_.host() + path; }

  CurlHttpTransport transport_;
};

// A REST call never follows a redirect, with or without headers of its own:
// the 3xx reply comes back as it is and its target is never asked.
TEST_F(CurlHttpTransportTest, HandsBackARedirectWithoutFollowingIt) {
  const std::string target = url("/v1/friends/sdk");
  server_.route("GET", "/moved", [target](const ReceivedRequest&) {
    return ServerReply{302, "", "text/plain", {{"Location", target}}};
  });
  for (const Headers& headers : {Headers{}, Headers{{"Authorization", "QuobaAK key"}}}) {
    SCOPED_TRACE(headers.size());
    server_.clearReceived();
    const HttpResult result = send(HttpRequest{HttpMethod::GET, url("/moved"), headers, {}});
    ASSERT_TRUE(result.response) << result.transportError.value_or("");
    EXPECT_EQ(result.response->statusCode, 302);
    EXPECT_EQ(result.response->headers.at("location"), target);
    const auto received = server_.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/moved");
  }
}

}  // namespace
}  // namespace quoba
