// Which transfers go through a proxy named in the environment: never one to
// a loopback host, which would hand the proxy its header values (an access
// token) in clear; any other keeps libcurl's own proxy handling. The proxy
// is a listener of the test's own on 127.0.0.1 that records who reached it.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/curl_worker_pool.h"
#include "testing/environment_variable.h"
#include "testing/fake_platform_server.h"
#include "testing/loopback_proxy.h"

namespace foundation {
namespace {

using quoba::testing::EnvironmentVariable;

constexpr const char* kProxyVariables[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                           "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

CurlReply fetch(CurlWorkerPool& pool, const std::string& url) {
  auto promise = std::make_shared<std::promise<CurlReply>>();
  std::future<CurlReply> done = promise->get_future();
  pool.submit(CurlRequest{.url = url, .headers = {{"Authorization", "Bearer proxy-test-token"}}},
              [promise](CurlReply reply) { promise->set_value(std::move(reply)); });
  EXPECT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  return done.get();
}

TEST(CurlWorkerPoolProxyTest, ALoopbackHostIsNeverReachedThroughAProxy) {
  quoba::testing::FakePlatformServer server;
  ASSERT_TRUE(server.start());
  server.route("GET", "/me", [](const quoba::testing::ReceivedRequest&) {
    return quoba::testing::ServerReply{200, "{}"};
  });
  quoba::testing::LoopbackProxy proxy;
  ASSERT_FALSE(proxy.url().empty());
  std::vector<std::unique_ptr<EnvironmentVariable>> saved;
  for (const char* name : kProxyVariables) {
    saved.push_back(std::make_unique<EnvironmentVariable>(name));
    saved.back()->set(nullptr);
  }
  CurlWorkerPool pool(CurlLimits{}, 1);
  const std::string port = std::to_string(server.port());

  struct Case {
    const char* variable;
    std::string url;
    std::string proxied;  // the request line the proxy gets; empty: none
  };
  const Case cases[] = {
      {"http_proxy", "http://127.0.0.1:" + port + "/me", ""},
      {"ALL_PROXY", "http://127.0.0.1:" + port + "/me", ""},
      {"http_proxy", "http://localhost:" + port + "/me", ""},
      {"https_proxy", "https://127.0.0.1:" + port + "/me", ""},
      // Another host still goes through the proxy (and so, here, fails
      // there without a name lookup), https through a tunnel.
      {"http_proxy", "http://pictures.invalid/p/1001.png",
       "GET http://pictures.invalid/p/1001.png HTTP/1.1\r\n"},
      {"ALL_PROXY", "http://pictures.invalid/p/1001.png",
       "GET http://pictures.invalid/p/1001.png HTTP/1.1\r\n"},
      {"https_proxy", "https://pictures.invalid/p/1001.png",
       "CONNECT pictures.invalid:443 HTTP/1.1\r\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.variable) + " " + test.url);
    EnvironmentVariable variable(test.variable);
    variable.set(proxy.url().c_str());
    server.clearReceived();
    const std::size_t before = proxy.requests().size();

    const CurlReply reply = fetch(pool, test.url);
    const std::vector<std::string> requests = proxy.requests();
    if (!test.proxied.empty()) {
      ASSERT_EQ(requests.size(), before + 1);
      EXPECT_EQ(requests.back().rfind(test.proxied, 0), 0u) << requests.back();
      EXPECT_NE(reply.statusCode, 200);
      continue;
    }
    EXPECT_EQ(requests.size(), before);
    // The server speaks plain http, so only the http requests get through.
    if (test.url.starts_with("http:")) {
      ASSERT_FALSE(reply.error) << *reply.error;
      EXPECT_EQ(reply.statusCode, 200);
      EXPECT_EQ(server.received().size(), 1u);
    }
  }
}

}  // namespace
}  // namespace foundation
