#include "platform/foundation/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace foundation {
namespace {

TEST(Utf8Test, AcceptsWellFormedTextAtEveryLength) {
  const std::string cases[] = {
      "",
      std::string("a\0b", 3),
      "\xC2\x80",          // U+0080, smallest two-byte form
      "\xED\x9F\xBF",      // U+D7FF, just below the surrogates
      "\xEE\x80\x80",      // U+E000, just above them
      "\xF0\x90\x80\x80",  // U+10000, smallest four-byte form
      "\xF4\x8F\xBF\xBF",  // U+10FFFF, the largest code point
      "친구 ✓ 🙂",
  };
  for (const std::string& text : cases)
    EXPECT_TRUE(isValidUtf8(text)) << testing::PrintToString(text);
}

TEST(Utf8Test, RejectsMalformedText) {
  const std::string cases[] = {
      "\x80",              // stray continuation byte
      "\xC3",              // truncated two-byte sequence
      "\xE2\x9C",          // truncated three-byte sequence
      "a\xC3(",            // continuation byte missing
      "\xC0\xAF",          // overlong '/'
      "\xE0\x80\xAF",      // overlong three-byte form
      "\xF0\x80\x80\xAF",  // overlong four-byte form
      "\xED\xA0\x80",      // U+D800, a surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",
  };
  for (const std::string& text : cases)
    EXPECT_FALSE(isValidUtf8(text)) << testing::PrintToString(text);
}

}  // namespace
}  // namespace foundation
