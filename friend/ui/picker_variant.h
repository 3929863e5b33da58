// The popup and full-screen variants of the pickers' views: which one a
// reusable view is, and the card colour each paints its background with.
//
// Pure functions over the resource bundle; any thread.
#ifndef FRIEND_UI_PICKER_VARIANT_H_
#define FRIEND_UI_PICKER_VARIANT_H_

#include <optional>
#include <string>

#include "platform/uikit/color.h"

namespace quoba::dudaruv {

// True when the identifier is present and contains "popuppicker" in any
// letter case; false otherwise (also without an identifier).
bool isPopupPickerReuseIdentifier(const std::optional<std::string>& reuseIdentifier);

// "pelto_gray001s" for the popup variant, "pelto_white000s" for the full
// screen; none when the bundle lacks the colour.
std::optional<uikit::UIColor> cardColor(bool isPopupPicker);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_PICKER_VARIANT_H_
