/*
 * Converts PickerChatType to its JSON raw text and back, both through one constexpr case table;
 * the header's JSON decoder and encoder call these two functions.
 */
#include "friend/api/picker_chat_type.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerChatType, std::string_view>;

// Both directions read this one table, so a case added here is written and parsed alike.
constexpr Case kCases[] = {
    {PickerChatType::regular, "regular", "regular"},
    {PickerChatType::open, "open", "open"},
};

}  // namespace

std::string rawValue(PickerChatType value) { return std::string(enum_cases::raw(kCases, value)); }

std::optional<PickerChatType> pickerChatTypeFromRawValue(std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

}  // namespace quoba::dudaruv
