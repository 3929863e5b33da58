/*
 * Builds the chip for one picked friend in the picked-friends strip: a profile image with a
 * squircle outline, a one-line nickname under it and a delete mark at the top right. `build` sets
 * up a cell in a fixed order: the content view, then the subviews, then their style, then their
 * constraints. `setUser` fills the image and nickname for each friend, `prepareForReuse` clears
 * them, and `layoutSubviews` redraws the image's outline after every layout pass. The popup flag
 * selects the smaller of two sets of metrics.
 */
#include "friend/screens/friend/friend_picker_selected_base_cell.h"

#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/squircle.h"
#include "platform/uikit/font.h"

namespace quoba::dudaruv {
namespace {

// Full-screen and popup values of the layout.
struct Metrics {
  double top;  // of the image and of the delete mark
  double imageSide;
  double nicknameWidth;
};

// Worked numbers for full screen: the nickname starts at 6.5 + 41 + 6 = 53.5 and ends at 65.5. In
// the popup it starts at 8 + 34 + 6 = 48 and ends at 60.
constexpr Metrics kFullScreen = {6.5, 41, 49};
constexpr Metrics kPopup = {8, 34, 42};

// Each nickname width is the image side plus 2 × (8 − 4), which centres the label under the image.
// For example, 41 + 8 = 49 puts both centres at 28.5.
constexpr double kImageLeading = 8;
constexpr double kNicknameGap = 6;
constexpr double kNicknameLeading = 4;
constexpr double kNicknameHeight = 12;
constexpr double kNicknameFont = 11;
constexpr double kDeleteSide = 17;

}  // namespace

// The order matters: `initSubviews` adds views to the content view, and the later steps style and
// constrain those views.
void FriendPickerSelectedBaseCell::build(FriendPickerSelectedBaseCell& cell, bool isPopupPicker) {
  cell.installContentView();
  cell.initSubviews();
  cell.initSubviewsStyle(isPopupPicker);
  cell.addSubviewsConstraint(isPopupPicker);
}

void FriendPickerSelectedBaseCell::initSubviews() {
  const auto& content = contentView();
  profileImageView_ = ProfileImageView::create(uikit::CGRect(), 1);
  content->addSubview(profileImageView_);
  profileNicknameLable_ = uikit::UILabel::create();
  // The label and the mark stay out of accessibility because the cell itself is the single
  // accessibility element.
  profileNicknameLable_->setIsAccessibilityElement(false);
  content->addSubview(profileNicknameLable_);
  deleteButtonView_ = uikit::UIImageView::create();
  deleteButtonView_->setIsAccessibilityElement(false);
  content->addSubview(deleteButtonView_);
  setIsAccessibilityElement(true);
}

void FriendPickerSelectedBaseCell::initSubviewsStyle(bool isPopupPicker) {
  const auto background = cardColor(isPopupPicker);
  contentView()->setBackgroundColor(background);
  profileImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFill);

  profileNicknameLable_->setTextAlignment(uikit::NSTextAlignment::center);
  profileNicknameLable_->setFont(uikit::UIFont::systemFont(kNicknameFont));
  profileNicknameLable_->setTextColor(SdkResource::UIColor("pelto_gray900s"));
  // The label gets the same card colour as the content view, so it paints opaquely over it.
  profileNicknameLable_->setBackgroundColor(background);
  profileNicknameLable_->setNumberOfLines(1);

  deleteButtonView_->setBackgroundColor(uikit::UIColor::clear());
  deleteButtonView_->setContentMode(uikit::UIViewContentMode::scaleAspectFit);
  deleteButtonView_->setImage(
      SdkResource::UIImage("friendspickerBtnDelete", uikit::UIImageRenderingMode::alwaysOriginal));
  deleteButtonView_->setTintColor(SdkResource::UIColor("pelto_gray900s"));
}

void FriendPickerSelectedBaseCell::addSubviewsConstraint(bool isPopupPicker) {
  const Metrics& m = isPopupPicker ? kPopup : kFullScreen;
  const auto& content = contentView();
  const auto& image = profileImageView_;
  const auto& nickname = profileNicknameLable_;
  const auto& mark = deleteButtonView_;
  image->setTranslatesAutoresizingMaskIntoConstraints(false);
  nickname->setTranslatesAutoresizingMaskIntoConstraints(false);
  mark->setTranslatesAutoresizingMaskIntoConstraints(false);
  uikit::NSLayoutConstraint::activate({
      image->topAnchor().constraint(content->topAnchor(), m.top),
      image->leadingAnchor().constraint(content->leadingAnchor(), kImageLeading),
      image->widthAnchor().constraintEqualToConstant(m.imageSide),
      image->heightAnchor().constraintEqualToConstant(m.imageSide),

      nickname->topAnchor().constraint(image->bottomAnchor(), kNicknameGap),
      nickname->leadingAnchor().constraint(content->leadingAnchor(), kNicknameLeading),
      nickname->widthAnchor().constraintEqualToConstant(m.nicknameWidth),
      nickname->heightAnchor().constraintEqualToConstant(kNicknameHeight),

      mark->topAnchor().constraint(content->topAnchor(), m.top),
      mark->trailingAnchor().constraint(content->trailingAnchor()),
      mark->widthAnchor().constraintEqualToConstant(kDeleteSide),
      mark->heightAnchor().constraintEqualToConstant(kDeleteSide),
  });
}

// Runs from `layoutSubviews`, so the outline is redrawn after every layout of the cell.
void FriendPickerSelectedBaseCell::updateSquircleMask() {
  makeSquircleShapeWithPath(*profileImageView_, 1, true, SdkResource::UIColor("pelto_gray150a"),
                            ProfileImageView::kBorderWidth, true);
}

void FriendPickerSelectedBaseCell::setUser(const PickerUserViewModel& user) {
  if (user.profileThumbnailImage) {
    profileImageView_->setImageUrls(std::vector<foundation::URL>{*user.profileThumbnailImage});
  } else {
    profileImageView_->setRandomProfileImage(user.uuid);
  }
  profileNicknameLable_->setText(user.profileNickname);
}

void FriendPickerSelectedBaseCell::prepareForReuse() {
  UICollectionViewCell::prepareForReuse();
  // Clearing the image and nickname stops a reused chip from showing the previous friend until
  // `setUser` runs.
  profileImageView_->resetImageViews();
  profileNicknameLable_->setText(std::nullopt);
}

void FriendPickerSelectedBaseCell::layoutSubviews() {
  UICollectionViewCell::layoutSubviews();
  updateSquircleMask();
}

}  // namespace quoba::dudaruv
