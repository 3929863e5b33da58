// Replies a hostile or broken server might send, for the tests that check
// every call survives them with a clear outcome. Pure functions; safe on any
// thread.
#ifndef TESTING_HOSTILE_REPLIES_H_
#define TESTING_HOSTILE_REPLIES_H_

#include <cstddef>

#include "testing/fake_platform_server.h"

namespace quoba::testing {

// A 200 reply in the sharing reply's shape whose "template_msg" nests
// `depth` arrays inside its one member (about 2 bytes a level: 50,000 levels
// make about 100 KB). Far past the parser's depth limit, it is no document.
ServerReply deeplyNestedReply(std::size_t depth = 50'000);

// A failure reply of `status` in the platform's error form,
// {"code":-9,"msg":"deep","detail":[[[...]]]}, with "detail" nesting arrays
// until the body is `bytes` long.
ServerReply deeplyNestedErrorReply(int status, std::size_t bytes);

}  // namespace quoba::testing

#endif  // TESTING_HOSTILE_REPLIES_H_
