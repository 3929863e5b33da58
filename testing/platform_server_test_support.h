// PlatformServerTest: the GoogleTest fixture of every test that calls the
// fake platform server over real HTTP.
//
// SetUp() starts a FakePlatformServer on 127.0.0.1 with every route of the
// fake platform (installPlatformRoutes), points the SDK at it with the
// fixture credentials' app key and the real libcurl transport, signs the
// fixture user in (TokenManager holds its access token) and pins the
// preferred languages. TearDown() signs the user out and removes any
// authentication session a test installed; the server stops when the
// fixture is destroyed. The test main resets the language and the main
// queue's virtual clock before every test.
//
// WithPlatformServer<Base> is the same set-up on top of another fixture
// (LayoutCheckedTest, say): Base's SetUp() runs first and its TearDown()
// last. PlatformServerTest is WithPlatformServer<::testing::Test>.
//
// A test replaces a route's reply with answer() or server_.route(), and
// reads what the server received with onlyRequest() or server_.received();
// installLogin() stands in for the platform's login.
// Main thread only. For test binaries only (uses GoogleTest).
#ifndef TESTING_PLATFORM_SERVER_TEST_SUPPORT_H_
#define TESTING_PLATFORM_SERVER_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/locale.h"
#include "platform/sdk/auth/auth_controller.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

namespace quoba::testing {

template <class Base>
class WithPlatformServer : public Base {
 protected:
  // `languages`: the preferred languages while the test runs.
  explicit WithPlatformServer(std::vector<std::string> languages = {"en"})
      : languages_(std::move(languages)) {}

  void SetUp() override {
    Base::SetUp();
    ASSERT_TRUE(server_.start()) << "no loopback port could be bound";
    installPlatformRoutes(server_, credentials_);
    QuobaSDK::shared().initSDK(credentials_.appKey, Hosts(server_.host()));
    QuobaSDK::shared().setTransport(nullptr);  // the real libcurl transport
    TokenManager::manager().setToken(OAuthToken{.accessToken = credentials_.accessToken});
    foundation::Locale::setPreferredLanguagesForTesting(languages_);
  }

  void TearDown() override {
    TokenManager::manager().deleteToken();
    AuthController::shared().setAuthenticationSession(nullptr);
    Base::TearDown();
  }

  // The one request the server received since the last onlyRequest() or
  // server_.clearReceived(), which it forgets; a default request (and a
  // failed expectation) when there was not exactly one.
  ReceivedRequest onlyRequest() {
    std::vector<ReceivedRequest> received = server_.received();
    server_.clearReceived();
    EXPECT_EQ(received.size(), 1u);
    return received.size() == 1 ? std::move(received.front()) : ReceivedRequest{};
  }

  // Installs a login session standing in for the platform's login (which
  // asks the user): it records what it is asked in logins_ and answers with
  // `error`, or with the fixture user's token.
  void installLogin(Error error) {
    AuthController::shared().setAuthenticationSession(
        [this, error](const AccountParameters& parameters, TokenCompletion done) {
          logins_.push_back(parameters);
          if (error) {
            done(std::nullopt, error);
          } else {
            done(OAuthToken{.accessToken = credentials_.accessToken}, nullptr);
          }
        });
  }

  // Answers every later request to (method, path) with `reply`.
  void answer(const std::string& method, const std::string& path, ServerReply reply) {
    server_.route(method, path, [reply](const ReceivedRequest&) { return reply; });
  }

  FakeCredentials credentials_;
  FakePlatformServer server_;
  // What the login installed by installLogin() was asked, in order.
  std::vector<AccountParameters> logins_;

 private:
  std::vector<std::string> languages_;
};

using PlatformServerTest = WithPlatformServer<::testing::Test>;

}  // namespace quoba::testing

#endif  // TESTING_PLATFORM_SERVER_TEST_SUPPORT_H_
