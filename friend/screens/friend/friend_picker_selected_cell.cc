/*
 * Creates the full-screen chip and has the base build its subviews, style and constraints as the
 * non-popup variant.
 */
#include "friend/screens/friend/friend_picker_selected_cell.h"

namespace quoba::dudaruv {

std::shared_ptr<FriendPickerSelectedCell> FriendPickerSelectedCell::create(
    const uikit::CGRect& frame) {
  std::shared_ptr<FriendPickerSelectedCell> cell(new FriendPickerSelectedCell(frame));
  build(*cell, false);
  return cell;
}

}  // namespace quoba::dudaruv
