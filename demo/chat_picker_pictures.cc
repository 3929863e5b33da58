#include "demo/chat_picker_pictures.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "demo/language_scope.h"
#include "friend/api/picker_api.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/ui/profile_image_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/application.h"
#include "platform/uikit/label.h"
#include "platform/uikit/pango_text_measurer.h"
#include "platform/uikit/renderer.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/window.h"
#include "testing/picker_fixtures.h"

namespace dudaruv_demo {
namespace {

using quoba::dudaruv::ChatPickerCell;
using quoba::dudaruv::ChatPickerViewController;
using quoba::dudaruv::FriendPickerViewController;
using quoba::dudaruv::PickerApi;
using quoba::dudaruv::PickerChatFilter;
using quoba::dudaruv::PickerChatRequestParams;
using quoba::dudaruv::PickerChatSelectionType;
using quoba::dudaruv::ViewAppearance;
using uikit::UIUserInterfaceStyle;

// A notched phone in portrait.
constexpr uikit::UIEdgeInsets kSafeAreaInsets{47, 0, 34, 0};
constexpr auto kTimeout = std::chrono::seconds(10);

struct Shot {
  const char* file;
  UIUserInterfaceStyle style;
  bool popup;
  bool noChats;
  PickerChatSelectionType selection;
  // What the user does once the screen stands.
  std::function<void(ChatPickerViewController&)> steps;
};

// The partner app's own screen, under the picker.
std::shared_ptr<uikit::UIViewController> appScreen(UIUserInterfaceStyle style) {
  auto app = uikit::UIViewController::create();
  const bool dark = style == UIUserInterfaceStyle::dark;
  app->view()->setBackgroundColor(dark ? uikit::UIColor::rgb255(28, 28, 30)
                                       : uikit::UIColor::rgb255(242, 242, 247));
  auto title = uikit::UILabel::create();
  title->setText("Partner App");
  title->setFont(uikit::UIFont::systemFont(28, uikit::UIFontWeight::bold));
  title->setTextColor(dark ? uikit::UIColor::white() : uikit::UIColor::black());
  title->setFrame(uikit::CGRect(20, 60, 335, 34));
  app->view()->addSubview(title);
  return app;
}

// Profile pictures on screen that have not arrived yet.
int missingPictures(const uikit::UIView& view) {
  if (view.isHidden()) return 0;
  if (const auto* badge = dynamic_cast<const quoba::dudaruv::ProfileImageView*>(&view)) {
    int missing = 0;
    for (const auto& tile : badge->imageViews()) missing += tile->image() ? 0 : 1;
    return missing;
  }
  int missing = 0;
  for (const auto& child : view.subviews()) missing += missingPictures(*child);
  return missing;
}

// Opens the chat picker through its entry point as a partner app does and
// draws the window once the screen stands with its pictures and `steps`
// have run (with anything they present, such as the member picker).
bool drawShot(const Shot& shot, const std::filesystem::path& folder,
              std::vector<std::string>& written) {
  auto& queue = foundation::MainQueue::shared();
  uikit::UIScreen::main().setTraitCollection({shot.style});
  auto window = uikit::UIWindow::create();
  window->setSafeAreaInsets(kSafeAreaInsets);
  auto app = appScreen(shot.style);
  window->setRootViewController(app);
  window->makeKeyAndVisible();

  auto params = PickerChatRequestParams::create(
      shot.selection,
      {.chatFilters = shot.selection == PickerChatSelectionType::chat
                          ? std::vector{PickerChatFilter::regular, PickerChatFilter::open}
                          : std::vector{PickerChatFilter::regular},
       .viewAppearance = shot.style == UIUserInterfaceStyle::dark ? ViewAppearance::dark
                                                                  : ViewAppearance::light});
  const auto ignore = [](std::optional<quoba::dudaruv::SelectedUsers>,
                         std::optional<quoba::dudaruv::SelectedChat>, quoba::Error) {};
  if (shot.popup) {
    PickerApi::shared().selectChatPopup(params, ignore);
  } else {
    PickerApi::shared().selectChat(params, ignore);
  }
  const auto shown = [&app] {
    return std::dynamic_pointer_cast<ChatPickerViewController>(app->presentedViewController());
  };
  if (!queue.runUntil([&] { return shown() && !shown()->isBeingPresented(); }, kTimeout)) {
    return false;
  }
  const auto screen = shown();
  shot.steps(*screen);
  // In chat-member mode the steps end on the member picker, once the
  // room's members have loaded.
  const auto settled = [&] {
    const auto top = uikit::UIApplication::getMostTopViewController();
    const bool onTop = shot.selection == PickerChatSelectionType::chat
                           ? top == screen
                           : std::dynamic_pointer_cast<FriendPickerViewController>(top) != nullptr;
    return onTop && !top->isBeingPresented() && missingPictures(*window) == 0;
  };
  if (!queue.runUntil(settled, kTimeout)) return false;
  window->layoutIfNeeded();
  const std::string path = (folder / shot.file).string();
  if (!uikit::renderPNG(*window, path)) return false;
  written.push_back(path);
  // Closes whatever is open, so the picker reports and lets go.
  app->dismiss(false);
  queue.runUntil([&app] { return !app->presentedViewController(); }, kTimeout);
  return true;
}

}  // namespace

bool writeChatPickerPictures(const std::string& directory,
                             quoba::testing::FakePlatformServer& server,
                             const quoba::testing::FakeCredentials& credentials,
                             std::vector<std::string>& written) {
  std::shared_ptr<uikit::PangoTextMeasurer> measurer = uikit::PangoTextMeasurer::create();
  if (!measurer) return false;
  uikit::TextMeasurer::setCurrent(measurer);
  const LanguageScope korean("ko");
  const auto nothing = [](ChatPickerViewController&) {};
  const auto chat = PickerChatSelectionType::chat;
  const auto members = PickerChatSelectionType::chatMember;
  const auto light = UIUserInterfaceStyle::light;
  const auto dark = UIUserInterfaceStyle::dark;
  const auto pickFamily = [](ChatPickerViewController& screen) {
    screen.tableView()->simulateTapRow(uikit::IndexPath::forRow(2, 0));
  };
  const Shot shots[] = {
      {"chat_list_light.png", light, false, false, chat, nothing},
      {"chat_list_dark.png", dark, false, false, chat, nothing},
      {"chat_list_popup_light.png", light, true, false, chat, nothing},
      {"chat_list_popup_dark.png", dark, true, false, chat, nothing},
      {"chat_search.png", light, false, false, chat,
       [](ChatPickerViewController& screen) {
         screen.chatSearchTextField()->simulateTyping("ㅇ");
       }},
      {"chat_picked.png", light, false, false, chat, pickFamily},
      {"chat_empty.png", light, false, true, chat, nothing},
      {"chat_member_picker.png", light, true, false, members,
       [pickFamily](ChatPickerViewController& screen) {
         pickFamily(screen);
         screen.naviView()->rightButton()->simulateTap();
       }},
  };
  const std::filesystem::path folder(directory);
  bool drawn = true;
  for (const Shot& shot : shots) {
    if (shot.noChats) {
      server.route("GET", "/v1/api/pelto/chat/list/sdk",
                   [](const quoba::testing::ReceivedRequest&) {
                     return quoba::testing::ServerReply{200, R"({"total_count":0,"elements":[]})"};
                   });
    }
    drawn = drawShot(shot, folder, written);
    quoba::testing::installPickerRoutes(server, credentials);
    if (!drawn) break;
  }
  uikit::UIScreen::main().reset();
  return drawn;
}

}  // namespace dudaruv_demo
