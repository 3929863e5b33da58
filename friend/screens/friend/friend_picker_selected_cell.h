// FriendPickerSelectedCell: the full-screen chip of the strip of picked friends, laid out for
// the strip's 57 x 71 item; the screens register it under
// "_SelectedFriendCell". Everything but the variant lives in
// FriendPickerSelectedBaseCell. Main thread only.
#ifndef FRIEND_SCREENS_FRIEND_FRIEND_PICKER_SELECTED_CELL_H_
#define FRIEND_SCREENS_FRIEND_FRIEND_PICKER_SELECTED_CELL_H_

#include <memory>

#include "friend/screens/friend/friend_picker_selected_base_cell.h"
#include "platform/uikit/geometry.h"

namespace quoba::dudaruv {

class FriendPickerSelectedCell : public FriendPickerSelectedBaseCell {
 public:
  // A chip with no picture, no nickname and no accessibility label.
  static std::shared_ptr<FriendPickerSelectedCell> create(
      const uikit::CGRect& frame = uikit::CGRect());

 protected:
  explicit FriendPickerSelectedCell(const uikit::CGRect& frame)
      : FriendPickerSelectedBaseCell(frame) {}
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_FRIEND_FRIEND_PICKER_SELECTED_CELL_H_
