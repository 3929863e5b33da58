/*
 * Exercises SdkJSONDecoder on small records shaped like the kit's replies. The tests cover
 * snake_case keys read under record keys, the required, lenient and optional field rules, strict
 * lists, what counts as an integer or a double, bodies that are not the record, exact keys against
 * converted ones, repeated keys, lookups shared across list elements, large objects and the two
 * date rules. Records name their fields through KeyedReader calls in decode() and finish with
 * result(). Relation reads its raw text through relationFromRawValue. Both decoders are built once
 * at namespace scope and are only read.
 */
#include "platform/sdk/common/sdk_json_decoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quoba {
namespace {

using namespace std::chrono;

// Small records in the shape the kit's replies take.
enum class Relation { Friend, NoFriend };

// Only the two exact wire texts match; any other text, a different case such as "Friend" included,
// gives none, which a lenient field turns into an empty value.
std::optional<Relation> relationFromRawValue(const std::string& text) {
  if (text == "friend") return Relation::Friend;
  if (text == "no_friend") return Relation::NoFriend;
  return std::nullopt;
}

}  // namespace

// An explicit specialization has to sit in the template's own namespace, so it is written outside
// the anonymous one.
template <>
struct JsonValueDecoder<Relation> : RawTextDecoder<Relation, &relationFromRawValue> {};

namespace {

struct Profile {
  std::string uuid;                                              // required
  std::optional<std::int64_t> id;                                // lenient
  std::optional<std::string> profileNickname;                    // lenient
  std::optional<Relation> relation;                              // lenient
  std::optional<bool> favorite;                                  // optional
  std::optional<Date> connectedAt;                               // optional
  std::optional<std::map<std::string, std::string>> properties;  // optional

  // required fails the whole record when the key is missing, null or of the wrong kind; lenient
  // empties only its own field on any fault; optional takes null or absence as empty but fails the
  // record on another kind, as the field-rule cases below show.
  static std::optional<Profile> decode(KeyedReader& in) {
    Profile out;
    in.required("uuid", out.uuid);
    in.lenient("id", out.id);
    in.lenient("profileNickname", out.profileNickname);
    in.lenient("relation", out.relation);
    in.optional("favorite", out.favorite);
    in.optional("connectedAt", out.connectedAt);
    in.optional("properties", out.properties);
    return in.result(std::move(out));
  }
};

struct Page {
  std::optional<std::vector<Profile>> elements;
  // Given a value so that a Page is never left holding an indeterminate count.
  std::int64_t totalCount = 0;
  std::optional<double> score;

