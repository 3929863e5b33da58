// table_index::CurrentIndexView: the bubble that shows the index bar's
// entry under the finger. Only the bar uses it.
//
// A disc ("i4_friend_list_bg_indexletter" as a template in
// "pelto_gray050s") with a label centred in it (bold system font of 28 pt,
// "pelto_gray600s"). Its size is its image's. It starts at alpha 0; the bar
// shows it while a finger lies over an entry. Owns its label. Main thread
// only.
#ifndef FRIEND_UI_TABLE_INDEX_CURRENT_INDEX_VIEW_H_
#define FRIEND_UI_TABLE_INDEX_CURRENT_INDEX_VIEW_H_

#include <memory>

#include "platform/uikit/geometry.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"

namespace quoba::dudaruv::table_index {

class CurrentIndexView : public uikit::UIImageView {
 public:
  // The side taken when the bundle has no image.
  static constexpr double kFallbackSide = 60;

  static std::shared_ptr<CurrentIndexView> create();

  // Present from creation on and never replaced.
  const std::shared_ptr<uikit::UILabel>& label() const { return label_; }

  // Its image's size, or kFallbackSide square without an image.
  uikit::CGSize preferredSize() const;

  bool shouldSupportDarkMode() const { return shouldSupportDarkMode_; }
  // Applies the image, text colour and tint again.
  virtual void setShouldSupportDarkMode(bool shouldSupportDarkMode);

 protected:
  CurrentIndexView() : UIImageView(uikit::CGRect()) {}

 private:
  void applyLook();

  std::shared_ptr<uikit::UILabel> label_;
  bool shouldSupportDarkMode_ = false;
};

}  // namespace quoba::dudaruv::table_index

#endif  // FRIEND_UI_TABLE_INDEX_CURRENT_INDEX_VIEW_H_
