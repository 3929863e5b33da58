/*
 * Exercises the Unicode functions only through their public calls. Many checks hold one function
 * to another instead of to fixed output: lowercasedContains to lowercased().find, sortKey and
 * SortKeys to compareCaseInsensitive, and graphemeCount and forEachGrapheme to graphemeClusters.
 * Ill-formed bytes appear in most groups, to pin down where U+FFFD is written and where the raw
 * byte is kept as it is.
 */
#include "platform/foundation/unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace foundation {
namespace {

// Decodes a whole text by calling nextCodePoint until the offset reaches the end. The loop
// condition keeps that function's precondition (offset below text.size()), and the loop ends
// because every call moves at least one byte.
std::vector<char32_t> decodeAll(std::string_view text) {
  std::vector<char32_t> codePoints;
  std::size_t offset = 0;
  while (offset < text.size()) codePoints.push_back(nextCodePoint(text, offset));
  return codePoints;
}

TEST(UnicodeTest, DecodesAndReplacesIllFormedBytes) {
  // Each ill-formed byte gives its own U+FFFD. For example, the three-byte form of surrogate D800
  // gives three replacements, not one, and the truncated "\xE2\x82" gives two.
  const std::pair<std::string, std::vector<char32_t>> cases[] = {
      {"a\xC3\xA9", {U'a', U'\u00E9'}},
      {"\xED\x95\x9C", {U'\uD55C'}},
      {"\xF0\x9F\x98\x80", {U'\U0001F600'}},
      {"\xC0\xAF", {kReplacementCharacter, kReplacementCharacter}},  // overlong
      {"\xED\xA0\x80",
       {kReplacementCharacter, kReplacementCharacter, kReplacementCharacter}},  // surrogate
      {"\xE2\x82", {kReplacementCharacter, kReplacementCharacter}},             // truncated
      {"\x80z", {kReplacementCharacter, U'z'}},  // stray continuation
      {"\xF4\x90\x80\x80",
       {kReplacementCharacter, kReplacementCharacter, kReplacementCharacter,
        kReplacementCharacter}},  // above U+10FFFF
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(decodeAll(text), expected);
  }
  // The replacement is written as its three-byte UTF-8 form EF BF BD, so the output is one byte
  // longer than the input.
  EXPECT_EQ(sanitizedUtf8("a\xFF"
                          "b"),
            "a\xEF\xBF\xBD"
            "b");
  std::string out;
  // The lone surrogate 0xD800 at the end checks that appendUtf8 writes U+FFFD for it; this gives
  // the final EF BF BD in the expected bytes.
  for (const char32_t c : {U'A', U'\u00E9', U'\uD55C', U'\U0001F600', char32_t{0xD800}}) {
    appendUtf8(c, out);
  }
  EXPECT_EQ(out, "A\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80\xEF\xBF\xBD");
}

TEST(UnicodeTest, LowerCasing) {
  EXPECT_EQ(lowercased("New ABC"), "new abc");
  EXPECT_EQ(lowercased("ÀÉÎ Ωmega 한국"), "àéî ωmega 한국");
  EXPECT_EQ(lowercased("ΟΔΟΣ"), "οδος");    // final sigma in context
  EXPECT_EQ(lowercased("İ"), "i\xCC\x87");  // one character becomes two
  // Both "tr" and "tr-TR" select the Turkish rules. The plain call two lines below shows that the
  // dotless ı appears only when a locale asks for it.
  EXPECT_EQ(lowercased("I", "tr"), "ı");    // locale rules only when asked for
  EXPECT_EQ(lowercased("I", "tr-TR"), "ı");
  EXPECT_EQ(lowercased("I"), "i");
  // An ill-formed byte after an ASCII letter, and after a non-ASCII letter, comes out as U+FFFD,
  // so lowercased also sanitizes its input.
  EXPECT_EQ(lowercased("A\xFF"), "a\xEF\xBF\xBD");
  EXPECT_EQ(lowercased("É\xFF"), "é\xEF\xBF\xBD");
  EXPECT_EQ(lowercased(""), "");
}

TEST(UnicodeTest, LowerCasingCodePointByCodePointAgreesWithTheFullRules) {
  // Every code point, 64 at a time, against ICU's full lower-casing (which
  // "en" asks for: it has no rules of its own). The two code points that
  // need the full rules are left to the cases below, so every other one goes
  // the code-point-by-code-point way.
  for (char32_t first = 0; first <= 0x10FFFF; first += 64) {
    std::string text;
    for (char32_t c = first; c < first + 64; ++c) {
      // Surrogates are skipped because appendUtf8 would write them as U+FFFD, which is not the
      // code point under test.
      if ((c >= 0xD800 && c <= 0xDFFF) || c == 0x0130 || c == 0x03A3) continue;
      appendUtf8(c, text);
    }
    // ASSERT stops at the first failing block of 64, and the hex start of that block is printed to
    // locate it.
    ASSERT_EQ(lowercased(text), lowercased(text, "en"))
        << std::hex << static_cast<std::uint32_t>(first);
  }
  EXPECT_EQ(simpleLowercase(U'\u0130'), std::nullopt);  // İ becomes two code points
  EXPECT_EQ(simpleLowercase(U'\u03A3'), std::nullopt);  // Σ depends on its neighbours
  EXPECT_EQ(simpleLowercase(U'\u212A'), U'k');          // the Kelvin sign
  EXPECT_EQ(simpleLowercase(U'Q'), U'q');
  EXPECT_EQ(simpleLowercase(U'\uD55C'), U'\uD55C');
  // Σ at both ends of a word must still give the full-rules result, so plain lowercased must
  // handle the code points for which simpleLowercase gives none.
  EXPECT_EQ(lowercased("ΣΑΣ x"), lowercased("ΣΑΣ x", "en"));
}

TEST(UnicodeTest, LowercasedContainsAgreesWithLowerCasing) {
  // The 600-byte text is far longer than the rest; after lower-casing it is 600 'a' then "zz", so
  // "az" matches only across its last boundary and "zz" only at its end.
  const std::string texts[] = {"Hello World",
                               "ÀÉÎ Ωmega",
                               "한국말 New",
                               "\u212A elvin",
                               "ΟΔΟΣ x",
                               "İstanbul",
                               "a\xFF"
                               "B",
                               std::string(600, 'A') + "Zz",
                               ""};
  // Every needle is already lower-case, as lowercasedContains requires. "i\xCC\x87" is the lower
  // case of İ, and "\xEF\xBF\xBD" "b" can only match the U+FFFD that "\xFF" becomes in "a\xFF"
  // "B".
  const std::string needles[] = {"",
                                 "o w",
                                 "éî",
                                 "ω",
                                 "말 n",
                                 "k",
                                 "ος",
                                 "i\xCC\x87",
                                 "\xEF\xBF\xBD"
                                 "b",
                                 "az",
                                 "zz",
                                 "x"};
  for (const std::string& text : texts) {
    for (const std::string& needle : needles) {
      SCOPED_TRACE(text + " / " + needle);
      EXPECT_EQ(lowercasedContains(text, needle),
                lowercased(text).find(needle) != std::string::npos);
    }
  }
  EXPECT_TRUE(lowercasedContains("New 물병", "new 물"));
  // A needle that runs past the end of the text must not match, even though its start does.
  EXPECT_FALSE(lowercasedContains("New 물병", "new 물병x"));
}

TEST(UnicodeTest, CaseInsensitiveComparisonFollowsTheLocale) {
  EXPECT_EQ(compareCaseInsensitive("apple", "APPLE", "en"), 0);
  EXPECT_LT(compareCaseInsensitive("apple", "Banana", "en"), 0);
  EXPECT_GT(compareCaseInsensitive("b", "A", "en"), 0);
  EXPECT_NE(compareCaseInsensitive("e", "é", "en"), 0);  // accents still count
  // Swedish sorts "ö" after "z"; English sorts it with "o".
  EXPECT_LT(compareCaseInsensitive("ö", "z", "en"), 0);
  EXPECT_GT(compareCaseInsensitive("ö", "z", "sv"), 0);
  EXPECT_LT(compareCaseInsensitive("가", "나", "ko"), 0);
  // An unknown identifier falls back to a known collator, and that collator still ignores case.
  EXPECT_EQ(compareCaseInsensitive("x", "X", "not a locale"), 0);
  // The ill-formed byte reads as U+FFFD, which counts as a character, so the two texts are not
  // equal.
  EXPECT_NE(compareCaseInsensitive("a\xFF", "a", ""), 0);
}

TEST(UnicodeTest, SortKeysOrderAsTheComparison) {
  const std::vector<std::string> words = {"Zebra", "apple", "Äpfel", "banana", "ápple",
                                          "APPLE", "한국",  "가나",  "1abc",   ""};
  // The empty identifier is the root locale.
  for (const char* locale : {"en", "ko", "sv", ""}) {
    SCOPED_TRACE(locale);
    for (const std::string& a : words) {
      for (const std::string& b : words) {
        const int byCompare = compareCaseInsensitive(a, b, locale);
        const int byKey = sortKey(a, locale).compare(sortKey(b, locale));
        // Only the signs are compared, since compare and compareCaseInsensitive may return any
        // negative or positive value.
        EXPECT_EQ(byCompare < 0, byKey < 0) << a << " / " << b;
        EXPECT_EQ(byCompare == 0, byKey == 0) << a << " / " << b;
      }
    }
  }
  // Long texts need a key longer than the first buffer.
  EXPECT_LT(sortKey(std::string(200, 'a'), "en"), sortKey(std::string(200, 'a') + "b", "en"));

  // Many keys in one buffer are the keys of prefix and text together.
  const std::string longText(300, 'z');
  // A stray 0xFF byte and a truncated three-byte sequence at the end. Both must give the same key
  // as sortKey of the joined text.
  const std::string illFormed =
      "\xFF"
      "b\xE2\x82";
  for (const char* locale : {"ko", "ja", ""}) {
    SCOPED_TRACE(locale);
    SortKeys keys(locale);
    // reserve(2, 4) is far below what is added: 10 words times 3 prefixes, plus 3 more, gives 33
    // keys. So add must grow its buffers and still produce the same keys.
    keys.reserve(2, 4);
    std::vector<std::string> texts;
    for (const std::string& word : words) {
      for (const char* prefix : {"", "1", "02"}) {
        keys.add(prefix, word);
        texts.push_back(prefix + word);
      }
    }
    keys.add("", longText);
    texts.push_back(longText);
    keys.add("3", illFormed);
    texts.push_back("3" + illFormed);
    keys.add("9999", "😀 🇰🇷");
    texts.push_back("9999😀 🇰🇷");
    ASSERT_EQ(keys.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Each key read from the shared buffer must equal sortKey of prefix and text joined, which
      // shows that the prefix is collated as part of the text.
      EXPECT_EQ(keys[i], sortKey(texts[i], locale)) << texts[i];
    }
    // Equal keys ("apple", "APPLE") keep the order in which they came.
    std::vector<std::uint32_t> expected(keys.size());
    for (std::uint32_t i = 0; i < expected.size(); ++i) expected[i] = i;
    // The reference order is a std::stable_sort of the indices by their keys, which stableOrder
    // must reproduce, ties included.
    std::stable_sort(expected.begin(), expected.end(),
                     [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    EXPECT_EQ(keys.stableOrder(), expected);
  }
}

TEST(UnicodeTest, GraphemeClusters) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"ab", {"a", "b"}},
      {"a\r\nb", {"a", "\r\n", "b"}},
      {"한국", {"한", "국"}},
      {"e\xCC\x81x", {"e\xCC\x81", "x"}},  // combining acute
      {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB",
       {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"}},            // conjoining jamo
      {"🇰🇷🇯🇵", {"🇰🇷", "🇯🇵"}},                                // two flags
      {"👨‍👩‍👧!", {"👨‍👩‍👧", "!"}},  // family with joiners
      {"a\xFF"
       "b",
       {"a", "\xFF", "b"}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::vector<std::string> clusters;
    // graphemeClusters returns views into `text`, so they are copied into strings while `text` is
    // still alive.
    for (const std::string_view cluster : graphemeClusters(text)) clusters.emplace_back(cluster);
    EXPECT_EQ(clusters, expected);
    // graphemeCount and forEachGrapheme must agree with graphemeClusters for every case, including
    // the raw 0xFF cluster.
    EXPECT_EQ(graphemeCount(text), expected.size());
    std::vector<std::string> visited;
    forEachGrapheme(text, [&](std::string_view cluster) { visited.emplace_back(cluster); });
    EXPECT_EQ(visited, expected);
  }
}

TEST(UnicodeTest, NestedGraphemeWalksDoNotDisturbEachOther) {
  std::vector<std::size_t> inner;
  // graphemeCount runs inside a forEachGrapheme callback on the same thread. The outer walk must
  // still yield both of its 2 clusters, and each inner count must be 3, so the per-thread
  // iterators must not share state between the nested walks.
  forEachGrapheme("ab", [&](std::string_view) { inner.push_back(graphemeCount("한국말")); });
  EXPECT_EQ(inner, (std::vector<std::size_t>{3, 3}));
}

TEST(UnicodeTest, GeneralCategories) {
  const std::pair<char32_t, GeneralCategory> cases[] = {
      {U'A', GeneralCategory::Lu},
      {U'a', GeneralCategory::Ll},
      {U'\u01C5', GeneralCategory::Lt},
      {U'\u02B0', GeneralCategory::Lm},
      {U'\uD55C', GeneralCategory::Lo},
      {U'\u3131', GeneralCategory::Lo},
      {U'\u0301', GeneralCategory::Mn},
      {U'\u0903', GeneralCategory::Mc},
      {U'\u20DD', GeneralCategory::Me},
      {U'7', GeneralCategory::Nd},
      {U'\u0663', GeneralCategory::Nd},
      {U'\u2164', GeneralCategory::Nl},
      {U'\u00BD', GeneralCategory::No},
      {U'_', GeneralCategory::Pc},
      {U'-', GeneralCategory::Pd},
      {U'(', GeneralCategory::Ps},
      {U')', GeneralCategory::Pe},
      {U'\u00AB', GeneralCategory::Pi},
      {U'\u00BB', GeneralCategory::Pf},
      {U'!', GeneralCategory::Po},
      {U'+', GeneralCategory::Sm},
      {U'$', GeneralCategory::Sc},
      {U'^', GeneralCategory::Sk},
      {U'\U0001F600', GeneralCategory::So},
      {U' ', GeneralCategory::Zs},
      {U'\u2028', GeneralCategory::Zl},
      {U'\u2029', GeneralCategory::Zp},
      {U'\n', GeneralCategory::Cc},
      {U'\u200D', GeneralCategory::Cf},
      {char32_t{0xD800}, GeneralCategory::Cs},
      {U'\uE000', GeneralCategory::Co},
      {char32_t{0x0378}, GeneralCategory::Cn},
      {char32_t{0x110000}, GeneralCategory::Cn},
  };
  for (const auto& [codePoint, category] : cases) {
    SCOPED_TRACE(static_cast<std::uint32_t>(codePoint));
    EXPECT_EQ(generalCategory(codePoint), category);
  }
  EXPECT_TRUE(isLetter(U'\u0416'));
  EXPECT_FALSE(isLetter(U'7'));
  EXPECT_TRUE(isMark(U'\u0301'));
  EXPECT_TRUE(isDecimalDigit(U'\u0663'));
  // ½ is a number but of category No, so it is not a decimal digit.
  EXPECT_FALSE(isDecimalDigit(U'\u00BD'));
}

}  // namespace
}  // namespace foundation
