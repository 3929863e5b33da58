/*
 * Builds one friend row and keeps its look in step with the user's state. create() picks the
 * full-screen or popup metrics from the reuse identifier, adds the four subviews and activates the
 * constraints. Two of those constraints are kept so that disableSelect() and enableSelect() can
 * change only their constants. setUser() fills the row and can only disable it; enabling again
 * comes from creation or prepareForReuse(). layoutSubviews() redraws the squircle mask on each
 * pass.
 */
#include "friend/screens/friend/friend_picker_cell.h"

#include <iostream>
#include <utility>
#include <vector>

#include "friend/api/disable_select_option.h"
#include "friend/api/sdk_resource.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/select_mark.h"
#include "friend/ui/squircle.h"
#include "platform/uikit/font.h"

namespace quoba::dudaruv {
namespace {

// Full-screen and popup values of the layout.
struct Metrics {
  double imageSide;
  double nicknameLeading;
  double nicknameHeight;
  double markSide;
  double nicknameFont;
  double detailFont;
  double enabledNicknameTop;
  double disabledNicknameTop;
  double disabledDetailHeight;
};

// The values follow the field order by aggregate initialization, so reordering the fields would
// silently swap them. For example, the seventh value, 19.5 here and 14.5 in kPopup, is
// enabledNicknameTop.
constexpr Metrics kFullScreen = {41, 12, 19.5, 22, 16, 12, 19.5, 11, 14.5};
constexpr Metrics kPopup = {30, 8, 16.5, 18, 14, 11, 14.5, 8, 13.5};

constexpr double kImageTop = 7.5;
constexpr double kEdgeInset = 16;
constexpr double kNicknameTrailing = 12;

// Callers pass popup(), which treats an unset isPopupPicker_ as full screen.
const Metrics& metrics(bool popup) { return popup ? kPopup : kFullScreen; }

std::shared_ptr<uikit::UILabel> rowLabel(double fontSize,
                                         const std::optional<uikit::UIColor>& background) {
  auto label = uikit::UILabel::create();
  label->setFont(uikit::UIFont::systemFont(fontSize));
  label->setTextAlignment(uikit::NSTextAlignment::left);
  label->setTextColor(SdkResource::UIColor("pelto_gray900s"));
  label->setBackgroundColor(background);
  label->setNumberOfLines(1);
  label->setIsAccessibilityElement(false);
  return label;
}

// What a disabled row shows for its rules, in list order: the standard
// reasons' messages joined by "," ("-" for a missing one), a custom rule's
// message replacing what came before, unknown rules skipped.
std::string composeDisableMessage(
    const std::vector<std::shared_ptr<DisableSelectOption>>& options) {
  std::string text;
  for (const auto& option : options) {
    // A null rule is skipped without adding a separator.
    if (!option) continue;
    const std::string message = option->message().value_or("-");
    // Traced example: notFriend "A", registered without a message, custom "C", then msgBlocked
    // "B". The text goes "A", then "A,-", then "C", and ends as "C,B".
    switch (option->reason()) {
      case DisableSelectReason::msgBlocked:
      case DisableSelectReason::registered:
      case DisableSelectReason::unRegistered:
      case DisableSelectReason::notFriend:
        if (!text.empty()) text += ",";
        text += message;
        break;
      case DisableSelectReason::custom:
        text = message;
        break;
      case DisableSelectReason::unknown:
        break;
    }
  }
  return text;
}

}  // namespace

std::int64_t FriendPickerCell::reuseIdentifierCount(
    const std::optional<std::string>& reuseIdentifier) {
  return reuseIdentifierNumber(reuseIdentifier);
}

std::shared_ptr<FriendPickerCell> FriendPickerCell::create(
    uikit::UITableViewCellStyle style, std::optional<std::string> reuseIdentifier) {
  // The constructor is protected, so std::make_shared cannot reach it.
  std::shared_ptr<FriendPickerCell> cell(new FriendPickerCell(style, std::move(reuseIdentifier)));
  // The content view must exist before it is coloured or gets subviews below.
  cell->installContentView();
  // Must be set before any metrics(popup()) call, or the row would use full-screen values.
  cell->isPopupPicker_ = isPopupPickerReuseIdentifier(cell->reuseIdentifier());
  const Metrics& m = metrics(cell->popup());
  const auto background = cardColor(cell->popup());
  const auto& content = cell->contentView();
  content->setBackgroundColor(background);
  // Set before addSubviewsConstraint(), whose two changing constants are read from it.
  cell->isEnableSelect_ = true;
  cell->setSelectionStyle(uikit::UITableViewCellSelectionStyle::none);

  std::cout << "count: " << reuseIdentifierCount(cell->reuseIdentifier()) << std::endl;

  cell->profileImageView_ = ProfileImageView::create(uikit::CGRect(), 1);
  cell->profileImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFill);
  content->addSubview(cell->profileImageView_);

