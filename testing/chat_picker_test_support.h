// Test support for the chat picker's tests: the friend picker's fixture
// (the fake platform server with the picker and picture routes on
// 127.0.0.1, real libcurl, a key window on a notched phone whose root is
// the app's screen) with the chat picker's entry points on top. Tests open
// the chat picker through selectChat or selectChatPopup, drive it as a user
// would, move the main queue's virtual clock past animations and read what
// the app's completion received. For test binaries only.
#ifndef TESTING_CHAT_PICKER_TEST_SUPPORT_H_
#define TESTING_CHAT_PICKER_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "friend/api/picker_api.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_completion.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/screen.h"
#include "testing/chat_row_pictures.h"
#include "testing/friend_picker_test_support.h"
#include "testing/picker_fixtures.h"

namespace quoba::dudaruv::testing {

// One call of the chat picker's completion.
struct ChatReport {
  std::optional<SelectedUsers> users;
  std::optional<SelectedChat> chat;
  Error error;
};

class ChatPickerTest : public FriendPickerTest {
 protected:
  // Chat parameters; without filters of their own, every chat of the
  // fixture (regular and open ones).
  static std::shared_ptr<PickerChatRequestParams> chatParams(
      PickerChatRequestParams::Options options,
      PickerChatSelectionType selection = PickerChatSelectionType::chat) {
    if (!options.chatFilters) {
      options.chatFilters = {PickerChatFilter::regular, PickerChatFilter::open};
    }
    return PickerChatRequestParams::create(selection, std::move(options));
  }

  // Calls selectChat (selectChatPopup for a popup) and returns at once.
  void startChat(std::shared_ptr<PickerChatRequestParams> params, bool popup) {
    auto record = [this](std::optional<SelectedUsers> users, std::optional<SelectedChat> chat,
                         Error error) {
      EXPECT_TRUE(foundation::MainQueue::isMainThread());
      reports_.push_back({std::move(users), std::move(chat), std::move(error)});
    };
    if (popup) {
      PickerApi::shared().selectChatPopup(std::move(params), std::move(record));
    } else {
      PickerApi::shared().selectChat(std::move(params), std::move(record));
    }
  }

  // Opens the chat picker and waits until it stands with every picture of
  // its visible rows. Null when nothing was presented.
  std::shared_ptr<ChatPickerViewController> openChat(
      std::shared_ptr<PickerChatRequestParams> params, bool popup) {
    startChat(std::move(params), popup);
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] {
      return chatScreen() != nullptr;
    })) << "no chat picker was presented";
    finishAnimations();
    auto shown = chatScreen();
    if (shown) waitForRowPictures(*shown);
    return shown;
  }

  // The chat picker the app's screen presents, if any.
  std::shared_ptr<ChatPickerViewController> chatScreen() const {
    return std::dynamic_pointer_cast<ChatPickerViewController>(root_->presentedViewController());
  }

  // Runs the main queue until every tile of every shown row that has
  // pictures shows one.
  void waitForRowPictures(ChatPickerViewController& screen) {
    const auto shown = [&screen] {
      foundation::MainQueue::shared().runUntilIdle();
      for (const auto& cell : screen.tableView()->visibleCells()) {
        auto row = std::dynamic_pointer_cast<ChatPickerCell>(cell);
        if (!row || !row->pickerChat() ||
            !quoba::testing::chatRowShowsPictures(*row->pickerChat())) {
          continue;
        }
        for (const auto& tile : row->profileImageView()->imageViews()) {
          if (!tile->image()) return false;
        }
      }
      return true;
    };
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil(shown)) << "pictures did not arrive";
    window_->layoutIfNeeded();
  }

  // A new key window on a screen of `bounds` with `insets` as its safe area.
  void useScreen(const uikit::CGRect& bounds, const uikit::UIEdgeInsets& insets) {
    uikit::UIScreen::main().setBounds(bounds);
    showFreshWindow();
    window_->setSafeAreaInsets(insets);
    root_->view()->setSafeAreaInsets(insets);
  }

  // For each case of a table: the default phone, a new window, the routes
  // as installed, nothing reported, no pictures in memory.
  void startAfresh() {
    uikit::UIApplication::shared().reset();
    uikit::UIDevice::current().reset();
    uikit::UIScreen::main().reset();
    ImageMemCache::shared().removeAllImages();
    quoba::testing::installPickerRoutes(server_, credentials_);
    reports_.clear();
    showFreshWindow();
  }

  // Exactly one report so far: no users, no chat and the client error
  // `reason` with `message` (a refusal, a close).
  void expectOneClientError(ClientFailureReason reason, const std::string& message) const {
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_FALSE(reports_.front().users);
    EXPECT_FALSE(reports_.front().chat);
    ASSERT_TRUE(reports_.front().error);
    EXPECT_EQ(reports_.front().error->getClientError(), std::pair(reason, message));
  }

  // The chat list route answers an empty list.
  void serveNoChats() {
    server_.route("GET", "/v1/api/pelto/chat/list/sdk", [](const quoba::testing::ReceivedRequest&) {
      return quoba::testing::ServerReply{200, R"({"total_count":0,"elements":[]})"};
    });
  }

  std::vector<ChatReport> reports_;
};

}  // namespace quoba::dudaruv::testing

#endif  // TESTING_CHAT_PICKER_TEST_SUPPORT_H_
