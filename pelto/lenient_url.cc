/*
 * Reads the key leniently as text and parses it as a URL. When no text is read, the empty text is
 * parsed instead.
 */
#include "pelto/lenient_url.h"

#include <string>

namespace quoba::dudaruv {

std::optional<foundation::URL> lenientUrlFromText(KeyedReader& in, std::string_view key) {
  std::optional<std::string> text;
  in.lenient(key, text);
  return foundation::URL::parse(text.value_or(""));
}

}  // namespace quoba::dudaruv
