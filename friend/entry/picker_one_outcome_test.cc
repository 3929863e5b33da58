// Exactly one outcome, whatever happens in between: each entry point is
// opened and driven by a seeded random sequence of replies (held back,
// answered out of order, the fake platform's answer, a server error, a
// failed transport, a body that is no JSON, no body at all), taps on
// whatever is on top (OK, close, rows, chips, select-all, the tabs, an
// alert's button) and moves of the main queue's clock. At the end whatever
// is shown is closed and every held reply let through, late. The app must
// have heard exactly once; from then on nothing may be shown over its
// screen, and no picker may be left there.
//
// The requests go to a fake transport that holds every one of them and
// answers from the fake platform's routes without a socket; pictures go to
// a fake session that never answers. A failing sequence prints its seed and
// the steps it took; the seeds are fixed, so every run takes the same steps.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "friend/api/picker_api.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "friend/screens/friend/select_all_button_view.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "friend/ui/tab_button_view.h"
#include "platform/foundation/url.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/fake_http_transport.h"
#include "testing/fake_url_session.h"
#include "testing/log_capture.h"
#include "testing/picker_screen_test_support.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::FakeHttpTransport;
using quoba::testing::FakeReply;
using Rng = std::mt19937_64;

// Sequences per entry point and the random steps of each before the end.
// 125 x 8 sequences of at most 40 steps take about 90 s of one core under
// the sanitizers, spread over the entry tests' shards; KIT_PICKER_SEQUENCES
// sets another number per entry point.
constexpr int kSequencesPerEntry = 125;
constexpr int kSteps = 40;

int sequencesPerEntry() {
  const char* set = std::getenv("KIT_PICKER_SEQUENCES");
  const int count = set ? std::atoi(set) : 0;
  return count > 0 ? count : kSequencesPerEntry;
}

enum class Entry {
  selectFriends,
  selectFriendsPopup,
  selectFriend,
  selectFriendPopup,
  selectChat,
  selectChatPopup,
  select,
  selectPopup,
};

const char* nameOf(Entry entry) {
  switch (entry) {
    case Entry::selectFriends:
      return "selectFriends";
    case Entry::selectFriendsPopup:
      return "selectFriendsPopup";
    case Entry::selectFriend:
      return "selectFriend";
    case Entry::selectFriendPopup:
      return "selectFriendPopup";
    case Entry::selectChat:
      return "selectChat";
    case Entry::selectChatPopup:
      return "selectChatPopup";
    case Entry::select:
      return "select";
    case Entry::selectPopup:
      return "selectPopup";
  }
  return "?";
}

// A number below `bound` (which is above 0).
std::size_t below(Rng& rng, std::size_t bound) { return static_cast<std::size_t>(rng() % bound); }

// A count limit as an app might set it: absent, or small enough that the
// limits are met on the way.
std::optional<std::int64_t> countLimit(Rng& rng) {
  const std::size_t pick = below(rng, 4);
  return pick == 0 ? std::nullopt : std::optional<std::int64_t>(pick);
}

// The request as the fake platform's routes read it.
quoba::testing::ReceivedRequest asReceived(const HttpRequest& request) {
  quoba::testing::ReceivedRequest received;
  received.method = request.method == HttpMethod::GET ? "GET" : "POST";
  if (const auto url = foundation::URL::parse(request.url)) {
    received.path = url->path();
    for (auto& [name, value] : url->queryItems()) received.query.emplace_back(name, value);
  }
  for (const auto& [name, value] : request.headers) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    received.headers[lower] = value;
  }
  received.body = request.body;
  return received;
}

