/*
 * Maps PickerTab to and from integer raw values, and to its printed name, through one table.
 */
#include "friend/api/picker_tab.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerTab, std::int64_t>;

// The raw column is std::int64_t here, not text, so fromRaw matches on integers and never on
// strings.
constexpr Case kCases[] = {
    {PickerTab::Friend, "Friend", 0},
    {PickerTab::Chat, "Chat", 1},
};

}  // namespace

std::int64_t rawValue(PickerTab value) { return enum_cases::raw(kCases, value); }

std::optional<PickerTab> pickerTabFromRawValue(std::int64_t raw) {
  return enum_cases::fromRaw(kCases, raw);
}

std::string_view toString(PickerTab value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
