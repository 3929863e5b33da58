// Test support for the partner messenger calls: PlatformServerTest (the
// fake platform server, the SDK pointed at it through the real libcurl
// transport, a signed-in user) with a way to wait on the main queue for a
// call's one completion. Main thread only. For test binaries only (uses
// GoogleTest).
#ifndef TESTING_PELTO_TEST_SUPPORT_H_
#define TESTING_PELTO_TEST_SUPPORT_H_

#include <functional>
#include <optional>

#include "platform/sdk/common/sdk_error.h"
#include "testing/await_completion.h"
#include "testing/platform_server_test_support.h"

namespace quoba::dudaruv {

template <class T>
using Outcome = testing::Outcome<T>;

class MessengerServerTest : public testing::PlatformServerTest {
 protected:
  template <class T>
  Outcome<T> await(const std::function<void(std::function<void(std::optional<T>, Error)>)>& start) {
    return testing::awaitCompletion<T>(start);
  }
};

}  // namespace quoba::dudaruv

#endif  // TESTING_PELTO_TEST_SUPPORT_H_