  cell->profileNicknameLable_ = rowLabel(m.nicknameFont, background);
  content->addSubview(cell->profileNicknameLable_);
  cell->profileDetailLabel_ = rowLabel(m.detailFont, background);
  content->addSubview(cell->profileDetailLabel_);

  cell->selectButtonImageView_ = uikit::UIImageView::create();
  cell->selectButtonImageView_->setBackgroundColor(background);
  cell->selectButtonImageView_->setContentMode(uikit::UIViewContentMode::scaleAspectFill);
  content->addSubview(cell->selectButtonImageView_);

  cell->updateSelectButtonStatus(SelectButtonStatus::off);
  // Runs only after all four views are in the content view, because the constraints tie them to
  // each other and to it.
  cell->addSubviewsConstraint();
  cell->setIsAccessibilityElement(true);
  cell->setAccessibilityTraits(uikit::UIAccessibilityTraits::button);
  return cell;
}

void FriendPickerCell::addSubviewsConstraint() {
  const Metrics& m = metrics(popup());
  const auto& content = contentView();
  const auto& image = profileImageView_;
  const auto& nickname = profileNicknameLable_;
  const auto& detail = profileDetailLabel_;
  const auto& mark = selectButtonImageView_;
  for (const auto& view :
       std::vector<std::shared_ptr<uikit::UIView>>{image, nickname, detail, mark}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }

  // These two constraints are kept so updateSubviewsConstraint() can change their constants later
  // without rebuilding the layout.
  profileNicknameLabelTopAnchorConstraint_ =
      nickname->topAnchor().constraint(content->topAnchor(), getNicknameLabelTopAnchor());
  profileDetailLabelHeightConstraint_ =
      detail->heightAnchor().constraintEqualToConstant(getDetailLabelHeight());

  uikit::NSLayoutConstraint::activate({
      image->topAnchor().constraint(content->topAnchor(), kImageTop),
      image->leadingAnchor().constraint(content->leadingAnchor(), kEdgeInset),
      image->widthAnchor().constraintEqualToConstant(m.imageSide),
      image->heightAnchor().constraint(image->widthAnchor()),

      profileNicknameLabelTopAnchorConstraint_,
      nickname->leadingAnchor().constraint(image->trailingAnchor(), m.nicknameLeading),
      nickname->trailingAnchor().constraint(mark->leadingAnchor(), -kNicknameTrailing),
      nickname->heightAnchor().constraintEqualToConstant(m.nicknameHeight),

      detail->topAnchor().constraint(nickname->bottomAnchor()),
      detail->leadingAnchor().constraint(nickname->leadingAnchor()),
      detail->trailingAnchor().constraint(nickname->trailingAnchor()),
      profileDetailLabelHeightConstraint_,

      mark->trailingAnchor().constraint(content->trailingAnchor(), -kEdgeInset),
      mark->centerYAnchor().constraint(content->centerYAnchor()),
      mark->widthAnchor().constraintEqualToConstant(m.markSide),
      mark->heightAnchor().constraint(mark->widthAnchor()),
  });
}

void FriendPickerCell::updateSubviewsConstraint() {
  // A changed constant asks the row for another layout pass.
  profileNicknameLabelTopAnchorConstraint_->setConstant(getNicknameLabelTopAnchor());
  profileDetailLabelHeightConstraint_->setConstant(getDetailLabelHeight());
}

double FriendPickerCell::getNicknameLabelTopAnchor() const {
  const Metrics& m = metrics(popup());
  // For example, a disabled popup row gives 8.
  return enabled() ? m.enabledNicknameTop : m.disabledNicknameTop;
}

