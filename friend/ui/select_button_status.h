// SelectButtonStatus: the state a row's select mark shows. A plain
// enumeration: compared and hashed by case (its position, 0 to 2).
// selectButtonStatusForPick() is the mark of a picked row in a list of the
// given mode; an unpicked, new or reused row shows `off`. Any thread.
#ifndef FRIEND_UI_SELECT_BUTTON_STATUS_H_
#define FRIEND_UI_SELECT_BUTTON_STATUS_H_

#include "friend/ui/picker_mode.h"

namespace quoba::dudaruv {

enum class SelectButtonStatus {
  off,            // not picked
  selected,       // picked in a multi-pick list, or all picked on the select-all row
  radioSelected,  // picked in a single-pick list
};

// `radioSelected` for `single`, `selected` for `multi`.
constexpr SelectButtonStatus selectButtonStatusForPick(PickerMode mode) {
  return mode == PickerMode::single ? SelectButtonStatus::radioSelected
                                    : SelectButtonStatus::selected;
}

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_SELECT_BUTTON_STATUS_H_
