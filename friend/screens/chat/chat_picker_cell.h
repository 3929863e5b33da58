// ChatPickerCell: one row of a chat list (the chat picker and the chat tab
// of the tab picker). From leading to trailing edge: the chat's composite
// profile image (one to four tiles), the open-chat icon for an open chat,
// the title cut to the room left, the member count when the chat has more
// than two members, and the select mark.
//
// The row knows nothing of its list. The screen dequeues it, sets
// `pickerMode` (the chat lists use single), fills it with setChat(), which
// also shows the mark of the chat's `selected` flag, and later switches the
// mark with selectChat() / deselectChat(). The row handles no taps.
//
// Variant and tiles come from the reuse identifier, fixed at creation: the
// popup values apply when it contains "popuppicker" in any letter case, and
// the number after its last "#" is the tile count ("_ChatPopupPickerCell#3":
// a popup row with three tiles; no number: one tile), kept within 0 to 4.
//
// Layout (full screen / popup); every view is centred vertically:
//   profile image  leading 16, 41 x 41 / 30 x 30
//   open-chat icon image + 12 / 8, 16 x 16 / 14 x 14; width and gap 0 for
//                  any other chat, so its title starts where the icon would
//   title          icon + 4 / 3 (other chats: image + 12 / 8), 19.5 / 16.5
//                  high, as wide as its text (+2) but never wider than the
//                  room left beside the image, the icon, the count and the
//                  mark, and never less than 0 wide; 16 / 14 pt
//   member count   title + 4, as wide as its text (+2); 16 / 14 pt
//   select mark    trailing -16, 22 x 22 / 18 x 18
// The screens give the row 56 (popup 44) points of height. The widths are
// measured again at every layout pass.
//
// Filling: a chat's own image fills the one tile; otherwise the member
// pictures fill the tiles in order and, for a chat with a member count,
// default pictures the places left (a chat with neither member pictures
// nor a member count shows its outline empty). Every fill replaces what the row showed
// before, pictures and count included, so a row filled again never keeps
// the previous chat's picture or member count; the profile image keeps
// only the latest request of each tile, so a slower, older load never
// lands on the new chat.
//
// Accessibility: the row is one element with the button trait; its label
// is composed when read from the shown texts: "title, <n> members, Open
// chat" (the parts that are shown). A label written from outside is not
// consulted.
//
// Colours and images come from the resource bundle; a missing name leaves
// that property unset. Main thread only; made by the table view through the
// factory a screen registers.
#ifndef FRIEND_SCREENS_CHAT_CHAT_PICKER_CELL_H_
#define FRIEND_SCREENS_CHAT_CHAT_PICKER_CELL_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "friend/data/picker_chat_view_model.h"
#include "friend/ui/picker_mode.h"
#include "friend/ui/profile_image_view.h"
#include "friend/ui/select_button_status.h"
#include "platform/uikit/font.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/table_view_cell.h"

namespace quoba::dudaruv {

class ChatPickerCell : public uikit::UITableViewCell {
 public:
  static constexpr double kDisabledAlpha = 0.3;
  static constexpr std::int64_t kMaxTiles = 4;

  // Builds the row: enabled, single mode, the off mark, no chat.
  static std::shared_ptr<ChatPickerCell> create(uikit::UITableViewCellStyle style,
                                                std::optional<std::string> reuseIdentifier);

