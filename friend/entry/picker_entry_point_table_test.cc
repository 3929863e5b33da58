// The picker entry points side by side, each opened as a partner app opens
// it against the fake platform server: the screen it presents and with
// which flags, how the screen is presented, whether the screen works on the
// app's parameter object, the parameter dump it writes, how a close is
// reported, and how it refuses bad parameters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "friend/screens/tab/tab_picker_view_controller.h"
#include "testing/chat_picker_test_support.h"
#include "testing/log_capture.h"
#include "testing/picker_parameter_reasons.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::LogCapture;
using uikit::UIModalPresentationStyle;
using uikit::UIModalTransitionStyle;

// The friend dump of {title "Invite", showPickedFriend true, counts 30 and
// 5}; the single-friend entry points print the counts and the strip as
// setSingle() left them.
std::string friendDump(bool single) {
  // Three parts are joined: the fields both modes share, then the single or the multi block for
  // showPickedFriend and the two counts, then the closing banner. The test compares the logged
  // message to this text exactly, so field order, spacing and the leading newline must match the
  // dump character for character. For example, friendDump(true) ends with "minPickableCount:
  // Optional(1)\n" followed by the banner.
  return std::string(
             "\n================ picker params ================\n"
             "title: Optional(\"Invite\")\n"
             "serviceTypeFilter: Optional(QuobaDudaruvSDKFriend.PickerServiceTypeFilter.pelto)\n"
             "friendFilter: Optional(QuobaDudaruvSDKFriend.PickerFriendFilter.none)\n"
             "countryCodeFilters: nil\n"
             "usingOsFilter: Optional(QuobaDudaruvSDKFriend.PickerUsingOsFilter.all)\n"
             "friendOrder: nil\n"
             "viewAppearance: Optional(QuobaDudaruvSDKFriend.ViewAppearance.auto)\n"
             "orientation: Optional(QuobaDudaruvSDKFriend.PickerOrientation.auto)\n"
             "enableSearch: Optional(true)\n"
             "enableIndex: Optional(true)\n"
             "showMyProfile: Optional(true)\n"
             "showFavorite: Optional(true)\n"
             "disableSelectOptions: nil\n"
             "displayAllProfile: Optional(false)\n") +
         (single ? "showPickedFriend: Optional(false)\n"
                   "maxPickableCount: Optional(1)\n"
                   "minPickableCount: Optional(1)\n"
                 : "showPickedFriend: Optional(true)\n"
                   "maxPickableCount: Optional(30)\n"
                   "minPickableCount: Optional(5)\n") +
         "================ picker params ================\n";
}

// The chat dump of {title `title`, the given selection type and filters}.
std::string chatDump(const std::string& selectionType, const std::string& title,
                     const std::string& filters) {
  // The three arguments are spliced in as given, and `filters` lands inside the brackets of
  // chatFilters, so kRegularAndOpen yields one bracketed list of two filters. The counts are fixed
  // at 30 and 1 because none of the chat rows that compare a dump sets a count.
  return "\n================ chat picker params ================\n"
         "selectionType: " +
         selectionType + "\ntitle: Optional(\"" + title + "\")\nchatFilters: Optional([" + filters +
         "])\n"
         "viewAppearance: Optional(QuobaDudaruvSDKFriend.ViewAppearance.auto)\n"
         "orientation: Optional(QuobaDudaruvSDKFriend.PickerOrientation.auto)\n"
         "disableSelectOptions: nil\n"
         "enableSearch: Optional(true)\n"
         "displayAllProfile: Optional(false)\n"
         "maxPickableCount: Optional(30)\n"
         "minPickableCount: Optional(1)\n"
         "================ chat picker params ================\n";
}

