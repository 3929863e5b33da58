/*
 * Reads and writes a DudaruvAccount field by field, each under the JSON key equal to its name.
 * Decoding hands every key to the reader and leaves the verdict to in.result. Encoding writes the
 * same keys in the same order. A field added to the struct must be added to both methods and to
 * the test fixture, whose key count is checked.
 */
#include "user/dudaruv_account.h"

#include <utility>

namespace quoba::dudaruv {

// Starts from an all-empty record, so every key that is absent or null simply leaves its field
// empty.
std::optional<DudaruvAccount> DudaruvAccount::decode(KeyedReader& in) {
  DudaruvAccount out;
  in.optional("profileNeedsAgreement", out.profileNeedsAgreement);
  in.optional("profileNicknameNeedsAgreement", out.profileNicknameNeedsAgreement);
  in.optional("profileImageNeedsAgreement", out.profileImageNeedsAgreement);
  // Profile is a nested record: a bad value inside it, such as a numeric nickname, fails this
  // whole account.
  in.optional("profile", out.profile);
  in.optional("nameNeedsAgreement", out.nameNeedsAgreement);
  in.optional("name", out.name);
  in.optional("emailNeedsAgreement", out.emailNeedsAgreement);
  in.optional("isEmailValid", out.isEmailValid);
  in.optional("isEmailVerified", out.isEmailVerified);
  in.optional("email", out.email);
  in.optional("ageRangeNeedsAgreement", out.ageRangeNeedsAgreement);
  // Enum fields accept only the exact spellings their type knows; "20~29" or a differently cased
  // value fails the record.
  in.optional("ageRange", out.ageRange);
  in.optional("birthyearNeedsAgreement", out.birthyearNeedsAgreement);
  // birthyear, birthday, legalBirthDate and accountCreationDate are strings, so "not-a-date" or
  // "2020-13-45" decode unchanged.
  in.optional("birthyear", out.birthyear);
  in.optional("birthdayNeedsAgreement", out.birthdayNeedsAgreement);
  in.optional("birthday", out.birthday);
  in.optional("birthdayType", out.birthdayType);
  in.optional("genderNeedsAgreement", out.genderNeedsAgreement);
  in.optional("gender", out.gender);
  in.optional("phoneNumberNeedsAgreement", out.phoneNumberNeedsAgreement);
  in.optional("phoneNumber", out.phoneNumber);
  in.optional("ciNeedsAgreement", out.ciNeedsAgreement);
  in.optional("ci", out.ci);
  // The one date in the record, read with the date rule of whichever decoder is in use; the
  // ISO-8601 one accepts offsets and fractions.
  in.optional("ciAuthenticatedAt", out.ciAuthenticatedAt);
  in.optional("legalNameNeedsAgreement", out.legalNameNeedsAgreement);
  in.optional("legalName", out.legalName);
  in.optional("legalBirthDateNeedsAgreement", out.legalBirthDateNeedsAgreement);
  in.optional("legalBirthDate", out.legalBirthDate);
  in.optional("legalGenderNeedsAgreement", out.legalGenderNeedsAgreement);
  in.optional("legalGender", out.legalGender);
  in.optional("isKoreanNeedsAgreement", out.isKoreanNeedsAgreement);
  in.optional("isKorean", out.isKorean);
  in.optional("accountCreationDateNeedsAgreement", out.accountCreationDateNeedsAgreement);
  in.optional("accountCreationDate", out.accountCreationDate);
  // A 64-bit integer: whole-valued numbers such as 42.0 are taken, while fractions and values
  // beyond int64 fail the record.
  in.optional("serviceUserId", out.serviceUserId);
  in.optional("unificationStatus", out.unificationStatus);
  in.optional("isQuobapeltoUser", out.isQuobapeltoUser);
  in.optional("displayId", out.displayId);
  // The reads above do not return early. A failure shows up here: the record comes back only if
  // every read succeeded, otherwise none.
  return in.result(std::move(out));
}

// Every field is handed to the writer, and only present ones appear in the output, so a decoded
// record encodes back to its input keys.
void DudaruvAccount::encode(KeyedWriter& out) const {
  out.write("profileNeedsAgreement", profileNeedsAgreement);
  out.write("profileNicknameNeedsAgreement", profileNicknameNeedsAgreement);
  out.write("profileImageNeedsAgreement", profileImageNeedsAgreement);
  // The nested profile is encoded by its own rules. Text that is not valid UTF-8, here or in any
  // string field, makes the whole encoding fail.
  out.write("profile", profile);
  out.write("nameNeedsAgreement", nameNeedsAgreement);
  out.write("name", name);
  out.write("emailNeedsAgreement", emailNeedsAgreement);
  out.write("isEmailValid", isEmailValid);
  out.write("isEmailVerified", isEmailVerified);
  out.write("email", email);
  out.write("ageRangeNeedsAgreement", ageRangeNeedsAgreement);
  out.write("ageRange", ageRange);
  out.write("birthyearNeedsAgreement", birthyearNeedsAgreement);
  out.write("birthyear", birthyear);
  out.write("birthdayNeedsAgreement", birthdayNeedsAgreement);
  out.write("birthday", birthday);
  out.write("birthdayType", birthdayType);
  out.write("genderNeedsAgreement", genderNeedsAgreement);
  out.write("gender", gender);
  out.write("phoneNumberNeedsAgreement", phoneNumberNeedsAgreement);
  out.write("phoneNumber", phoneNumber);
  out.write("ciNeedsAgreement", ciNeedsAgreement);
  out.write("ci", ci);
  // The date is written back in the writer's date form. With the ISO-8601 rule, "…05.25Z" is
  // reproduced exactly.
  out.write("ciAuthenticatedAt", ciAuthenticatedAt);
  out.write("legalNameNeedsAgreement", legalNameNeedsAgreement);
  out.write("legalName", legalName);
  out.write("legalBirthDateNeedsAgreement", legalBirthDateNeedsAgreement);
  out.write("legalBirthDate", legalBirthDate);
  out.write("legalGenderNeedsAgreement", legalGenderNeedsAgreement);
  out.write("legalGender", legalGender);
  out.write("isKoreanNeedsAgreement", isKoreanNeedsAgreement);
  out.write("isKorean", isKorean);
  out.write("accountCreationDateNeedsAgreement", accountCreationDateNeedsAgreement);
  out.write("accountCreationDate", accountCreationDate);
  out.write("serviceUserId", serviceUserId);
  out.write("unificationStatus", unificationStatus);
  out.write("isQuobapeltoUser", isQuobapeltoUser);
  out.write("displayId", displayId);
}

}  // namespace quoba::dudaruv
