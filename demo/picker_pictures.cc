#include "demo/picker_pictures.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo/language_scope.h"
#include "friend/api/picker_api.h"
#include "friend/api/sdk_resource.h"
#include "friend/data/data_provider.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "friend/ui/profile_image_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/alert_controller.h"
#include "platform/uikit/application.h"
#include "platform/uikit/device.h"
#include "platform/uikit/label.h"
#include "platform/uikit/renderer.h"
#include "platform/uikit/screen.h"
#include "platform/uikit/window.h"

namespace dudaruv_demo {
namespace {

using quoba::Error;
using quoba::dudaruv::DataProvider;
using quoba::dudaruv::FriendPickerCell;
using quoba::dudaruv::FriendPickerViewController;
using quoba::dudaruv::PickerApi;
using quoba::dudaruv::PickerFriendRequestParams;
using quoba::dudaruv::SelectedUsers;
using uikit::CGRect;

// Safe-area insets of the notched phone the pictures show.
constexpr uikit::UIEdgeInsets kPortraitSafeArea{47, 0, 34, 0};
constexpr uikit::UIEdgeInsets kLandscapeSafeArea{0, 47, 21, 47};
// The members of this chat of the fixtures: me, 김민지, 이서준, Stranger, 최유진.
constexpr std::int64_t kFamilyChat = 703;
constexpr auto kPatience = std::chrono::seconds(10);

using FriendEntryPoint = void (PickerApi::*)(std::shared_ptr<PickerFriendRequestParams>,
                                             quoba::dudaruv::FriendPickerCompletion) const;

bool runUntil(const std::function<bool()>& done) {
  return foundation::MainQueue::shared().runUntil(done, kPatience);
}

// Profile badges on screen that have no picture yet.
int missingPictures(const uikit::UIView& view) {
  if (view.isHidden()) return 0;
  if (auto badge = dynamic_cast<const quoba::dudaruv::ProfileImageView*>(&view)) {
    return badge->image() ? 0 : 1;
  }
  int missing = 0;
  for (const auto& child : view.subviews()) missing += missingPictures(*child);
  return missing;
}

// The partner app's own screen, which the popup shows through its dimming:
// a title over a column of cards, as wide as the screen allows.
std::shared_ptr<uikit::UIViewController> appScreen() {
  auto app = uikit::UIViewController::create();
  const std::shared_ptr<uikit::UIView>& view = app->view();
  view->setBackgroundColor(uikit::UIColor::rgb255(236, 242, 250));
  auto title = uikit::UILabel::create();
  title->setText("몽글 파티에 친구 초대하기");
  title->setFont(uikit::UIFont::systemFont(24, uikit::UIFontWeight::bold));
  title->setTextColor(uikit::UIColor::rgb255(34, 40, 60));
  title->setTranslatesAutoresizingMaskIntoConstraints(false);
  view->addSubview(title);
  const std::shared_ptr<uikit::UILayoutGuide>& safeArea = view->safeAreaLayoutGuide();
  std::vector<std::shared_ptr<uikit::NSLayoutConstraint>> constraints = {
      title->topAnchor().constraint(safeArea->topAnchor(), 24),
      title->leadingAnchor().constraint(safeArea->leadingAnchor(), 24),
  };
  std::shared_ptr<uikit::UIView> above = title;
  for (int card = 0; card < 4; ++card) {
    auto block = uikit::UIView::create();
    block->setBackgroundColor(uikit::UIColor::white());
    block->layer()->setCornerRadius(16);
    block->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(block);
    constraints.push_back(block->topAnchor().constraint(above->bottomAnchor(), 20));
    constraints.push_back(block->leadingAnchor().constraint(safeArea->leadingAnchor(), 24));
    constraints.push_back(block->trailingAnchor().constraint(safeArea->trailingAnchor(), -24));
    constraints.push_back(block->heightAnchor().constraintEqualToConstant(130));
    above = block;
  }
  uikit::NSLayoutConstraint::activate(constraints);
  return app;
}

// One key window with the app's screen, on which the pickers are shown.
class PickerStage {
 public:
  PickerStage() {
    root_ = appScreen();
    window_ = uikit::UIWindow::create();
    window_->setSafeAreaInsets(kPortraitSafeArea);
    window_->setRootViewController(root_);
    window_->makeKeyAndVisible();
  }
  ~PickerStage() {
    window_->setRootViewController(nullptr);
    uikit::UIApplication::shared().reset();
  }

