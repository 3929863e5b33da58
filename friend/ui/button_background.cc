/*
 * Gives a button a flat colour for one control state by filling a 1 x 1 image with that colour.
 */
#include "friend/ui/button_background.h"

#include "platform/uikit/image.h"

namespace quoba::dudaruv {

void setBackgroundColor(uikit::UIButton& button, const uikit::UIColor& color,
                        uikit::UIControl::State state) {
  button.setBackgroundImage(uikit::UIImage::filled(color, {1, 1}, 1), state);
}

}  // namespace quoba::dudaruv
