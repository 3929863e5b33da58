// Test support for the friend picker screen's tests: a fixture that runs
// the picker the way a partner app does. The fake platform server
// (WithPlatformServer) serves the picker and picture routes on 127.0.0.1
// (real libcurl for the loads, the consent check and the pictures); a key
// window with a plain root controller on a notched phone in portrait is
// what the picker is presented on. Tests open the picker through one of the
// four entry points, drive it with taps, typing, drags and index-bar
// touches, move the main queue's virtual clock past animations, and read the
// outcome the app's completion received. Layout warnings fail the test. For
// test binaries only.
#ifndef TESTING_FRIEND_PICKER_TEST_SUPPORT_H_
#define TESTING_FRIEND_PICKER_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_api.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_selected_base_cell.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/ui/image_mem_cache.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/url_session.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/application.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/device.h"
#include "platform/uikit/feedback_generator.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/window.h"
#include "testing/platform_server_test_support.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv::testing {

// One of the four friend entry points of PickerApi.
using FriendEntryPoint = void (PickerApi::*)(std::shared_ptr<PickerFriendRequestParams>,
                                             FriendPickerCompletion) const;

struct FriendEntry {
  const char* name;
  FriendEntryPoint call;
  bool popup;
  bool single;
};

inline const std::vector<FriendEntry>& friendEntries() {
  static const std::vector<FriendEntry> entries = {
      {"selectFriends", &PickerApi::selectFriends, false, false},
      {"selectFriendsPopup", &PickerApi::selectFriendsPopup, true, false},
      {"selectFriend", &PickerApi::selectFriend, false, true},
      {"selectFriendPopup", &PickerApi::selectFriendPopup, true, true},
  };
  return entries;
}

// What the app's completion received.
struct PickerOutcome {
  int calls = 0;
  std::optional<SelectedUsers> users;
  Error error;
};

// Safe-area insets of the notched phone the tests run on.
inline constexpr uikit::UIEdgeInsets kPortraitSafeArea{47, 0, 34, 0};
inline constexpr uikit::UIEdgeInsets kLandscapeSafeArea{0, 47, 21, 47};

class FriendPickerTest : public quoba::testing::WithPlatformServer<LayoutCheckedTest> {
 protected:
  void SetUp() override {
    WithPlatformServer::SetUp();
    if (HasFatalFailure()) return;
    foundation::URLSession::setShared(nullptr);
    ImageMemCache::shared().removeAllImages();
    uikit::UIScreen::main().reset();
    uikit::UIDevice::current().reset();
    uikit::UIApplication::shared().reset();
    uikit::UIImpactFeedbackGenerator::resetCounts();
    showFreshWindow();
  }

  // A new key window with a plain root controller, the app's screen.
  void showFreshWindow() {
    if (window_) window_->setRootViewController(nullptr);
    root_ = uikit::UIViewController::create();
    window_ = uikit::UIWindow::create();
    window_->setSafeAreaInsets(kPortraitSafeArea);
    window_->setRootViewController(root_);
    window_->makeKeyAndVisible();
  }

  void TearDown() override {
    if (window_) window_->setRootViewController(nullptr);
    uikit::UIApplication::shared().reset();
    uikit::UIDevice::current().reset();
    uikit::UIScreen::main().reset();
    ImageMemCache::shared().removeAllImages();
    WithPlatformServer::TearDown();
  }

