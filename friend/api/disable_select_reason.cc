/*
 * Gives each DisableSelectReason case its name as written, for logs, by looking it up in an
 * EnumCase table; a value outside the enum gets the empty name.
 */
#include "friend/api/disable_select_reason.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<DisableSelectReason, std::string_view>;

constexpr Case kCases[] = {
    {DisableSelectReason::msgBlocked, "msgBlocked"},
    {DisableSelectReason::registered, "registered"},
    {DisableSelectReason::unRegistered, "unRegistered"},
    {DisableSelectReason::notFriend, "notFriend"},
    {DisableSelectReason::custom, "custom"},
    {DisableSelectReason::unknown, "unknown"},
};

}  // namespace

std::string_view toString(DisableSelectReason value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
