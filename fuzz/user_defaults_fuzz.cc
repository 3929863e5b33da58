// The user-defaults file format. Reading any text never throws; what it
// reads is written and read back to the same values. And whatever UTF-8
// keys and values are stored (the input split at 0xFF bytes, which UTF-8
// never holds, into key, value, key, value, ...), writing then reading
// gives them all back: the file never loses a value.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/foundation/user_defaults.h"
#include "platform/foundation/utf8.h"

namespace {

using foundation::UserDefaults;
using kitfuzz::require;
using Values = std::map<std::string, std::string>;

void checkWrittenValuesReadBack(const Values& values) {
  require(UserDefaults::valuesFromText(UserDefaults::textFromValues(values)) == values,
          "written values read back the same");
}

Values valuesIn(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\xFF', start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  Values values;
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    // set() refuses what is not UTF-8, so such pairs are never stored.
    if (!foundation::isValidUtf8(pieces[i]) || !foundation::isValidUtf8(pieces[i + 1])) continue;
    values[std::string(pieces[i])] = std::string(pieces[i + 1]);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<Values> read = UserDefaults::valuesFromText(text)) {
    checkWrittenValuesReadBack(*read);
  }
  checkWrittenValuesReadBack(valuesIn(text));
  return 0;
}
