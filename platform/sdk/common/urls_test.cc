/*
 * Checks Urls::compose against host sets installed with initSDK: one host for each HostType, the
 * production defaults, and which host texts count as loopback and get http.
 */
#include "platform/sdk/common/urls.h"

#include <gtest/gtest.h>

#include "platform/sdk/common/paths.h"
#include "platform/sdk/common/quoba_sdk.h"

namespace quoba {
namespace {

class UrlsTest : public ::testing::Test {
 protected:
  // Reinstalls the default hosts so a host set from one test does not reach the next.
  void TearDown() override { QuobaSDK::shared().initSDK("test-app-key"); }
};

TEST_F(UrlsTest, ComposesOnEachHostOfTheHostSetInUse) {
  // Only the hosts checked below matter here, and each HostType must pick its own entry.
  QuobaSDK::shared().initSDK("key", Hosts("q.example", "v.example", "a.example", "oa.example",
                                          "scheme-a", "c.example", "scheme-b", "1.0", "s.example"));
  EXPECT_EQ(Urls::compose("/v1/friends"), "https://q.example/v1/friends");
  EXPECT_EQ(Urls::compose(HostType::Qapi, "/p"), "https://q.example/p");
  EXPECT_EQ(Urls::compose(HostType::Vapi, "/p"), "https://v.example/p");
  EXPECT_EQ(Urls::compose(HostType::Auth, "/p"), "https://a.example/p");
  EXPECT_EQ(Urls::compose(HostType::Qauth, "/p"), "https://oa.example/p");
  EXPECT_EQ(Urls::compose(HostType::Channel, "/p"), "https://c.example/p");
  EXPECT_EQ(Urls::compose(HostType::SharerSharo, "/p"), "https://s.example/p");
}

TEST_F(UrlsTest, ProductionHostsByDefault) {
  QuobaSDK::shared().initSDK("key");
  EXPECT_EQ(Urls::compose(Paths::userMe()), "https://api.quoba.example/v2/user/me");
}

TEST_F(UrlsTest, OnlyLoopbackHostsGetHttp) {
  // Names that merely start with 127 or localhost, a private address, a userinfo form and a host
  // text carrying a path and query all get https. In every case the host text appears unchanged
  // after the scheme.
  const struct {
    const char* host;
    const char* scheme;
  } cases[] = {
      {"127.0.0.1:8080", "http://"},
      {"127.1.2.3", "http://"},
      {"localhost:9000", "http://"},
      {"localhost", "http://"},
      {"[::1]:8443", "http://"},
      {"127.example.com", "https://"},
      {"localhost.example", "https://"},
      {"api.quoba.example", "https://"},
      {"10.0.0.1", "https://"},
      {"127.0.0.1@api.quoba.example", "https://"},
      {"127.0.0.1/elsewhere?", "https://"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    // Each case replaces the whole host set, and TearDown restores the default afterward.
    QuobaSDK::shared().initSDK("key", Hosts(c.host));
    EXPECT_EQ(Urls::compose("/v1/x"), std::string(c.scheme) + c.host + "/v1/x");
  }
}

}  // namespace
}  // namespace quoba