  static std::optional<Page> decode(KeyedReader& in) {
    Page out;
    in.optional("elements", out.elements);
    in.required("totalCount", out.totalCount);
    in.optional("score", out.score);
    return in.result(std::move(out));
  }
};

// One integer field, for the table of what counts as an integer.
struct Counter {
  std::int64_t count = 0;
  static std::optional<Counter> decode(KeyedReader& in) {
    Counter out;
    in.required("count", out.count);
    return in.result(out);
  }
};

// Built once and shared by every test; decode() is const, so sharing them carries no state between
// tests.
const SdkJSONDecoder kCustom = SdkJSONDecoder::custom();
const SdkJSONDecoder kIso = SdkJSONDecoder::customIso8601Date();

TEST(SnakeCaseTest, ConvertsWireKeysToRecordKeys) {
  // Per this table, an underscore between word parts is dropped and the next letter upper-cased,
  // with the rest of that part lower-cased ("user_ID" to "userId"). The first word stays as
  // written. Runs of underscores collapse ("a__b" to "aB"), leading and trailing ones stay, and
  // the accented letter in "x_é_y" keeps its case.
  const std::pair<const char*, const char*> cases[] = {
      {"profile_nickname", "profileNickname"},
      {"total_count", "totalCount"},
      {"a_b_c", "aBC"},
      {"user_ID", "userId"},
      {"Profile_URL", "ProfileUrl"},  // first word unchanged
      {"a__b", "aB"},
      {"_a_b_", "_aB_"},
      {"__private", "__private"},
      {"trailing_", "trailing_"},
      {"___", "___"},
      {"", ""},
      {"profileNickname", "profileNickname"},
      {"N/A", "N/A"},
      {"x_é_y", "xéY"},
  };
  for (const auto& [wire, record] : cases) {
    EXPECT_EQ(convertFromSnakeCase(wire), record) << wire;
    // A reader finds the wire key under the record key, and under no other.
    const auto document = JsonDocument::parse("{\"" + std::string(wire) + "\":1}");
    ASSERT_TRUE(document) << wire;
    // An empty context is enough here, since only find() is called.
    const KeyedReader reader(document->root(), {});
    EXPECT_TRUE(reader.find(record)) << wire;
    // Appending x checks that the lookup does not match on a mere prefix of the wire key.
    EXPECT_FALSE(reader.find(std::string(record) + "x")) << wire;
  }
}

TEST(SdkJSONDecoderTest, ReadsNestedRecordsThroughTheKeyRuleAtEveryLevel) {
  // Keys are snake_case at both the page and the element level, and the second element carries
  // only the required uuid.
  const auto page = kCustom.decode<Page>(R"({
      "total_count": 2,
      "elements": [
        {"uuid": "u1", "id": 7, "profile_nickname": "Mina", "relation": "no_friend",
         "favorite": true, "connected_at": "2024-01-02T03:04:05Z",
         "properties": {"nick_name": "m", "plain": "p"}},
        {"uuid": "u2"}
      ]})");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->totalCount, 2);
  ASSERT_EQ(page->elements->size(), 2u);
  const Profile& first = page->elements->at(0);
  EXPECT_EQ(first.uuid, "u1");
  EXPECT_EQ(first.id, 7);
  EXPECT_EQ(first.profileNickname, "Mina");
  EXPECT_EQ(first.relation, Relation::NoFriend);
  EXPECT_EQ(first.favorite, true);
  // connected_at is read under kCustom's Plain rule, and its Z suffix makes the time UTC.
  EXPECT_EQ(first.connectedAt, sys_days(year(2024) / 1 / 2) + 3h + 4min + 5s);
  // Map keys are data: the key rule leaves them as they came.
  EXPECT_EQ(first.properties,
            (std::map<std::string, std::string>{{"nick_name", "m"}, {"plain", "p"}}));
  const Profile& second = page->elements->at(1);
  // Every absent lenient and optional field leaves its optional empty rather than defaulted.
  EXPECT_FALSE(second.id || second.profileNickname || second.relation || second.favorite ||
               second.connectedAt || second.properties);
}

TEST(SdkJSONDecoderTest, FieldRulesDecideWhatFailsTheRecord) {
  const struct {
    const char* body;
    bool decodes;
  } cases[] = {
      // required
      {R"({"uuid":"u"})", true},
      {R"({})", false},
      {R"({"uuid":null})", false},
      {R"({"uuid":1})", false},
      // lenient: any fault leaves only that field empty
      {R"({"uuid":"u","id":"7","profile_nickname":3,"relation":"Friend"})", true},
      {R"({"uuid":"u","id":1.5,"relation":{"x":1}})", true},
      {R"({"uuid":"u","id":18446744073709551616,"profile_nickname":1e400})", true},
      {R"({"uuid":"u","id":-1e400,"relation":99999999999999999999})", true},
      {R"({"uuid":"u","other":18446744073709551616})", true},
      // optional: null or absent is empty, another kind fails
      {R"({"uuid":"u","favorite":null,"connected_at":null,"properties":null})", true},
      {R"({"uuid":"u","favorite":"true"})", false},
      {R"({"uuid":"u","favorite":1})", false},
      {R"({"uuid":"u","favorite":1e400})", false},
      {R"({"uuid":18446744073709551616})", false},
      {R"({"uuid":"u","connected_at":"yesterday"})", false},
      {R"({"uuid":"u","properties":{"a":"b","c":1}})", false},
      {R"({"uuid":"u","properties":[]})", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kCustom.decode<Profile>(c.body).has_value(), c.decodes) << c.body;
  }
  // The lenient faults leave the fields empty, not filled with some converted value.
  const auto lenient = kCustom.decode<Profile>(R"({"uuid":"u","id":"7","relation":"Friend"})");
  ASSERT_TRUE(lenient);
  EXPECT_FALSE(lenient->id);
  EXPECT_FALSE(lenient->relation);
  // A number beyond 64 bits empties only id; the fields read after it still decode.
  const auto huge = kCustom.decode<Profile>(
      R"({"uuid":"u","id":99999999999999999999,"profile_nickname":"n","favorite":true})");
  ASSERT_TRUE(huge);
  EXPECT_FALSE(huge->id);
  EXPECT_EQ(huge->profileNickname, "n");
  EXPECT_EQ(huge->favorite, true);
}

