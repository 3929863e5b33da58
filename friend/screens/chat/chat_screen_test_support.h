// Test support for the chat picker's screen tests: a fixture with the fake
// platform server (picker and picture routes) on 127.0.0.1, the SDK talking
// to it through libcurl with a signed-in user, and a key window whose root
// presents the picker. Every report of the app's completion is recorded.
// The main queue runs on its virtual clock; waiting for replies blocks on
// the work the transport's threads post, never on time.
#ifndef FRIEND_SCREENS_CHAT_CHAT_SCREEN_TEST_SUPPORT_H_
#define FRIEND_SCREENS_CHAT_CHAT_SCREEN_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_completion.h"
#include "friend/data/data_provider.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "friend/ui/image_mem_cache.h"
#include "friend/ui/layout_checked_test.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/url_session.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/uikit/application.h"
#include "platform/uikit/device.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/window.h"
#include "testing/picker_fixtures.h"
#include "testing/picture_fixtures.h"
#include "testing/platform_fixtures.h"

namespace quoba::dudaruv {

// One call of the app's completion.
struct Report {
  std::optional<SelectedUsers> users;
  std::optional<SelectedChat> chat;
  Error error;
};

class ChatScreenTest : public LayoutCheckedTest {
 public:
  // Turns the device and lets the interface follow, to the rotation's end.
  void rotate(uikit::UIDeviceOrientation orientation) {
    window_->simulateRotation(orientation);
    foundation::MainQueue::shared().advance(foundation::Duration(300));
  }

 protected:
  void SetUp() override {
    LayoutCheckedTest::SetUp();
    ASSERT_TRUE(server_.start());
    quoba::testing::installPlatformRoutes(server_, credentials_);
    QuobaSDK::shared().initSDK(credentials_.appKey, Hosts(server_.host()));
    QuobaSDK::shared().setTransport(nullptr);  // the real libcurl transport
    TokenManager::manager().setToken(OAuthToken{.accessToken = credentials_.accessToken});
    foundation::URLSession::setShared(nullptr);  // pictures over HTTP too
    startAfresh();
  }
  void TearDown() override {
    window_.reset();
    root_.reset();
    TokenManager::manager().deleteToken();
    resetDevice();
    ImageMemCache::shared().removeAllImages();
    LayoutCheckedTest::TearDown();
  }

  // A new key window on the default phone screen, nothing reported, no
  // pictures in memory; for each case of a table.
  void startAfresh() {
    resetDevice();
    ImageMemCache::shared().removeAllImages();
    quoba::testing::installPickerRoutes(server_, credentials_);
    reports_.clear();
    useScreen(uikit::UIScreen::main().bounds(), {});
  }

  // A new key window on a screen of `bounds` with `insets` as its safe area.
  void useScreen(const uikit::CGRect& bounds, const uikit::UIEdgeInsets& insets) {
    uikit::UIScreen::main().setBounds(bounds);
    window_ = uikit::UIWindow::create();
    window_->setSafeAreaInsets(insets);
    root_ = uikit::UIViewController::create();
    window_->setRootViewController(root_);
    window_->makeKeyAndVisible();
  }

  // The chat list route answers an empty list.
  void serveNoChats() {
    server_.route("GET", "/v1/api/pelto/chat/list/sdk", [](const quoba::testing::ReceivedRequest&) {
      return quoba::testing::ServerReply{200, R"({"total_count":0,"elements":[]})"};
    });
  }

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

  // The app's completion: records each call.
  ChatPickerCompletion recorder() {
    return
        [this](std::optional<SelectedUsers> users, std::optional<SelectedChat> chat, Error error) {
          EXPECT_TRUE(foundation::MainQueue::isMainThread());
          reports_.push_back({std::move(users), std::move(chat), std::move(error)});
        };
  }

  // Loads the chat list as the entry point does, then presents the screen
  // on the root and waits until it stands, with its pictures.
  std::shared_ptr<ChatPickerViewController> open(
      const std::shared_ptr<PickerChatRequestParams>& params, bool popup) {
    auto provider = DataProvider::create(params);
    bool loaded = false;
    Error failure;
    provider->requestPickerChats(
        [&](const std::optional<std::vector<PickerChatViewModel>>&, Error error) {
          loaded = true;
          failure = std::move(error);
        });
    if (!foundation::MainQueue::shared().runUntil([&] { return loaded; }) || failure) {
      ADD_FAILURE() << "the chat list did not load";
      return nullptr;
    }
    auto screen = ChatPickerViewController::create(provider, popup, recorder());
    screen->setModalPresentationStyle(popup ? uikit::UIModalPresentationStyle::overFullScreen
                                            : uikit::UIModalPresentationStyle::fullScreen);
    if (popup) screen->setModalTransitionStyle(uikit::UIModalTransitionStyle::crossDissolve);
    root_->present(screen, true);
    foundation::MainQueue::shared().advance(foundation::Duration(300));
    waitForPictures(*screen);
    return screen;
  }

  // Runs the main queue until every tile of every shown row has a picture.
  static void waitForPictures(ChatPickerViewController& screen) {
    const auto shown = [&screen] {
      for (const auto& cell : screen.tableView()->visibleCells()) {
        auto row = std::dynamic_pointer_cast<ChatPickerCell>(cell);
        if (!row) continue;
        for (const auto& tile : row->profileImageView()->imageViews()) {
          if (!tile->image()) return false;
        }
      }
      return true;
    };
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil(shown)) << "pictures did not arrive";
    screen.view()->layoutIfNeeded();
  }

  quoba::testing::FakeCredentials credentials_;
  quoba::testing::FakePlatformServer server_;
  std::shared_ptr<uikit::UIWindow> window_;
  std::shared_ptr<uikit::UIViewController> root_;
  std::vector<Report> reports_;

 private:
  static void resetDevice() {
    uikit::UIApplication::shared().reset();
    uikit::UIDevice::current().reset();
    uikit::UIScreen::main().reset();
  }
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_CHAT_CHAT_SCREEN_TEST_SUPPORT_H_
