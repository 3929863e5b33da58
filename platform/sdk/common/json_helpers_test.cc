/*
 * Checks the JSON helpers case by case: exact compact text for lists and maps, refusal of bad
 * UTF-8, non-finite numbers and non-objects, top-level-only null filtering, and how merge treats
 * null and non-object targets.
 */
#include "platform/sdk/common/json_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/foundation/json.h"

namespace quoba {
namespace {

using foundation::Json;

TEST(JsonHelpersTest, ListsBecomeCompactJsonText) {
  EXPECT_EQ(toJsonString(std::vector<std::int64_t>{}), "[]");
  // INT64_MAX must come out digit for digit, with no rounding through a double.
  EXPECT_EQ(toJsonString(std::vector<std::int64_t>{1, -2, INT64_MAX}),
            "[1,-2,9223372036854775807]");
  EXPECT_EQ(toJsonString(std::vector<std::string>{}), "[]");
  // The quote is escaped, the Korean text stays raw UTF-8 and the slash is left unescaped.
  EXPECT_EQ(toJsonString(std::vector<std::string>{"12", "a\"b", "한글", "a/b"}),
            R"(["12","a\"b","한글","a/b"])");
  // One invalid entry is enough to refuse the whole list.
  EXPECT_FALSE(toJsonString(std::vector<std::string>{"ok", "\xff"}));
}

TEST(JsonHelpersTest, MapsBecomeJsonTextOrNothing) {
  EXPECT_EQ(toJsonString(Json::object()), "{}");
  // Keys come out sorted ("a" before "b"), and a null nested inside the map is kept.
  EXPECT_EQ(toJsonString(Json{{"b", 1}, {"a", Json{{"c", nullptr}}}}), R"({"a":{"c":null},"b":1})");
  // An array, a string and a null are not objects, so each of them gives no text.
  EXPECT_FALSE(toJsonString(Json::array({1})));
  EXPECT_FALSE(toJsonString(Json("text")));
  EXPECT_FALSE(toJsonString(Json()));
  EXPECT_FALSE(toJsonString(Json{{"bad", "\xc3"}}));
  // The NaN sits two levels deep and is still found by the recursive check.
  EXPECT_FALSE(toJsonString(Json{{"nested", Json::array({std::nan("")})}}));
  EXPECT_FALSE(toJsonString(Json{{"inf", std::numeric_limits<double>::infinity()}}));
}

TEST(JsonHelpersTest, FilterNilDropsOnlyTopLevelNulls) {
  // 0, "", false and an empty array are kept; only null counts as absent.
  const Json filtered = filterNil(Json{{"a", nullptr},
                                       {"b", 0},
                                       {"c", ""},
                                       {"d", false},
                                       {"e", Json{{"inner", nullptr}}},
                                       {"f", Json::array()}});
  EXPECT_EQ(filtered, (Json{{"b", 0},
                            {"c", ""},
                            {"d", false},
                            {"e", Json{{"inner", nullptr}}},
                            {"f", Json::array()}}));
  EXPECT_EQ(filterNil(Json::object()), Json::object());
  // Not a map: handed back as it is.
  EXPECT_EQ(filterNil(Json::array({nullptr})), Json::array({nullptr}));
  // A null Json is not an object, so it comes back as null.
  EXPECT_TRUE(filterNil(Json()).is_null());
}

TEST(JsonHelpersTest, MergeAddsEveryEntryAndReplacesSameNames) {
  Json into{{"a", 1}, {"b", 2}};
  // merge does not filter: "c" is added with its null value, and "b" is replaced.
  merge(into, Json{{"b", "two"}, {"c", nullptr}});
  EXPECT_EQ(into, (Json{{"a", 1}, {"b", "two"}, {"c", nullptr}}));

  Json empty;
  // A default-made Json is null and becomes an object holding `from`'s entries.
  merge(empty, Json{{"x", 1}});
  EXPECT_EQ(empty, (Json{{"x", 1}}));

  Json list = Json::array({1});
  // An array target is left alone, and so is any target when `from` is not an object.
  merge(list, Json{{"x", 1}});
  EXPECT_EQ(list, Json::array({1}));
  Json unchanged{{"a", 1}};
  merge(unchanged, Json::array({1}));
  EXPECT_EQ(unchanged, (Json{{"a", 1}}));
}

}  // namespace
}  // namespace quoba
