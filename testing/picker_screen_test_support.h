// PickerScreenTest<Screen>: what the tests of the picker screens share,
// run the way a partner app runs a picker. The fake platform server
// (WithPlatformServer) serves the picker, consent and picture routes on
// 127.0.0.1 (real libcurl for the loads, the consent check and the
// pictures); a key window with a plain root controller on a notched phone in
// portrait is what the picker is presented on. A screen's own fixture opens
// the picker through its entry points (start(), then awaitScreen()), records
// what the app's completion receives with record(), and drives the screen
// with the taps, typing, drags and index-bar touches below, moving the main
// queue's virtual clock past animations. Layout warnings fail the test.
//
// Screen is a picker screen with the friend list's parts: tableView(),
// selectedFriendCollectionView(), naviView() and friendSearchTextField().
// Main thread only. For test binaries only (uses GoogleTest).
#ifndef TESTING_PICKER_SCREEN_TEST_SUPPORT_H_
#define TESTING_PICKER_SCREEN_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/selected_chat.h"
#include "friend/api/selected_users.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_selected_base_cell.h"
#include "friend/ui/image_mem_cache.h"
#include "friend/ui/profile_image_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/url_session.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/application.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/device.h"
#include "platform/uikit/feedback_generator.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/window.h"
#include "testing/notched_phone.h"
#include "testing/platform_server_test_support.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv::testing {

// What the app's completion received (a friend picker's has no chat).
struct PickerOutcome {
  int calls = 0;
  std::optional<SelectedUsers> users;
  std::optional<SelectedChat> chat;
  Error error;
};

template <class Screen>
class PickerScreenTest : public quoba::testing::WithPlatformServer<LayoutCheckedTest> {
 protected:
  void SetUp() override {
    WithPlatformServer::SetUp();
    if (HasFatalFailure()) return;
    foundation::URLSession::setShared(nullptr);
    ImageMemCache::shared().removeAllImages();
    startAfresh();
  }

  void TearDown() override {
    if (window_) window_->setRootViewController(nullptr);
    uikit::UIApplication::shared().reset();
    uikit::UIDevice::current().reset();
    uikit::UIScreen::main().reset();
    ImageMemCache::shared().removeAllImages();
    WithPlatformServer::TearDown();
  }

  // A phone in portrait with a fresh window, no outcome, no haptic taps and
  // no requests seen yet; for each case of a table.
  void startAfresh() {
    server_.clearReceived();
    uikit::UIScreen::main().reset();
    uikit::UIDevice::current().reset();
    uikit::UIApplication::shared().reset();
    uikit::UIImpactFeedbackGenerator::resetCounts();
    outcome_ = {};
    showFreshWindow();
  }

  // A new key window with a plain root controller, the app's screen.
  void showFreshWindow() {
    if (window_) window_->setRootViewController(nullptr);
    root_ = uikit::UIViewController::create();
    window_ = uikit::UIWindow::create();
    window_->setSafeAreaInsets(quoba::testing::kPortraitSafeArea);
    window_->setRootViewController(root_);
    window_->makeKeyAndVisible();
  }

  // What the app's completion does: checks that it runs on main, counts the
  // call and keeps what it received.
  void record(std::optional<SelectedUsers> users, std::optional<SelectedChat> chat, Error error) {
    EXPECT_TRUE(foundation::MainQueue::isMainThread());
    ++outcome_.calls;
    outcome_.users = std::move(users);
    outcome_.chat = std::move(chat);
    outcome_.error = std::move(error);
  }

