// EmptyView: what a picker screen shows where a list has nothing to show. A
// content block (`backgroundView`) holding an icon above a one-line title.
// The view picks its colours, fonts and icon from its mode and popup flag at
// creation, and its inner layout from the mode and the device orientation
// at every layout pass; the screen sets the title's text and places the
// view itself.
//
// Layout by mode (landscape: the device is in landscape left or right;
// every other orientation counts as portrait):
//   noSearchResult  title only; block top 90 below the view's top (30 in
//                   landscape), block 19 high, icon hidden.
//   other modes     block centred vertically: 124 high with a 90 x 90 icon
//                   at its top in portrait; 19 high in landscape, the icon
//                   shown but 0 high.
// The title is 19 high at the block's bottom, as wide as the block; the
// block is as wide as the view.
//
// Colours come from the resource bundle ("pelto_white000s", popup
// "pelto_gray001s"; title "pelto_gray600s" when searching, else
// "pelto_gray900s"), the icon is "friendspickerImgEmpty" in its own
// colours. A name missing from the bundle leaves that colour or image unset.
//
// The view owns the block, which owns the icon and the title. Main thread
// only.
#ifndef FRIEND_UI_EMPTY_VIEW_H_
#define FRIEND_UI_EMPTY_VIEW_H_

#include <memory>
#include <optional>

#include "friend/ui/empty_view_mode.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/view.h"

namespace quoba::dudaruv {

class EmptyView : public uikit::UIView {
 public:
  static constexpr double kIconWidth = 90;
  static constexpr double kTitleHeight = 19;

  // Builds the whole view: colours, icon, title and constraints.
  static std::shared_ptr<EmptyView> create(EmptyViewMode withMode, bool isPopupPicker = false,
                                           const uikit::CGRect& frame = uikit::CGRect());

  // The mode given at creation. A new mode takes effect at the next layout
  // pass and changes placement only: fonts, colours and the icon stay as
  // created.
  std::optional<EmptyViewMode> mode() const { return mode_; }
  void setMode(std::optional<EmptyViewMode> mode) { mode_ = mode; }
  // The popup flag given at creation; writing it later changes nothing.
  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  void setIsPopupPicker(std::optional<bool> isPopupPicker) { isPopupPicker_ = isPopupPicker; }

  // Present from creation on and never replaced.
  const std::shared_ptr<uikit::UIView>& backgroundView() const { return backgroundView_; }
  const std::shared_ptr<uikit::UIImageView>& iconImageView() const { return iconImageView_; }
  const std::shared_ptr<uikit::UILabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<uikit::NSLayoutConstraint>& bgViewCenterYConstraint() const {
    return bgViewCenterYConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& bgViewTopAnchorConstraint() const {
    return bgViewTopAnchorConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& bgViewHeightConstraint() const {
    return bgViewHeightConstraint_;
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& imageViewHeightConstraint() const {
    return imageViewHeightConstraint_;
  }

  // Builds the constraints of the block, icon and title; creation calls it
  // once.
  virtual void addSubviewsConstraint();
  // Applies the mode's placement and the current metrics; every layout pass
  // calls it.
  virtual void updateSubviewsConstraint();

  // Metrics for the current mode and device orientation.
  double getBgTopAnchorMargin() const;
  double getBgViewHeight() const;
  double getIconViewHeight() const;

 protected:
  explicit EmptyView(const uikit::CGRect& frame) : UIView(frame) {}

  void layoutSubviews() override;

 private:
  bool isSearchMode() const { return mode_ == EmptyViewMode::noSearchResult; }
  // Top margin in search mode, centring otherwise.
  void applyPlacement();

  std::optional<EmptyViewMode> mode_;
  std::optional<bool> isPopupPicker_;
  std::shared_ptr<uikit::UIView> backgroundView_;
  std::shared_ptr<uikit::UIImageView> iconImageView_;
  std::shared_ptr<uikit::UILabel> titleLabel_;
  std::shared_ptr<uikit::NSLayoutConstraint> bgViewCenterYConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> bgViewTopAnchorConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> bgViewHeightConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> imageViewHeightConstraint_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_EMPTY_VIEW_H_
