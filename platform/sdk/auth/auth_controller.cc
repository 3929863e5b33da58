/*
 * Runs a login through the host-installed session and delivers its single outcome.
 * authorizeWithAuthenticationSession copies the session under the mutex and calls it without the
 * lock, so a later setAuthenticationSession does not affect a login already started. The
 * completion lives in a shared LoginDelivery whose atomic flag lets only the first report through.
 * Its destructor reports Unknown when the last copy of the session's callback is dropped
 * unanswered.
 */
#include "platform/sdk/auth/auth_controller.h"

#include <atomic>
#include <memory>
#include <utility>

#include "platform/foundation/main_queue.h"
#include "platform/foundation/utf8.h"
#include "platform/sdk/auth/token_manager.h"

namespace quoba {

namespace {

constexpr char kNoSession[] =
    "Account login needs an interactive authentication session, and none is installed.";
constexpr char kBadAccountParameters[] = "The account parameters must be valid UTF-8 text.";
constexpr char kNoOutcome[] = "The authentication session ended without a token or an error.";

// Holds the caller's completion until the session's one outcome is known,
// then posts it to the main queue. A session that lets its callback go
// unanswered still produces an outcome.
class LoginDelivery {
 public:
  explicit LoginDelivery(TokenCompletion completion) : completion_(std::move(completion)) {}

  LoginDelivery(const LoginDelivery&) = delete;
  LoginDelivery& operator=(const LoginDelivery&) = delete;

  // Runs when the last shared reference goes away. If an outcome was already delivered, the flag
  // makes this call do nothing.
  ~LoginDelivery() {
    deliver(std::nullopt, SdkError::clientFailed(ClientFailureReason::Unknown, kNoOutcome));
  }

  void deliver(std::optional<OAuthToken> token, Error error) {
    // exchange returns the previous value, so exactly one caller passes, even when calls race
    // across threads.
    if (delivered_.exchange(true)) return;
    if (error) {
      // An error wins over a token: the token is neither stored nor passed on.
      token.reset();
    } else if (token) {
      // The token is stored before the completion is posted, so TokenManager already holds it when
      // the completion runs.
      TokenManager::manager().setToken(token);
    } else {
      error = SdkError::clientFailed(ClientFailureReason::Unknown, kNoOutcome);
    }
    // The completion is moved into the posted task. That happens only once, because the flag
    // admits only one call.
    foundation::MainQueue::shared().async([completion = std::move(completion_),
                                           token = std::move(token),
                                           error = std::move(error)]() mutable {
      if (completion) completion(std::move(token), std::move(error));
    });
  }

 private:
  std::atomic<bool> delivered_{false};
  TokenCompletion completion_;
};

bool isValidText(const AccountParameters& parameters) {
  for (const auto& [name, value] : parameters) {
    if (!foundation::isValidUtf8(name) || !foundation::isValidUtf8(value)) return false;
  }
  return true;
}

}  // namespace

AuthController& AuthController::shared() {
  // Created on first use and never deleted, so the reference stays valid for the whole run.
  static AuthController* const controller = new AuthController();
  return *controller;
}

void AuthController::setAuthenticationSession(AuthenticationSession session) {
  std::lock_guard<std::mutex> lock(mutex_);
  session_ = std::move(session);
}

void AuthController::authorizeWithAuthenticationSession(AccountParameters accountParameters,
                                                        TokenCompletion completion) {
  AuthenticationSession session;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    session = session_;
  }
  // Shared ownership lets every copy of the session's callback keep the delivery alive until the
  // last copy is gone.
  auto delivery = std::make_shared<LoginDelivery>(std::move(completion));
  // The parameters are checked before the session, so bad text gives BadParameter even when no
  // session is installed.
  if (!isValidText(accountParameters)) {
    delivery->deliver(std::nullopt, SdkError::clientFailed(ClientFailureReason::BadParameter,
                                                           kBadAccountParameters));
    return;
  }
  if (!session) {
    delivery->deliver(std::nullopt,
                      SdkError::clientFailed(ClientFailureReason::Unknown, kNoSession));
    return;
  }
  session(accountParameters, [delivery](std::optional<OAuthToken> token, Error error) {
    delivery->deliver(std::move(token), std::move(error));
  });
}

}  // namespace quoba