TEST(SdkJSONDecoderTest, ListsAreStrictAndNestedFailuresFailTheWhole) {
  // A member missing its required uuid, or a null member, fails the whole Page: elements is
  // optional, but a list that is present must hold only valid records.
  EXPECT_FALSE(kCustom.decode<Page>(R"({"total_count":1,"elements":[{"uuid":"a"},{}]})"));
  EXPECT_FALSE(kCustom.decode<Page>(R"({"total_count":1,"elements":[{"uuid":"a"},null]})"));
  // An object where a list is expected is a wrong kind under an optional field, so the Page fails.
  EXPECT_FALSE(kCustom.decode<Page>(R"({"total_count":1,"elements":{"uuid":"a"}})"));
  const auto empty = kCustom.decode<Page>(R"({"total_count":0,"elements":[]})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->elements->empty());
  // A top-level list of records, as the scopes reply is.
  const auto list = kCustom.decode<std::vector<Profile>>(R"([{"uuid":"a"},{"uuid":"b"}])");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 2u);
  EXPECT_FALSE(kCustom.decode<std::vector<Profile>>(R"([{"uuid":"a"},{"uuid":2}])"));
}

// A whole number counts however it is written, so 3.0, 1e2 and -0.0 read as integers, but only
// within the int64 range; 2^63, written as a double, is one past INT64_MAX and is refused.
TEST(SdkJSONDecoderTest, IntegersAreWholeNumbersInTheSignedRange) {
  const struct {
    const char* value;
    std::optional<std::int64_t> count;
  } cases[] = {
      {"0", 0},
      {"-12", -12},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"18446744073709551615", std::nullopt},
      // Beyond what any 64-bit number holds.
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      // Whole numbers written with a fraction or an exponent.
      {"3.0", 3},
      {"1e2", 100},
      {"-0.0", 0},
      {"2.5e1", 25},
      {"-9223372036854775808.0", INT64_MIN},
      {"9.2233720368547758e18", std::nullopt},  // 2^63 as a double
      {"1e19", std::nullopt},
      {"1.5", std::nullopt},
      {"1e-2", std::nullopt},
      {"\"1\"", std::nullopt},
      {"true", std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto counter = kCustom.decode<Counter>(std::string(R"({"count":)") + c.value + "}");
    EXPECT_EQ(counter ? std::optional(counter->count) : std::nullopt, c.count) << c.value;
  }
}

