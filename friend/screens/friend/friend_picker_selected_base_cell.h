// FriendPickerSelectedBaseCell: a chip of the strip of picked friends, the
// base of the full-screen chip (FriendPickerSelectedCell, 57 x 71) and the
// popup chip (FriendPopupPickerSelectedCell, 50 x 68). The friend's profile
// image in a squircle, the nickname on one line under it and a delete mark
// over the image's top-right corner. The base builds the three subviews;
// each subclass styles and constrains them for its variant at creation and
// never changes variant.
//
// Layout (full screen / popup), required and fixed:
//   profile image   top 6.5 / 8, leading 8, 41 x 41 / 34 x 34
//   nickname        6 under the image, leading 4, 49 / 42 wide, 12 high;
//                   11 pt, centred, one line cut at the tail
//   delete mark     top 6.5 / 8, flush with the right edge, 17 x 17, drawn
//                   above the image
// In the strip's item size the image and the nickname are centred and the
// mark's top is level with the image's.
//
// The chip is passive: the screen fills the image and the nickname
// (setUser()), gives it its accessibility label (the chip is one element; its nickname and mark
// are hidden from accessibility) and handles a tap on it. A reused chip
// shows no picture and no nickname until it is filled again; the picture
// loader keeps only the latest request, so an earlier friend's slower load
// never shows in it. The squircle mask is rebuilt at every layout pass.
//
// Colours and images come from the resource bundle; a missing name leaves
// that property unset. Main thread only; made by the collection view
// through the factory a screen registers.
#ifndef FRIEND_SCREENS_FRIEND_FRIEND_PICKER_SELECTED_BASE_CELL_H_
#define FRIEND_SCREENS_FRIEND_FRIEND_PICKER_SELECTED_BASE_CELL_H_

#include <memory>

#include "friend/data/picker_user_view_model.h"
#include "friend/ui/profile_image_view.h"
#include "platform/uikit/collection_view_cell.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"

namespace quoba::dudaruv {

class FriendPickerSelectedBaseCell : public uikit::UICollectionViewCell {
 public:
  // The chip's item size in the strip, and the strip's gap between chips
  // and at either end.
  static constexpr uikit::CGSize kSize{57, 71};
  static constexpr uikit::CGSize kPopupSize{50, 68};
  static constexpr double kStripSpacing = 2;
  static constexpr double kStripSideInset = 8;

  // Present from creation on and never replaced.
  const std::shared_ptr<ProfileImageView>& profileImageView() const { return profileImageView_; }
  const std::shared_ptr<uikit::UILabel>& profileNicknameLable() const {
    return profileNicknameLable_;
  }
  const std::shared_ptr<uikit::UIImageView>& deleteButtonView() const { return deleteButtonView_; }

  // Colours, font, image and content modes of the variant.
  virtual void initSubviewsStyle(bool isPopupPicker);
  // The variant's constraints; made once, never changed.
  virtual void addSubviewsConstraint(bool isPopupPicker);
  // The profile image's squircle mask and 0.5 pt "pelto_gray150a" border.
  virtual void updateSquircleMask();

  // Shows `user`: its thumbnail, or the default picture its uuid picks when
  // it has none, and its nickname.
  void setUser(const PickerUserViewModel& user);

  // Clears the picture and the nickname; style, constraints and the
  // accessibility label stay.
  void prepareForReuse() override;

 protected:
  explicit FriendPickerSelectedBaseCell(const uikit::CGRect& frame) : UICollectionViewCell(frame) {}

  // Builds the chip of a subclass's create(): the subviews, then the
  // variant's style and constraints.
  static void build(FriendPickerSelectedBaseCell& cell, bool isPopupPicker);

  void layoutSubviews() override;

 private:
  // The subviews, added to the content view in drawing order, and the chip
  // made one accessibility element.
  void initSubviews();

  std::shared_ptr<ProfileImageView> profileImageView_;
  std::shared_ptr<uikit::UILabel> profileNicknameLable_;
  std::shared_ptr<uikit::UIImageView> deleteButtonView_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_FRIEND_FRIEND_PICKER_SELECTED_BASE_CELL_H_
