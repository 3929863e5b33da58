// A plain colour as a button's background for one control state: the colour
// drawn into a 1 x 1 point image (scale 1), set as the button's background
// image for `state`, which the button stretches over its bounds. A dynamic
// colour is drawn in its light value.
//
// Main thread only.
#ifndef FRIEND_UI_BUTTON_BACKGROUND_H_
#define FRIEND_UI_BUTTON_BACKGROUND_H_

#include "platform/uikit/button.h"
#include "platform/uikit/color.h"

namespace quoba::dudaruv {

void setBackgroundColor(uikit::UIButton& button, const uikit::UIColor& color,
                        uikit::UIControl::State state);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_BUTTON_BACKGROUND_H_
