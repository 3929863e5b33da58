/*
 * Opens the chat picker on a new PickerStage for each entry of a Shot table, runs that shot's user
 * steps, waits for the screen to settle and draws it to a PNG. drawShot builds the request
 * parameters from the shot and calls selectChat or selectChatPopup inside stage.open. It needs the
 * result to be a ChatPickerViewController. writeChatPickerPictures replaces the server's chat-list
 * route with an empty reply before the no-chats shot, and reinstalls the picker routes after every
 * shot.
 */
#include "demo/chat_picker_pictures.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "demo/language_scope.h"
#include "demo/picker_stage.h"
#include "friend/api/picker_api.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "platform/uikit/application.h"
#include "testing/picker_fixtures.h"

namespace dudaruv_demo {
namespace {

using quoba::dudaruv::ChatPickerViewController;
using quoba::dudaruv::FriendPickerViewController;
using quoba::dudaruv::PickerApi;
using quoba::dudaruv::PickerChatFilter;
using quoba::dudaruv::PickerChatRequestParams;
using quoba::dudaruv::PickerChatSelectionType;
using quoba::dudaruv::ViewAppearance;
using uikit::UIUserInterfaceStyle;

// Row 2 of the fixture's list: the room "가족 모임", with four members.
constexpr std::int64_t kFamilyRow = 2;

// One picture: file name, appearance, popup or full screen, whether the server answers with no
// chats, and the selection type.
struct Shot {
  const char* file;
  UIUserInterfaceStyle style;
  bool popup;
  bool noChats;
  PickerChatSelectionType selection;
  // What the user does once the screen stands; false when it failed.
  std::function<bool(PickerStage&, ChatPickerViewController&)> steps;
};

// Opens the chat picker through its entry point on a stage and draws it
// once `steps` have run and the screen (or what it presented) stands.
bool drawShot(const Shot& shot, const std::filesystem::path& folder,
              std::vector<std::string>& written) {
  // Each shot gets a new stage in its own appearance.
  PickerStage stage(shot.style);
  // Chat mode asks for regular and open chats; any other selection asks only for regular ones.
  const bool chatMode = shot.selection == PickerChatSelectionType::chat;
  auto params = PickerChatRequestParams::create(
      shot.selection,
      {.chatFilters = chatMode ? std::vector{PickerChatFilter::regular, PickerChatFilter::open}
                               : std::vector{PickerChatFilter::regular},
       .viewAppearance = shot.style == UIUserInterfaceStyle::dark ? ViewAppearance::dark
                                                                  : ViewAppearance::light});
  // The cast yields null when the opened screen is not a chat picker, and drawShot then fails
  // without running the steps.
  const auto screen = std::dynamic_pointer_cast<ChatPickerViewController>(stage.open([&] {
    if (shot.popup) {
      PickerApi::shared().selectChatPopup(params, {});
    } else {
      PickerApi::shared().selectChat(params, {});
    }
  }));
  // Each stage runs only if the one before succeeded: steps, then settle, then draw, which appends
  // the path.
  return screen && shot.steps(stage, *screen) && stage.settle() &&
         stage.draw(folder / shot.file, written);
}

}  // namespace

bool writeChatPickerPictures(const std::string& directory,
                             quoba::testing::FakePlatformServer& server,
                             const quoba::testing::FakeCredentials& credentials,
                             std::vector<std::string>& written) {
  const LanguageScope korean("ko");
  const auto chat = PickerChatSelectionType::chat;
  const auto light = UIUserInterfaceStyle::light;
  const auto dark = UIUserInterfaceStyle::dark;
  // Steps that do nothing and succeed.
  const auto nothing = [](PickerStage&, ChatPickerViewController&) { return true; };
  const auto pickFamily = [](PickerStage&, ChatPickerViewController& screen) {
    // Taps row 2 of section 0, the room that the chat-member shot then carries on with.
    screen.tableView()->simulateTapRow(uikit::IndexPath::forRow(kFamilyRow, 0));
    return true;
  };
  const Shot shots[] = {
      {"chat_list_light.png", light, false, false, chat, nothing},
      {"chat_list_dark.png", dark, false, false, chat, nothing},
      {"chat_list_popup_light.png", light, true, false, chat, nothing},
      {"chat_list_popup_dark.png", dark, true, false, chat, nothing},
      {"chat_search.png", light, false, false, chat,
       [](PickerStage& stage, ChatPickerViewController&) { return stage.type("ㅇ"); }},
      {"chat_picked.png", light, false, false, chat, pickFamily},
      {"chat_empty.png", light, false, true, chat, nothing},
      // "Next" loads the room's members; the member picker opens over them.
      {"chat_member_picker.png", light, true, false, PickerChatSelectionType::chatMember,
       [pickFamily](PickerStage& stage, ChatPickerViewController& screen) {
         // After OK, waits until the top view controller is a friend picker whose presentation has
         // finished. If the wait returns false, the shot fails.
         return pickFamily(stage, screen) && stage.tapOk() && PickerStage::waitFor([] {
                  const auto top = std::dynamic_pointer_cast<FriendPickerViewController>(
                      uikit::UIApplication::getMostTopViewController());
                  return top && !top->isBeingPresented();
                });
       }},
  };
  const std::filesystem::path folder(directory);
  bool drawn = true;
  for (const Shot& shot : shots) {
    // The empty-list route is in force only for this shot; installPickerRoutes below replaces it.
    if (shot.noChats) {
      server.route("GET", "/v1/api/pelto/chat/list/sdk",
                   [](const quoba::testing::ReceivedRequest&) {
                     return quoba::testing::ServerReply{200, R"({"total_count":0,"elements":[]})"};
                   });
    }
    drawn = drawShot(shot, folder, written);
    // Runs after each shot, failed or not, so the server is left with the standard picker routes.
    quoba::testing::installPickerRoutes(server, credentials);
    if (!drawn) break;
  }
  return drawn;
}

}  // namespace dudaruv_demo