TEST(SdkJSONDecoderTest, DoublesComeFromAnyNumber) {
  for (const char* score :
       {"1", "-2.5", "1e3", "18446744073709551615", "1e20", "100000000000000000000.0"}) {
    const auto page =
        kCustom.decode<Page>(std::string(R"({"total_count":0,"score":)") + score + "}");
    ASSERT_TRUE(page) << score;
    // The expected value is std::stod of the same text, so each number must round to the double
    // stod gives for it.
    EXPECT_EQ(page->score, std::stod(score));
  }
  EXPECT_FALSE(kCustom.decode<Page>(R"({"total_count":0,"score":"1"})"));
  // 1e400 overflows a double, and under the optional score that fault fails the Page.
  EXPECT_FALSE(kCustom.decode<Page>(R"({"total_count":0,"score":1e400})"));
  // A whole number beyond the 64-bit integers is out of range, though a
  // double would hold it.
  EXPECT_FALSE(kCustom.decode<Page>(R"({"total_count":0,"score":100000000000000000000})"));
  // Below the smallest double: zero, with the number's sign.
  const auto tiny = kCustom.decode<Page>(R"({"total_count":0,"score":-1e-400})");
  // -1e-400 underflows: it reads as zero and keeps the minus sign.
  ASSERT_TRUE(tiny && tiny->score);
  EXPECT_EQ(*tiny->score, 0.0);
  EXPECT_TRUE(std::signbit(*tiny->score));
}

TEST(SdkJSONDecoderTest, BodiesThatAreNotTheRecordGiveNoValue) {
  // Refused both ways: unclosed, this is not JSON; closed, it nests 100000 levels deep.
  const std::string deep(100000, '[');
  const std::string cases[] = {
      "",
      "   ",
      "not json",
      R"({"uuid":"u"} trailing)",
      R"({"uuid":"u")",
      "[]",
      "\"text\"",
      "null",
      "{\"uuid\":\"\xff\xfe\"}",  // invalid UTF-8
      "{\"uuid\":\"\xc3\"}",      // truncated sequence
      deep,
      deep + std::string(100000, ']'),
      // A number that is not JSON, also under a key no record reads.
      R"({"uuid":"u","other":01})",
  };
  // Only the first 40 characters are printed, so the deep bodies do not flood a failure message.
  for (const auto& body : cases) {
    EXPECT_FALSE(kCustom.decode<Profile>(body)) << body.substr(0, 40);
  }
}

TEST(SdkJSONDecoderTest, ExactKeyWinsOverAConvertedOne) {
  const auto profile = kCustom.decode<Profile>(
      R"({"uuid":"u","profile_nickname":"converted","profileNickname":"exact"})");
  // The exact record key takes precedence over the converted wire key, although the converted one
  // comes first in the body.
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->profileNickname, "exact");
  // UUID does not read as uuid: the conversion changes case only after an underscore, and the
  // first word stays as written.
  EXPECT_FALSE(kCustom.decode<Profile>(R"({"UUID":"u"})"));  // keys match case-sensitively

  // Here the converted key is met first on the wire; the exact one still wins.
  struct Accented {
    std::string value;
    static std::optional<Accented> decode(KeyedReader& in) {
      Accented out;
      in.required("xé", out.value);
      return in.result(std::move(out));
    }
  };
  // x_é converts to xé, the same record key as the exact member that follows it.
  const auto accented = kCustom.decode<Accented>(R"({"x_é":"converted","xé":"exact"})");
  ASSERT_TRUE(accented);
  EXPECT_EQ(accented->value, "exact");
  // With no exact key present, the converted one is used.
  EXPECT_EQ(kCustom.decode<Accented>(R"({"x_é":"converted"})")->value, "converted");
}

