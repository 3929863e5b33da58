/*
 * Builds a FriendPopupPickerSelectedCell from a frame and runs the common build step on it with
 * its flag set to true.
 */
#include "friend/screens/friend/friend_popup_picker_selected_cell.h"

namespace quoba::dudaruv {

std::shared_ptr<FriendPopupPickerSelectedCell> FriendPopupPickerSelectedCell::create(
    const uikit::CGRect& frame) {
  std::shared_ptr<FriendPopupPickerSelectedCell> cell(new FriendPopupPickerSelectedCell(frame));
  build(*cell, true);
  return cell;
}

}  // namespace quoba::dudaruv
