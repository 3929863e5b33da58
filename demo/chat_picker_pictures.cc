#include "demo/chat_picker_pictures.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "demo/language_scope.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/data/data_provider.h"
#include "friend/screens/chat/chat_picker_cell.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "platform/foundation/main_queue.h"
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

bool picturesShown(ChatPickerViewController& screen) {
  for (const auto& cell : screen.tableView()->visibleCells()) {
    auto row = std::dynamic_pointer_cast<ChatPickerCell>(cell);
    if (!row) continue;
    for (const auto& tile : row->profileImageView()->imageViews()) {
      if (!tile->image()) return false;
    }
  }
  return true;
}

// Presents the chat picker as the entry point does and draws the window
// once the screen stands with its pictures and `steps` have run.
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
      PickerChatSelectionType::chat,
      {.chatFilters = std::vector{PickerChatFilter::regular, PickerChatFilter::open},
       .viewAppearance = shot.style == UIUserInterfaceStyle::dark ? ViewAppearance::dark
                                                                  : ViewAppearance::light});
  auto provider = quoba::dudaruv::DataProvider::create(params);
  bool loaded = false;
  provider->requestPickerChats(
      [&](const std::optional<std::vector<quoba::dudaruv::PickerChatViewModel>>&, quoba::Error) {
        loaded = true;
      });
  if (!queue.runUntil([&] { return loaded; }, kTimeout)) return false;
  auto screen = ChatPickerViewController::create(provider, shot.popup, {});
  screen->setModalPresentationStyle(shot.popup ? uikit::UIModalPresentationStyle::overFullScreen
                                               : uikit::UIModalPresentationStyle::fullScreen);
  bool presented = false;
  app->present(screen, false, [&] { presented = true; });
  if (!queue.runUntil([&] { return presented; }, kTimeout)) return false;
  shot.steps(*screen);
  if (!queue.runUntil([&] { return picturesShown(*screen); }, kTimeout)) return false;
  window->layoutIfNeeded();
  const std::string path = (folder / shot.file).string();
  if (!uikit::renderPNG(*window, path)) return false;
  written.push_back(path);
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
  const Shot shots[] = {
      {"chat_list_light.png", UIUserInterfaceStyle::light, false, false, nothing},
      {"chat_list_dark.png", UIUserInterfaceStyle::dark, false, false, nothing},
      {"chat_list_popup_light.png", UIUserInterfaceStyle::light, true, false, nothing},
      {"chat_list_popup_dark.png", UIUserInterfaceStyle::dark, true, false, nothing},
      {"chat_search.png", UIUserInterfaceStyle::light, false, false,
       [](ChatPickerViewController& screen) {
         screen.chatSearchTextField()->simulateTyping("ㅇ");
       }},
      {"chat_picked.png", UIUserInterfaceStyle::light, false, false,
       [](ChatPickerViewController& screen) {
         screen.tableView()->simulateTapRow(uikit::IndexPath::forRow(2, 0));
       }},
      {"chat_empty.png", UIUserInterfaceStyle::light, false, true, nothing},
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