  std::shared_ptr<FriendPickerViewController> screen() const {
    return std::dynamic_pointer_cast<FriendPickerViewController>(root_->presentedViewController());
  }

  // Opens a picker as an app does and waits until it is shown with its
  // pictures.
  std::shared_ptr<FriendPickerViewController> open(
      FriendEntryPoint entry, std::shared_ptr<PickerFriendRequestParams> params) {
    (PickerApi::shared().*entry)(std::move(params), [](std::optional<SelectedUsers>, Error) {});
    return shown();
  }

  // Shows the members of a chat the way the chat picker does.
  std::shared_ptr<FriendPickerViewController> openMembers(
      std::shared_ptr<PickerFriendRequestParams> params) {
    auto provider = DataProvider::create(params);
    bool loaded = false;
    provider->requestChatMembers(
        kFamilyChat, [&loaded](const std::optional<quoba::dudaruv::UsersBySection>&, Error error) {
          loaded = error == nullptr;
        });
    if (!runUntil([&loaded] { return loaded; })) return nullptr;
    auto members = FriendPickerViewController::create(provider, false, false, true, {});
    members->setModalPresentationStyle(uikit::UIModalPresentationStyle::fullScreen);
    members->setModalTransitionStyle(uikit::UIModalTransitionStyle::crossDissolve);
    root_->present(members, /*animated=*/true);
    return shown();
  }

  // Closes the picker shown and waits until it has gone.
  bool close() {
    auto picker = screen();
    if (!picker) return true;
    picker->naviView()->leftButton()->simulateTap();
    return runUntil([this] { return screen() == nullptr && !root_->presentedViewController(); });
  }

  // Taps the first visible row showing `nickname`.
  bool tapRow(const std::string& nickname) {
    auto picker = screen();
    uikit::UITableView& table = *picker->tableView();
    for (const auto& path : table.indexPathsForVisibleRows()) {
      auto row = std::dynamic_pointer_cast<FriendPickerCell>(table.cellForRow(path));
      if (row && row->profileNicknameLable()->text() == nickname) {
        table.simulateTapRow(path);
        return settle();
      }
    }
    return false;
  }

  // Lets pending work run, lays the window out as the next frame would,
  // and waits for the pictures that came into view.
  bool settle() {
    foundation::MainQueue::shared().runUntilIdle();
    window_->layoutIfNeeded();
    return runUntil([this] {
      window_->layoutIfNeeded();
      return missingPictures(*window_) == 0;
    });
  }

  void rotate(uikit::UIDeviceOrientation orientation) {
    window_->setSafeAreaInsets(uikit::UIDeviceOrientationIsLandscape(orientation)
                                   ? kLandscapeSafeArea
                                   : kPortraitSafeArea);
    window_->simulateRotation(orientation);
    settle();
  }

  // Waits until the picker has presented an alert and it is on screen.
  bool awaitAlert() {
    return runUntil([this] {
      auto picker = screen();
      auto alert = picker ? std::dynamic_pointer_cast<uikit::UIAlertController>(
                                picker->presentedViewController())
                          : nullptr;
      return alert && !alert->isBeingPresented();
    });
  }

  bool draw(const std::filesystem::path& path, std::vector<std::string>& written) {
    window_->layoutIfNeeded();
    if (!uikit::renderPNG(*window_, path.string())) return false;
    written.push_back(path.string());
    return true;
  }

 private:
  std::shared_ptr<FriendPickerViewController> shown() {
    if (!runUntil([this] {
          auto picker = screen();
          return picker && !picker->isBeingPresented();
        })) {
      return nullptr;
    }
    return settle() ? screen() : nullptr;
  }

