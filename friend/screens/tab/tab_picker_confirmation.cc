// TabPickerViewController: OK, close, the alert and the picked count.
#include <utility>
#include <vector>

#include "friend/api/selected_chats.h"
#include "friend/screens/friend/chat_member_picker.h"
#include "friend/screens/friend/friend_list_parts.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/uikit/alert_controller.h"

namespace quoba::dudaruv {
namespace {

// Copies one picked row into the SelectedChat handed to the app, with the row's title going into
// titleSource.
SelectedChat selectedChat(const PickerChatViewModel& row) {
  return SelectedChat{.id = row.id,
                      .memberCount = row.memberCount,
                      .titleSource = row.title,
                      .imageUrl = row.imageUrl,
                      .type = row.chatType};
}

}  // namespace

void TabPickerViewController::okButtonAction(const void* /*sender*/) {
  // confirming_ blocks a second OK while a consent check or member load is in flight, and ended_
  // blocks one after the outcome is decided. The test "OK twice" expects a single consent request.
  // A tab that is neither Friend nor Chat, or no tab at all, does nothing.
  if (ended_ || confirming_) return;
  const std::optional<PickerTab> tab = currentTab();
  if (tab == PickerTab::Friend) {
    confirmFriends();
  } else if (tab == PickerTab::Chat) {
    confirmChat();
  }
}

void TabPickerViewController::confirmFriends() {
  // The count limits are checked before any request. With a minimum of 3 and 2 picks, the user
  // sees the alert "Please select at least 3 people." and nothing is sent or reported.
  if (const auto alert = pickCountAlert(pickedFriendCount(), tabProperties_->maxPickableCount(),
                                        tabProperties_->minPickableCount())) {
    showAlert(std::nullopt, *alert);
    return;
  }
  SdkLog::i(std::string("displayAllProfile: ") +
            (dataProvider_->isDisplayAllProfile() ? "true" : "false") + "\n\n");
  // confirming_ is set before the request and cleared first thing in its reply, including on
  // error, so the user can tap OK again after the failure alert.
  confirming_ = true;
  // The reply holds the screen only weakly, so a released screen drops it.
  const std::weak_ptr<TabPickerViewController> weak = weakSelf();
  dataProvider_->selectedUsersByScope(
      PickerUserScopeGroup::Friend, [weak](std::optional<SelectedUsers> users, Error error) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->confirming_ = false;
        // A failed consent check only alerts: the picker stays open with its picks and the app
        // hears nothing.
        if (error) {
          screen->showAlert(std::nullopt, consentCheckFailureMessage());
          return;
        }
        // If close already ended the screen, finish returns at once and these users are never
        // reported.
        screen->finish(true, [users = std::move(users)](const ChatPickerCompletion& report) {
          SdkLog::i(" SelectedUsers: " + escapeControlCharacters(description(users)) + "\n\n");
          report(users, std::nullopt, nullptr);
        });
      });
}

void TabPickerViewController::confirmChat() {
  SelectedChats picked;
  // chats is made present but empty first, so that a missing provider list and an empty selection
  // both end in the silent return below.
  picked.chats.emplace();
  for (const PickerChatViewModel& row :
       dataProvider_->selectedChats.value_or(std::vector<PickerChatViewModel>{})) {
    picked.chats->push_back(selectedChat(row));
  }
  if (picked.chats->empty()) return;
  // Only the first picked chat goes on, whether finished directly or opened for its members.
  const SelectedChat& first = picked.chats->front();
  if (tabProperties_->chatParams()->selectionType() == PickerChatSelectionType::chatMember) {
    openChatMembers(first);
    return;
  }
  finish(true, [chat = first](const ChatPickerCompletion& report) {
    SdkLog::i(" selectedChat: \n" + escapeControlCharacters(description(chat)) + "\n\n");
    report(std::nullopt, chat, nullptr);
  });
}

