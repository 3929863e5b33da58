/*
 * Builds the empty-state view and keeps its inner layout in step with the mode and the device
 * orientation. create() sets the mode and popup flag first, because the colour, font and metric
 * helpers read them, then builds the block, icon and title and calls addSubviewsConstraint() once.
 * Every layout pass then runs updateSubviewsConstraint(), which re-applies the placement and
 * resets the three metric constants. Placement switches between two vertical constraints on the
 * block that are never both active: a top margin in search mode and vertical centring otherwise.
 */
#include "friend/ui/empty_view.h"

#include "friend/api/sdk_resource.h"
#include "friend/ui/picker_variant.h"
#include "platform/uikit/device.h"
#include "platform/uikit/font.h"
#include "platform/uikit/graphics_context.h"

namespace quoba::dudaruv {
namespace {

// Top margin of the content block while searching.
constexpr double kSearchTopMargin = 90;
// Used in place of the 90-point margin while the device is in landscape.
constexpr double kSearchTopMarginLandscape = 30;
// The centred block in portrait: the square icon, a gap and the title.
constexpr double kCentredBlockHeight = 124;

// Reads the device's orientation, not the view's size; faceUp, unknown and the portrait cases all
// count as portrait.
bool isLandscape() {
  return uikit::UIDeviceOrientationIsLandscape(uikit::UIDevice::current().orientation());
}

}  // namespace

std::shared_ptr<EmptyView> EmptyView::create(EmptyViewMode withMode, bool isPopupPicker,
                                             const uikit::CGRect& frame) {
  // Made with new because the constructor is protected, which std::make_shared cannot reach.
  std::shared_ptr<EmptyView> view(new EmptyView(frame));
  view->mode_ = withMode;
  view->isPopupPicker_ = isPopupPicker;
  // Taken once here: the font and title colour below follow the mode at creation and are not
  // refreshed by a later setMode().
  const bool searching = view->isSearchMode();

  const auto background = cardColor(isPopupPicker);
  view->setBackgroundColor(background);

  // Made with a zero frame; the constraints below give the block its size and place.
  view->backgroundView_ = uikit::UIView::create(uikit::CGRect());
  view->backgroundView_->setBackgroundColor(background);
  view->addSubview(view->backgroundView_);

  view->iconImageView_ = uikit::UIImageView::create(uikit::CGRect());
  view->iconImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFit);
  view->iconImageView_->setImage(
      SdkResource::UIImage("friendspickerImgEmpty", uikit::UIImageRenderingMode::alwaysOriginal));
  view->backgroundView_->addSubview(view->iconImageView_);

  view->titleLabel_ = uikit::UILabel::create(uikit::CGRect());
  view->titleLabel_->setFont(uikit::UIFont::systemFont(searching ? 15 : 16));
  view->titleLabel_->setTextAlignment(uikit::NSTextAlignment::center);
  view->titleLabel_->setNumberOfLines(1);
  view->titleLabel_->setTextColor(
      SdkResource::UIColor(searching ? "pelto_gray600s" : "pelto_gray900s"));
  view->titleLabel_->setBackgroundColor(background);
  view->backgroundView_->addSubview(view->titleLabel_);

  view->addSubviewsConstraint();
  return view;
}

void EmptyView::addSubviewsConstraint() {
  using uikit::NSLayoutConstraint;
  // Turned off so that only the constraints below place these three views; otherwise their zero
  // frames would add constraints of their own.
  backgroundView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  iconImageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);

  // The top and centring constraints are made but left inactive here; applyPlacement() activates
  // exactly one of them.
  bgViewTopAnchorConstraint_ =
      backgroundView_->topAnchor().constraint(topAnchor(), getBgTopAnchorMargin());
  bgViewCenterYConstraint_ = backgroundView_->centerYAnchor().constraint(centerYAnchor());
  // The constant starts from the current metrics: 124 in a portrait list mode, 19 in search mode
  // or landscape.
  bgViewHeightConstraint_ =
      backgroundView_->heightAnchor().constraintEqualToConstant(getBgViewHeight());
  NSLayoutConstraint::activate({
      backgroundView_->centerXAnchor().constraint(centerXAnchor()),
      backgroundView_->leadingAnchor().constraint(leadingAnchor()),
      backgroundView_->trailingAnchor().constraint(trailingAnchor()),
      bgViewHeightConstraint_,
  });

  // 90 in a portrait list mode, 0 otherwise, so in landscape the icon stays visible but takes no
  // height.
  imageViewHeightConstraint_ =
      iconImageView_->heightAnchor().constraintEqualToConstant(getIconViewHeight());
  NSLayoutConstraint::activate({
      iconImageView_->topAnchor().constraint(backgroundView_->topAnchor()),
      iconImageView_->centerXAnchor().constraint(backgroundView_->centerXAnchor()),
      iconImageView_->widthAnchor().constraintEqualToConstant(kIconWidth),
      imageViewHeightConstraint_,
  });

  // With the title pinned to the block's bottom, a 124-high block puts the title at 105, below the
  // 90-high icon with a 15-point gap.
  NSLayoutConstraint::activate({
      titleLabel_->leadingAnchor().constraint(backgroundView_->leadingAnchor()),
      titleLabel_->trailingAnchor().constraint(backgroundView_->trailingAnchor()),
      titleLabel_->heightAnchor().constraintEqualToConstant(kTitleHeight),
      titleLabel_->bottomAnchor().constraint(backgroundView_->bottomAnchor()),
  });

  // Run before create() returns so the first layout pass already has one vertical constraint
  // active.
  applyPlacement();
}

void EmptyView::updateSubviewsConstraint() {
  applyPlacement();
  // setConstant() asks for another pass only when the value changes, so
  // the layout settles once the metrics are in place.
  if (isSearchMode()) bgViewTopAnchorConstraint_->setConstant(getBgTopAnchorMargin());
  imageViewHeightConstraint_->setConstant(getIconViewHeight());
  bgViewHeightConstraint_->setConstant(getBgViewHeight());
}

void EmptyView::applyPlacement() {
  const bool searching = isSearchMode();
  // Search mode shows the title alone.
  iconImageView_->setHidden(searching);
  // Deactivate before activating, so the two never hold at once.
  if (searching) {
    bgViewCenterYConstraint_->setActive(false);
    bgViewTopAnchorConstraint_->setActive(true);
  } else {
    bgViewTopAnchorConstraint_->setActive(false);
    bgViewCenterYConstraint_->setActive(true);
  }
}

double EmptyView::getBgTopAnchorMargin() const {
  if (!isSearchMode()) return 0;
  // In search mode this gives 90 in portrait and 30 in landscape.
  return isLandscape() ? kSearchTopMarginLandscape : kSearchTopMargin;
}

double EmptyView::getBgViewHeight() const {
  // In a 600-high view, a centred 124-high block sits at y 238, a 19-high one at 290.5.
  if (isSearchMode() || isLandscape()) return kTitleHeight;
  return kCentredBlockHeight;
}

double EmptyView::getIconViewHeight() const {
  // Equal to the icon's width in a portrait list mode, giving a 90 x 90 square.
  if (isSearchMode() || isLandscape()) return 0;
  return kIconWidth;
}

void EmptyView::layoutSubviews() {
  UIView::layoutSubviews();
  // Runs after the superclass so the metrics follow the orientation read at this pass.
  updateSubviewsConstraint();
}

}  // namespace quoba::dudaruv
