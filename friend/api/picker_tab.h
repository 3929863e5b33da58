// PickerTab: the tab of the tab picker. The tab bar uses the raw values as
// its buttons' tags.
//
// Raw values: Friend 0, Chat 1.
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_TAB_H_
#define FRIEND_API_PICKER_TAB_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace quoba::dudaruv {

enum class PickerTab { Friend, Chat };

// The raw value (0).
std::int64_t rawValue(PickerTab value);

// The case whose raw value equals `raw`; none for any other integer.
std::optional<PickerTab> pickerTabFromRawValue(std::int64_t raw);

// The case name as written ("Chat"), as logs print it.
std::string_view toString(PickerTab value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_TAB_H_
