// The popup and full-screen variants of the pickers' views: which one a
// reusable view is, how many picture tiles a reusable row asks for, and the
// card colour each paints its background with.
//
// Pure functions over the resource bundle; any thread.
#ifndef FRIEND_UI_PICKER_VARIANT_H_
#define FRIEND_UI_PICKER_VARIANT_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/uikit/color.h"

namespace quoba::dudaruv {

// True when the identifier is present and contains "popuppicker" in any
// letter case; false otherwise (also without an identifier).
bool isPopupPickerReuseIdentifier(const std::optional<std::string>& reuseIdentifier);

// The decimal number after the last "#" of the identifier (empty pieces
// dropped, an optional sign allowed); 1 without an identifier, without a
// piece or when the piece is not a number in range. Rows read their tile
// count from it ("_ChatPopupPickerCell#3" gives 3).
std::int64_t reuseIdentifierNumber(const std::optional<std::string>& reuseIdentifier);

// "pelto_gray001s" for the popup variant, "pelto_white000s" for the full
// screen; none when the bundle lacks the colour.
std::optional<uikit::UIColor> cardColor(bool isPopupPicker);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_PICKER_VARIANT_H_
