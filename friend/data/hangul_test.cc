#include "friend/data/hangul.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/uikit/fake_text_measurer.h"
#include "platform/uikit/text_measurer.h"

namespace quoba::dudaruv {
namespace {

struct JamoCase {
  std::string input;
  std::string chosung;
  std::string jungsung;
  std::string jongsung;
};

TEST(HangulTest, DecomposesSyllablesAndCopiesEverythingElse) {
  const JamoCase cases[] = {
      {"한국말", "ㅎㄱㅁ", "ㅏㅜㅏ", "ㄴㄱㄹ"},
      {"가", "ㄱ", "ㅏ", " "},
      {"각", "ㄱ", "ㅏ", "ㄱ"},
      {"New 물병", "New ㅁㅂ", "New ㅜㅕ", "New ㄹㅇ"},
      {"ㄱㄴ", "ㄱㄴ", "ㄱㄴ", "ㄱㄴ"},  // compatibility jamo typed as such
      {"힣", "ㅎ", "ㅣ", "ㅎ"},          // the last syllable
      {"까뻐쮜", "ㄲㅃㅉ", "ㅏㅓㅟ", "   "},
      {"값닭", "ㄱㄷ", "ㅏㅏ", "ㅄㄺ"},
      {"\xED\x9E\xA4", "\xED\x9E\xA4", "\xED\x9E\xA4", "\xED\x9E\xA4"},  // U+D7A4, past the block
      {"\xE1\x84\x92\xE1\x85\xA1", "\xE1\x84\x92\xE1\x85\xA1", "\xE1\x84\x92\xE1\x85\xA1",
       "\xE1\x84\x92\xE1\x85\xA1"},  // conjoining jamo
      {"abc XYZ 123", "abc XYZ 123", "abc XYZ 123", "abc XYZ 123"},
      {"e\xCC\x81 한", "e\xCC\x81 ㅎ", "e\xCC\x81 ㅏ", "e\xCC\x81 ㄴ"},  // combining mark
      {"🇰🇷김😀", "🇰🇷ㄱ😀", "🇰🇷ㅣ😀", "🇰🇷ㅁ😀"},
      {"Алёна 지수", "Алёна ㅈㅅ", "Алёна ㅣㅜ", "Алёна   "},
      {"", "", "", ""},
      {"   ", "   ", "   ", "   "},
      {"가\xFF나", "ㄱ\xEF\xBF\xBDㄴ", "ㅏ\xEF\xBF\xBDㅏ", " \xEF\xBF\xBD "},  // ill-formed byte
  };
  for (const JamoCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(chosungs(c.input), c.chosung);
    EXPECT_EQ(jungsungs(c.input), c.jungsung);
    EXPECT_EQ(jongsungs(c.input), c.jongsung);
    std::string appended = "x";
    appendChosungs(c.input, appended);
    EXPECT_EQ(appended, "x" + c.chosung);
    // The three results are equal exactly when there is no syllable.
    const bool allEqual = c.chosung == c.jungsung && c.jungsung == c.jongsung;
    EXPECT_EQ(containsHangulSyllable(c.input), !allEqual);
  }
}

TEST(HangulTest, TheArgumentDecidesWhatIsExtracted) {
  EXPECT_EQ(chosungs("한국말", JamoType::Jongsung), jongsungs("한국말"));
  EXPECT_EQ(jongsungs("한국말", JamoType::Chosung), "ㅎㄱㅁ");
  EXPECT_EQ(jungsungs("한국말", JamoType::Chosung), "ㅎㄱㅁ");
}

TEST(HangulTest, EverySyllableMapsIntoTheTables) {
  std::string all;
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
    all += static_cast<char>(0xE0 | (c >> 12));
    all += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    all += static_cast<char>(0x80 | (c & 0x3F));
  }
  // Every jamo of the tables is three bytes in UTF-8, the blank one byte.
  EXPECT_EQ(chosungs(all).size(), all.size());
  EXPECT_EQ(jungsungs(all).size(), all.size());
  EXPECT_EQ(jongsungs(all).substr(0, 7), " ㄱㄲ");
}

TEST(HangulTest, Masking) {
  const std::pair<std::string, std::string> cases[] = {
      // Half the characters stay, the rest become one "*" each.
      {"", ""},
      {"김", "김"},
      {"바다", "바*"},
      {"한국말", "한*말"},
      {"하늘바다", "하늘**"},
      {"abcde", "ab***"},
      {"abcdef", "abc***"},
      {"   ", " * "},
      // Positions count over the whole nickname; the break itself stays.
      {"ab\ncd", "ab\n**"},
      {"abcd\r\nxy", "abc*\r\n**"},
      // The mask goes by code points: a flag of two code points uses up
      // both shown places of a four-character text, and so does a letter
      // with a combining accent.
      {"🇰🇷abc", "🇰🇷***"},
      {"e\xCC\x81"
       "abc",
       "e\xCC\x81***"},
      {"🇰🇷a", "🇰**"},
      {"🇰🇷\n🇯🇵ab", "🇰🇷\n****"},
      {"a\xFF"
       "bc",
       "a\xEF\xBF\xBD**"},
      {"\xFF", "\xEF\xBF\xBD"},
  };
  for (const auto& [input, masked] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(toMasking(input), masked);
  }
}

TEST(HangulTest, HashCodeOfAsciiCharacters) {
  EXPECT_EQ(hashCode(""), 0u);
  EXPECT_EQ(hashCode("한국"), 0u);
  EXPECT_EQ(hashCode("a"), 97u);
  EXPECT_EQ(hashCode("ab"), 97u * 31u + 98u);
  EXPECT_EQ(hashCode("김a민b"), hashCode("ab"));
  EXPECT_EQ(hashCode("a\xFF"
                     "b"),
            hashCode("ab"));
  // Wraps modulo 2^32 and is the same on every call.
  const std::string uuid = "f0a1b2c3-d4e5-4f60-8192-a3b4c5d6e7f8-0123456789";
  std::uint32_t expected = 0;
  for (const char c : uuid) expected = expected * 31u + static_cast<unsigned char>(c);
  EXPECT_EQ(hashCode(uuid), expected);
  EXPECT_EQ(hashCode(uuid), hashCode(std::string(uuid)));
  EXPECT_EQ(asciiArray("a한b"), (std::vector<std::uint32_t>{97, 98}));
  EXPECT_EQ(asciiValue("a"), 97u);
  EXPECT_EQ(asciiValue("e\xCC\x81"), 101u);
  EXPECT_EQ(asciiValue("한"), std::nullopt);
}

TEST(HangulTest, LabelWidth) {
  uikit::TextMeasurer::setCurrent(std::make_shared<uikit::FakeTextMeasurer>());
  const uikit::UIFont font = uikit::UIFont::systemFont(10);
  const double width = uikit::TextMeasurer::current()->measure("Hello 한국", font).size.width;
  ASSERT_GT(width, 0);
  EXPECT_DOUBLE_EQ(getLabelWidth("Hello 한국", font), width);
  EXPECT_DOUBLE_EQ(getLabelWidth("Hello 한국", font, width + 5), width);
  EXPECT_DOUBLE_EQ(getLabelWidth("Hello 한국", font, width), width);
  EXPECT_DOUBLE_EQ(getLabelWidth("Hello 한국", font, 3.5), 3.5);
  EXPECT_DOUBLE_EQ(getLabelWidth("", font), 0);
  uikit::TextMeasurer::setCurrent(nullptr);
}

}  // namespace
}  // namespace quoba::dudaruv
