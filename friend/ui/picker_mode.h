// PickerMode: whether the list a row belongs to picks one element or
// several, and so which mark a picked row shows (SelectButtonStatus).
// A plain enumeration: compared and hashed by case (its position, 0 or 1).
// Any thread.
#ifndef FRIEND_UI_PICKER_MODE_H_
#define FRIEND_UI_PICKER_MODE_H_

namespace quoba::dudaruv {

enum class PickerMode {
  single,  // one element: a picked row shows the radio mark
  multi,   // several elements: a picked row shows the check mark
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_PICKER_MODE_H_
