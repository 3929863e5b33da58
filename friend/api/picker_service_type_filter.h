// PickerServiceTypeFilter: friends on the messenger, on the social service,
// or on both; sent as "friend_type".
//
// Raw values: pelto "pelto", vinsa "vinsa", peltovinsa "peltovinsa".
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_SERVICE_TYPE_FILTER_H_
#define FRIEND_API_PICKER_SERVICE_TYPE_FILTER_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

enum class PickerServiceTypeFilter { pelto, vinsa, peltovinsa };

// The raw value ("pelto").
std::string rawValue(PickerServiceTypeFilter value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<PickerServiceTypeFilter> pickerServiceTypeFilterFromRawValue(std::string_view text);

// The case name as written ("peltovinsa"), as logs print it.
std::string_view toString(PickerServiceTypeFilter value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_SERVICE_TYPE_FILTER_H_
