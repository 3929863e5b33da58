#include "friend/data/search_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "friend/data/hangul.h"
#include "platform/foundation/unicode.h"

namespace quoba::dudaruv {
namespace {

TEST(SearchKeyTest, InitialConsonantsLowerCased) {
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, ""},
      {"", ""},
      {"한국말", "ㅎㄱㅁ"},
      {"New 물병", "new ㅁㅂ"},
      {"Kim 민수 ÀÉ", "kim ㅁㅅ àé"},
      {"ㄱㄴ", "ㄱㄴ"},
      {"ΟΔΟΣ 김", "οδος ㄱ"},  // final sigma
      {"İ한", "i\xCC\x87ㅎ"},  // one code point becomes two
      {"A\xFF가", "a\xEF\xBF\xBDㄱ"},
      {"🇰🇷Z", "🇰🇷z"},
  };
  for (const auto& [name, key] : cases) {
    SCOPED_TRACE(name.value_or("(none)"));
    EXPECT_EQ(searchKey(name), key);
  }
}

TEST(SearchKeyTest, OneWalkAgreesWithDecomposingThenLowerCasing) {
  // The first two planes (every script with letter case), 64 code points at
  // a time, each batch with a Hangul syllable in it. foundation's own tests
  // hold lower-casing itself to every code point.
  for (char32_t first = 0; first < 0x20000; first += 64) {
    std::string name = "각";
    for (char32_t c = first; c < first + 64; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      foundation::appendUtf8(c, name);
    }
    ASSERT_EQ(searchKey(name), foundation::lowercased(chosungs(name)))
        << std::hex << static_cast<std::uint32_t>(first);
  }
}

}  // namespace
}  // namespace quoba::dudaruv
