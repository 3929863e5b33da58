/*
 * Sets up the index background view. create() starts it fully transparent and then applies its
 * look; setShouldSupportDarkMode() stores the flag and applies the look again. Applying the look
 * loads a resizable image and sets the tint. preferredWidth() uses the image's width, or
 * kFallbackWidth when no image loaded.
 */
#include "friend/ui/table_index_background_view.h"

#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv::table_index {

std::shared_ptr<BackgroundView> BackgroundView::create() {
  std::shared_ptr<BackgroundView> view(new BackgroundView());
  view->setAlpha(0);
  view->applyLook();
  return view;
}

double BackgroundView::preferredWidth() const {
  return image() ? image()->size().width : kFallbackWidth;
}

void BackgroundView::setShouldSupportDarkMode(bool shouldSupportDarkMode) {
  shouldSupportDarkMode_ = shouldSupportDarkMode;
  applyLook();
}

void BackgroundView::applyLook() {
  const auto image = SdkResource::UIImage("i4_friend_list_bg_index_on");
  setImage(image ? std::optional(image->resizableImage(kCapInsets)) : std::nullopt);
  setTintColor(SdkResource::UIColor("pelto_gray050s"));
}

}  // namespace quoba::dudaruv::table_index
