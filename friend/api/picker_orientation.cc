/*
 * Gives each PickerOrientation case its printable name from one table. Its rows carry no raw
 * value, so only toString is offered.
 */
#include "friend/api/picker_orientation.h"

#include "friend/api/enum_cases.h"

namespace quoba::dudaruv {

namespace {

using Case = enum_cases::EnumCase<PickerOrientation, std::string_view>;

constexpr Case kCases[] = {
    {PickerOrientation::portrait, "portrait"},
    {PickerOrientation::landscape, "landscape"},
    {PickerOrientation::auto_, "auto"},
};

}  // namespace

std::string_view toString(PickerOrientation value) { return enum_cases::name(kCases, value); }

}  // namespace quoba::dudaruv
