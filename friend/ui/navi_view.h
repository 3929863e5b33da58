// NaviView: the top bar of every picker screen. From leading to trailing
// edge: a close button (a back button in chat-member selection) 16 pt in
// (popup 14 pt), 24 x 24 pt; the screen's title centred on the bar; the
// number of picked entries; 4 pt; a text button that confirms ("ok"),
// 16 pt from the trailing edge. All four are centred vertically.
//
// Widths are measured at every layout pass (getTextLabelWidth(): the
// one-line width plus 2 pt, 0 without a text):
//   - the count label is as wide as its text (0 without one);
//   - the right button is as wide as its title (31 pt, popup 28 pt, when the
//     title measures 0);
//   - the title is as wide as its text, at most
//       maxTitle = (W / 2 - (count + 12 + 4 + B + 16)) * 2 (+ 2 pt),
//     W the bar's width and B the right button's width as laid out so far,
//     so the centred title stays 12 pt clear of the count. A longer title is
//     cut with an ellipsis by the label. A bar too narrow for any title
//     (maxTitle below -2, as before it has its final width) gives the title
//     no width rather than a negative one. Without a title text the title
//     keeps its width (100 pt at creation).
// Whoever changes the count text or the right button's title asks for a
// layout pass (setNeedsLayout()); the bar observes neither.
//
// Look (full screen / popup): background "pelto_white000s" / "pelto_gray001s"
// on the bar and its four views; title semibold 18 / 16 pt "pelto_gray900s";
// right button regular 17 / 16 pt "pelto_gray900s", at 15 % while disabled
// (it starts disabled), 18 / 17 pt high; count bold 17 / 16 pt in the fixed
// picked-count colour (250, 198, 0), right-aligned. The left button's icon
// is a template tinted "pelto_gray900s", with the accessibility label of
// "accessibility_close" or "accessibility_back".
//
// The bar owns its four views and three width constraints; its owner places
// it and gives it its height. Main thread only.
#ifndef FRIEND_UI_NAVI_VIEW_H_
#define FRIEND_UI_NAVI_VIEW_H_

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/button.h"
#include "platform/uikit/font.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/label.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/view.h"

namespace quoba::dudaruv {

class NaviView : public uikit::UIView {
 public:
  static constexpr double kTitleWidthAtCreation = 100;
  static constexpr double kTitleHeight = 21.5;
  static constexpr double kLeftButtonSide = 24;
  static constexpr double kCountHeight = 18;
  static constexpr double kCountGap = 4;
  static constexpr double kTitleClearance = 12;
  static constexpr double kTrailingMargin = 16;
  static constexpr double kRightButtonFallbackWidth = 31;
  static constexpr double kPopupRightButtonFallbackWidth = 28;

  static std::shared_ptr<NaviView> create(const uikit::CGRect& frame, bool isPopupPicker = false,
                                          bool isChatMemberSelectionType = false);

  // The flags given at creation. Writing isPopupPicker later changes only
  // the right button's fallback width; writing the other changes nothing.
  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  void setIsPopupPicker(std::optional<bool> isPopupPicker) { isPopupPicker_ = isPopupPicker; }
  std::optional<bool> isChatMemberSelectionType() const { return isChatMemberSelectionType_; }
  void setIsChatMemberSelectionType(std::optional<bool> isChatMember) {
    isChatMemberSelectionType_ = isChatMember;
  }

  // The views and constraints are present from creation on; the screens
  // drive the right button (enabled, title) and the count text directly.
  const std::shared_ptr<uikit::UIButton>& leftButton() const { return leftButton_; }
  const std::shared_ptr<uikit::UIButton>& rightButton() const { return rightButton_; }
  const std::shared_ptr<uikit::UILabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<uikit::UILabel>& countLabel() const { return countLabel_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& countLabelWidthAnchorConstraint() const {
    return countLabelWidthAnchorConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& titleLabelWidthConstraint() const {
    return titleLabelWidthConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& rightButtonWidthConstraint() const {
    return rightButtonWidthConstraint_;
  }

  // Builds the sixteen constraints; creation calls it once.
  virtual void addSubviewsConstraint();
  // Measures the count, the right button's title and the title and sets the
  // three widths; every layout pass calls it.
  virtual void updateSubviewsConstraint();
  // Sets the title and asks for a layout pass.
  virtual void setTitle(const std::string& title);
  // Sets the right button's title for the normal state; no layout request.
  virtual void setRightButtonTitle(const std::string& title);
  // Adds an action for a tap (touch up inside) on the button; earlier ones
  // stay. `target` only identifies the registration (see UIControl).
  virtual void setLeftButtonAction(const void* target, uikit::UIControl::Action action);
  virtual void setRightButtonAction(const void* target, uikit::UIControl::Action action);

  // The one-line width of `text` in `font`, at most `maxWidth`, plus 2; 0
  // without a text or a font.
  double getTextLabelWidth(const std::optional<std::string>& text,
                           const std::optional<uikit::UIFont>& font,
                           std::optional<double> maxWidth = std::nullopt) const;

 protected:
  explicit NaviView(const uikit::CGRect& frame) : UIView(frame) {}

  void layoutSubviews() override;

 private:
  bool popup() const { return isPopupPicker_ == true; }

  std::optional<bool> isPopupPicker_;
  std::optional<bool> isChatMemberSelectionType_;
  std::shared_ptr<uikit::UIButton> leftButton_;
  std::shared_ptr<uikit::UIButton> rightButton_;
  std::shared_ptr<uikit::UILabel> titleLabel_;
  std::shared_ptr<uikit::UILabel> countLabel_;
  std::shared_ptr<uikit::NSLayoutConstraint> countLabelWidthAnchorConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> titleLabelWidthConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> rightButtonWidthConstraint_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_NAVI_VIEW_H_
