/*
 * Checks that formatLocalized() fills only the first placeholder of its own kind and copies every
 * other '%' sequence as it stands, for both the number overload and the text overload.
 */
#include "friend/api/localized_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace quoba::dudaruv {
namespace {

TEST(LocalizedFormatTest, ReplacesOnlyTheFirstNumberPlaceholder) {
  struct Case {
    const char* format;
    std::int64_t number;
    const char* expected;
  };
  // The scan takes "%%" as one pair, so in "%%%d" the "%d" after it is the first real placeholder
  // and 4 gives "%%4"; a lone '%' at the end is copied because nothing follows it.
  const Case cases[] = {
      {"You can select up to %d people.", 30, "You can select up to 30 people."},
      {"최대 %d명까지 선택할 수 있습니다.", 5, "최대 5명까지 선택할 수 있습니다."},
      {"%d", -7, "-7"},
      {"%d", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {"No placeholder.", 3, "No placeholder."},
      {"", 3, ""},
      {"%d and %d", 1, "1 and %d"},  // a second placeholder has no argument
      {"%s%s%n", 1, "%s%s%n"},
      {"%@ members", 1, "%@ members"},
      {"100%% sure", 1, "100%% sure"},
      {"%%d", 1, "%%d"},  // an escaped percent, not a placeholder
      {"%%%d", 4, "%%4"},
      {"%ld %1$d %5d", 1, "%ld %1$d %5d"},
      {"ends with %", 1, "ends with %"},
      {"%", 1, "%"},
  };
  // The format is streamed into the failure message so that a failing case can be told apart from
  // the others.
  for (const Case& c : cases) {
    EXPECT_EQ(formatLocalized(c.format, c.number), c.expected) << c.format;
  }
}

TEST(LocalizedFormatTest, ReplacesOnlyTheFirstTextPlaceholder) {
  struct Case {
    const char* format;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"%@ members", "12", "12 members"},
      {"멤버 %@명", "3", "멤버 3명"},
      {"%@ and %@", "a", "a and %@"},
      {"%d people", "a", "%d people"},
      {"%%@", "a", "%%@"},
      {"no placeholder", "a", "no placeholder"},
      // The argument is put in as it stands, never read as a format.
      {"[%@]", "%d%s%@", "[%d%s%@]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatLocalized(c.format, std::string(c.text)), c.expected) << c.format;
  }
}

}  // namespace
}  // namespace quoba::dudaruv
