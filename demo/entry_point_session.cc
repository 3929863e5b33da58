/*
 * Drives each scripted entry point on a PickerStage and collects what the app's completion
 * receives. runEntryPointSession walks the table from scriptedEntryPoints and calls runOnce once
 * per appearance, light then dark. runOnce opens the picker through the entry point's open
 * function, whose completion fills a stack Outcome through record. It then plays the script,
 * drawing after the open and after each step, taps OK and waits for the completion. The outcome
 * JSON, built by errorJson, usersJson and chatJson, must match across both runs and is printed
 * once, with entryPoint and presentation merged in.
 */
#include "demo/entry_point_session.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo/language_scope.h"
#include "demo/picker_stage.h"
#include "demo/terminal_json.h"
#include "friend/api/picker_api.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_friend_request_params.h"
#include "friend/api/picker_tab_request_params.h"
#include "friend/api/selected_chat.h"
#include "friend/api/selected_users.h"
#include "friend/api/view_appearance.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "platform/sdk/common/sdk_error.h"

namespace dudaruv_demo {
namespace {

using foundation::Json;
using quoba::Error;
using quoba::dudaruv::PickerApi;
using quoba::dudaruv::PickerChatFilter;
using quoba::dudaruv::PickerChatRequestParams;
using quoba::dudaruv::PickerChatSelectionType;
using quoba::dudaruv::PickerFriendRequestParams;
using quoba::dudaruv::PickerTabRequestParams;
using quoba::dudaruv::SelectedChat;
using quoba::dudaruv::SelectedUser;
using quoba::dudaruv::SelectedUsers;
using quoba::dudaruv::TabPickerViewController;
using quoba::dudaruv::ViewAppearance;

// What the app's completion received, as printed.
struct Outcome {
  // runOnce waits on this after OK, so a completion that never fires shows up as a timeout, not as
  // an empty outcome.
  bool received = false;
  Json json;
};

Json errorJson(const quoba::SdkError& error) {
  // Indexed by the error's kind as an integer, so the order here must follow the kind values 0, 1
  // and 2.
  static constexpr const char* kKinds[] = {"ClientFailed", "ApiFailed", "TransportFailed"};
  Json json = {{"kind", kKinds[static_cast<int>(error.kind())]}};
  // Only the fields the error carries are added; a cancelled client error, for example, gives
  // kind, reason and message but no statusCode or code.
  if (auto client = error.getClientError()) json["reason"] = quoba::toString(client->first);
  if (error.statusCode()) json["statusCode"] = *error.statusCode();
  if (error.apiErrorCode()) json["code"] = *error.apiErrorCode();
  if (error.message()) json["message"] = *error.message();
  return json;
}

Json usersJson(const SelectedUsers& picked) {
  Json users = Json::array();
  // An absent user list prints as an empty array, while totalCount is still reported as given.
  for (const SelectedUser& user : picked.users.value_or(std::vector<SelectedUser>{})) {
    // uuid is always written; the other fields are written only when present, so an absent field
    // is left out of the JSON rather than written as null.
    Json entry = {{"uuid", user.uuid}};
    if (user.id) entry["id"] = *user.id;
    if (user.profileNickname) entry["profileNickname"] = *user.profileNickname;
    if (user.profileThumbnailImage) {
      entry["profileThumbnailImage"] = user.profileThumbnailImage->absoluteString();
    }
    if (user.favorite) entry["favorite"] = *user.favorite;
    users.push_back(std::move(entry));
  }
  return {{"totalCount", picked.totalCount}, {"users", std::move(users)}};
}

Json chatJson(const SelectedChat& chat) {
  Json json = {{"id", chat.id}};
  if (chat.memberCount) json["memberCount"] = *chat.memberCount;
  if (chat.titleSource) json["titleSource"] = *chat.titleSource;
  if (chat.imageUrl) json["imageUrl"] = chat.imageUrl->absoluteString();
  // The chat type is written as its raw string, e.g. "regular".
  if (chat.type) json["type"] = quoba::dudaruv::rawValue(*chat.type);
  return json;
}

// Writes what a completion received into `outcome`.
void record(Outcome& outcome, const std::optional<SelectedUsers>& users,
            const std::optional<SelectedChat>& chat, const Error& error) {
  // An error still counts as received; it replaces the picks entirely, so the outcome holds either
  // "error" or the picked users and chat.
  outcome.received = true;
  if (error) {
    outcome.json = {{"outcome", "error"}, {"error", errorJson(*error)}};
    return;
  }
  outcome.json = {{"outcome", "picked"}};
  if (users) outcome.json["users"] = usersJson(*users);
  if (chat) outcome.json["chat"] = chatJson(*chat);
}

// One step of a script: what the user does, and the name of the picture
// drawn afterwards.
struct Step {
  // Also the step part of the picture's file name and of the failure message.
  const char* picture;
  // Returns false when the step found nothing to act on; runOnce then fails the whole run.
  std::function<bool(PickerStage&)> act;
};

// An entry point as the session drives it: `open` calls it with the
// picker's appearance and a completion that fills the outcome.
struct ScriptedEntryPoint {
  // Printed as entryPoint and used as the prefix of every picture file name.
  const char* name;
  // Only selects the printed presentation, "popup" or "fullScreen"; the member function passed to
  // open decides how the picker actually shows.
  bool popup;
  std::function<void(ViewAppearance, Outcome&)> open;
  std::vector<Step> script;
};

using FriendEntryPoint = void (PickerApi::*)(std::shared_ptr<PickerFriendRequestParams>,
                                             quoba::dudaruv::FriendPickerCompletion) const;

// Lets several friend entry points share one opener. The completion captures the Outcome by
// reference, so it must stay alive until the completion fires, which runOnce ensures by waiting
// for it.
std::function<void(ViewAppearance, Outcome&)> openFriendPicker(FriendEntryPoint entry) {
  return [entry](ViewAppearance appearance, Outcome& outcome) {
    (PickerApi::shared().*entry)(PickerFriendRequestParams::create({.viewAppearance = appearance}),
                                 [&outcome](std::optional<SelectedUsers> users, Error error) {
                                   record(outcome, users, std::nullopt, error);
                                 });
  };
}

using ChatEntryPoint = void (PickerApi::*)(std::shared_ptr<PickerChatRequestParams>,
                                           quoba::dudaruv::ChatPickerCompletion) const;

// The chat pickers list the user's group and open chats alike.
std::function<void(ViewAppearance, Outcome&)> openChatPicker(ChatEntryPoint entry) {
  // Single-chat selection with the given appearance; users and chat from the completion are both
  // recorded.
  return [entry](ViewAppearance appearance, Outcome& outcome) {
    (PickerApi::shared().*entry)(
        PickerChatRequestParams::create(
            PickerChatSelectionType::chat,
            {.chatFilters = std::vector{PickerChatFilter::regular, PickerChatFilter::open},
             .viewAppearance = appearance}),
        [&outcome](std::optional<SelectedUsers> users, std::optional<SelectedChat> chat,
                   Error error) { record(outcome, users, chat, error); });
  };
}

using TabEntryPoint = void (PickerApi::*)(std::shared_ptr<PickerTabRequestParams>,
                                          quoba::dudaruv::ChatPickerCompletion) const;

std::function<void(ViewAppearance, Outcome&)> openTabPicker(TabEntryPoint entry) {
  // Both users and chat from the completion go to record, so a pick from either tab reaches the
  // outcome.
  return [entry](ViewAppearance appearance, Outcome& outcome) {
    (PickerApi::shared().*entry)(
        PickerTabRequestParams::create({.viewAppearance = appearance}, {}, {}),
        [&outcome](std::optional<SelectedUsers> users, std::optional<SelectedChat> chat,
                   Error error) { record(outcome, users, chat, error); });
  };
}

// Several friends: initials "ㄱ" find 김민지; with the search cleared,
// Alice from the favourites; "bo" finds bob, and the search is cleared to
// show the whole list with the three picks. The three consented to
// different things, so the picks come back masked in different ways.
const std::vector<Step>& pickThreeFriends() {
  // Built once on first call; the two entry points that share this script refer to the same
  // vector.
  static const std::vector<Step> script = {
      {"search", [](PickerStage& stage) { return stage.type("ㄱ"); }},
      {"picked",
       [](PickerStage& stage) {
         // The && chain stops at the first action that fails, and that failure fails the whole
         // step before its picture is drawn.
         return stage.tap("김민지") && stage.clearSearch() && stage.tap("Alice") &&
                stage.type("bo") && stage.tap("bob") && stage.clearSearch();
       }},
  };
  return script;
}

// One friend: "Ali" finds Alice.
const std::vector<Step>& pickOneFriend() {
  static const std::vector<Step> script = {
      {"search", [](PickerStage& stage) { return stage.type("Ali"); }},
      {"picked", [](PickerStage& stage) { return stage.tap("Alice"); }},
  };
  return script;
}

// One chat: initials "ㄱㅈ" find the room 가족 모임, which is picked.
const std::vector<Step>& pickOneChat() {
  static const std::vector<Step> script = {
      {"search", [](PickerStage& stage) { return stage.type("ㄱㅈ"); }},
      {"picked", [](PickerStage& stage) { return stage.tap("가족 모임, 멤버 4명"); }},
  };
  return script;
}

// The tab picker's chat tab (its tab bar's right button); the picks made on
// the friend tab go.
bool tapChatTab(PickerStage& stage) {
  // The cast gives null for any screen other than a tab picker, and the step then fails instead of
  // tapping; settle lets the tab switch finish before the picture is drawn.
  auto picker = std::dynamic_pointer_cast<TabPickerViewController>(stage.screen());
  return picker && picker->tabButtonView()->rightButton()->simulateTap() && stage.settle();
}

// Friends on the first tab: initials "ㄱ" find 김민지; with the search
// cleared, Alice from the favourites.
const std::vector<Step>& pickTwoFriendsOnTheFriendTab() {
  static const std::vector<Step> script = {
      {"search", [](PickerStage& stage) { return stage.type("ㄱ"); }},
      {"picked",
       [](PickerStage& stage) {
         return stage.tap("김민지") && stage.clearSearch() && stage.tap("Alice");
       }},
  };
  return script;
}

// A chat on the second tab: "가족" finds the family chat, which is picked.
const std::vector<Step>& pickAChatOnTheChatTab() {
  // Starts with the tab switch, so after the open picture this script draws three more: chats,
  // search and picked.
  static const std::vector<Step> script = {
      {"chats", tapChatTab},
      {"search", [](PickerStage& stage) { return stage.type("가족"); }},
      {"picked", [](PickerStage& stage) { return stage.tap("가족 모임, 멤버 4명"); }},
  };
  return script;
}

const std::vector<ScriptedEntryPoint>& scriptedEntryPoints() {
  // Each entry runs in both appearances and draws (1 + steps) pictures per run, e.g. selectFriends
  // draws (1 + 2) × 2 = 6 and selectPopup (1 + 3) × 2 = 8.
  static const std::vector<ScriptedEntryPoint> entries = {
      {"selectFriends", false, openFriendPicker(&PickerApi::selectFriends), pickThreeFriends()},
      {"selectFriendsPopup", true, openFriendPicker(&PickerApi::selectFriendsPopup),
       pickThreeFriends()},
      {"selectFriend", false, openFriendPicker(&PickerApi::selectFriend), pickOneFriend()},
      {"selectFriendPopup", true, openFriendPicker(&PickerApi::selectFriendPopup), pickOneFriend()},
      {"selectChat", false, openChatPicker(&PickerApi::selectChat), pickOneChat()},
      {"selectChatPopup", true, openChatPicker(&PickerApi::selectChatPopup), pickOneChat()},
      {"select", false, openTabPicker(&PickerApi::select), pickTwoFriendsOnTheFriendTab()},
      {"selectPopup", true, openTabPicker(&PickerApi::selectPopup), pickAChatOnTheChatTab()},
  };
  return entries;
}

struct Appearance {
  const char* name;
  uikit::UIUserInterfaceStyle style;
  ViewAppearance picker;
};

// Light comes first, so its outcome is the one the dark run is checked against.
constexpr Appearance kAppearances[] = {
    {"light", uikit::UIUserInterfaceStyle::light, ViewAppearance::light},
    {"dark", uikit::UIUserInterfaceStyle::dark, ViewAppearance::dark},
};

// One run of `entry` in `appearance`: its outcome, or none with the reason
// in `failure`. Appends the pictures to `run`.
std::optional<Json> runOnce(const ScriptedEntryPoint& entry, const Appearance& appearance,
                            const std::filesystem::path& folder, EntryPointRun& run,
                            std::string& failure) {
  // A new stage is made for each run, in the appearance's style for the app's screen.
  PickerStage stage(appearance.style);
  std::vector<std::string> written;
  // Names pictures by number in the order drawn, e.g. selectFriends_light_1_open.png, then
  // _2_search and _3_picked. A picture is recorded in run only after its file has been written.
  auto draw = [&](int number, const std::string& step) {
    const std::string file = std::string(entry.name) + "_" + appearance.name + "_" +
                             std::to_string(number) + "_" + step + ".png";
    if (!stage.draw(folder / file, written)) return false;
    run.pictures.push_back({appearance.name, step, file});
    return true;
  };

  Outcome outcome;
  // outcome is declared before the picker opens, so the completion always has it to write into.
  if (!stage.open([&] { entry.open(appearance.picker, outcome); })) {
    failure = "the picker did not show";
    return std::nullopt;
  }
  if (!draw(1, "open")) {
    failure = "could not draw the picker";
    return std::nullopt;
  }
  int number = 1;
  for (const Step& step : entry.script) {
    // number is incremented before drawing, so the first step's picture is number 2; a failed
    // action and a failed picture are reported alike.
    if (!step.act(stage) || !draw(++number, step.picture)) {
      failure = std::string("the step before the picture \"") + step.picture + "\" failed";
      return std::nullopt;
    }
  }
  // A false from waitFor means the completion never set received after OK, and the run fails.
  if (!stage.tapOk() || !PickerStage::waitFor([&] { return outcome.received; })) {
    failure = "OK brought no outcome";
    return std::nullopt;
  }
  return outcome.json;
}

}  // namespace

std::optional<std::vector<EntryPointRun>> runEntryPointSession(const std::string& directory,
                                                               std::ostream& out,
                                                               std::ostream& errors) {
  // Keeps the interface in Korean for the whole session so the scripts' Korean searches and row
  // labels match; the earlier QUOBA_LANGUAGES value comes back when korean goes out of scope.
  const LanguageScope korean("ko");
  const std::filesystem::path folder(directory);
  std::vector<EntryPointRun> runs;
  for (const ScriptedEntryPoint& entry : scriptedEntryPoints()) {
    EntryPointRun run{.entryPoint = entry.name,
                      .presentation = entry.popup ? "popup" : "fullScreen"};
    std::optional<Json> first;
    for (const Appearance& appearance : kAppearances) {
      std::string failure;
      std::optional<Json> outcome = runOnce(entry, appearance, folder, run, failure);
      if (!outcome) {
        errors << entry.name << " (" << appearance.name << "): " << failure << "\n";
        return std::nullopt;
      }
      // Whole JSON objects are compared, so any field that differs between light and dark ends the
      // session.
      if (first && *first != *outcome) {
        errors << entry.name << ": the " << appearance.name
               << " run ended otherwise than the first\n";
        return std::nullopt;
      }
      first = std::move(outcome);
    }
    // Starts from entryPoint and presentation, then merges in the outcome's keys; record never
    // writes either of these two keys, so neither is overwritten.
    run.outcome = {{"entryPoint", run.entryPoint}, {"presentation", run.presentation}};
    run.outcome.update(*first);
    // Printed as soon as the entry point finishes, so a later failure still leaves the earlier
    // lines on out.
    out << dudaruv_host::terminalJson(run.outcome, -1) << std::endl;
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace dudaruv_demo
