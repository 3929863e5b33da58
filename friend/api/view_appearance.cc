/*
 * Converts ViewAppearance values to and from their raw texts and case names through the one table
 * kCases, which all three functions here search.
 */
#include "friend/api/view_appearance.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<ViewAppearance, std::string_view>;

// Both texts are equal in every row, so toString(auto_) gives "auto", not "auto_".
constexpr Case kCases[] = {
    {ViewAppearance::auto_, "auto", "auto"},
    {ViewAppearance::light, "light", "light"},
    {ViewAppearance::dark, "dark", "dark"},
};

}  // namespace

std::string rawValue(ViewAppearance value) { return std::string(enum_cases::raw(kCases, value)); }

std::optional<ViewAppearance> viewAppearanceFromRawValue(std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

std::string_view toString(ViewAppearance value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
