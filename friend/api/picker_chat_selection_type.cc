/*
 * Maps each PickerChatSelectionType case to its logged name through a constexpr case table that
 * holds names only, so this type has no raw value and no parsing.
 */
#include "friend/api/picker_chat_selection_type.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerChatSelectionType, std::string_view>;

constexpr Case kCases[] = {
    {PickerChatSelectionType::chat, "chat"},
    {PickerChatSelectionType::chatMember, "chatMember"},
};

}  // namespace

std::string_view toString(PickerChatSelectionType value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