  // The tile count a row made for `reuseIdentifier` builds: the number
  // after its last "#" (1 without one), kept within 0 to kMaxTiles.
  static std::int64_t tileCount(const std::optional<std::string>& reuseIdentifier);
  // The tiles a row for `chat` shows: one for a chat with its own image,
  // else one fewer than its members (the user's own picture is left out),
  // from 1 to kMaxTiles.
  static std::int64_t tileCount(const PickerChatViewModel& chat);
  // The reuse identifier of a row with `tiles` tiles: "_ChatCell#<tiles>",
  // in a popup "_ChatPopupPickerCell#<tiles>".
  static std::string rowIdentifier(bool isPopupPicker, std::int64_t tiles);
  // Registers the row under the identifiers of both variants with 1 to
  // kMaxTiles tiles.
  static void registerRows(uikit::UITableView& table);

  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  PickerMode pickerMode() const { return pickerMode_; }
  void setPickerMode(PickerMode pickerMode) { pickerMode_ = pickerMode; }
  // The views and the five changing constraints are present from creation.
  const std::shared_ptr<ProfileImageView>& profileImageView() const { return profileImageView_; }
  const std::shared_ptr<uikit::UIImageView>& chatTypeIconImageView() const {
    return chatTypeIconImageView_;
  }
  const std::shared_ptr<uikit::UILabel>& chatTitleLabel() const { return chatTitleLabel_; }
  const std::shared_ptr<uikit::UILabel>& chatMemberCountLabel() const {
    return chatMemberCountLabel_;
  }
  const std::shared_ptr<uikit::UIImageView>& selectButtonImageView() const {
    return selectButtonImageView_;
  }
  // False while the row is dimmed by disableSelect().
  std::optional<bool> isEnableSelect() const { return isEnableSelect_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& chatTypeIconImageViewLeadingAnchorConstraint()
      const {
    return chatTypeIconImageViewLeadingAnchorConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& chatTypeIconImageViewWidthAnchorConstraint()
      const {
    return chatTypeIconImageViewWidthAnchorConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& chatTitleLabelLeadingAnchorConstraint() const {
    return chatTitleLabelLeadingAnchorConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& chatTitleLabelWidthAnchorConstraint() const {
    return chatTitleLabelWidthAnchorConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& chatMemberCountLabelWidthAnchorConstraint()
      const {
    return chatMemberCountLabelWidthAnchorConstraint_;
  }
  // A copy of the chat the row was last filled with; kept through a reuse
  // until the next setChat().
  const std::optional<PickerChatViewModel>& pickerChat() const { return pickerChat_; }

  // Builds and activates the constraints; creation runs it once.
  virtual void addSubviewsConstraint();
  // Applies the icon and title gaps of the chat's type and the measured
  // title and count widths; every layout pass runs it.
  virtual void updateSubviewsConstraint();
  // `titleWidth`, or the room the row's content width leaves for the title
  // when that is smaller; never below 0.
  virtual double calculateTitleMaxWidth(double titleWidth) const;
  // The one-line width of `text` in `font` plus 2; 0 without a text or a
  // font.
  virtual double getTextLabelWidth(const std::optional<std::string>& text,
                                   const std::optional<uikit::UIFont>& font) const;
  // Shows `status` on the select mark; the row keeps no record of it.
  virtual void updateSelectButtonStatus(SelectButtonStatus status);
  // One squircle mask and 0.5 pt "pelto_gray150a" border on the profile
  // image. The row's layout does not call it: the composite masks its tiles
  // itself.
  virtual void updateSquircleMask();
  // The picked mark: radio in a single-pick list, check in a multi-pick one.
  virtual void selectChat();
  virtual void deselectChat();
  // Fills the row from `pickerChat` (see the header comment) and asks for
  // a layout pass.
  virtual void setChat(const PickerChatViewModel& pickerChat);
  // Dims the profile image and the title to kDisabledAlpha; `reason` is
  // accepted and not shown. No chat list dims a row today.
  virtual void disableSelect(const std::optional<std::string>& reason);
  // Full opacity again.
  virtual void enableSelect();

  // "title, <count text>, <open chat text>" from the parts shown.
  std::optional<std::string> accessibilityLabel() const override;

  // Clears the pictures, the icon and both texts, sets multi mode and the
  // off mark and enables the row; `pickerChat` stays until the next fill.
  void prepareForReuse() override;

 protected:
  ChatPickerCell(uikit::UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
      : UITableViewCell(style, std::move(reuseIdentifier)) {}

  void layoutSubviews() override;

 private:
  bool popup() const { return isPopupPicker_ == true; }
  bool isOpenChat() const;

  std::optional<bool> isPopupPicker_;
  PickerMode pickerMode_ = PickerMode::single;
  std::shared_ptr<ProfileImageView> profileImageView_;
  std::shared_ptr<uikit::UIImageView> chatTypeIconImageView_;
  std::shared_ptr<uikit::UILabel> chatTitleLabel_;
  std::shared_ptr<uikit::UILabel> chatMemberCountLabel_;
  std::shared_ptr<uikit::UIImageView> selectButtonImageView_;
  std::optional<bool> isEnableSelect_;
  std::shared_ptr<uikit::NSLayoutConstraint> chatTypeIconImageViewLeadingAnchorConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> chatTypeIconImageViewWidthAnchorConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> chatTitleLabelLeadingAnchorConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> chatTitleLabelWidthAnchorConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> chatMemberCountLabelWidthAnchorConstraint_;
  std::optional<PickerChatViewModel> pickerChat_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_CHAT_CHAT_PICKER_CELL_H_