double FriendPickerCell::getDetailLabelHeight() const {
  // A height of 0 collapses the second line while its text stays.
  return enabled() ? 0 : metrics(popup()).disabledDetailHeight;
}

void FriendPickerCell::updateSelectButtonStatus(SelectButtonStatus status) {
  showSelectButtonStatus(*selectButtonImageView_, status);
}

void FriendPickerCell::updateSquircleMask() {
  // Rebuilt whenever it is called, since the image's bounds come from the latest layout.
  makeSquircleShapeWithPath(*profileImageView_, 1, true, SdkResource::UIColor("pelto_gray150a"),
                            ProfileImageView::kBorderWidth, true);
}

void FriendPickerCell::selectFriend() {
  // The mode is read at the time of the call, so the screen must set pickerMode before setUser().
  updateSelectButtonStatus(selectButtonStatusForPick(pickerMode_));
}

void FriendPickerCell::deselectFriend() { updateSelectButtonStatus(SelectButtonStatus::off); }

void FriendPickerCell::setUser(const PickerUserViewModel& pickerUser) {
  pickerUser_ = pickerUser;
  if (pickerUser.profileThumbnailImage) {
    profileImageView_->setImageUrls(
        std::vector<foundation::URL>{*pickerUser.profileThumbnailImage});
  } else {
    // The uuid seeds the default picture, so the same user gets the same picture.
    profileImageView_->setRandomProfileImage(pickerUser.uuid);
  }
  profileNicknameLable_->setText(pickerUser.profileNickname);
  if (pickerUser.selected) {
    selectFriend();
  } else {
    deselectFriend();
  }
  // A user without rules leaves the current state as it is; only creation or prepareForReuse()
  // enables the row.
  if (pickerUser.disableSelectOptions) {
    // An empty rule list still disables the row, with an empty second line.
    disableSelect(composeDisableMessage(*pickerUser.disableSelectOptions));
  }
  setNeedsLayout();
}

void FriendPickerCell::disableSelect(const std::optional<std::string>& message) {
  profileImageView_->setAlpha(kDisabledAlpha);
  profileNicknameLable_->setAlpha(kDisabledAlpha);
  profileDetailLabel_->setAlpha(kDisabledAlpha);
  profileDetailLabel_->setText(message.value_or(""));
  // Set before updateSubviewsConstraint(), whose constants are read from this flag.
  isEnableSelect_ = false;
  updateSubviewsConstraint();
  selectButtonImageView_->setHidden(true);
}

void FriendPickerCell::enableSelect() {
  profileImageView_->setAlpha(1);
  profileNicknameLable_->setAlpha(1);
  profileDetailLabel_->setAlpha(1);
  isEnableSelect_ = true;
  updateSubviewsConstraint();
  selectButtonImageView_->setHidden(false);
}

std::optional<std::string> FriendPickerCell::accessibilityLabel() const {
  std::string label;
  // With nickname "Mia" and second line "x" the label is "Mia, x". With both empty it is an empty
  // string, not absent.
  if (const auto& nickname = profileNicknameLable_->text(); nickname && !nickname->empty()) {
    label = *nickname;
  }
  if (const auto& detail = profileDetailLabel_->text(); detail && !detail->empty()) {
    label += ", " + *detail;
  }
  return label;
}

void FriendPickerCell::prepareForReuse() {
  UITableViewCell::prepareForReuse();
  // Clears the previous user's pictures so a reused row starts blank.
  profileImageView_->resetImageViews();
  profileNicknameLable_->setText(std::nullopt);
  profileDetailLabel_->setText(std::nullopt);
  // The mode falls back to multi; a single-pick screen must set it again after each dequeue.
  pickerMode_ = PickerMode::multi;
  updateSelectButtonStatus(SelectButtonStatus::off);
  // Runs after the texts are cleared, and restores opacity, the mark and the enabled constants.
  enableSelect();
}

void FriendPickerCell::layoutSubviews() {
  // The base layout runs first so the image's frame is final before its mask is built.
  UITableViewCell::layoutSubviews();
  updateSquircleMask();
}

}  // namespace quoba::dudaruv
