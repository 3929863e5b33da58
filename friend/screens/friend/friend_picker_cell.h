// FriendPickerCell: one row of a friend list (the friend picker, its member
// list of chat-member mode, the friends tab of the tab picker). The friend's
// profile image at the left, the nickname on one line beside it, a second
// line under the nickname that only a disabled row shows, and the select
// mark at the right end.
//
// The row knows nothing of its list. The screen dequeues it, sets
// `pickerMode` (single or multi), fills it with setUser() and later switches
// its mark with selectFriend() / deselectFriend(). A user that carries
// disable rules is shown dimmed (alpha 0.3), without a select mark, with the
// rules' messages on the second line; the row itself never blocks touches.
//
// Variant: the popup values apply when the reuse identifier contains
// "popuppicker" in any letter case ("_FriendPopupPickerCell#1"), fixed at
// creation. Layout (full screen / popup), every constraint required unless
// said otherwise:
//   profile image   top 7.5, leading 16, 41 x 41 / 30 x 30
//   nickname        top getNicknameLabelTopAnchor(); leading image + 12 / 8;
//                   trailing mark - 12; 19.5 / 16.5 high; 16 / 14 pt
//   second line     under the nickname, its leading and trailing;
//                   getDetailLabelHeight() high; 12 / 11 pt
//   select mark     trailing -16, centred vertically, 22 x 22 / 18 x 18
// The screens give the row 56 (popup 44) points of height. Enabled: the
// nickname 19.5 / 14.5 from the top and the second line 0 high; disabled:
// 11 / 8 and 14.5 / 13.5.
//
// Pictures: a user's thumbnail loads through the profile image's loader, a
// user without one gets the default picture seeded by the uuid. The loader
// keeps only the latest request of a tile, so a reused row never shows a
// picture that an earlier user's slower load delivers. The squircle mask
// is rebuilt at every layout pass.
//
// Accessibility: the row is one element with the button trait; its label is
// composed when read from the two lines' texts ("nickname" or "nickname,
// message"), and a label written from outside is not consulted.
//
// Creating a row writes "count: <n>" to standard output, n the number after
// the identifier's last "#" (1 when there is none).
//
// Colours and images come from the resource bundle; a missing name leaves
// that property unset. Main thread only; made by the table view through the
// factory a screen registers.
#ifndef FRIEND_SCREENS_FRIEND_FRIEND_PICKER_CELL_H_
#define FRIEND_SCREENS_FRIEND_FRIEND_PICKER_CELL_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "friend/data/picker_user_view_model.h"
#include "friend/ui/picker_mode.h"
#include "friend/ui/profile_image_view.h"
#include "friend/ui/select_button_status.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/table_view_cell.h"

namespace quoba::dudaruv {

class FriendPickerCell : public uikit::UITableViewCell {
 public:
  static constexpr double kDisabledAlpha = 0.3;

  // Builds the row: enabled, the off mark, no user.
  static std::shared_ptr<FriendPickerCell> create(uikit::UITableViewCellStyle style,
                                                  std::optional<std::string> reuseIdentifier);

  // The number after the last "#" of `reuseIdentifier` (empty pieces
  // dropped); 1 without an identifier, a piece or a decimal number there.
  static std::int64_t reuseIdentifierCount(const std::optional<std::string>& reuseIdentifier);

  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  PickerMode pickerMode() const { return pickerMode_; }
  void setPickerMode(PickerMode pickerMode) { pickerMode_ = pickerMode; }
  // The views and the two changing constraints are present from creation on.
  const std::shared_ptr<ProfileImageView>& profileImageView() const { return profileImageView_; }
  const std::shared_ptr<uikit::UILabel>& profileNicknameLable() const {
    return profileNicknameLable_;
  }
  const std::shared_ptr<uikit::UILabel>& profileDetailLabel() const { return profileDetailLabel_; }
  const std::shared_ptr<uikit::UIImageView>& selectButtonImageView() const {
    return selectButtonImageView_;
  }
  // False while the row is disabled.
  std::optional<bool> isEnableSelect() const { return isEnableSelect_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& profileNicknameLabelTopAnchorConstraint()
      const {
    return profileNicknameLabelTopAnchorConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& profileDetailLabelHeightConstraint() const {
    return profileDetailLabelHeightConstraint_;
  }
  // A copy of the user the row was last filled with; kept through a reuse
  // until the next setUser().
  const std::optional<PickerUserViewModel>& pickerUser() const { return pickerUser_; }

  // Builds and activates the constraints; creation runs it once.
  virtual void addSubviewsConstraint();
  // Re-applies the nickname's top and the second line's height for the
  // current state.
  virtual void updateSubviewsConstraint();
  // 19.5 (popup 14.5) enabled, 11 (popup 8) disabled.
  virtual double getNicknameLabelTopAnchor() const;
  // 0 enabled, 14.5 (popup 13.5) disabled.
  virtual double getDetailLabelHeight() const;
  // Shows `status` on the select mark; the row keeps no record of it.
  virtual void updateSelectButtonStatus(SelectButtonStatus status);
  // The profile image's squircle mask and 0.5 pt "pelto_gray150a" border.
  virtual void updateSquircleMask();
  // The picked mark: check in a multi-pick list, radio in a single-pick one.
  virtual void selectFriend();
  virtual void deselectFriend();
  // Fills the row: picture, nickname, mark from `selected`, and the
  // disabled look with the composed message when the user carries rules;
  // then asks for a layout pass.
  virtual void setUser(const PickerUserViewModel& pickerUser);
  // Dims the row, hides the mark and shows `message` (empty when absent) on
  // the second line.
  virtual void disableSelect(const std::optional<std::string>& message);
  // Full opacity, the mark shown, the second line 0 high (its text stays).
  virtual void enableSelect();

  // The nickname, then ", " and the second line's text when it has one.
  std::optional<std::string> accessibilityLabel() const override;

  void prepareForReuse() override;

 protected:
  FriendPickerCell(uikit::UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
      : UITableViewCell(style, std::move(reuseIdentifier)) {}

  void layoutSubviews() override;

 private:
  bool popup() const { return isPopupPicker_ == true; }
  bool enabled() const { return isEnableSelect_ != false; }

  std::optional<bool> isPopupPicker_;
  PickerMode pickerMode_ = PickerMode::multi;
  std::shared_ptr<ProfileImageView> profileImageView_;
  std::shared_ptr<uikit::UILabel> profileNicknameLable_;
  std::shared_ptr<uikit::UILabel> profileDetailLabel_;
  std::shared_ptr<uikit::UIImageView> selectButtonImageView_;
  std::optional<bool> isEnableSelect_;
  std::shared_ptr<uikit::NSLayoutConstraint> profileNicknameLabelTopAnchorConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> profileDetailLabelHeightConstraint_;
  std::optional<PickerUserViewModel> pickerUser_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_FRIEND_FRIEND_PICKER_CELL_H_