class PickerOneOutcomeTest : public testing::PickerScreenTest<uikit::UIViewController>,
                             public ::testing::WithParamInterface<Entry> {
 protected:
  void SetUp() override {
    PickerScreenTest::SetUp();
    previousPresentationHook_ = uikit::setPresentationLogHook([](const std::string&) {});
  }

  void TearDown() override {
    QuobaSDK::shared().setTransport(nullptr);
    foundation::URLSession::setShared(nullptr);
    transport_.reset();
    uikit::setPresentationLogHook(previousPresentationHook_);
    PickerScreenTest::TearDown();
  }

  // One sequence: a fresh window and fakes, the entry point, up to kSteps
  // random steps, then the end. Returns false (after a failed expectation
  // that names the seed and the steps) when the app did not hear exactly
  // once, something was shown after it heard, or a picker stayed.
  bool runSequence(Entry entry, std::uint64_t seed) {
    startSequence(seed);
    openEntry(entry);
    for (int step = 0; step < kSteps && !over(); ++step) randomStep();
    end();
    const auto left = root_->presentedViewController();
    const bool ok = outcome_.calls == 1 && !left && !shownAfterOutcome_;
    EXPECT_TRUE(ok) << nameOf(entry) << " seed " << seed << ": " << outcome_.calls
                    << " completions, " << (left ? "a picker left on screen" : "nothing left")
                    << (shownAfterOutcome_ ? ", a screen shown after the outcome" : "")
                    << "\nsteps:" << steps_;
    return ok;
  }

 private:
  // What a held request will be answered with, drawn when it is sent.
  enum class Reply { platform, serverError, transportFailure, garbage, noBody };

  void startSequence(std::uint64_t seed) {
    startAfresh();
    ImageMemCache::shared().removeAllImages();
    rng_.seed(seed);
    steps_.clear();
    shownAfterOutcome_ = false;
    // Some sequences run against a healthy platform, others against a
    // failing one.
    constexpr int kFaultPercents[] = {0, 5, 20, 50};
    faultPercent_ = kFaultPercents[below(rng_, 4)];
    // And some let held replies through at once, others keep them long.
    constexpr int kReleasePercents[] = {10, 25, 50};
    releasePercent_ = kReleasePercents[below(rng_, 3)];
    transport_ = std::make_shared<FakeHttpTransport>();
    transport_->setDelivery(FakeHttpTransport::Delivery::Held);
    transport_->setResponder([this](const HttpRequest& request) { return replyTo(request); });
    QuobaSDK::shared().setTransport(transport_);
    foundation::URLSession::setShared(std::make_shared<quoba::testing::FakeURLSession>());
  }

  FakeReply replyTo(const HttpRequest& request) {
    Reply kind = Reply::platform;
    if (static_cast<int>(below(rng_, 100)) < faultPercent_) {
      kind = static_cast<Reply>(1 + below(rng_, 4));
    }
    const quoba::testing::ReceivedRequest received = asReceived(request);
    note(received.path + " gets " + replyName(kind));
    switch (kind) {
      case Reply::platform: {
        quoba::testing::ServerReply reply = server_.dispatch(received);
        return FakeReply::status(reply.status, std::move(reply.body),
                                 {{"content-type", reply.contentType}});
      }
      case Reply::serverError:
        return FakeReply::json({{"code", -1}, {"msg", "internal error"}}, 500);
      case Reply::transportFailure:
        return FakeReply::failure("Connection reset by peer");
      case Reply::garbage: {
        static constexpr const char* kGarbage[] = {"<html>busy</html>", "{\"elements\": [",
                                                   "[1, 2, 3]", "", "{\"id\": \"x\"}"};
        return FakeReply::status(200, std::string(kGarbage[below(rng_, 5)]));
      }
      case Reply::noBody:
        return FakeReply::status(200, std::nullopt);
    }
    return FakeReply::failure("unreachable");
  }

  static const char* replyName(Reply kind) {
    switch (kind) {
      case Reply::platform:
        return "the platform's answer";
      case Reply::serverError:
        return "500";
      case Reply::transportFailure:
        return "a transport failure";
      case Reply::garbage:
        return "garbage";
      case Reply::noBody:
        return "no body";
    }
    return "?";
  }

  void openEntry(Entry entry) {
    auto friends = [this](std::optional<SelectedUsers> users, Error error) {
      record(std::move(users), std::nullopt, std::move(error));
    };
    auto chats = [this](std::optional<SelectedUsers> users, std::optional<SelectedChat> chat,
                        Error error) {
      record(std::move(users), std::move(chat), std::move(error));
    };
    const std::optional<std::int64_t> max = countLimit(rng_);
    const std::optional<std::int64_t> min = below(rng_, 3) == 0 ? countLimit(rng_) : std::nullopt;
    const bool members = below(rng_, 3) != 0;
    const auto selection =
        members ? PickerChatSelectionType::chatMember : PickerChatSelectionType::chat;
    note(std::string(nameOf(entry)) + (members ? " (chat members)" : "") + ", max " +
         (max ? std::to_string(*max) : "-") + ", min " + (min ? std::to_string(*min) : "-"));
    PickerApi& api = PickerApi::shared();
    switch (entry) {
      case Entry::selectFriends:
      case Entry::selectFriendsPopup:
      case Entry::selectFriend:
      case Entry::selectFriendPopup: {
        auto params =
            PickerFriendRequestParams::create({.maxPickableCount = max, .minPickableCount = min});
        const auto call = entry == Entry::selectFriends        ? &PickerApi::selectFriends
                          : entry == Entry::selectFriendsPopup ? &PickerApi::selectFriendsPopup
                          : entry == Entry::selectFriend       ? &PickerApi::selectFriend
                                                               : &PickerApi::selectFriendPopup;
        (api.*call)(std::move(params), friends);
        break;
      }
      case Entry::selectChat:
      case Entry::selectChatPopup: {
        // Open chats have no member list: only regular ones in chat-member
        // mode.
        auto filters = members ? std::vector{PickerChatFilter::regular}
                               : std::vector{PickerChatFilter::regular, PickerChatFilter::open};
        auto params = PickerChatRequestParams::create(
            selection,
            {.chatFilters = std::move(filters), .maxPickableCount = max, .minPickableCount = min});
        (api.*(entry == Entry::selectChat ? &PickerApi::selectChat : &PickerApi::selectChatPopup))(
            std::move(params), chats);
        break;
      }
      case Entry::select:
      case Entry::selectPopup: {
        auto params = PickerTabRequestParams::create(
            {.maxPickableCount = max, .minPickableCount = min},
            PickerTabRequestParams::FriendRequestParams::create({}),
            PickerTabRequestParams::ChatRequestParams::create(selection, std::nullopt));
        (api.*(entry == Entry::select ? &PickerApi::select : &PickerApi::selectPopup))(
            std::move(params), chats);
        break;
      }
    }
    settleQueue();
  }

  void randomStep() {
    const std::size_t held = transport_->heldCount();
    const auto roll = static_cast<int>(below(rng_, 100));
    if (held > 0 && roll < releasePercent_) {
      const std::size_t index = below(rng_, held);
      note("reply " + std::to_string(index) + " of " + std::to_string(held));
      transport_->release(index);
    } else if (roll < 85) {
      tapTopMost();
    } else {
      constexpr int kMoves[] = {16, 100, 300, 350, 500, 1000, 5000};
      const int ms = kMoves[below(rng_, 7)];
      note("clock +" + std::to_string(ms) + " ms");
      foundation::MainQueue::shared().advance(std::chrono::milliseconds(ms));
    }
    settleQueue();
  }

  // The app has heard, nothing is shown and nothing is on its way: the
  // rest of the steps could only move the clock.
  bool over() const {
    return outcome_.calls > 0 && !root_->presentedViewController() && transport_->heldCount() == 0;
  }

  // Closes whatever is shown (an alert first) and then lets every held
  // reply through, late, after every animation under way; again while
  // something is shown or new requests follow.
  void end() {
    note("end");
    foundation::MainQueue& queue = foundation::MainQueue::shared();
    for (int round = 0; round < 30; ++round) {
      queue.advance(std::chrono::milliseconds(1000));
      settleQueue();
      const auto top = topMost();
      if (auto alert = std::dynamic_pointer_cast<uikit::UIAlertController>(top)) {
        note("alert OK");
        alert->simulateTapAction("OK");
      } else if (NaviView* bar = naviViewOf(*top)) {
        note("close");
        bar->leftButton()->simulateTap();
      } else if (transport_->heldCount() == 0) {
        break;
      }
      queue.advance(std::chrono::milliseconds(1000));
      settleQueue();
      if (transport_->heldCount() > 0) note("every reply");
      transport_->releaseAll();
      settleQueue();
    }
    queue.advance(std::chrono::seconds(5));
    settleQueue();
  }

  // Runs what is due and lays the window out, as the next frame would. The
  // completion runs once the picker's dismissal has finished, so from then
  // on nothing may be shown over the app's screen.
  void settleQueue() {
    foundation::MainQueue::shared().runUntilIdle();
    window_->layoutIfNeeded();
    if (outcome_.calls > 0 && root_->presentedViewController() && !shownAfterOutcome_) {
      shownAfterOutcome_ = true;
      note("(a screen is shown after the outcome)");
    }
  }

  std::shared_ptr<uikit::UIViewController> topMost() const {
    std::shared_ptr<uikit::UIViewController> top = root_;
    while (auto next = top->presentedViewController()) top = std::move(next);
    return top;
  }

  static NaviView* naviViewOf(uikit::UIViewController& screen) {
    if (!screen.isViewLoaded()) return nullptr;
    if (auto friends = dynamic_cast<FriendPickerViewController*>(&screen)) {
      return friends->naviView().get();
    }
    if (auto chats = dynamic_cast<ChatPickerViewController*>(&screen)) {
      return chats->naviView().get();
    }
    if (auto tab = dynamic_cast<TabPickerViewController*>(&screen)) return tab->naviView().get();
    return nullptr;
  }

  // A tap on whatever is on top, as a finger would find it.
  void tapTopMost() {
    const auto top = topMost();
    if (auto alert = std::dynamic_pointer_cast<uikit::UIAlertController>(top)) {
      note("alert OK");
      alert->simulateTapAction("OK");
      return;
    }
    NaviView* bar = naviViewOf(*top);
    if (!bar) return;
    const std::size_t roll = below(rng_, 100);
    if (roll < 25) {
      note("OK");
      bar->rightButton()->simulateTap();
    } else if (roll < 35) {
      note("close");
      bar->leftButton()->simulateTap();
    } else if (roll < 70) {
      tapRow(*top);
    } else if (auto friends = dynamic_cast<FriendPickerViewController*>(top.get())) {
      if (roll < 85) {
        tapChip(*friends->selectedFriendCollectionView());
      } else {
        note("select all");
        friends->selectAllButtonView()->selectButton()->simulateTap();
      }
    } else if (auto tab = dynamic_cast<TabPickerViewController*>(top.get())) {
      // Mostly to the chat tab: the picker opens on the friend tab.
      const bool chatTab = below(rng_, 4) != 0;
      note(chatTab ? "chat tab" : "friend tab");
      // The tab bar writes a line on each tap.
      ::testing::internal::CaptureStdout();
      (chatTab ? tab->tabButtonView()->rightButton() : tab->tabButtonView()->leftButton())
          ->simulateTap();
      ::testing::internal::GetCapturedStdout();
    } else {
      tapRow(*top);
    }
  }

  void tapRow(uikit::UIViewController& screen) {
    uikit::UITableView* table = nullptr;
    if (auto friends = dynamic_cast<FriendPickerViewController*>(&screen)) {
      table = friends->tableView().get();
    } else if (auto chats = dynamic_cast<ChatPickerViewController*>(&screen)) {
      table = chats->tableView().get();
    } else if (auto tab = dynamic_cast<TabPickerViewController*>(&screen)) {
      table = tab->tableView().get();
    }
    if (!table) return;
    const std::vector<uikit::IndexPath> rows = table->indexPathsForVisibleRows();
    if (rows.empty()) return;
    const uikit::IndexPath row = rows[below(rng_, rows.size())];
    note("row " + std::to_string(row.section) + "." + std::to_string(row.row));
    table->simulateTapRow(row);
  }

  void tapChip(uikit::UICollectionView& strip) {
    const std::int64_t chips = strip.numberOfItems(0);
    if (chips <= 0) return;
    const auto item = static_cast<std::int64_t>(below(rng_, static_cast<std::size_t>(chips)));
    note("chip " + std::to_string(item));
    strip.simulateTapItem(uikit::IndexPath::forItem(item, 0));
  }

  void note(const std::string& step) { steps_ += "\n  " + step; }

  std::shared_ptr<FakeHttpTransport> transport_;
  uikit::PresentationLogHook previousPresentationHook_;
  Rng rng_;
  int faultPercent_ = 0;
  int releasePercent_ = 0;
  std::string steps_;
  bool shownAfterOutcome_ = false;
};

TEST_P(PickerOneOutcomeTest, ExactlyOneOutcomeAndNoPickerLeft) {
  const Entry entry = GetParam();
  // Quiet: the pickers log every step of every sequence.
  quoba::testing::LogCapture log(LogLevel::e);
  int failed = 0;
  const int sequences = sequencesPerEntry();
  for (int sequence = 0; sequence < sequences && failed < 3; ++sequence) {
    const std::uint64_t seed = static_cast<std::uint64_t>(entry) * 1'000'000 + sequence;
    if (!runSequence(entry, seed)) ++failed;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEntryPoint, PickerOneOutcomeTest,
                         ::testing::Values(Entry::selectFriends, Entry::selectFriendsPopup,
                                           Entry::selectFriend, Entry::selectFriendPopup,
                                           Entry::selectChat, Entry::selectChatPopup, Entry::select,
                                           Entry::selectPopup),
                         [](const ::testing::TestParamInfo<Entry>& param) {
                           return std::string(nameOf(param.param));
                         });

}  // namespace
}  // namespace quoba::dudaruv