  // After an entry point was called: waits until its screen is shown, with
  // the pictures of the visible rows loaded. Null when nothing was
  // presented.
  std::shared_ptr<Screen> awaitScreen() {
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([this] { return screen() != nullptr; }))
        << "no picker was presented";
    finishAnimations();
    auto shown = screen();
    if (shown) waitForPictures();
    return shown;
  }

  // The picker the root controller presents, if any.
  std::shared_ptr<Screen> screen() const {
    return std::dynamic_pointer_cast<Screen>(root_->presentedViewController());
  }

  // Runs the main queue past every presentation, dismissal, rotation and
  // strip animation under way, then lays the window out as the next frame
  // on screen would.
  void finishAnimations() {
    foundation::MainQueue::shared().runUntilIdle();
    foundation::MainQueue::shared().advance(std::chrono::milliseconds(350));
    window_->layoutIfNeeded();
  }

  // Waits until the completion has run (over the network when a request is
  // involved), then lets the queue settle.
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

  // Lets requests under way come back, with the clock moving as it would.
  void settle() {
    foundation::MainQueue& queue = foundation::MainQueue::shared();
    for (int turn = 0; turn < 5; ++turn) {
      queue.runUntil([] { return false; }, std::chrono::milliseconds(50));
      queue.advance(std::chrono::milliseconds(100));
    }
    finishAnimations();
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

  // Pictures on screen not shown yet: one for each tile of a profile badge
  // without its picture. A composite's tiles load one by one, so its first
  // picture says nothing of the others.
  static int missingPictures(uikit::UIView& view) {
    if (auto badge = dynamic_cast<ProfileImageView*>(&view)) {
      int missing = 0;
      for (const auto& tile : badge->imageViews()) missing += tile->image() ? 0 : 1;
      return missing;
    }
    int missing = 0;
    for (const auto& child : view.subviews()) {
      if (!child->isHidden()) missing += missingPictures(*child);
    }
    return missing;
  }

  // The visible friend rows' nicknames, top to bottom.
  std::vector<std::string> visibleNicknames() const {
    std::vector<std::string> names;
    auto shown = screen();
    for (const auto& path : shown->tableView()->indexPathsForVisibleRows()) {
      auto cell = std::dynamic_pointer_cast<FriendPickerCell>(shown->tableView()->cellForRow(path));
      names.push_back(cell ? cell->profileNicknameLable()->text().value_or("") : "?");
    }
    return names;
  }

  // The index path of the first visible friend row showing `nickname`.
  std::optional<uikit::IndexPath> visibleRow(const std::string& nickname) const {
    auto shown = screen();
    for (const auto& path : shown->tableView()->indexPathsForVisibleRows()) {
      auto cell = std::dynamic_pointer_cast<FriendPickerCell>(shown->tableView()->cellForRow(path));
      if (cell && cell->profileNicknameLable()->text() == nickname) return path;
    }
    return std::nullopt;
  }

  // Taps the first visible friend row showing `nickname`, as a finger would.
  void tapRow(const std::string& nickname) {
    std::optional<uikit::IndexPath> path = visibleRow(nickname);
    ASSERT_TRUE(path) << nickname << " is not on screen";
    screen()->tableView()->simulateTapRow(*path);
    finishAnimations();
  }

  // Picks `count` friends by tapping the shown rows from the top, dragging
  // the list on when they run out.
  void pickFriends(std::size_t count) {
    for (int page = 0; page < 10; ++page) {
      const DataProvider& provider = *screen()->dataProvider();
      for (const uikit::IndexPath& path : screen()->tableView()->indexPathsForVisibleRows()) {
        if (provider.selectedCount() == count) return;
        const PickerUserViewModel* user = provider.userAt(path.section, path.row);
        if (user && !user->selected && !user->disableSelectOptions) {
          screen()->tableView()->simulateTapRow(path);
          finishAnimations();
        }
      }
      screen()->tableView()->simulateDrag(uikit::CGPoint{0, -200});
      window_->layoutIfNeeded();
    }
    FAIL() << "fewer than " << count << " friends to pick";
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

  // Types into the search field (which begins editing first).
  void type(const std::string& text) {
    screen()->friendSearchTextField()->simulateTyping(text);
    finishAnimations();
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
    quoba::testing::turnNotchedPhone(*window_, orientation);
    finishAnimations();
  }

  std::shared_ptr<uikit::UIViewController> root_;
  std::shared_ptr<uikit::UIWindow> window_;
  PickerOutcome outcome_;
};

}  // namespace quoba::dudaruv::testing

#endif  // TESTING_PICKER_SCREEN_TEST_SUPPORT_H_
