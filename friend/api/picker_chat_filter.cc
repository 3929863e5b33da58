/*
 * Maps each PickerChatFilter case to its wire text and back through the single table kCases, so
 * rawValue, parsing and the log name all come from the same rows.
 */
#include "friend/api/picker_chat_filter.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerChatFilter, std::string_view>;

// In each row both texts are the same word, so toString and rawValue print the same thing for
// every case.
constexpr Case kCases[] = {
    {PickerChatFilter::direct, "direct", "direct"},
    {PickerChatFilter::multi, "multi", "multi"},
    {PickerChatFilter::regular, "regular", "regular"},
    {PickerChatFilter::open, "open", "open"},
};

}  // namespace

std::string rawValue(PickerChatFilter value) { return std::string(enum_cases::raw(kCases, value)); }

std::optional<PickerChatFilter> pickerChatFilterFromRawValue(std::string_view text) {
  return enum_cases::fromRaw(kCases, text);
}

std::string_view toString(PickerChatFilter value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
