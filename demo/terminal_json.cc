#include "demo/terminal_json.h"

#include <cstddef>
#include <string_view>

#include "platform/foundation/unicode.h"

namespace dudaruv_host {

namespace {

bool drivesTerminal(char32_t c) {
  return (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendEscape(char32_t c, std::string& out) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
}

}  // namespace

// The dump is well-formed UTF-8 (the replace handler sees to that) and
// everything outside its strings is ASCII, so each of these code points
// stands inside a string, where its \u escape is the same character.
std::string terminalJson(const foundation::Json& value, int indent) {
  const std::string dump =
      value.dump(indent, ' ', false, foundation::Json::error_handler_t::replace);
  std::string out;
  out.reserve(dump.size());
  std::size_t offset = 0;
  while (offset < dump.size()) {
    const std::size_t start = offset;
    const char32_t c = foundation::nextCodePoint(dump, offset);
    if (drivesTerminal(c)) {
      appendEscape(c, out);
    } else {
      out.append(dump, start, offset - start);
    }
  }
  return out;
}

}  // namespace dudaruv_host