// The tab dump of {title "Invite"} with default friend and chat parts.
constexpr char kTabDump[] =
    "\n================ tab picker params ================\n"
    "[common]\n"
    "title: Optional(\"Invite\")\n"
    "viewAppearance: Optional(QuobaDudaruvSDKFriend.ViewAppearance.auto)\n"
    "orientation: Optional(QuobaDudaruvSDKFriend.PickerOrientation.auto)\n"
    "enableSearch: Optional(true)\n"
    "disableSelectOptions: nil\n"
    "displayAllProfile: Optional(false)\n"
    "maxPickableCount: Optional(30)\n"
    "minPickableCount: Optional(1)\n"
    "\n"
    "[friend]\n"
    "\n"
    "serviceTypeFilter: Optional(QuobaDudaruvSDKFriend.PickerServiceTypeFilter.pelto)\n"
    "friendFilter: Optional(QuobaDudaruvSDKFriend.PickerFriendFilter.none)\n"
    "countryCodeFilters: nil\n"
    "usingOsFilter: Optional(QuobaDudaruvSDKFriend.PickerUsingOsFilter.all)\n"
    "friendOrder: nil\n"
    "enableIndex: Optional(true)\n"
    "showMyProfile: Optional(true)\n"
    "showFavorite: Optional(true)\n"
    "showPickedFriend: Optional(true)\n"
    "\n"
    "[chat]\n"
    "selectionType: chat\n"
    "chatFilters: Optional([QuobaDudaruvSDKFriend.PickerChatFilter.regular])\n"
    "================ tab picker params ================\n";

// The list the chat rows without their own filters expect in the dump: regular then open, joined
// by a comma and a space.
constexpr char kRegularAndOpen[] =
    "QuobaDudaruvSDKFriend.PickerChatFilter.regular, QuobaDudaruvSDKFriend.PickerChatFilter.open";
// The one filter the chat-member row passes, spelled as the dump prints it.
constexpr char kRegular[] = "QuobaDudaruvSDKFriend.PickerChatFilter.regular";

// What the table reads of a presented screen, whatever its class.
struct ScreenFacts {
  // For the tab screen an unset popup value counts as false.
  bool popup = false;
  // Only the friend and tab screens report this; factsOf gives false for the chat screen.
  bool single = false;
  // Read from the friend and chat screens; the tab screen gives false.
  bool chatMember = false;
  // Held as a pointer to const void so that the three parameter classes can all be compared with
  // the pointer an Open returns; only the address matters.
  std::shared_ptr<const void> params;  // the parameter object it works on
  // The bar whose left button the table taps to close the screen; it may be null, which the test
  // asserts against before tapping.
  std::shared_ptr<NaviView> naviView;
};

// Each screen class is tried with dynamic_cast, and the first cast that succeeds decides which
// getters fill the facts.
ScreenFacts factsOf(const uikit::UIViewController& screen) {
  if (auto friends = dynamic_cast<const FriendPickerViewController*>(&screen)) {
    return {friends->isPopupPicker(), friends->isSinglePicker(),
            friends->isChatMemberSelectionType(), friends->properties(), friends->naviView()};
  }
  // The chat screen offers no single flag here, so `single` is false.
  if (auto chats = dynamic_cast<const ChatPickerViewController*>(&screen)) {
    return {chats->isPopupPicker(), false, chats->isChatMemberSelectionType(),
            chats->chatProperties(), chats->naviView()};
  }
  // These getters return optionals, hence value_or(false).
  if (auto tab = dynamic_cast<const TabPickerViewController*>(&screen)) {
    // The tab screen has no chat-member flag: its chat parameters hold the
    // mode.
    return {tab->isPopupPicker().value_or(false), tab->isSinglePicker().value_or(false), false,
            tab->tabProperties(), tab->naviView()};
  }
  // Any other class records a non-fatal failure and returns all-false facts with null params and
  // bar. The row's flag checks then fail, and the assertion on the bar stops the case.
  ADD_FAILURE() << "not a picker screen";
  return {};
}

