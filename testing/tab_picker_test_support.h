// Test support for the tab picker's tests: PickerScreenTest (see
// picker_screen_test_support.h) for the tab picker, opened through the tab
// entry points select() and selectPopup(), with the tab bar's taps and the
// chat rows. For test binaries only.
#ifndef TESTING_TAB_PICKER_TEST_SUPPORT_H_
#define TESTING_TAB_PICKER_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "friend/api/picker_api.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "testing/picker_screen_test_support.h"

namespace quoba::dudaruv::testing {

class TabPickerTest : public PickerScreenTest<TabPickerViewController> {
 protected:
  // A fresh start for each case of a table (see PickerScreenTest), with no
  // tab lines seen yet.
  void startAfresh() {
    PickerScreenTest::startAfresh();
    tabLines_.clear();
  }

  // Parameters with every default but the given common options.
  static std::shared_ptr<PickerTabRequestParams> params(
      PickerTabRequestParams::Options options = {},
      PickerTabRequestParams::FriendRequestParams::Options friendOptions = {},
      PickerChatSelectionType selectionType = PickerChatSelectionType::chat) {
    return PickerTabRequestParams::create(
        std::move(options), PickerTabRequestParams::FriendRequestParams::create(friendOptions),
        PickerTabRequestParams::ChatRequestParams::create(selectionType, std::nullopt));
  }

  // Opens the picker as an app would and waits until its screen is shown,
  // with the pictures of the visible rows loaded. Null when nothing was
  // presented.
  std::shared_ptr<TabPickerViewController> open(std::shared_ptr<PickerTabRequestParams> tab,
                                                bool popup = false) {
    start(std::move(tab), popup);
    return awaitScreen();
  }

  // Opens the picker through select() or selectPopup() and returns at once.
  void start(std::shared_ptr<PickerTabRequestParams> tab, bool popup) {
    const auto entry = popup ? &PickerApi::selectPopup : &PickerApi::select;
    (PickerApi::shared().*entry)(
        std::move(tab),
        [this](std::optional<SelectedUsers> users, std::optional<SelectedChat> chat, Error error) {
          record(std::move(users), std::move(chat), std::move(error));
        });
  }

  // Taps the row at `row` of the first section (chat rows).
  void tapRowAt(std::int64_t row) {
    screen()->tableView()->simulateTapRow(uikit::IndexPath::forRow(row, 0));
    finishAnimations();
  }

  // Taps the tab bar's friend or chat tab.
  void tapTab(PickerTab tab) {
    const auto& bar = *screen()->tabButtonView();
    ::testing::internal::CaptureStdout();  // the screen's "tab selected" line
    EXPECT_TRUE((tab == PickerTab::Friend ? bar.leftButton() : bar.rightButton())->simulateTap());
    tabLines_ += ::testing::internal::GetCapturedStdout();
    finishAnimations();
  }

  // What the screen wrote to the standard output on tab taps.
  std::string tabLines_;
};

}  // namespace quoba::dudaruv::testing

#endif  // TESTING_TAB_PICKER_TEST_SUPPORT_H_
