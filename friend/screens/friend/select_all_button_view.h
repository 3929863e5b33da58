// SelectAllButtonView: the row of chat-member mode that picks or unpicks
// every member at once. A title at the left ("select_all" or
// "deselect_all" from the strings table), a small check icon right after
// the title, and the select mark at the right end; one transparent button
// over the whole row takes every tap.
//
// The row knows nothing of the data: the screen calls selectAllButtonOn()
// when every selectable member is picked and selectAllButtonOff()
// otherwise, and receives the taps through setSelectAllButtonAction(). A tap
// does not change the row by itself.
//
// Layout (full screen / popup), every constraint required:
//   title        leading 16 / 14, centred vertically, 16 / 14.5 high,
//                as wide as its text plus 2 (titleLabelWidthAnchorConstraint,
//                set by the two state operations); 13 / 12 pt, centred
//   check icon   3 after the title, centred vertically, 14 x 14 / 12 x 12,
//                "friendspickerIcoCheck" in its own colours
//   select mark  trailing -16, centred vertically, 22 x 22 / 18 x 18; off or
//                selected (select_mark.h)
//   button       the whole row
// The screen gives the row its height (48 / 38) and its width.
//
// Accessibility: the row is one element with the button trait; its label is
// the title's current text when read, and a label written from outside is
// not consulted.
//
// Colours, images and texts come from the resource bundle; a missing name
// leaves that property unset, a missing text shows its key. Main thread
// only; the screen owns the row.
#ifndef FRIEND_SCREENS_FRIEND_SELECT_ALL_BUTTON_VIEW_H_
#define FRIEND_SCREENS_FRIEND_SELECT_ALL_BUTTON_VIEW_H_

#include <memory>
#include <optional>
#include <string>

#include "friend/ui/select_button_status.h"
#include "platform/uikit/button.h"
#include "platform/uikit/font.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/view.h"

namespace quoba::dudaruv {

class SelectAllButtonView : public uikit::UIView {
 public:
  // Builds the row in the off state.
  static std::shared_ptr<SelectAllButtonView> create(const uikit::CGRect& frame,
                                                     bool isPopupPicker = false);

  // The width a title of `text` in `font` takes: the one-line width, at
  // most `maxWidth` when given, plus 2; 0 without text or font, and never
  // below 0.
  static double getTextLabelWidth(const std::optional<std::string>& text,
                                  const std::optional<uikit::UIFont>& font,
                                  std::optional<double> maxWidth = std::nullopt);

  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  // The views and the width constraint are present from creation on.
  const std::shared_ptr<uikit::UILabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<uikit::UIImageView>& iconImageView() const { return iconImageView_; }
  const std::shared_ptr<uikit::UIImageView>& selectButtonImageView() const {
    return selectButtonImageView_;
  }
  const std::shared_ptr<uikit::UIButton>& selectButton() const { return selectButton_; }
  SelectButtonStatus selectedButtonStatus() const { return selectedButtonStatus_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& titleLabelWidthAnchorConstraint() const {
    return titleLabelWidthAnchorConstraint_;
  }

  // Builds and activates the constraints; creation runs it once.
  virtual void addSubviewsConstraint();
  // Sets the title's width from its current text and font.
  virtual void updateSubviewsConstraint();
  // Everything picked: "deselect_all", the check mark.
  virtual void selectAllButtonOn();
  // Not everything picked: "select_all", the off mark.
  virtual void selectAllButtonOff();
  // Shows `status` on the select mark and records it.
  virtual void updateSelectButtonStatus(SelectButtonStatus status);
  // Registers `action` for a tap anywhere on the row (touch up inside the
  // button); `target` only identifies the registration, as UIControl says.
  virtual void setSelectAllButtonAction(const void* target, uikit::UIControl::Action action);

  // The title's text; empty without one.
  std::optional<std::string> accessibilityLabel() const override;

 protected:
  explicit SelectAllButtonView(const uikit::CGRect& frame) : UIView(frame) {}

 private:
  bool popup() const { return isPopupPicker_ == true; }

  std::optional<bool> isPopupPicker_;
  std::shared_ptr<uikit::UILabel> titleLabel_;
  std::shared_ptr<uikit::UIImageView> iconImageView_;
  std::shared_ptr<uikit::UIImageView> selectButtonImageView_;
  std::shared_ptr<uikit::UIButton> selectButton_;
  SelectButtonStatus selectedButtonStatus_ = SelectButtonStatus::off;
  std::shared_ptr<uikit::NSLayoutConstraint> titleLabelWidthAnchorConstraint_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_FRIEND_SELECT_ALL_BUTTON_VIEW_H_
