/*
 * Converts PickerUsingOsFilter cases to and from raw text, and to case names for logs, through one
 * table.
 */
#include "friend/api/picker_using_os_filter.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerUsingOsFilter, std::string_view>;

// Here the name and raw columns hold the same text for every case.
constexpr Case kCases[] = {
    {PickerUsingOsFilter::ios, "ios", "ios"},
    {PickerUsingOsFilter::android, "android", "android"},
    {PickerUsingOsFilter::all, "all", "all"},
};

}  // namespace

std::string rawValue(PickerUsingOsFilter value) {
  return std::string(enum_cases::raw(kCases, value));
}

std::optional<PickerUsingOsFilter> pickerUsingOsFilterFromRawValue(std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

// Returns the name column, which printing::caseName picks up to print qualified case names.
std::string_view toString(PickerUsingOsFilter value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
