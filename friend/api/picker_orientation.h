// PickerOrientation: the interface orientations a picker screen supports.
// A plain enum: it has no raw values and never goes on the wire.
//
// Pure values; safe on any thread.
#ifndef FRIEND_API_PICKER_ORIENTATION_H_
#define FRIEND_API_PICKER_ORIENTATION_H_

#include <string_view>

namespace quoba::dudaruv {

enum class PickerOrientation { portrait, landscape, auto_ };

// The case name as written ("auto"), as logs print it.
std::string_view toString(PickerOrientation value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_ORIENTATION_H_
