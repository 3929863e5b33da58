// Test support for the messenger calls: the fake platform server with the
// messenger routes, the SDK pointed at it through the real libcurl
// transport, a signed-in user, and a way to wait on the main queue for a
// call's one completion. Test-only; included by *_test.cc alone.
#ifndef PELTO_MESSENGER_SERVER_FIXTURE_H_
#define PELTO_MESSENGER_SERVER_FIXTURE_H_

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/sdk_error.h"
#include "testing/await_completion.h"
#include "testing/fake_platform_server.h"
#include "testing/pelto_fixtures.h"
#include "testing/platform_fixtures.h"

namespace quoba::dudaruv {

template <class T>
using Outcome = testing::Outcome<T>;

class MessengerServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.start());
    testing::installPeltoRoutes(server_, credentials_);
    QuobaSDK::shared().initSDK(credentials_.appKey, Hosts(server_.host()));
    QuobaSDK::shared().setTransport(nullptr);
    TokenManager::manager().setToken(OAuthToken{.accessToken = credentials_.accessToken});
  }
  void TearDown() override { TokenManager::manager().deleteToken(); }

  template <class T>
  Outcome<T> await(const std::function<void(std::function<void(std::optional<T>, Error)>)>& start) {
    return testing::awaitCompletion<T>(start);
  }

  // The one request the server received.
  testing::ReceivedRequest onlyRequest() const {
    auto received = server_.received();
    EXPECT_EQ(received.size(), 1u);
    return received.empty() ? testing::ReceivedRequest{} : received.front();
  }

  // Replaces a route's reply, for the error paths.
  void answer(const std::string& method, const std::string& path, testing::ServerReply reply) {
    server_.route(method, path, [reply](const testing::ReceivedRequest&) { return reply; });
  }

  testing::FakeCredentials credentials_;
  testing::FakePlatformServer server_;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_MESSENGER_SERVER_FIXTURE_H_
