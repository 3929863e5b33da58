// table_index::BackgroundView: the capsule behind the index bar's entries,
// shown while the bar is touched. Only the bar uses it.
//
// Its image is "i4_friend_list_bg_index_on", stretchable with cap insets of
// 7 pt at the top and bottom (the round ends keep their shape however tall
// the bar is), drawn as a template in "pelto_gray050s". It starts at alpha 0;
// the bar shows it during a touch. Main thread only.
#ifndef FRIEND_UI_TABLE_INDEX_BACKGROUND_VIEW_H_
#define FRIEND_UI_TABLE_INDEX_BACKGROUND_VIEW_H_

#include <memory>

#include "platform/uikit/geometry.h"
#include "platform/uikit/image_view.h"

namespace quoba::dudaruv::table_index {

class BackgroundView : public uikit::UIImageView {
 public:
  static constexpr uikit::UIEdgeInsets kCapInsets{7, 0, 7, 0};
  // The width taken when the bundle has no image.
  static constexpr double kFallbackWidth = 16;

  static std::shared_ptr<BackgroundView> create();

  // Its image's width, or kFallbackWidth without an image.
  double preferredWidth() const;

  bool shouldSupportDarkMode() const { return shouldSupportDarkMode_; }
  // Applies the image and tint again.
  virtual void setShouldSupportDarkMode(bool shouldSupportDarkMode);

 protected:
  BackgroundView() : UIImageView(uikit::CGRect()) {}

 private:
  void applyLook();

  bool shouldSupportDarkMode_ = false;
};

}  // namespace quoba::dudaruv::table_index

#endif  // FRIEND_UI_TABLE_INDEX_BACKGROUND_VIEW_H_
