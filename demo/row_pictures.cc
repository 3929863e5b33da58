/*
 * Draws friend rows, picked-friend chips and select-all bars as separate pictures in light and
 * dark. Each picture is a fixed-width canvas with a full-screen part above a popup part, separated
 * by a gap. The row and chip builders push every profile badge they create onto one shared list.
 * writeRowPictures waits up to ten seconds for all of those badges to have images, and then
 * renders the three canvases of that appearance. The main screen's style is set for each
 * appearance and reset at the end.
 */
#include "demo/row_pictures.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "demo/language_scope.h"
#include "friend/api/disable_select_option.h"
#include "friend/data/picker_user_view_model.h"
#include "friend/screens/friend/friend_picker_cell.h"
#include "friend/screens/friend/friend_picker_selected_cell.h"
#include "friend/screens/friend/friend_popup_picker_selected_cell.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "friend/ui/picker_variant.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/renderer.h"
#include "platform/uikit/screen.h"
#include "testing/picture_fixtures.h"

namespace dudaruv_demo {
namespace {

using quoba::dudaruv::DisableSelectOption;
using quoba::dudaruv::DisableSelectReason;
using quoba::dudaruv::FriendPickerCell;
using quoba::dudaruv::FriendPickerSelectedBaseCell;
using quoba::dudaruv::PickerMode;
using quoba::dudaruv::PickerUserViewModel;
using quoba::dudaruv::ProfileImageView;
using uikit::CGRect;
using uikit::UIUserInterfaceStyle;

// Every row, strip and bar spans this width.
constexpr double kWidth = 375;
constexpr double kRowHeight = 56;
constexpr double kPopupRowHeight = 44;
// The gap between the full-screen and the popup part of a picture.
constexpr double kGap = 16;
// The strip is as high as a full-screen chip. Popup chips, 68 high, sit at its top.
constexpr double kStripHeight = 71;
constexpr double kChipWidth = 57;
constexpr double kPopupChipWidth = 50;
constexpr double kChipHeight = 71;
constexpr double kPopupChipHeight = 68;
// Chips start 8 in and step by width plus spacing: full-screen chips at x = 8, 67, 126 and so on,
// popup chips at 8, 60, 112.
constexpr double kStripInset = 8;
constexpr double kChipSpacing = 2;
constexpr double kSelectAllHeight = 48;
constexpr double kPopupSelectAllHeight = 38;

// One friend row of a picture: the user and the list's mode.
struct Row {
  PickerUserViewModel user;
  // Multi unless a row says otherwise.
  PickerMode mode = PickerMode::multi;
};

// What a picture waits for before it is drawn.
using Badges = std::vector<std::shared_ptr<ProfileImageView>>;

PickerUserViewModel friendNamed(const char* uuid, const char* nickname,
                                std::optional<std::string> picture, bool selected = false) {
  PickerUserViewModel user;
  user.uuid = uuid;
  user.profileNickname = nickname;
  // Without a picture, the thumbnail is left unset.
  if (picture) user.profileThumbnailImage = foundation::URL::parse(*picture);
  user.selected = selected;
  return user;
}

// Covers a row with a picture, a picked row without one, a long nickname, a picked row in single
// mode, a row disabled for two reasons, and a row disabled by a custom reason carrying a message
// and a uuid list that holds its own uuid.
std::vector<Row> fullScreenRows(const quoba::testing::FakePlatformServer& server) {
  const auto picture = [&](const char* path) { return quoba::testing::pictureUrl(server, path); };
  PickerUserViewModel blocked = friendNamed("pk-05", "최하은", picture("/p/1005.png"));
  blocked.disableSelectOptions = std::vector{
      DisableSelectOption::create(DisableSelectReason::registered, std::nullopt, std::nullopt),
      DisableSelectOption::create(DisableSelectReason::msgBlocked, std::nullopt, std::nullopt)};
  PickerUserViewModel staff = friendNamed("pk-06", "정우진", std::nullopt);
  staff.disableSelectOptions = std::vector{DisableSelectOption::create(
      DisableSelectReason::custom, "운영진은 선택할 수 없어요", std::vector<std::string>{"pk-06"})};
  return {
      {friendNamed("pk-01", "김민지", picture("/p/1001.png"))},
      {friendNamed("pk-02", "박서준", std::nullopt, true)},
      {friendNamed("pk-03", "우리 동네 주말 아침 축구 모임 총무 박서연입니다",
                   picture("/p/1002.jpg"))},
      {friendNamed("pk-04", "이도윤", picture("/p/1004.png"), true), PickerMode::single},
      {std::move(blocked)},
      {std::move(staff)},
  };
}

std::vector<Row> popupRows(const quoba::testing::FakePlatformServer& server) {
  // Disabled with the notFriend reason.
  PickerUserViewModel stranger = friendNamed("pk-08", "윤서아", std::nullopt);
  stranger.disableSelectOptions = std::vector{
      DisableSelectOption::create(DisableSelectReason::notFriend, std::nullopt, std::nullopt)};
  return {
      {friendNamed("pk-07", "한지우", quoba::testing::pictureUrl(server, "/p/1013.png"), true)},
      {friendNamed("pk-09", "Zoe Park", std::nullopt)},
      {std::move(stranger)},
  };
}

std::shared_ptr<uikit::UIView> canvas(double height, UIUserInterfaceStyle style) {
  auto view = uikit::UIView::create(CGRect(0, 0, kWidth, height));
  // The override makes the subtree draw in `style`, whatever the screen's own style is.
  view->setOverrideUserInterfaceStyle(style);
  // Shows only in the gap between the full-screen and the popup part: a
  // neutral band a shade away from both cards, so the two read apart.
  view->setBackgroundColor(style == UIUserInterfaceStyle::dark
                               ? uikit::UIColor::rgb255(8, 8, 8)
                               : uikit::UIColor::rgb255(228, 228, 228));
  return view;
}

// Adds a friend row for `row` at `y`, laid out by itself as a table lays
// out its cells; the row's height.
double addRow(uikit::UIView& picture, const Row& row, bool popup, double y, Badges& badges) {
  const double height = popup ? kPopupRowHeight : kRowHeight;
  // Popup and full-screen rows get different cell identifiers. Each cell is a layout root so that
  // it is laid out by itself, without a table.
  auto cell = FriendPickerCell::create(uikit::UITableViewCellStyle::default_,
                                       popup ? "_FriendPopupPickerCell#1" : "_FriendCell#1");
  cell->setLayoutRoot(true);
  cell->setFrame(CGRect(0, y, kWidth, height));
  picture.addSubview(cell);
  cell->setPickerMode(row.mode);
  cell->setUser(row.user);
  // The row's badge is recorded so the drawing waits for its picture.
  badges.push_back(cell->profileImageView());
  return height;
}

std::shared_ptr<uikit::UIView> rows(const quoba::testing::FakePlatformServer& server,
                                    UIUserInterfaceStyle style, Badges& badges) {
  const std::vector<Row> full = fullScreenRows(server);
  const std::vector<Row> popup = popupRows(server);
  // With six full-screen rows and three popup rows: 6*56 + 16 + 3*44 = 484.
  const double height = static_cast<double>(full.size()) * kRowHeight + kGap +
                        static_cast<double>(popup.size()) * kPopupRowHeight;
  auto picture = canvas(height, style);
  double y = 0;
  for (const Row& row : full) y += addRow(*picture, row, false, y, badges);
  y += kGap;
  for (const Row& row : popup) y += addRow(*picture, row, true, y, badges);
  return picture;
}

// A strip of picked friends: a card as high as the strip with the chips
// from `make`, newest first, as the screens fill them.
void addStrip(uikit::UIView& picture, double y, bool popup,
              const std::vector<PickerUserViewModel>& picks,
              const std::function<std::shared_ptr<FriendPickerSelectedBaseCell>()>& make,
              Badges& badges) {
  auto strip = uikit::UIView::create(CGRect(0, y, kWidth, kStripHeight));
  // The card colour depends on whether the strip is the popup one.
  strip->setBackgroundColor(quoba::dudaruv::cardColor(popup));
  picture.addSubview(strip);
  const double width = popup ? kPopupChipWidth : kChipWidth;
  double x = kStripInset;
  for (const PickerUserViewModel& pick : picks) {
    auto chip = make();
    chip->setLayoutRoot(true);
    chip->setFrame(CGRect(x, 0, width, popup ? kPopupChipHeight : kChipHeight));
    strip->addSubview(chip);
    // A pick without a thumbnail gets a random picture chosen from its uuid.
    if (pick.profileThumbnailImage) {
      chip->profileImageView()->setImageUrls(std::vector{*pick.profileThumbnailImage});
    } else {
      chip->profileImageView()->setRandomProfileImage(pick.uuid);
    }
    chip->profileNicknameLable()->setText(pick.profileNickname);
    badges.push_back(chip->profileImageView());
    x += width + kChipSpacing;
  }
}

std::shared_ptr<uikit::UIView> chips(const quoba::testing::FakePlatformServer& server,
                                     UIUserInterfaceStyle style, Badges& badges) {
  const auto picture = [&](const char* path) { return quoba::testing::pictureUrl(server, path); };
  const std::vector<PickerUserViewModel> picks = {
      friendNamed("pk-04", "이도윤", picture("/p/1004.png")),
      friendNamed("pk-02", "박서준", std::nullopt),
      friendNamed("pk-03", "우리 동네 총무 박서연", picture("/p/1002.jpg")),
      friendNamed("pk-01", "김민지", picture("/p/1001.png")),
      friendNamed("pk-09", "Zoe", std::nullopt),
      friendNamed("pk-07", "한지우", picture("/p/1013.png")),
  };
  // Two strips and the gap between them: 2*71 + 16 = 158. The same picks appear in both strips.
  auto view = canvas(2 * kStripHeight + kGap, style);
  addStrip(
      *view, 0, false, picks, [] { return quoba::dudaruv::FriendPickerSelectedCell::create(); },
      badges);
  addStrip(
      *view, kStripHeight + kGap, true, picks,
      [] { return quoba::dudaruv::FriendPopupPickerSelectedCell::create(); }, badges);
  return view;
}

std::shared_ptr<uikit::UIView> selectAll(UIUserInterfaceStyle style) {
  // 2*48 + 16 + 2*38 = 188. Within each part, the bar that is off comes first and the bar that is
  // on below it.
  auto view = canvas(2 * kSelectAllHeight + kGap + 2 * kPopupSelectAllHeight, style);
  double y = 0;
  for (const bool popup : {false, true}) {
    for (const bool on : {false, true}) {
      const double height = popup ? kPopupSelectAllHeight : kSelectAllHeight;
      auto row = quoba::dudaruv::SelectAllButtonView::create(CGRect(0, y, kWidth, height), popup);
      if (on) row->selectAllButtonOn();
      view->addSubview(row);
      y += height;
    }
    y += kGap;
  }
  return view;
}

bool everyPictureShown(const Badges& badges) {
  for (const auto& badge : badges) {
    // Returns false at the first badge without an image.
    if (!badge->image()) return false;
  }
  return true;
}

}  // namespace

bool writeRowPictures(const std::string& directory,
                      const quoba::testing::FakePlatformServer& server,
                      std::vector<std::string>& written) {
  // Korean stays in effect for the rest of the call.
  const LanguageScope korean("ko");
  const std::filesystem::path folder(directory);
  for (const auto style : {UIUserInterfaceStyle::light, UIUserInterfaceStyle::dark}) {
    // The default pictures follow the main screen's appearance.
    uikit::UIScreen::main().setTraitCollection({style});
    const std::string suffix = style == UIUserInterfaceStyle::light ? "_light.png" : "_dark.png";
    Badges badges;
    // The select-all canvas adds no badges; only the rows and chips feed `badges`.
    const std::pair<std::string, std::shared_ptr<uikit::UIView>> pictures[] = {
        {"rows" + suffix, rows(server, style, badges)},
        {"chips" + suffix, chips(server, style, badges)},
        {"select_all" + suffix, selectAll(style)},
    };
    // One wait covers the badges of both canvases. A timeout returns false without drawing any
    // file of this appearance.
    if (!foundation::MainQueue::shared().runUntil([&] { return everyPictureShown(badges); },
                                                  std::chrono::seconds(10))) {
      return false;
    }
    for (const auto& [file, view] : pictures) {
      const std::string path = (folder / file).string();
      // The first render that fails stops the run; the paths already written stay in `written`.
      if (!uikit::renderPNG(*view, path)) return false;
      written.push_back(path);
    }
  }
  // Returned to its default only after both appearances are written.
  uikit::UIScreen::main().reset();
  return true;
}

}  // namespace dudaruv_demo