  // Calls `entry` as an app would and waits until its screen is shown,
  // with the pictures of the visible rows loaded. Null when nothing was
  // presented.
  std::shared_ptr<FriendPickerViewController> open(
      FriendEntryPoint entry, std::shared_ptr<PickerFriendRequestParams> params) {
    start(entry, std::move(params));
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] { return screen() != nullptr; }))
        << "no picker was presented";
    finishAnimations();
    auto shown = screen();
    if (shown) waitForPictures();
    return shown;
  }

  // Calls `entry` and returns at once.
  void start(FriendEntryPoint entry, std::shared_ptr<PickerFriendRequestParams> params) {
    (PickerApi::shared().*entry)(std::move(params),
                                 [this](std::optional<SelectedUsers> users, Error error) {
                                   EXPECT_TRUE(foundation::MainQueue::isMainThread());
                                   ++outcome_.calls;
                                   outcome_.users = std::move(users);
                                   outcome_.error = std::move(error);
                                 });
  }

  // The picker the root controller presents, if any.
  std::shared_ptr<FriendPickerViewController> screen() const {
    return std::dynamic_pointer_cast<FriendPickerViewController>(root_->presentedViewController());
  }

  // Runs the main queue past every presentation, dismissal, rotation and
  // strip animation under way, then lays the window out as the next frame
  // on screen would.
  void finishAnimations() {
    foundation::MainQueue::shared().runUntilIdle();
    foundation::MainQueue::shared().advance(std::chrono::milliseconds(350));
    window_->layoutIfNeeded();
  }

  // Waits until the completion has run (over the network when the consent
  // check is involved), then lets the queue settle.
  void awaitOutcome() {
    EXPECT_TRUE(awaitUntil([this] { return outcome_.calls > 0; })) << "the completion did not run";
  }

  // Runs the main queue, moving its clock past animations and alerts while
  // replies arrive, until `done` holds; then lets the queue settle.
  bool awaitUntil(const std::function<bool()>& done) {
    foundation::MainQueue& queue = foundation::MainQueue::shared();
    for (int turn = 0; turn < 100 && !done(); ++turn) {
      queue.runUntil(done, std::chrono::milliseconds(100));
      queue.advance(std::chrono::milliseconds(100));
    }
    finishAnimations();
    return done();
  }

  // Waits until every profile picture of the visible rows and chips shows a
  // picture (downloads from the server come back on the main queue).
  void waitForPictures() {
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] {
      foundation::MainQueue::shared().runUntilIdle();
      return missingPictures(*screen()->view()) == 0;
    })) << missingPictures(*screen()->view())
        << " pictures did not arrive";
    screen()->view()->layoutIfNeeded();
  }

  // Profile badges on screen without a picture yet.
  static int missingPictures(uikit::UIView& view) {
    int missing = 0;
    if (auto badge = dynamic_cast<ProfileImageView*>(&view)) {
      return badge->image() ? 0 : 1;
    }
    for (const auto& child : view.subviews()) {
      if (!child->isHidden()) missing += missingPictures(*child);
    }
    return missing;
  }

  // The visible rows' nicknames, top to bottom.
  std::vector<std::string> visibleNicknames() const {
    std::vector<std::string> names;
    auto shown = screen();
    for (const auto& path : shown->tableView()->indexPathsForVisibleRows()) {
      auto cell = std::dynamic_pointer_cast<FriendPickerCell>(shown->tableView()->cellForRow(path));
      names.push_back(cell ? cell->profileNicknameLable()->text().value_or("") : "?");
    }
    return names;
  }

  // The index path of the first visible row showing `nickname`.
  std::optional<uikit::IndexPath> visibleRow(const std::string& nickname) const {
    auto shown = screen();
    for (const auto& path : shown->tableView()->indexPathsForVisibleRows()) {
      auto cell = std::dynamic_pointer_cast<FriendPickerCell>(shown->tableView()->cellForRow(path));
      if (cell && cell->profileNicknameLable()->text() == nickname) return path;
    }
    return std::nullopt;
  }

  // Taps the first visible row showing `nickname`, as a finger would.
  void tapRow(const std::string& nickname) {
    std::optional<uikit::IndexPath> path = visibleRow(nickname);
    ASSERT_TRUE(path) << nickname << " is not on screen";
    screen()->tableView()->simulateTapRow(*path);
    finishAnimations();
  }

  // The chips' nicknames, left to right.
  std::vector<std::string> chipNicknames() const {
    std::vector<std::string> names;
    for (const auto& cell : screen()->selectedFriendCollectionView()->visibleCells()) {
      auto chip = std::dynamic_pointer_cast<FriendPickerSelectedBaseCell>(cell);
      names.push_back(chip ? chip->profileNicknameLable()->text().value_or("") : "?");
    }
    return names;
  }

  void tapOk() {
    EXPECT_TRUE(screen()->naviView()->rightButton()->simulateTap());
    foundation::MainQueue::shared().runUntilIdle();
  }
  void tapClose() {
    EXPECT_TRUE(screen()->naviView()->leftButton()->simulateTap());
    foundation::MainQueue::shared().runUntilIdle();
  }

  // The alert the picker shows, once the main queue has run.
  std::shared_ptr<uikit::UIAlertController> alert() {
    foundation::MainQueue::shared().runUntilIdle();
    auto shown = screen();
    return shown ? std::dynamic_pointer_cast<uikit::UIAlertController>(
                       shown->presentedViewController())
                 : nullptr;
  }
  // Taps the alert's one button and lets it go.
  void dismissAlert() {
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->simulateTapAction("OK"));
    finishAnimations();
  }

  // Turns the device; the window's safe area follows the notch.
  void rotate(uikit::UIDeviceOrientation orientation) {
    window_->setSafeAreaInsets(uikit::UIDeviceOrientationIsLandscape(orientation)
                                   ? kLandscapeSafeArea
                                   : kPortraitSafeArea);
    window_->simulateRotation(orientation);
    finishAnimations();
  }

  std::shared_ptr<uikit::UIViewController> root_;
  std::shared_ptr<uikit::UIWindow> window_;
  PickerOutcome outcome_;
};

}  // namespace quoba::dudaruv::testing

#endif  // TESTING_FRIEND_PICKER_TEST_SUPPORT_H_
