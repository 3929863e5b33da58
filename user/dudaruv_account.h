// DudaruvAccount: the account part of the partner view of the signed-in
// user (DudaruvUser's "quobaAccount"): profile, name, e-mail, age range,
// birth year and day, gender, phone number, ci, legal name, birth date and
// gender, nationality, creation date, service user id, unification status,
// messenger membership and display id. Most values stand beside a
// "...NeedsAgreement" flag telling whether the user must still agree before
// the value is handed out; the record ties no flag to its value, each field
// is decoded, kept and encoded on its own.
//
// Every field is optional and its JSON key is its own name. Decoding needs a
// JSON object; absent or null leaves a field empty, a value of another kind
// fails the whole record (no field is repaired or skipped), unknown keys are
// ignored. "birthyear", "birthday", "legalBirthDate" and
// "accountCreationDate" are kept as text, never parsed; "ciAuthenticatedAt"
// follows the decoder's date rule. Encoding writes present fields only,
// never null.
//
// A plain value: copy freely, read from any thread.
#ifndef USER_DUDARUV_ACCOUNT_H_
#define USER_DUDARUV_ACCOUNT_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/user/age_range.h"
#include "platform/sdk/user/birthday_type.h"
#include "platform/sdk/user/gender.h"
#include "platform/sdk/user/profile.h"

namespace quoba::dudaruv {

struct DudaruvAccount {
  std::optional<bool> profileNeedsAgreement;
  std::optional<bool> profileNicknameNeedsAgreement;
  std::optional<bool> profileImageNeedsAgreement;
  std::optional<Profile> profile;
  std::optional<bool> nameNeedsAgreement;
  std::optional<std::string> name;
  std::optional<bool> emailNeedsAgreement;
  std::optional<bool> isEmailValid;
  std::optional<bool> isEmailVerified;
  std::optional<std::string> email;
  std::optional<bool> ageRangeNeedsAgreement;
  std::optional<AgeRange> ageRange;
  std::optional<bool> birthyearNeedsAgreement;
  std::optional<std::string> birthyear;
  std::optional<bool> birthdayNeedsAgreement;
  std::optional<std::string> birthday;
  std::optional<BirthdayType> birthdayType;
  std::optional<bool> genderNeedsAgreement;
  std::optional<Gender> gender;
  std::optional<bool> phoneNumberNeedsAgreement;
  std::optional<std::string> phoneNumber;
  std::optional<bool> ciNeedsAgreement;
  std::optional<std::string> ci;
  std::optional<Date> ciAuthenticatedAt;
  std::optional<bool> legalNameNeedsAgreement;
  std::optional<std::string> legalName;
  std::optional<bool> legalBirthDateNeedsAgreement;
  std::optional<std::string> legalBirthDate;
  std::optional<bool> legalGenderNeedsAgreement;
  std::optional<Gender> legalGender;
  std::optional<bool> isKoreanNeedsAgreement;
  std::optional<bool> isKorean;
  std::optional<bool> accountCreationDateNeedsAgreement;
  std::optional<std::string> accountCreationDate;
  std::optional<std::int64_t> serviceUserId;
  std::optional<bool> unificationStatus;
  std::optional<bool> isQuobapeltoUser;
  std::optional<std::string> displayId;

  static std::optional<DudaruvAccount> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // USER_DUDARUV_ACCOUNT_H_