TEST(SdkJSONDecoderTest, TheFirstOfRepeatedKeysWins) {
  const struct {
    const char* body;
    const char* nickname;
  } cases[] = {
      {R"({"uuid":"u","profileNickname":"first","profileNickname":"second"})", "first"},
      {R"({"uuid":"u","profile_nickname":"first","profile__nickname":"second"})", "first"},
      {R"({"uuid":"u","profile_nickname":"converted","profileNickname":"exact",
           "profileNickname":"later"})",
       "exact"},
  };
  for (const auto& c : cases) {
    // Among equal keys, and among different wire keys that convert to the same record key
    // (profile__nickname also converts to profileNickname), the first one met wins unless an exact
    // key is present.
    const auto profile = kCustom.decode<Profile>(c.body);
    ASSERT_TRUE(profile) << c.body;
    EXPECT_EQ(profile->profileNickname, c.nickname) << c.body;
  }
  // In a text-keyed map too.
  const auto profile =
      kCustom.decode<Profile>(R"({"uuid":"u","properties":{"k":"first","k":"second"}})");
  ASSERT_TRUE(profile);
  // Repeated keys inside a map keep the first value; the key rule leaves map keys as they came.
  EXPECT_EQ(profile->properties, (std::map<std::string, std::string>{{"k", "first"}}));
}

TEST(SdkJSONDecoderTest, EachElementReadsItsOwnKeys) {
  // Elements of a list that share their keys share the lookup of their
  // fields; one with fewer, more or reordered keys must not reuse it.
  const auto list = kCustom.decode<std::vector<Profile>>(R"([
      {"uuid":"a","id":1,"profile_nickname":"A"},
      {"uuid":"b","id":2,"profile_nickname":"B"},
      {"uuid":"c","id":3},
      {"uuid":"d","id":4,"profile_nickname":"D","favorite":true},
      {"uuid":"e","id":5,"profile_nickname":"E","favorite":false},
      {"id":6,"uuid":"f"},
      {"uuid":"g","profile_nickname":"converted","profileNickname":"exact"},
      {"uuid":"h","profile_nickname":"converted","profileNickname":"exact"},
      {"uuid":"i","profileNickname":"first","profileNickname":"second"}])");
  // Traced against the body: c drops a key that a and b shared, d and e add favorite, f swaps the
  // order of uuid and id, g and h repeat the exact-over-converted case twice in a row, and i
  // repeats a key.
  ASSERT_TRUE(list);
  const struct {
    const char* uuid;
    std::optional<std::int64_t> id;
    std::optional<std::string> nickname;
    std::optional<bool> favorite;
  } expected[] = {
      {"a", 1, "A", std::nullopt},
      {"b", 2, "B", std::nullopt},
      {"c", 3, std::nullopt, std::nullopt},
      {"d", 4, "D", true},
      {"e", 5, "E", false},
      {"f", 6, std::nullopt, std::nullopt},
      {"g", std::nullopt, "exact", std::nullopt},
      {"h", std::nullopt, "exact", std::nullopt},
      {"i", std::nullopt, "first", std::nullopt},
  };
  ASSERT_EQ(list->size(), std::size(expected));
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Profile& profile = list->at(i);
    EXPECT_EQ(profile.uuid, expected[i].uuid);
    EXPECT_EQ(profile.id, expected[i].id) << i;
    EXPECT_EQ(profile.profileNickname, expected[i].nickname) << i;
    EXPECT_EQ(profile.favorite, expected[i].favorite) << i;
  }
}

TEST(SdkJSONDecoderTest, ObjectsWithManyMembersFindEveryField) {
  // Fields among thousands of other members, before and after them; nested
  // records index their own objects while the outer reader is still open.
  std::string filler;
  // 5000 filler members, none of which is a field of Page or Profile, so every field has to be
  // found among them.
  for (int i = 0; i < 5000; ++i)
    filler += "\"key_" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // Filler comes before elements, inside the first element before its fields, inside the second
  // element between uuid and id, and again before score.
  const std::string body = R"({"total_count":3,)" + filler + R"("elements":[{)" + filler +
                           R"("uuid":"a","id":1},{"uuid":"b",)" + filler + R"("id":2}],)" + filler +
                           R"("score":0.5})";
  const auto page = kCustom.decode<Page>(body);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->totalCount, 3);
  EXPECT_EQ(page->score, 0.5);
  ASSERT_EQ(page->elements->size(), 2u);
  EXPECT_EQ(page->elements->at(0).id, 1);
  EXPECT_EQ(page->elements->at(1).uuid, "b");
  EXPECT_EQ(page->elements->at(1).id, 2);
}