  std::shared_ptr<uikit::UIViewController> root_;
  std::shared_ptr<uikit::UIWindow> window_;
};

std::shared_ptr<PickerFriendRequestParams> params(PickerFriendRequestParams::Options options) {
  return PickerFriendRequestParams::create(std::move(options));
}

// The full-screen list in one appearance.
bool drawList(PickerStage& stage, uikit::UIUserInterfaceStyle style,
              const std::filesystem::path& path, std::vector<std::string>& written) {
  // The default pictures follow the main screen's appearance.
  uikit::UIScreen::main().setTraitCollection({style});
  const auto appearance = style == uikit::UIUserInterfaceStyle::dark
                              ? quoba::dudaruv::ViewAppearance::dark
                              : quoba::dudaruv::ViewAppearance::light;
  const bool drawn =
      stage.open(&PickerApi::selectFriends, params({.viewAppearance = appearance})) &&
      stage.draw(path, written);
  uikit::UIScreen::main().reset();
  return drawn && stage.close();
}

}  // namespace

bool writePickerPictures(const std::string& directory, std::vector<std::string>& written) {
  const LanguageScope korean("ko");
  const std::filesystem::path folder(directory);
  PickerStage stage;

  if (!drawList(stage, uikit::UIUserInterfaceStyle::light, folder / "picker_full_light.png",
                written) ||
      !drawList(stage, uikit::UIUserInterfaceStyle::dark, folder / "picker_full_dark.png",
                written)) {
    return false;
  }

  if (!stage.open(&PickerApi::selectFriendsPopup, params({})) ||
      !stage.draw(folder / "picker_popup_portrait.png", written)) {
    return false;
  }
  stage.rotate(uikit::UIDeviceOrientation::landscapeLeft);
  if (!stage.draw(folder / "picker_popup_landscape.png", written)) return false;
  stage.rotate(uikit::UIDeviceOrientation::portrait);
  if (!stage.close()) return false;

  auto picker = stage.open(&PickerApi::selectFriends, params({}));
  if (!picker) return false;
  uikit::UITextField& search = *picker->friendSearchTextField();
  search.simulateTyping("ㄱ");
  if (!stage.settle() || !stage.draw(folder / "picker_search_initial.png", written)) return false;
  search.simulateClear();
  search.simulateTyping("ㅋㅋ");
  if (!stage.settle() || !stage.draw(folder / "picker_search_empty.png", written) ||
      !stage.close()) {
    return false;
  }

  if (!stage.open(&PickerApi::selectFriends, params({.maxPickableCount = 3}))) return false;
  for (const char* name : {"김민지", "Alice", "bob"}) {
    if (!stage.tapRow(name)) return false;
  }
  if (!stage.draw(folder / "picker_three_picks.png", written)) return false;
  if (!stage.tapRow("최유진") || !stage.awaitAlert() ||
      !stage.draw(folder / "picker_limit_alert.png", written)) {
    return false;
  }
  std::dynamic_pointer_cast<uikit::UIAlertController>(stage.screen()->presentedViewController())
      ->simulateTapAction(std::string("OK"));
  if (!runUntil([&stage] { return !stage.screen()->presentedViewController(); }) ||
      !stage.close()) {
    return false;
  }

  if (!stage.open(&PickerApi::selectFriend, params({})) || !stage.tapRow("Alice") ||
      !stage.draw(folder / "picker_single.png", written) || !stage.close()) {
    return false;
  }

  picker = stage.openMembers(params({}));
  if (!picker) return false;
  picker->selectAllButtonView()->selectButton()->simulateTap();
  if (!stage.settle() || !stage.draw(folder / "picker_members.png", written) || !stage.close()) {
    return false;
  }

  // Friends in a country the fixtures have none in, and no own row.
  if (!stage.open(
          &PickerApi::selectFriends,
          params({.countryCodeFilters = std::vector<std::string>{"BR"}, .showMyProfile = false})) ||
      !stage.draw(folder / "picker_no_friend.png", written) || !stage.close()) {
    return false;
  }
  uikit::UIDevice::current().reset();
  return true;
}

}  // namespace dudaruv_demo
