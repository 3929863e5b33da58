/*
 * Tests that encodeRecord turns a record into a JSON object through the fields its encode() writes
 * to a KeyedWriter, and that formatDate and parseDate follow each DateRule. The tests cover absent
 * fields, nested records and values that cannot be written.
 */
#include "platform/sdk/common/json_encoding.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quoba {
namespace {

using namespace std::chrono;
using foundation::Json;

struct Inner {
  std::string name;
  void encode(KeyedWriter& out) const { out.write("name", name); }
};

// Outer covers a plain number, two optional values, an optional date, a list of nested records and
// an optional double, so one record takes most of the writer's paths.
struct Outer {
  std::int64_t id = 0;
  std::optional<std::string> nickname;
  std::optional<Date> at;
  std::vector<Inner> inners;
  std::optional<double> score;
  void encode(KeyedWriter& out) const {
    out.write("id", id);
    out.write("nickname", nickname);
    out.write("at", at);
    out.write("inners", inners);
    out.write("score", score);
  }
};

TEST(JsonEncodingTest, WritesPresentFieldsOnlyAndNestedRecords) {
  // nickname is absent, so the expected object has no "nickname" key at all; the date 2024-01-02
  // plus 3h 4min 5s is written with whole seconds as "2024-01-02T03:04:05Z".
  Outer outer{7, std::nullopt, sys_days(2024y / 1 / 2) + 3h + 4min + 5s, {{"a"}, {"b"}}, 1.5};
  EXPECT_EQ(encodeRecord(outer),
            Json::parse(R"({"id":7,"at":"2024-01-02T03:04:05Z","inners":[{"name":"a"},{"name":"b"}],
                            "score":1.5})"));
}

TEST(JsonEncodingTest, UnwritableValuesFailTheRecord) {
  // "\xff" can never appear in UTF-8, so writing the nickname fails and the whole record gives no
  // value.
  Outer badText{1, std::string("\xff"), std::nullopt, {}, std::nullopt};
  EXPECT_FALSE(encodeRecord(badText));
  Outer badNumber{1, std::nullopt, std::nullopt, {}, std::nan("")};
  EXPECT_FALSE(encodeRecord(badNumber));
  // "\xc3" is a lead byte with no continuation byte, so a bad field inside a nested record also
  // fails the outer record.
  Outer badNested{1, std::nullopt, std::nullopt, {{"\xc3"}}, std::nullopt};
  EXPECT_FALSE(encodeRecord(badNested));
}

TEST(JsonEncodingTest, DatesRoundTripThroughTheirRule) {
  const Date plain = sys_days(1999y / 12 / 31) + 23h + 59min + 59s;
  const Date fractional = plain + 250ms;
  // Under Iso8601, 250ms is written as ".25" with the trailing zero dropped; under Plain, the
  // fraction is cut off.
  EXPECT_EQ(formatDate(fractional, DateRule::Iso8601), "1999-12-31T23:59:59.25Z");
  EXPECT_EQ(formatDate(fractional, DateRule::Plain), "1999-12-31T23:59:59Z");
  EXPECT_EQ(parseDate(formatDate(fractional, DateRule::Iso8601), DateRule::Iso8601), fractional);
  EXPECT_EQ(parseDate(formatDate(plain, DateRule::Plain), DateRule::Plain), plain);
  // A time before 1970 is a negative count since the epoch and must still format as an ordinary
  // date.
  const Date beforeEpoch = sys_days(1969y / 7 / 20) + 20h + 17min;
  EXPECT_EQ(formatDate(beforeEpoch, DateRule::Plain), "1969-07-20T20:17:00Z");
}

}  // namespace
}  // namespace quoba
