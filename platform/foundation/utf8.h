// UTF-8 validation for text that crosses into JSON, files or URLs. Pure
// function; safe on any thread.
#ifndef PLATFORM_FOUNDATION_UTF8_H_
#define PLATFORM_FOUNDATION_UTF8_H_

#include <string_view>

namespace foundation {

// True when text is well-formed UTF-8: no stray continuation bytes, no
// truncated sequences, no overlong forms, no surrogates (U+D800..U+DFFF) and
// nothing above U+10FFFF. NUL bytes are valid.
bool isValidUtf8(std::string_view text);

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_UTF8_H_
