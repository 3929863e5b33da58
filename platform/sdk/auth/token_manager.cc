#include "platform/sdk/auth/token_manager.h"

#include <utility>

namespace quoba {

TokenManager& TokenManager::manager() {
  // Never destroyed: requests may read the token while the process exits.
  static TokenManager* tokens = new TokenManager();
  return *tokens;
}

void TokenManager::setToken(std::optional<OAuthToken> token) {
  std::lock_guard<std::mutex> lock(mutex_);
  token_ = std::move(token);
}

std::optional<OAuthToken> TokenManager::getToken() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return token_;
}

void TokenManager::deleteToken() { setToken(std::nullopt); }

}  // namespace quoba
