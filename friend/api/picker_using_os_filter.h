// PickerUsingOsFilter: keeps only friends whose messenger runs on that
// system. Applied on the device by the data provider; never sent.
//
// Raw values: ios "ios", android "android", all "all".
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_USING_OS_FILTER_H_
#define FRIEND_API_PICKER_USING_OS_FILTER_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

enum class PickerUsingOsFilter { ios, android, all };

// The raw value ("ios").
std::string rawValue(PickerUsingOsFilter value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<PickerUsingOsFilter> pickerUsingOsFilterFromRawValue(std::string_view text);

// The case name as written ("all"), as logs print it.
std::string_view toString(PickerUsingOsFilter value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_USING_OS_FILTER_H_