void TabPickerViewController::openChatMembers(const SelectedChat& chat) {
  const PickerTabRequestParams& tab = *tabProperties_;
  // OK stays blocked while the member list loads; the first callback lifts the block again.
  confirming_ = true;
  const std::weak_ptr<TabPickerViewController> weak = weakSelf();
  openChatMemberPicker(
      chat.id,
      chatMemberRequestParams({.viewAppearance = tab.viewAppearance(),
                               .orientation = tab.orientation(),
                               .enableSearch = tab.enableSearch(),
                               .disableSelectOptions = tab.disableSelectOptions(),
                               .displayAllProfile = tab.displayAllProfile(),
                               .maxPickableCount = tab.maxPickableCount(),
                               .minPickableCount = tab.minPickableCount()}),
      popup(),
      [weak] {
        // This return value decides whether the loaded members go on. It is false when the screen
        // is gone or has ended, so a close during the load shows no member list.
        auto screen = weak.lock();
        if (!screen) return false;
        screen->confirming_ = false;
        return !screen->ended_;  // closed while the members loaded
      },
      [weak](std::optional<SelectedUsers> users, Error error) {
        // The member picker's users or error reach the app unchanged and are not logged, unlike
        // close's cancellation.
        if (auto screen = weak.lock()) {
          screen->finish(true, [users = std::move(users),
                                error = std::move(error)](const ChatPickerCompletion& report) {
            report(users, std::nullopt, error);
          });
        }
      });
}

void TabPickerViewController::closeButtonAction(const void* /*sender*/) {
  // Close always ends with the user-cancelled error, logged at error level, and the app hears it
  // only after the dismissal.
  finish(true, [](const ChatPickerCompletion& report) {
    Error error = userCancelledError();
    SdkLog::e(" error: " + error->describe() + "\n\n");
    reportFailure(report, std::move(error));
  });
}

void TabPickerViewController::finish(bool animated,
                                     std::function<void(const ChatPickerCompletion&)> report) {
  // The first call wins. ended_ is set before anything else, so a later OK, close, alert or
  // callback sees a finished screen.
  if (ended_) return;
  ended_ = true;
  // The completion is moved out and the member is cleared, so it can run at most once and the
  // screen stops holding it. A missing completion becomes a no-op, so the report can call it
  // unconditionally.
  ChatPickerCompletion completion = std::move(completion_);
  completion_ = nullptr;
  if (!completion)
    completion = [](std::optional<SelectedUsers>, std::optional<SelectedChat>, Error) {};
  // The report holds the app's completion, not the screen, so it runs even
  // when the screen is released as soon as its dismissal ends.
  auto done = [report = std::move(report), completion = std::move(completion)] {
    report(completion);
  };
  // Dismissing through the presenter also takes away whatever this screen
  // presents (an alert) instead of only that.
  if (auto presenter = presentingViewController()) {
    presenter->dismiss(animated, std::move(done));
  } else {
    dismiss(animated, std::move(done));
  }
}

void TabPickerViewController::showAlert(const std::optional<std::string>& title,
                                        const std::optional<std::string>& message) {
  // The alert always has a single "OK" action. It is presented later on the main queue, which
  // holds the screen strongly until then.
  auto alert =
      uikit::UIAlertController::create(title, message, uikit::UIAlertControllerStyle::alert);
  alert->addAction(
      uikit::UIAlertAction{.title = "OK", .style = uikit::UIAlertActionStyle::default_});
  foundation::MainQueue::shared().async([screen = self(), alert] {
    // An alert asked for before the screen ended is not shown any more.
    if (screen->ended_) return;
    screen->present(alert, false);
  });
}

void TabPickerViewController::setPickedUserCount() {
  // The count label shows the number of picked friends and is left untouched in single mode. With
  // 0 picks the label is cleared and OK is disabled; with 3 it reads "3" and OK is enabled.
  const std::int64_t count = pickedFriendCount();
  if (!single()) {
    naviView_->countLabel()->setText(count == 0 ? std::nullopt
                                                : std::optional(std::to_string(count)));
  }
  naviView_->rightButton()->setEnabled(count >= 1);
  naviView_->setNeedsLayout();
}

}  // namespace quoba::dudaruv
