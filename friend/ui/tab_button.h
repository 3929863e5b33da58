// TabButton: one tab of the tab bar (TabButtonView). A custom button with a
// title and a 2 pt underline along its bottom edge that shows while the
// status is Selected.
//
// setButtonStatus(Off): title "pelto_gray500s" for the normal state,
// underline hidden, not selected. setButtonStatus(Selected): title
// "pelto_gray900s" for the selected state, underline shown, selected. The
// bar sets the title font. Background "pelto_white000s" (popup
// "pelto_gray001s"), underline "pelto_gray900s".
//
// Owns its underline. Main thread only.
#ifndef FRIEND_UI_TAB_BUTTON_H_
#define FRIEND_UI_TAB_BUTTON_H_

#include <memory>
#include <optional>

#include "friend/ui/tab_button_status.h"
#include "platform/uikit/button.h"
#include "platform/uikit/geometry.h"

namespace quoba::dudaruv {

class TabButton : public uikit::UIButton {
 public:
  static constexpr double kUnderLineHeight = 2;

  static std::shared_ptr<TabButton> create(const uikit::CGRect& frame, bool isPopupPicker = false);

  // The variant given at creation; it decides the background colour only.
  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  void setIsPopupPicker(std::optional<bool> isPopupPicker) { isPopupPicker_ = isPopupPicker; }
  // Present from creation on and never replaced.
  const std::shared_ptr<uikit::UIView>& underLine() const { return underLine_; }

  // The underline's four constraints; creation calls it once.
  virtual void addSubviewsConstraint();
  // Nothing changes with the status or size.
  virtual void updateSubviewsConstraint();
  virtual void setButtonStatus(TabButtonStatus status);
  virtual void showUnderLine();
  virtual void hideUnderLine();

 protected:
  explicit TabButton(const uikit::CGRect& frame) : UIButton(frame, ButtonType::custom) {}

 private:
  std::optional<bool> isPopupPicker_;
  std::shared_ptr<uikit::UIView> underLine_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_TAB_BUTTON_H_