TEST(DateRuleTest, PlainAndIso8601Forms) {
  const auto base = sys_days(year(2024) / 1 / 2) + 3h + 4min + 5s;
  const struct {
    const char* text;
    std::optional<Date> plain;
    std::optional<Date> iso;
  } cases[] = {
      {"2024-01-02T03:04:05Z", base, base},
      {"2024-01-02T12:04:05+09:00", base, base},
      {"2024-01-02T12:04:05+0900", base, base},
      {"2024-01-01T22:04:05-05:00", base, base},
      {"2024-01-02T03:04:05.25Z", std::nullopt, base + 250ms},
      {"2024-01-02T03:04:05.123456789Z", std::nullopt, base + 123456789ns},
      {"2024-01-02T03:04:05.1234567891Z", std::nullopt, base + 123456789ns},
      {"2024-02-29T00:00:00Z", sys_days(year(2024) / 2 / 29), sys_days(year(2024) / 2 / 29)},
      {"2023-02-29T00:00:00Z", std::nullopt, std::nullopt},
      {"2024-13-01T00:00:00Z", std::nullopt, std::nullopt},
      {"2024-01-02T24:00:00Z", std::nullopt, std::nullopt},
      {"2024-01-02T03:04:60Z", std::nullopt, std::nullopt},
      {"2024-01-02T03:04:05", std::nullopt, std::nullopt},
      {"2024-01-02 03:04:05Z", std::nullopt, std::nullopt},
      {"2024-01-02T03:04:05.Z", std::nullopt, std::nullopt},
      {"2024-01-02T03:04:05+9:00", std::nullopt, std::nullopt},
      {"2024-01-02T03:04:05Zjunk", std::nullopt, std::nullopt},
      {"2024-01-02", std::nullopt, std::nullopt},
      {"9999-12-31T23:59:59Z", std::nullopt, std::nullopt},  // beyond what Date holds
      {"0001-01-01T00:00:00Z", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseDate(c.text, DateRule::Plain), c.plain);
    EXPECT_EQ(parseDate(c.text, DateRule::Iso8601), c.iso);
  }
}

TEST(SdkJSONDecoderTest, EachDecoderUsesItsDateRule) {
  const char* body = R"({"uuid":"u","connected_at":"2024-01-02T03:04:05.500Z"})";
  // The fraction makes the plain decoder fail the record, since connectedAt is optional and a bad
  // date is a fault.
  EXPECT_FALSE(kCustom.decode<Profile>(body));
  const auto profile = kIso.decode<Profile>(body);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->connectedAt, sys_days(year(2024) / 1 / 2) + 3h + 4min + 5s + 500ms);
  // A number is the wrong kind for a date, so the optional field fails the record.
  EXPECT_FALSE(kIso.decode<Profile>(R"({"uuid":"u","connected_at":1704164645})"));
}

TEST(SdkJSONDecoderTest, UrlsParseOrFail) {
  struct Link {
    std::optional<foundation::URL> afterUrl;
    static std::optional<Link> decode(KeyedReader& in) {
      Link out;
      in.optional("afterUrl", out.afterUrl);
      return in.result(std::move(out));
    }
  };
  const auto link =
      kCustom.decode<Link>(R"({"after_url":"https://api.quoba.example/v1?offset=10"})");
  ASSERT_TRUE(link && link->afterUrl);
  // path() leaves out the query string, so only "/v1" remains.
  EXPECT_EQ(link->afterUrl->path(), "/v1");
  // Text that does not parse as a URL, or a number, is a fault under the optional afterUrl and
  // fails the record.
  EXPECT_FALSE(kCustom.decode<Link>(R"({"after_url":"not a url"})"));
  EXPECT_FALSE(kCustom.decode<Link>(R"({"after_url":5})"));
}

}  // namespace
}  // namespace quoba
