/*
 * Draws tab picker states into PNG files. Each picture gets its own PickerStage, which is opened,
 * driven by simulated taps and typing, drawn and then closed before the next one starts. Every
 * step is chained with &&, so the first open, tap, wait, draw or close that fails ends the run
 * with false, and the later pictures are not drawn. The consent picture swaps the server's
 * user-scopes route and the shared authentication session for a while. Both are reset after that
 * stage, whatever the drawing's outcome.
 */
#include "demo/tab_picker_pictures.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "demo/language_scope.h"
#include "demo/picker_stage.h"
#include "friend/api/picker_api.h"
#include "friend/api/picker_tab_request_params.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "platform/sdk/auth/auth_controller.h"
#include "testing/picker_fixtures.h"

namespace dudaruv_demo {
namespace {

using quoba::Error;
using quoba::dudaruv::FriendPickerViewController;
using quoba::dudaruv::PickerApi;
using quoba::dudaruv::PickerChatSelectionType;
using quoba::dudaruv::PickerTabRequestParams;
using quoba::dudaruv::SelectedChat;
using quoba::dudaruv::SelectedUsers;
using quoba::dudaruv::TabPickerViewController;
using quoba::dudaruv::ViewAppearance;
using uikit::UIUserInterfaceStyle;

// The request sets only the view appearance; the second argument stays empty, and the chat request
// gets `selectionType` with nullopt as its second value.
std::shared_ptr<PickerTabRequestParams> params(
    ViewAppearance appearance,
    PickerChatSelectionType selectionType = PickerChatSelectionType::chat) {
  return PickerTabRequestParams::create(
      {.viewAppearance = appearance}, {},
      PickerTabRequestParams::ChatRequestParams::create(selectionType, std::nullopt));
}

// Opens the tab picker through select() or selectPopup(), with a completion
// that ignores the outcome.
std::shared_ptr<TabPickerViewController> open(PickerStage& stage,
                                              std::shared_ptr<PickerTabRequestParams> request,
                                              bool popup) {
  // dynamic_pointer_cast gives null when the opened controller is not a TabPickerViewController,
  // and every caller treats that as a failure.
  return std::dynamic_pointer_cast<TabPickerViewController>(stage.open([&request, popup] {
    auto ignore = [](std::optional<SelectedUsers>, std::optional<SelectedChat>, Error) {};
    if (popup) {
      PickerApi::shared().selectPopup(std::move(request), ignore);
    } else {
      PickerApi::shared().select(std::move(request), ignore);
    }
  }));
}

// Taps the tab bar's chat tab.
bool tapChatTab(PickerStage& stage, TabPickerViewController& picker) {
  // The stage is settled only when the tap found a button; a failed tap returns false at once.
  return picker.tabButtonView()->rightButton()->simulateTap() && stage.settle();
}

// The chat tab, full screen, in `style`.
bool drawChatTab(const std::filesystem::path& path, UIUserInterfaceStyle style,
                 std::vector<std::string>& written) {
  PickerStage stage(style);
  // Maps the window style to the picker's own appearance so that the controls and the window
  // agree.
  const ViewAppearance appearance =
      style == UIUserInterfaceStyle::dark ? ViewAppearance::dark : ViewAppearance::light;
  auto picker = open(stage, params(appearance), /*popup=*/false);
  // close() runs only after a successful draw, so a failed picture leaves the stage to its
  // destructor.
  return picker && tapChatTab(stage, *picker) && stage.draw(path, written) && stage.close();
}

}  // namespace

bool writeTabPickerPictures(const std::string& directory,
                            quoba::testing::FakePlatformServer& server,
                            const quoba::testing::FakeCredentials& credentials,
                            std::vector<std::string>& written) {
  // Held until the function returns, so every picture, the consent one included, uses the Korean
  // strings.
  const LanguageScope korean("ko");
  const std::filesystem::path folder(directory);
  if (!drawChatTab(folder / "tab_chat_light.png", UIUserInterfaceStyle::light, written) ||
      !drawChatTab(folder / "tab_chat_dark.png", UIUserInterfaceStyle::dark, written)) {
    return false;
  }

  {
    PickerStage stage(UIUserInterfaceStyle::dark);
    if (!open(stage, params(ViewAppearance::dark), /*popup=*/true) || !stage.type("없는 이름") ||
        !stage.draw(folder / "tab_search_no_result.png", written) || !stage.close()) {
      return false;
    }
  }

  {
    PickerStage stage;
    auto picker =
        open(stage, params(ViewAppearance::light, PickerChatSelectionType::chatMember), false);
    // In chatMember mode, picking a chat and pressing OK presents the member list over the tab
    // picker, so the wait must see that presentation before the draw.
    if (!picker || !tapChatTab(stage, *picker) || !stage.tap("가족 모임, 멤버 4명") ||
        !stage.tapOk() ||
        !PickerStage::waitFor([&picker] { return picker->presentedViewController() != nullptr; }) ||
        !stage.settle() || !stage.draw(folder / "tab_chat_members.png", written)) {
      return false;
    }
    // The member list's close goes back to the tab picker.
    auto members =
        std::dynamic_pointer_cast<FriendPickerViewController>(picker->presentedViewController());
    // The member list's left navigation button dismisses it; the stage closes only once nothing is
    // presented.
    if (!members || !members->naviView()->leftButton()->simulateTap() ||
        !PickerStage::waitFor([&picker] { return !picker->presentedViewController(); }) ||
        !stage.close()) {
      return false;
    }
  }

  // The user has not consented to the chats yet: the picker asks the
  // platform's login for exactly that consent, then opens.
  quoba::testing::installUserScopesRoute(server, credentials,
                                         quoba::testing::FixtureUserScopes{.peltoChats = false});
  // Stands in for the platform login: it prints each requested parameter and completes with the
  // credentials' token and no error.
  quoba::AuthController::shared().setAuthenticationSession(
      [&credentials](const quoba::AccountParameters& parameters, quoba::TokenCompletion done) {
        for (const auto& [name, value] : parameters) {
          std::cout << "tab picker login asks for " << name << "=" << value << "\n";
        }
        done(quoba::OAuthToken{.accessToken = credentials.accessToken}, nullptr);
      });
  // Kept outside the block so that the stage is destroyed before the route and the session are
  // reset below.
  bool drawn = false;
  {
    PickerStage stage;
    auto picker = open(stage, params(ViewAppearance::light), /*popup=*/false);
    drawn = picker && tapChatTab(stage, *picker) &&
            stage.draw(folder / "tab_consent_login.png", written) && stage.close();
  }
  // Reset even when the drawing failed, so later callers get the default login and scopes.
  quoba::AuthController::shared().setAuthenticationSession(nullptr);
  quoba::testing::installUserScopesRoute(server, credentials, {});
  return drawn;
}

}  // namespace dudaruv_demo
