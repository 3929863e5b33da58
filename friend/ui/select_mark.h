// The select mark that every selectable row of the pickers ends in: one
// image view showing a SelectButtonStatus. All rows draw the same three
// states, looked up with template rendering so that the tint colours them:
//   off            "friendspickerBtnSelectOff"      tinted "pelto_gray200a"
//   selected       "friendspickerBtnSelectOnCheck"  tinted "pelto_yellow550s"
//   radioSelected  "friendspickerBtnSelectOnRadio"  tinted "pelto_yellow550s"
// A name missing from the resource bundle leaves the view without an image
// or without a tint of its own.
//
// Main thread only.
#ifndef FRIEND_UI_SELECT_MARK_H_
#define FRIEND_UI_SELECT_MARK_H_

#include "friend/ui/select_button_status.h"
#include "platform/uikit/image_view.h"

namespace quoba::dudaruv {

// Sets the tint colour and image of `mark` for `status`.
void showSelectButtonStatus(uikit::UIImageView& mark, SelectButtonStatus status);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_SELECT_MARK_H_
