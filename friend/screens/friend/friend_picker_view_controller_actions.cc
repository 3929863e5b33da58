// FriendPickerViewController: OK, close and select-all, the alert, and the
// one outcome.
#include <utility>

#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/animation.h"

namespace quoba::dudaruv {

namespace {

// The alert's one button; a fixed text, not a strings-table key.
constexpr char kAlertButtonTitle[] = "OK";

}  // namespace

bool FriendPickerViewController::finish(std::optional<SelectedUsers> users, Error error,
                                        bool animated, std::function<void()> log) {
  if (ended_) return false;
  ended_ = true;
  // The completion leaves the screen now, so it runs once, after the
  // dismissal, whether or not the screen still exists by then.
  auto done = [completion = std::exchange(completion_, nullptr), users = std::move(users),
               error = std::move(error), log = std::move(log)] {
    if (log) log();
    if (completion) completion(users, error);
  };
  // Dismissing through the presenter takes away the screen together with
  // whatever it presents (an alert); on the screen itself it would take
  // only that.
  if (const auto presenter = presentingViewController()) {
    presenter->dismiss(animated, std::move(done));
  } else {
    dismiss(animated, std::move(done));
  }
  return true;
}

void FriendPickerViewController::closeButtonAction(uikit::UIControl* /*sender*/) {
  Error cancelled = userCancelledError();
  const std::string description = cancelled->describe();
  const bool chatMember = isChatMemberSelectionType_;
  finish(std::nullopt, std::move(cancelled), /*animated=*/true, [description, chatMember] {
    if (chatMember) {
      SdkLog::i(" back button clicked: " + description + "\n\n");
    } else {
      SdkLog::e(" error: " + description + "\n\n");
    }
  });
}

void FriendPickerViewController::okButtonAction(uikit::UIControl* /*sender*/) {
  // While the consent check runs, OK has been answered already.
  if (ended_ || checkingScopes_) return;
  const auto picked = static_cast<std::int64_t>(dataProvider_->selectedCount());
  if (const auto alert = pickCountAlert(picked, properties_->maxPickableCount(),
                                        properties_->minPickableCount())) {
    showAlert(std::nullopt, *alert);
    return;
  }
  SdkLog::i(std::string("displayAllProfile: ") +
            (dataProvider_->isDisplayAllProfile() ? "true" : "false") + "\n\n");
  checkingScopes_ = true;
  const PickerUserScopeGroup group =
      isChatMemberSelectionType_ ? PickerUserScopeGroup::ChatMember : PickerUserScopeGroup::Friend;
  dataProvider_->selectedUsersByScope(
      group, [weak = weakSelf()](std::optional<SelectedUsers> users, Error error) {
        std::shared_ptr<FriendPickerViewController> screen = weak.lock();
        // A reply for a screen that is gone or has ended reports nothing.
        if (!screen || screen->ended_) return;
        screen->checkingScopes_ = false;
        if (error) {
          screen->showAlert(std::nullopt, consentCheckFailureMessage());
          return;
        }
        const std::string logged = description(users);
        // The member list closes at once, so that the chat screen's own
        // dismissal follows without a pause.
        const bool animated = !screen->isChatMemberSelectionType_;
        screen->finish(std::move(users), nullptr, animated, [logged] {
          SdkLog::i(" SelectedUsers: " + escapeControlCharacters(logged) + "\n\n");
        });
      });
}

void FriendPickerViewController::selectAllButtonAction(uikit::UIControl* /*sender*/) {
  // The picks were taken when the consent check began; they stay as shown.
  if (!isChatMemberSelectionType_ || ended_ || checkingScopes_) return;
  const std::int64_t chipsBefore = selectedFriendCollectionView_->numberOfItems(0);
  if (!isSelectedAll()) {
    // Select-all applies no maximum; OK refuses until enough are unpicked.
    selectAllButtonView_->selectAllButtonOn();
    dataProvider_->deselectAllFriend();
    dataProvider_->selectAllFriend();
  } else {
    dataProvider_->deselectAllFriend();
    selectAllButtonView_->selectAllButtonOff();
  }
  refreshLineView();
  syncStrip(chipsBefore, StripChange::other);
  refreshSelectedFriendCollectionView();
  uikit::performWithoutAnimation([this] { setPickedUserCount(); });
  reloadTable();
}

void FriendPickerViewController::showAlert(std::optional<std::string> title,
                                           std::optional<std::string> message) {
  foundation::MainQueue::shared().async(
      [weak = weakSelf(), title = std::move(title), message = std::move(message)] {
        std::shared_ptr<FriendPickerViewController> screen = weak.lock();
        if (!screen || screen->ended_) return;
        auto alert =
            uikit::UIAlertController::create(title, message, uikit::UIAlertControllerStyle::alert);
        alert->addAction(uikit::UIAlertAction{.title = kAlertButtonTitle});
        screen->present(alert, /*animated=*/false);
      });
}

}  // namespace quoba::dudaruv
