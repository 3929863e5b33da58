/*
 * Converts Gender to and from its wire text. Parsing tries both values through rawValue, so it
 * reuses the switch's texts.
 */
#include "platform/sdk/user/gender.h"

namespace quoba {

std::string_view rawValue(Gender gender) {
  switch (gender) {
    case Gender::female:
      return "female";
    case Gender::male:
      return "male";
  }
  // Reached only for a value outside the enumerators; it falls back to female.
  return "female";
}

std::optional<Gender> genderFromRawValue(std::string_view text) {
  for (Gender gender : {Gender::female, Gender::male}) {
    if (rawValue(gender) == text) return gender;
  }
  return std::nullopt;
}

}  // namespace quoba