// The one record of `log` written at `level` under a function whose name
// holds `function`.
std::optional<LogRecord> recordOf(const LogCapture& log, LogLevel level,
                                  const std::string& function) {
  // Every record is scanned. A second match is reported as a failure, but the loop goes on, so the
  // later record is the one returned. An empty result means no match, which callers use both ways:
  // they assert it is present for the dump and the refusal, and absent to prove that a refused
  // open wrote no dump.
  std::optional<LogRecord> found;
  for (const LogRecord& record : log.records()) {
    // The function name need only contain the text, not equal it.
    if (record.level != level || record.function.find(function) == std::string::npos) continue;
    EXPECT_FALSE(found) << "written twice under " << function;
    found = record;
  }
  return found;
}

// Each Open closure runs its entry point only when it is called. The table can therefore be built
// once, and each row is opened after startAfresh has reset the window.
class PickerEntryPointTableTest : public testing::ChatPickerTest {
 protected:
  // Opens an entry point and returns the parameter object it was given.
  using Open = std::function<std::shared_ptr<const void>()>;

  // The call and the options are captured by value, and each run creates a new parameter object,
  // so the accepted open and the rejected open never share one. The completion records no chat.
  // The returned pointer is the very object handed to the entry point, which the onAppsObject
  // check compares against.
  Open friendEntry(testing::FriendEntryPoint call, PickerFriendRequestParams::Options options) {
    return [this, call, options] {
      auto params = PickerFriendRequestParams::create(options);
      (PickerApi::shared().*call)(params, [this](std::optional<SelectedUsers> users, Error error) {
        reports_.push_back({std::move(users), std::nullopt, std::move(error)});
      });
      return std::shared_ptr<const void>(params);
    };
  }

  // The returned pointer is the object passed to startChat, so the screen's chatProperties() can
  // be compared with it by address.
  Open chatEntry(bool popup, PickerChatSelectionType selection,
                 PickerChatRequestParams::Options options) {
    return [this, popup, selection, options] {
      auto params = chatParams(options, selection);
      startChat(params, popup);
      return std::shared_ptr<const void>(params);
    };
  }

  // Tab parameters with default friend options.
  Open tabEntry(bool popup, PickerTabRequestParams::Options options,
                PickerChatSelectionType selection = PickerChatSelectionType::chat,
                std::optional<std::vector<PickerChatFilter>> chatFilters = std::nullopt) {
    // A member-function pointer picks selectPopup or select, and both get the same completion,
    // which keeps the users, the chat and the error.
    return [this, popup, options, selection, chatFilters] {
      auto params = PickerTabRequestParams::create(
          options, PickerTabRequestParams::FriendRequestParams::create({}),
          PickerTabRequestParams::ChatRequestParams::create(selection, chatFilters));
      (PickerApi::shared().*(popup ? &PickerApi::selectPopup : &PickerApi::select))(
          params, [this](std::optional<SelectedUsers> users, std::optional<SelectedChat> chat,
                         Error error) {
            reports_.push_back({std::move(users), std::move(chat), std::move(error)});
          });
      return std::shared_ptr<const void>(params);
    };
  }
};

