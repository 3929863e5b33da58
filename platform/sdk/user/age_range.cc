/*
 * Maps AgeRange values to their wire texts and back through one table, so both directions stay in
 * step. Each lookup is a linear scan of eleven pairs.
 */
#include "platform/sdk/user/age_range.h"

#include <array>
#include <utility>

namespace quoba {

namespace {

constexpr std::array<std::pair<AgeRange, std::string_view>, 11> kRawValues = {{
    {AgeRange::age0To9, "0-9"},
    {AgeRange::age10To14, "10-14"},
    {AgeRange::age15To19, "15-19"},
    {AgeRange::age20To29, "20-29"},
    {AgeRange::age30To39, "30-39"},
    {AgeRange::age40To49, "40-49"},
    {AgeRange::age50To59, "50-59"},
    {AgeRange::age60To69, "60-69"},
    {AgeRange::age70To79, "70-79"},
    {AgeRange::age80To89, "80-89"},
    {AgeRange::age90Plus, "90+"},
}};

}  // namespace

std::string_view rawValue(AgeRange range) {
  for (const auto& [value, text] : kRawValues) {
    if (value == range) return text;
  }
  // Reached only by a value outside the enumerators, for example one cast from an integer. It
  // falls back to "0-9".
  return kRawValues.front().second;
}

std::optional<AgeRange> ageRangeFromRawValue(std::string_view text) {
  for (const auto& [value, raw] : kRawValues) {
    // Exact, case-sensitive comparison: "20~29" or "20-30" finds nothing.
    if (raw == text) return value;
  }
  return std::nullopt;
}

}  // namespace quoba
