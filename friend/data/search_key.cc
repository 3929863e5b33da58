#include "friend/data/search_key.h"

#include "friend/data/hangul.h"
#include "platform/foundation/unicode.h"

namespace quoba::dudaruv {

std::string searchKey(const std::optional<std::string>& name) {
  if (!name) return {};
  const std::string_view text = *name;
  std::string key;
  key.reserve(text.size());
  // One walk: a syllable becomes its initial consonant (which has no case),
  // everything else its lower case. The rare code point whose lower case
  // depends on its neighbours sends the name through full lower-casing.
  std::size_t offset = 0;
  while (offset < text.size()) {
    const char byte = text[offset];
    if (static_cast<unsigned char>(byte) < 0x80) {
      key += (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte - 'A' + 'a') : byte;
      ++offset;
      continue;
    }
    const std::size_t start = offset;
    const char32_t c = foundation::nextCodePoint(text, offset);
    if (const char32_t initial = chosungOf(c); initial != c) {
      foundation::appendUtf8(initial, key);
      continue;
    }
    const std::optional<char32_t> lower = foundation::simpleLowercase(c);
    if (!lower) return foundation::lowercased(chosungs(text));
    if (*lower == c && c != foundation::kReplacementCharacter) {
      key.append(text.substr(start, offset - start));
    } else {
      foundation::appendUtf8(*lower, key);
    }
  }
  return key;
}

}  // namespace quoba::dudaruv