// Each row is opened, checked, closed and then opened again with bad parameters, inside one
// startAfresh.
TEST_F(PickerEntryPointTableTest, EachEntryPointSideBySide) {
  using Filters = std::vector<PickerChatFilter>;
  const auto chat = PickerChatSelectionType::chat;
  const auto chatMember = PickerChatSelectionType::chatMember;
  const auto friendOptions = PickerFriendRequestParams::Options{
      .title = "Invite", .showPickedFriend = true, .maxPickableCount = 30, .minPickableCount = 5};
  // The single-friend entry points make both counts 1 before the check, so
  // only the options can fail there.
  const auto incompleteCustom = PickerFriendRequestParams::Options{
      .disableSelectOptions = std::vector{DisableSelectOption::create(
          DisableSelectReason::custom, "Reserved", std::vector<std::string>{})},
      .maxPickableCount = 101};
  const auto full = UIModalPresentationStyle::fullScreen;
  const auto over = UIModalPresentationStyle::overFullScreen;
  const auto standard = UIModalTransitionStyle::coverVertical;
  const auto dissolve = UIModalTransitionStyle::crossDissolve;
  // These are compared with typeid of the presented screen, which is its dynamic class; type_index
  // equality is exact, so a subclass would not match.
  const std::type_index friendScreen = typeid(FriendPickerViewController);
  const std::type_index chatScreen = typeid(ChatPickerViewController);
  const std::type_index tabScreen = typeid(TabPickerViewController);

  // Fields up to `dump` describe the accepted open; the last three describe the refused one,
  // checkFunction being the function under which the error record must be logged.
  struct Case {
    const char* name;
    Open open;
    std::type_index screen;
    bool popup;
    bool single;
    bool chatMember;
    UIModalPresentationStyle presentation;
    UIModalTransitionStyle transition;
    bool onAppsObject;  // else on a copy
    const char* dumpFunction;
    std::string dump;
    // Must be refused before anything is loaded or shown.
    Open openRejected;
    const char* checkFunction;
    const char* rejection;
  };
  // Nine rows: four friend, three chat and two tab. Every popup row expects overFullScreen with
  // crossDissolve, and every other row expects fullScreen with coverVertical. The friend rows
  // expect the screen to work on a copy, and the chat and tab rows on the app's object.
  const Case cases[] = {
      {"selectFriends", friendEntry(&PickerApi::selectFriends, friendOptions), friendScreen, false,
       false, false, full, standard, false, "showParams", friendDump(false),
       friendEntry(&PickerApi::selectFriends, {.minPickableCount = 0}),
       "checkFriendParameterCorrect", testing::kMinimumTooLow},
      {"selectFriendsPopup", friendEntry(&PickerApi::selectFriendsPopup, friendOptions),
       friendScreen, true, false, false, over, dissolve, false, "showParams", friendDump(false),
       friendEntry(&PickerApi::selectFriendsPopup, {.maxPickableCount = 101}),
       "checkFriendParameterCorrect", testing::kMaximumTooHigh},
      {"selectFriend", friendEntry(&PickerApi::selectFriend, friendOptions), friendScreen, false,
       true, false, full, standard, false, "showParams", friendDump(true),
       friendEntry(&PickerApi::selectFriend, incompleteCustom), "checkFriendParameterCorrect",
       testing::kCustomOption},
      {"selectFriendPopup", friendEntry(&PickerApi::selectFriendPopup, friendOptions), friendScreen,
       true, true, false, over, dissolve, false, "showParams", friendDump(true),
       friendEntry(&PickerApi::selectFriendPopup, incompleteCustom), "checkFriendParameterCorrect",
       testing::kCustomOption},
      {"selectChat", chatEntry(false, chat, {.title = "공유할 채팅방"}), chatScreen, false, false,
       false, full, standard, true, "showChatParams",
       chatDump("chat", "공유할 채팅방", kRegularAndOpen),
       chatEntry(false, chatMember, {.chatFilters = Filters{PickerChatFilter::open}}),
       "checkChatParameterCorrect", testing::kOpenChat},
      {"selectChatPopup", chatEntry(true, chat, {.title = "공유할 채팅방"}), chatScreen, true,
       false, false, over, dissolve, true, "showChatParams",
       chatDump("chat", "공유할 채팅방", kRegularAndOpen),
       chatEntry(true, chat, {.maxPickableCount = 4, .minPickableCount = 5}),
       "checkChatParameterCorrect", testing::kMaximumBelowMinimum},
      {"selectChatPopup, chat members",
       chatEntry(true, chatMember,
                 {.title = "함께할 멤버", .chatFilters = Filters{PickerChatFilter::regular}}),
       chatScreen, true, false, true, over, dissolve, true, "showChatParams",
       chatDump("chatMember", "함께할 멤버", kRegular),
       chatEntry(true, chatMember, {.chatFilters = Filters{PickerChatFilter::direct}}),
       "checkChatParameterCorrect", testing::kDirectOrMulti},
      {"select", tabEntry(false, {.title = "Invite"}), tabScreen, false, false, false, full,
       standard, true, "showTabParams", kTabDump,
       tabEntry(false, {}, chatMember, Filters{PickerChatFilter::regular, PickerChatFilter::open}),
       "checkTabParameterCorrect", testing::kOpenChat},
      {"selectPopup", tabEntry(true, {.title = "Invite"}), tabScreen, true, false, false, over,
       dissolve, true, "showTabParams", kTabDump,
       tabEntry(true, {.disableSelectOptions = std::vector{DisableSelectOption::create(
                           DisableSelectReason::custom, std::nullopt,
                           std::vector<std::string>{"pk-01"})}}),
       "checkTabParameterCorrect", testing::kCustomOption},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new window and new fakes for each row, so that no screen or report carries over from the
    // row before.
    startAfresh();
    {
      LogCapture log;
      const std::shared_ptr<const void> params = test.open();
      // Waits on the main queue until something has been presented.
      ASSERT_TRUE(foundation::MainQueue::shared().runUntil([this] {
        return root_->presentedViewController() != nullptr;
      })) << "nothing was presented";
      // Completes the present before the checks, so that the log already holds the "picker present
      // complete" line compared below.
      finishAnimations();
      const std::shared_ptr<uikit::UIViewController> shown = root_->presentedViewController();
      EXPECT_EQ(std::type_index(typeid(*shown)), test.screen);
      const ScreenFacts facts = factsOf(*shown);
      EXPECT_EQ(facts.popup, test.popup);
      EXPECT_EQ(facts.single, test.single);
      EXPECT_EQ(facts.chatMember, test.chatMember);
      EXPECT_EQ(shown->modalPresentationStyle(), test.presentation);
      EXPECT_EQ(shown->modalTransitionStyle(), test.transition);
      // Compares addresses: the result is true only when the screen holds the very object the
      // closure created. For the friend rows a different object means a copy.
      EXPECT_EQ(facts.params == params, test.onAppsObject);
      // No report may arrive while the screen is still up.
      EXPECT_TRUE(reports_.empty());

      // The dump, then the end of the presentation.
      const std::optional<LogRecord> dump = recordOf(log, LogLevel::i, test.dumpFunction);
      ASSERT_TRUE(dump);
      EXPECT_EQ(dump->message, test.dump);
      const std::string text = log.text();
      // The dump must be written before the presentation completes.
      EXPECT_LT(text.find(test.dump), text.find("picker present complete"));

      // The left button is the close; a false return from simulateTap fails the row here.
      ASSERT_TRUE(facts.naviView && facts.naviView->leftButton()->simulateTap());
      finishAnimations();
      expectOneClientError(ClientFailureReason::Cancelled, "User cancelled.");
      EXPECT_EQ(root_->presentedViewController(), nullptr);
    }

    // Bad parameters: reported after the call has returned, nothing shown.
    reports_.clear();
    // Only requests sent after this point are examined by the loop at the end.
    server_.clearReceived();
    LogCapture log;
    test.openRejected();
    // The refusal is delivered through the main queue; runUntilIdle on the next line lets it
    // arrive.
    EXPECT_TRUE(reports_.empty()) << "reported before the entry point returned";
    foundation::MainQueue::shared().runUntilIdle();
    expectOneClientError(ClientFailureReason::BadParameter, test.rejection);
    const std::optional<LogRecord> refusal = recordOf(log, LogLevel::e, test.checkFunction);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, std::string("BadParameter error: ") + test.rejection);
    // No dump under the refusal shows that the check runs before the dump.
    EXPECT_FALSE(recordOf(log, LogLevel::i, test.dumpFunction));
    finishAnimations();
    EXPECT_EQ(root_->presentedViewController(), nullptr);
    // Pictures of the screens shown above may still arrive; a load may not.
    for (const auto& request : server_.received()) {
      // A request outside "/p/" would mean that the refused open still loaded data.
      EXPECT_TRUE(request.path.starts_with("/p/")) << "a load was sent: " << request.path;
    }
  }
}

}  // namespace
}  // namespace quoba::dudaruv
