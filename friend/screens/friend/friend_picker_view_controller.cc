// FriendPickerViewController: creation, life cycle, orientation, the
// no-friend view and the one outcome.
#include "friend/screens/friend/friend_picker_view_controller.h"

#include <utility>

#include "friend/ui/picker_screen_parts.h"
#include "platform/uikit/screen.h"

namespace quoba::dudaruv {

std::shared_ptr<FriendPickerViewController> FriendPickerViewController::create(
    std::shared_ptr<DataProvider> dataProvider, std::optional<bool> isPopupPicker,
    std::optional<bool> isSinglePicker, std::optional<bool> isChatMemberSelectionType,
    FriendPickerCompletion completion) {
  // A provider without friend parameters (a chat picker's) cannot back this
  // screen: refuse it here rather than meet the missing parameters later.
  if (!dataProvider || !dataProvider->properties) return nullptr;
  // properties is read into a local before the call. The call's arguments are evaluated in an
  // unspecified order, so reading it through dataProvider inside the call could come after
  // dataProvider has been moved.
  std::shared_ptr<PickerFriendRequestParams> properties = dataProvider->properties;
  return std::shared_ptr<FriendPickerViewController>(new FriendPickerViewController(
      std::move(dataProvider), std::move(properties), isPopupPicker.value_or(false),
      isSinglePicker.value_or(false), isChatMemberSelectionType.value_or(false),
      std::move(completion)));
}

FriendPickerViewController::FriendPickerViewController(
    std::shared_ptr<DataProvider> dataProvider,
    std::shared_ptr<PickerFriendRequestParams> properties, bool isPopupPicker, bool isSinglePicker,
    bool isChatMemberSelectionType, FriendPickerCompletion completion)
    : isPopupPicker_(isPopupPicker),
      isSinglePicker_(isSinglePicker),
      isChatMemberSelectionType_(isChatMemberSelectionType),
      completion_(std::move(completion)),
      dataProvider_(std::move(dataProvider)),
      properties_(std::move(properties)) {}

FriendPickerViewController::~FriendPickerViewController() {
  // The provider goes first, before the views.
  dataProvider_.reset();
}

uikit::UIUserInterfaceStyle FriendPickerViewController::currentViewAppearance() const {
  return uikit::UIScreen::main().traitCollection().userInterfaceStyle;
}

uikit::UIInterfaceOrientationMask FriendPickerViewController::supportedInterfaceOrientations()
    const {
  // supportedOrientations() maps the parameters' orientation to the mask.
  return supportedOrientations(properties_->orientation());
}

void FriendPickerViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  // An absent title leaves the navigation bar's title empty.
  naviView_->setTitle(properties_->title().value_or(""));
  // The constraints are made once here; each appearance afterwards changes only their constants.
  addSubviewsConstraint();
}

void FriendPickerViewController::viewWillAppear(bool animated) {
  UIViewController::viewWillAppear(animated);
  // Rotation is attempted before the heights are recomputed, because the navigation height and the
  // margins depend on landscape.
  UIViewController::attemptRotationToDeviceOrientation();
  updateSubviewsConstraint();
  // The no-friend view is decided again on every appearance from the provider's current sections.
  if (hasNoFriend()) {
    showNoFriendView();
  } else {
    hideNoFriendView();
  }
  // The index bar's data is reloaded from the provider on every appearance.
  tableIndexView_->setData(dataProvider_->getIndexData());
}

// The test counts sections, not rows, so a provider that has sections with no rows counts as
// having friends.
bool FriendPickerViewController::hasNoFriend() const { return dataProvider_->sectionCount() == 0; }

void FriendPickerViewController::showNoFriendView() { noFriendView_->setHidden(false); }

void FriendPickerViewController::hideNoFriendView() { noFriendView_->setHidden(true); }

}  // namespace quoba::dudaruv
