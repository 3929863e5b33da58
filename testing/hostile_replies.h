// Replies a hostile or broken server might send, for the tests that check
// every call survives them with a clear outcome. Pure functions; safe on any
// thread.
#ifndef TESTING_HOSTILE_REPLIES_H_
#define TESTING_HOSTILE_REPLIES_H_

#include <cstddef>
#include <string>

#include "platform/foundation/json.h"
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

// Numbers that no 64-bit integer or double holds: above the unsigned range,
// below the signed one, and overflowing a double.
inline constexpr const char* kNumbersBeyond64Bits[] = {
    "18446744073709551616", "99999999999999999999", "-9223372036854775809", "1e400", "-1e400"};

// The string value that withRawValue() replaces.
inline constexpr char kRawValueMarker[] = "@raw-value@";

// `body` as JSON text in which every string value kRawValueMarker is the raw
// JSON text `raw` instead: for values the JSON library cannot hold, such as
// kNumbersBeyond64Bits.
std::string withRawValue(const foundation::Json& body, const std::string& raw);

}  // namespace quoba::testing

#endif  // TESTING_HOSTILE_REPLIES_H_
