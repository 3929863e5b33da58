#include "platform/sdk/user/user_api.h"

namespace quoba {

UserApi& UserApi::shared() {
  static UserApi* const api = new UserApi();
  return *api;
}

}  // namespace quoba
