/*
 * Tests for DudaruvAccount. A fixture that fills every key with a distinct value drives the tests.
 * It checks that each key lands in its own field and encodes back unchanged. Empty, null and
 * unknown keys must leave fields empty. A table of wrong values per field kind makes sure each bad
 * value fails the whole record. Further tests cover integer and date limits and an encoding
 * failure on bad UTF-8.
 */
#include "user/dudaruv_account.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "platform/sdk/common/sdk_json_decoder.h"

namespace quoba::dudaruv {
namespace {

using foundation::Json;
using namespace std::chrono;

// Goes through the JSON text and the ISO-8601 decoder, as the callers of DudaruvAccount do.
std::optional<DudaruvAccount> decode(const Json& json) {
  return SdkJSONDecoder::customIso8601Date().decode<DudaruvAccount>(json.dump());
}

// Every key with a value of its kind that is distinct from every other.
Json fullAccount() {
  // Booleans alternate so that a swapped key would show. The odd legalBirthDate and
  // accountCreationDate prove those fields are never parsed. serviceUserId sits at the int64
  // maximum.
  return Json::parse(R"({
    "profileNeedsAgreement": true, "profileNicknameNeedsAgreement": false,
    "profileImageNeedsAgreement": true,
    "profile": {"nickname": "Fixture", "profileImageUrl": "https://i.example/p.png"},
    "nameNeedsAgreement": false, "name": "Name",
    "emailNeedsAgreement": true, "isEmailValid": false, "isEmailVerified": true,
    "email": "a@b.example",
    "ageRangeNeedsAgreement": false, "ageRange": "30-39",
    "birthyearNeedsAgreement": true, "birthyear": "1990",
    "birthdayNeedsAgreement": false, "birthday": "1231", "birthdayType": "lunar",
    "genderNeedsAgreement": true, "gender": "male",
    "phoneNumberNeedsAgreement": false, "phoneNumber": "+82 10-0000-0000",
    "ciNeedsAgreement": true, "ci": "ci-value", "ciAuthenticatedAt": "2024-01-02T03:04:05.25Z",
    "legalNameNeedsAgreement": false, "legalName": "Legal",
    "legalBirthDateNeedsAgreement": true, "legalBirthDate": "not-a-date",
    "legalGenderNeedsAgreement": false, "legalGender": "female",
    "isKoreanNeedsAgreement": true, "isKorean": false,
    "accountCreationDateNeedsAgreement": false, "accountCreationDate": "2020-13-45",
    "serviceUserId": 9223372036854775807, "unificationStatus": true,
    "isQuobapeltoUser": false, "displayId": "dis***"
  })");
}

TEST(DudaruvAccountTest, DecodesEveryFieldUnderItsOwnKey) {
  auto account = decode(fullAccount());
  ASSERT_TRUE(account);
  const DudaruvAccount& a = *account;
  EXPECT_EQ(a.profileNeedsAgreement, true);
  EXPECT_EQ(a.profileNicknameNeedsAgreement, false);
  EXPECT_EQ(a.profileImageNeedsAgreement, true);
  ASSERT_TRUE(a.profile);
  EXPECT_EQ(a.profile->nickname, "Fixture");
  EXPECT_EQ(a.nameNeedsAgreement, false);
  EXPECT_EQ(a.name, "Name");
  EXPECT_EQ(a.emailNeedsAgreement, true);
  EXPECT_EQ(a.isEmailValid, false);
  EXPECT_EQ(a.isEmailVerified, true);
  EXPECT_EQ(a.email, "a@b.example");
  EXPECT_EQ(a.ageRangeNeedsAgreement, false);
  EXPECT_EQ(a.ageRange, AgeRange::age30To39);
  EXPECT_EQ(a.birthyearNeedsAgreement, true);
  EXPECT_EQ(a.birthyear, "1990");
  EXPECT_EQ(a.birthdayNeedsAgreement, false);
  EXPECT_EQ(a.birthday, "1231");
  EXPECT_EQ(a.birthdayType, BirthdayType::lunar);
  EXPECT_EQ(a.genderNeedsAgreement, true);
  EXPECT_EQ(a.gender, Gender::male);
  EXPECT_EQ(a.phoneNumberNeedsAgreement, false);
  EXPECT_EQ(a.phoneNumber, "+82 10-0000-0000");
  EXPECT_EQ(a.ciNeedsAgreement, true);
  EXPECT_EQ(a.ci, "ci-value");
  EXPECT_EQ(a.ciAuthenticatedAt, sys_days(2024y / 1 / 2) + 3h + 4min + 5s + 250ms);
  EXPECT_EQ(a.legalNameNeedsAgreement, false);
  EXPECT_EQ(a.legalName, "Legal");
  EXPECT_EQ(a.legalBirthDateNeedsAgreement, true);
  EXPECT_EQ(a.legalBirthDate, "not-a-date");
  EXPECT_EQ(a.legalGenderNeedsAgreement, false);
  EXPECT_EQ(a.legalGender, Gender::female);
  EXPECT_EQ(a.isKoreanNeedsAgreement, true);
  EXPECT_EQ(a.isKorean, false);
  EXPECT_EQ(a.accountCreationDateNeedsAgreement, false);
  EXPECT_EQ(a.accountCreationDate, "2020-13-45");
  EXPECT_EQ(a.serviceUserId, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(a.unificationStatus, true);
  EXPECT_EQ(a.isQuobapeltoUser, false);
  EXPECT_EQ(a.displayId, "dis***");
}

TEST(DudaruvAccountTest, EncodingWritesThePresentFieldsBackUnderTheirKeys) {
  auto account = decode(fullAccount());
  ASSERT_TRUE(account);
  // Equality with the fixture means every key is written, under the right name, with dates in the
  // same text.
  EXPECT_EQ(encodeRecord(*account, DateRule::Iso8601), fullAccount());
  // And what is written reads back to the same record.
  auto again = decode(*encodeRecord(*account, DateRule::Iso8601));
  ASSERT_TRUE(again);
  EXPECT_EQ(encodeRecord(*again, DateRule::Iso8601), fullAccount());
}

TEST(DudaruvAccountTest, EmptyNullAndUnknownKeysLeaveFieldsEmpty) {
  Json nulls = Json::object();
  const Json full = fullAccount();
  // Every fixture key set to null, so a key added to the fixture is covered here too.
  for (const auto& [key, value] : full.items()) nulls[key] = nullptr;
  for (const Json& json : {Json::object(), nulls,
                           Json{{"Email", "x"},
                                {"birthYear", "1990"},
                                {"is_email_valid", true},
                                {"extra", {1, 2}},
                                {"service_user_id_x", "a"}}}) {
    auto account = decode(json);
    ASSERT_TRUE(account) << json.dump();
    const auto encoded = encodeRecord(*account);
    // Only the snake_case key names a field after the decoder's key rule.
    if (json.contains("is_email_valid")) {
      EXPECT_EQ(encoded, (Json{{"isEmailValid", true}}));
    } else {
      EXPECT_EQ(encoded, Json::object()) << json.dump();
    }
  }
}

// The field kinds that wrongValues and kindOf use to pick bad inputs for each key.
enum class Kind { Boolean, Text, Integer, Date, Profile, AgeRange, BirthdayType, Gender };

// Values of another kind (or out of range) for a field of `kind`.
std::vector<Json> wrongValues(Kind kind) {
  switch (kind) {
    case Kind::Boolean:
      // A boolean field takes only JSON true or false: neither the string "true" nor 1 or 0.
      return {"true", 1, 0, Json::array(), Json::object()};
    case Kind::Text:
      return {1990, true, Json::array({"a"}), Json::object()};
    case Kind::Integer:
      // 1.5 is a fraction; 1e30 and the two big literals lie beyond int64 and beyond uint64.
      return {1.5,
              1e30,
              "1",
              true,
              Json::parse("9223372036854775808"),
              Json::parse("18446744073709551616")};
    case Kind::Date:
      // Rejected: a date without a time, a space instead of "T", free text, a Unix time number and
      // a boolean.
      return {"2024-01-02", "2024-01-02 03:04:05Z", "yesterday", 1704164645, true};
    case Kind::Profile:
      return {"profile", Json::array(), Json{{"nickname", 5}}};
    case Kind::AgeRange:
      return {"20~29", 20, Json::object()};
    case Kind::BirthdayType:
      // Enum spellings are case-sensitive: "SOLAR" fails where "lunar" decodes.
      return {"SOLAR", 1};
    case Kind::Gender:
      return {"Male", "other", false};
  }
  return {};
}

// Keys of special kind are named explicitly. Every other key is classed by its fixture value,
// boolean or otherwise text, which works because all remaining fixture values are booleans or
// strings.
Kind kindOf(const std::string& key, const Json& value) {
  if (key == "serviceUserId") return Kind::Integer;
  if (key == "ciAuthenticatedAt") return Kind::Date;
  if (key == "profile") return Kind::Profile;
  if (key == "ageRange") return Kind::AgeRange;
  if (key == "birthdayType") return Kind::BirthdayType;
  if (key == "gender" || key == "legalGender") return Kind::Gender;
  return value.is_boolean() ? Kind::Boolean : Kind::Text;
}

TEST(DudaruvAccountTest, AWrongValueInAnyFieldFailsTheWholeRecord) {
  int checked = 0;
  const Json full = fullAccount();
  for (const auto& [key, good] : full.items()) {
    for (const Json& bad : wrongValues(kindOf(key, good))) {
      Json json = fullAccount();
      json[key] = bad;
      EXPECT_FALSE(decode(json)) << key << " = " << bad.dump();
    }
    ++checked;
  }
  // 38 is the number of fields in DudaruvAccount: every fixture key went through the loop.
  EXPECT_EQ(checked, 38);
  // A record must be a JSON object; an array or a string fails.
  EXPECT_FALSE(decode(Json::array()));
  EXPECT_FALSE(decode("account"));
}

TEST(DudaruvAccountTest, IntegersAndDatesAtTheirLimits) {
  auto minimum = decode({{"serviceUserId", std::numeric_limits<std::int64_t>::min()}});
  ASSERT_TRUE(minimum);
  EXPECT_EQ(minimum->serviceUserId, std::numeric_limits<std::int64_t>::min());
  // A whole number is an integer however it is written; a fraction is not.
  auto whole = decode({{"serviceUserId", 42.0}});
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->serviceUserId, 42);
  EXPECT_FALSE(decode({{"serviceUserId", 42.5}}));

  // The ISO-8601 rule takes an offset and fractional seconds; the plain
  // decoder does not take the fraction.
  auto offset = decode({{"ciAuthenticatedAt", "2024-01-02T12:04:05.5+09:00"}});
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->ciAuthenticatedAt, sys_days(2024y / 1 / 2) + 3h + 4min + 5s + 500ms);
  EXPECT_FALSE(SdkJSONDecoder::custom().decode<DudaruvAccount>(
      R"({"ciAuthenticatedAt":"2024-01-02T03:04:05.5Z"})"));
}

TEST(DudaruvAccountTest, TextThatIsNotUtf8CannotBeEncoded) {
  DudaruvAccount account;
  // "\xff" is not valid UTF-8, so encodeRecord returns none rather than JSON.
  account.name = "\xff";
  EXPECT_FALSE(encodeRecord(account));
}

}  // namespace
}  // namespace quoba::dudaruv
