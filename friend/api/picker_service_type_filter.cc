/*
 * Converts PickerServiceTypeFilter to its raw text, back from text, and to its printed name, all
 * through one case table.
 */
#include "friend/api/picker_service_type_filter.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerServiceTypeFilter, std::string_view>;

// Name and raw text are equal in every row, so rawValue and toString give the same text for every
// case. Changing one column alone would make them differ.
constexpr Case kCases[] = {
    {PickerServiceTypeFilter::pelto, "pelto", "pelto"},
    {PickerServiceTypeFilter::vinsa, "vinsa", "vinsa"},
    {PickerServiceTypeFilter::peltovinsa, "peltovinsa", "peltovinsa"},
};

}  // namespace

std::string rawValue(PickerServiceTypeFilter value) {
  return std::string(enum_cases::raw(kCases, value));
}

std::optional<PickerServiceTypeFilter> pickerServiceTypeFilterFromRawValue(std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

std::string_view toString(PickerServiceTypeFilter value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
