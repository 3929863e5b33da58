/*
 * Converts BirthdayType to and from its wire text. Parsing tries both values through rawValue, so
 * it reuses the switch's texts.
 */
#include "platform/sdk/user/birthday_type.h"

namespace quoba {

std::string_view rawValue(BirthdayType type) {
  switch (type) {
    case BirthdayType::solar:
      return "solar";
    case BirthdayType::lunar:
      return "lunar";
  }
  // Reached only for a value outside the enumerators; it falls back to solar.
  return "solar";
}

std::optional<BirthdayType> birthdayTypeFromRawValue(std::string_view text) {
  for (BirthdayType type : {BirthdayType::solar, BirthdayType::lunar}) {
    if (rawValue(type) == text) return type;
  }
  return std::nullopt;
}

}  // namespace quoba
