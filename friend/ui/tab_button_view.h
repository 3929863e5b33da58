// TabButtonView: the two-tab bar of the tab picker screen: friends on the
// left, chats on the right. The current tab shows a dark bold title over a
// 2 pt underline; the other a grey semibold one. Every tap on a tab shows
// that tab as current and then tells the delegate, also when it already was.
//
// Layout for a bar W wide and H high (the owner gives both): a strip
// (backgroundView) H - 4 high across the full width holding the two tabs,
// each (W - 32) / 2 wide and as high as the strip, the left one 16 pt from
// the leading edge and the right one directly after it; a 0.5 pt line
// across the strip's bottom (ending 0.5 pt above it), drawn over the
// underline; and a 4 pt band (bottomMarginView) below the strip. The tab
// widths follow the bar's width at every layout pass (before the bar has a
// width, they have none).
//
// Look (full screen / popup): background "pelto_white000s" /
// "pelto_gray001s" on the bar, strip, band and tabs; titles of the keys
// "friend" and "chat" in the system font of 16 / 14 pt; the line
// "pelto_gray200a".
//
// The bar owns its views. It refers to its delegate weakly (the tab screen
// that owns the bar is its delegate, so a strong reference would keep both
// alive). Main thread only.
#ifndef FRIEND_UI_TAB_BUTTON_VIEW_H_
#define FRIEND_UI_TAB_BUTTON_VIEW_H_

#include <memory>
#include <optional>

#include "friend/api/picker_tab.h"
#include "friend/ui/tab_button.h"
#include "friend/ui/tab_button_view_delegate.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/view.h"

namespace quoba::dudaruv {

class TabButtonView : public uikit::UIView {
 public:
  static constexpr double kSideMargin = 16;
  static constexpr double kBottomMargin = 4;
  static constexpr double kLineHeight = 0.5;

  static std::shared_ptr<TabButtonView> create(const uikit::CGRect& frame,
                                               bool isPopupPicker = false);

  // The variant given at creation; writing it later changes only the font
  // size that updateTabButtonStatus() applies.
  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  void setIsPopupPicker(std::optional<bool> isPopupPicker) { isPopupPicker_ = isPopupPicker; }

  // The views and constraints are present from creation on.
  const std::shared_ptr<uikit::UIView>& backgroundView() const { return backgroundView_; }
  const std::shared_ptr<TabButton>& leftButton() const { return leftButton_; }
  const std::shared_ptr<TabButton>& rightButton() const { return rightButton_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& leftButtonWidthAnchorConstraint() const {
    return leftButtonWidthAnchorConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& rightButtonWidthAnchorConstraint() const {
    return rightButtonWidthAnchorConstraint_;
  }
  const std::shared_ptr<uikit::UIView>& line() const { return line_; }
  const std::shared_ptr<uikit::UIView>& bottomMarginView() const { return bottomMarginView_; }

  std::shared_ptr<TabButtonViewDelegate> tabButtonDelegate() const {
    return tabButtonDelegate_.lock();
  }
  void setTabButtonDelegate(const std::shared_ptr<TabButtonViewDelegate>& delegate) {
    tabButtonDelegate_ = delegate;
  }

  // Builds and activates every constraint; creation calls it once.
  virtual void addSubviewsConstraint();
  // Sets both tab widths to getButtonWidth(); every layout pass calls it.
  virtual void updateSubviewsConstraint();
  // 0 for a bar of width 0 (or less than the margins), else (W - 32) / 2.
  virtual double getButtonWidth() const;
  // Shows `pickerTab` as current, or no tab when absent. Does not call the
  // delegate.
  virtual void updateTabButtonStatus(std::optional<PickerTab> pickerTab);
  // The tabs' tap action: ignored unless `sender` is a button whose tag is
  // the raw value of a tab; then shows that tab and tells the delegate.
  virtual void tabButtonSelected(uikit::UIView* sender);

 protected:
  explicit TabButtonView(const uikit::CGRect& frame) : UIView(frame) {}

  void layoutSubviews() override;

 private:
  std::shared_ptr<TabButton> makeTab(const char* titleKey, PickerTab tab);
  double fontSize() const;

  std::optional<bool> isPopupPicker_;
  std::shared_ptr<uikit::UIView> backgroundView_;
  std::shared_ptr<TabButton> leftButton_;
  std::shared_ptr<TabButton> rightButton_;
  std::shared_ptr<uikit::NSLayoutConstraint> leftButtonWidthAnchorConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> rightButtonWidthAnchorConstraint_;
  std::shared_ptr<uikit::UIView> line_;
  std::shared_ptr<uikit::UIView> bottomMarginView_;
  std::weak_ptr<TabButtonViewDelegate> tabButtonDelegate_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_TAB_BUTTON_VIEW_H_
