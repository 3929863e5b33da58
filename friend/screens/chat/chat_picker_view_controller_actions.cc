// ChatPickerViewController: OK, close, the one outcome of the picker, the
// alert and the picked count.
#include <utility>

#include "friend/screens/chat/chat_picker_view_controller.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/uikit/alert_controller.h"

namespace quoba::dudaruv {

SelectedChats ChatPickerViewController::collectPick() const {
  SelectedChats collected;
  collected.chats.emplace();
  for (const PickerChatViewModel& chat :
       dataProvider_->selectedChats.value_or(std::vector<PickerChatViewModel>())) {
    collected.chats->push_back(SelectedChat{.id = chat.id,
                                            .memberCount = chat.memberCount,
                                            .titleSource = chat.title,
                                            .imageUrl = chat.imageUrl,
                                            .type = chat.chatType});
  }
  return collected;
}

void ChatPickerViewController::okButtonAction(uikit::UIControl*) {
  if (finished_) return;
  // The pick as it is at the tap; with nothing picked the screen stays.
  const SelectedChats collected = collectPick();
  if (collected.chats->empty()) return;
  if (isChatMemberSelectionType_) {
    // One member load at a time.
    if (!memberLoadPending_) requestMembers(collected.chats->front().id);
    return;
  }
  const SelectedChat chat = collected.chats->front();
  finish([chat](const ChatPickerCompletion& completion) {
    SdkLog::i(" selectedChat: \n" + escapeControlCharacters(description(chat)) + "\n\n");
    if (completion) completion(std::nullopt, chat, nullptr);
  });
}

void ChatPickerViewController::closeButtonAction(uikit::UIControl*) {
  finish([](const ChatPickerCompletion& completion) {
    Error error = userCancelledError();
    SdkLog::e(" error: " + error->describe() + "\n\n");
    reportFailure(completion, std::move(error));
  });
}

void ChatPickerViewController::finish(std::function<void(const ChatPickerCompletion&)> report) {
  if (finished_) return;
  finished_ = true;
  auto done = [completion = completion_, report = std::move(report)] { report(completion); };
  // Dismissed through the presenter, so that a screen still presented over
  // this one goes too.
  if (const auto presenter = presentingViewController()) {
    presenter->dismiss(true, std::move(done));
  } else {
    dismiss(true, std::move(done));
  }
}

void ChatPickerViewController::setPickedUserCount() {
  naviView_->rightButton()->setEnabled(dataProvider_->selectedCount() >= 1);
}

void ChatPickerViewController::showAlert(const std::optional<std::string>& title,
                                         const std::optional<std::string>& message) {
  auto alert =
      uikit::UIAlertController::create(title, message, uikit::UIAlertControllerStyle::alert);
  // "OK" is a fixed text, not a strings-table key.
  alert->addAction(
      uikit::UIAlertAction{.title = "OK", .style = uikit::UIAlertActionStyle::default_});
  foundation::MainQueue::shared().async([weak = weakSelf(), alert] {
    const auto self = weak.lock();
    // An alert asked for before the screen ended is not shown any more.
    if (!self || self->finished_) return;
    self->present(alert, false);
  });
}

}  // namespace quoba::dudaruv
