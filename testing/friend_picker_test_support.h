// Test support for the friend picker screen's tests: PickerScreenTest (see
// picker_screen_test_support.h) for the friend picker, opened through one of
// the four friend entry points. For test binaries only.
#ifndef TESTING_FRIEND_PICKER_TEST_SUPPORT_H_
#define TESTING_FRIEND_PICKER_TEST_SUPPORT_H_

#include <memory>
#include <optional>
#include <vector>

#include "friend/api/picker_api.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "testing/picker_screen_test_support.h"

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

class FriendPickerTest : public PickerScreenTest<FriendPickerViewController> {
 protected:
  // Calls `entry` as an app would and waits until its screen is shown,
  // with the pictures of the visible rows loaded. Null when nothing was
  // presented.
  std::shared_ptr<FriendPickerViewController> open(
      FriendEntryPoint entry, std::shared_ptr<PickerFriendRequestParams> params) {
    start(entry, std::move(params));
    return awaitScreen();
  }

  // Calls `entry` and returns at once.
  void start(FriendEntryPoint entry, std::shared_ptr<PickerFriendRequestParams> params) {
    (PickerApi::shared().*entry)(std::move(params),
                                 [this](std::optional<SelectedUsers> users, Error error) {
                                   record(std::move(users), std::nullopt, std::move(error));
                                 });
  }
};

}  // namespace quoba::dudaruv::testing

#endif  // TESTING_FRIEND_PICKER_TEST_SUPPORT_H_
