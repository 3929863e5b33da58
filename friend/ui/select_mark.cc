/*
 * Sets a mark's tint and image for its status. Both names start at the selected look, so that case
 * keeps them, off replaces both, and radioSelected replaces only the image.
 */
#include "friend/ui/select_mark.h"

#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {

void showSelectButtonStatus(uikit::UIImageView& mark, SelectButtonStatus status) {
  const char* tint = "pelto_yellow550s";
  const char* image = "friendspickerBtnSelectOnCheck";
  switch (status) {
    case SelectButtonStatus::off:
      tint = "pelto_gray200a";
      image = "friendspickerBtnSelectOff";
      break;
    case SelectButtonStatus::selected:
      break;
    case SelectButtonStatus::radioSelected:
      image = "friendspickerBtnSelectOnRadio";
      break;
  }
  mark.setTintColor(SdkResource::UIColor(tint));
  mark.setImage(SdkResource::UIImage(image));
}

}  // namespace quoba::dudaruv
