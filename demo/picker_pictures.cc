/*
 * Draws friend picker states that the scripted session does not reach, all on one PickerStage in
 * Korean: a popup in landscape, a search with no hits, the over-limit alert, a chat's members with
 * all of them selected, and a country filter with no friends. Each state is opened, drawn into the
 * folder and closed before the next one starts. The first failure returns false, leaving in
 * written the paths drawn so far. The pickers' completions discard their outcome, because only the
 * pictures are wanted.
 */
#include "demo/picker_pictures.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo/language_scope.h"
#include "demo/picker_stage.h"
#include "friend/api/picker_api.h"
#include "friend/data/data_provider.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"

namespace dudaruv_demo {
namespace {

using quoba::Error;
using quoba::dudaruv::DataProvider;
using quoba::dudaruv::FriendPickerViewController;
using quoba::dudaruv::PickerApi;
using quoba::dudaruv::PickerFriendRequestParams;
using quoba::dudaruv::SelectedUsers;

// The members of this chat of the fixtures: me, 김민지, 이서준, Stranger, 최유진.
constexpr std::int64_t kFamilyChat = 703;

using FriendEntryPoint = void (PickerApi::*)(std::shared_ptr<PickerFriendRequestParams>,
                                             quoba::dudaruv::FriendPickerCompletion) const;

// Builds request params from designated-initializer options, e.g. params({.maxPickableCount = 3}).
std::shared_ptr<PickerFriendRequestParams> params(PickerFriendRequestParams::Options options) {
  return PickerFriendRequestParams::create(std::move(options));
}

// Opens a friend picker through `entry`, with a completion that ignores the
// outcome.
bool open(PickerStage& stage, FriendEntryPoint entry,
          std::shared_ptr<PickerFriendRequestParams> request) {
  // stage.open yields null when no picker showed, and that becomes false here.
  return stage.open([entry, &request] {
    (PickerApi::shared().*entry)(std::move(request), [](std::optional<SelectedUsers>, Error) {});
  }) != nullptr;
}

// Shows the members of a chat the way the chat picker does.
std::shared_ptr<FriendPickerViewController> openMembers(PickerStage& stage) {
  // The members are loaded before the controller is built. An error reply leaves loaded false, so
  // the wait runs out and nullptr is returned.
  auto provider = DataProvider::create(params({}));
  bool loaded = false;
  provider->requestChatMembers(
      kFamilyChat, [&loaded](const std::optional<quoba::dudaruv::UsersBySection>&, Error error) {
        loaded = error == nullptr;
      });
  if (!PickerStage::waitFor([&loaded] { return loaded; })) return nullptr;
  auto members = FriendPickerViewController::create(provider, false, false, true, {});
  members->setModalPresentationStyle(uikit::UIModalPresentationStyle::fullScreen);
  members->setModalTransitionStyle(uikit::UIModalTransitionStyle::crossDissolve);
  // The presented screen is cast back; a screen of another type gives null, which the caller
  // treats as a failure.
  return std::dynamic_pointer_cast<FriendPickerViewController>(stage.present(members));
}

}  // namespace

bool writePickerPictures(const std::string& directory, std::vector<std::string>& written) {
  const LanguageScope korean("ko");
  const std::filesystem::path folder(directory);
  PickerStage stage;

  if (!open(stage, &PickerApi::selectFriendsPopup, params({}))) return false;
  stage.rotate(uikit::UIDeviceOrientation::landscapeLeft);
  if (!stage.draw(folder / "picker_popup_landscape.png", written)) return false;
  // Turned back to portrait before closing, so the pictures that follow are drawn upright.
  stage.rotate(uikit::UIDeviceOrientation::portrait);
  if (!stage.close()) return false;

  if (!open(stage, &PickerApi::selectFriends, params({})) || !stage.type("ㅋㅋ") ||
      !stage.draw(folder / "picker_search_empty.png", written) || !stage.close()) {
    return false;
  }

  // Four taps against a limit of three; the alert is awaited only after the last tap, then
  // dismissed with its OK action.
  if (!open(stage, &PickerApi::selectFriends, params({.maxPickableCount = 3}))) return false;
  for (const char* name : {"김민지", "Alice", "bob", "최유진"}) {
    if (!stage.tap(name)) return false;
  }
  if (!stage.awaitAlert() || !stage.draw(folder / "picker_limit_alert.png", written) ||
      !stage.tapAlertAction("OK") || !stage.close()) {
    return false;
  }

  auto members = openMembers(stage);
  if (!members) return false;
  // The tap's result is not checked; settle must still succeed and the picture must still be
  // drawn.
  members->selectAllButtonView()->selectButton()->simulateTap();
  if (!stage.settle() || !stage.draw(folder / "picker_members.png", written) || !stage.close()) {
    return false;
  }

  // Friends in a country the fixtures have none in, and no own row.
  return open(stage, &PickerApi::selectFriends,
              params({.countryCodeFilters = std::vector<std::string>{"BR"},
                      .showMyProfile = false})) &&
         stage.draw(folder / "picker_no_friend.png", written) && stage.close();
}

}  // namespace dudaruv_demo
