// The tab picker as its user drives it: switching tabs, searching, picking
// friends and chats, the strip of picked friends, the index bar and
// scrolling. Against the fake server's fixtures (friends "나", favourites
// 김민지, Alice, 최유진, 한지민, fifteen friends; six regular chats).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "friend/ui/empty_view.h"
#include "friend/ui/section_header_view.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/touch.h"
#include "testing/picker_rows_test_support.h"
#include "testing/tab_picker_test_support.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using testing::TabPickerTest;
using uikit::CGPoint;
using Names = std::vector<std::string>;

std::vector<std::string> uuids(const std::optional<std::vector<PickerUserViewModel>>& rows) {
  std::vector<std::string> out;
  if (rows) {
    for (const auto& row : *rows) out.push_back(row.uuid);
  }
  return out;
}

class TabPickerInteractionTest : public TabPickerTest {
 protected:
  double stripHeight() { return screen()->selectedFriendCollectionView()->frame().height(); }
  std::optional<std::string> countText() { return screen()->naviView()->countLabel()->text(); }
  bool okEnabled() { return screen()->naviView()->rightButton()->isEnabled(); }
  std::string okTitle() {
    return screen()->naviView()->rightButton()->title(uikit::UIControl::State::normal).value_or("");
  }
  // The no-result view behind the rows, if one is there.
  std::shared_ptr<EmptyView> noResultView() {
    return std::dynamic_pointer_cast<EmptyView>(screen()->tableView()->backgroundView());
  }
  // Drags the list by `dy` points (a finger moving up scrolls down).
  void dragList(double dy) {
    screen()->tableView()->simulateDrag(CGPoint{0, dy});
    window_->layoutIfNeeded();
  }
};

// Each selection type runs on a screen opened after startAfresh, because the exact tabLines_ and
// outcome_ checks at the end expect only this case's three tab taps. Only the chat tab's OK title
// differs between the two types: "OK" for chat and "Next" for chatMember.
TEST_F(TabPickerInteractionTest, SwitchingTabsClearsThePicksAndFollowsTheTab) {
  struct Case {
    PickerChatSelectionType selectionType;
    const char* chatOkTitle;
  };
  const Case cases[] = {{PickerChatSelectionType::chat, "OK"},
                        {PickerChatSelectionType::chatMember, "Next"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chatOkTitle);
    startAfresh();
    auto screen = open(params({}, {}, c.selectionType));
    ASSERT_TRUE(screen);
    auto& provider = *screen->dataProvider();
    tapRow("김민지");
    tapRow("Alice");
    // Chips list the newest pick first: Alice, tapped after 김민지, comes first.
    EXPECT_EQ(chipNicknames(), (Names{"Alice", "김민지"}));
    EXPECT_EQ(countText(), "2");
    EXPECT_TRUE(okEnabled());
    EXPECT_EQ(stripHeight(), 71);

    // Leaving the friend tab drops its picks. The strip closes to 0 points, the count label goes
    // to nullopt and OK is disabled until a chat is picked.
    tapTab(PickerTab::Chat);
    EXPECT_EQ(provider.currentTab, PickerTab::Chat);
    EXPECT_TRUE(provider.selectedFriends->empty());
    EXPECT_EQ(stripHeight(), 0);
    EXPECT_TRUE(chipNicknames().empty());
    EXPECT_EQ(countText(), std::nullopt);
    EXPECT_FALSE(okEnabled());
    EXPECT_EQ(okTitle(), c.chatOkTitle);
    EXPECT_EQ(screen->friendSearchTextField()->placeholder(), "Search chats");
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    // The chat tab shows its six fixture chats as a single section.
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 6);
    EXPECT_TRUE(screen->noElementsView()->isHidden());

    tapRowAt(2);
    EXPECT_TRUE(okEnabled());
    ASSERT_EQ(provider.selectedChats->size(), 1u);
    EXPECT_EQ(provider.selectedChats->front().id, 703);
    // The navigation count shows friend picks only.
    EXPECT_EQ(countText(), std::nullopt) << "a chat pick is not counted";

    // The tab already shown, tapped again, clears the pick as well.
    tapTab(PickerTab::Chat);
    EXPECT_TRUE(provider.selectedChats->empty());
    EXPECT_FALSE(okEnabled());
    tapRowAt(0);
    tapTab(PickerTab::Friend);
    EXPECT_TRUE(provider.selectedChats->empty());
    // Clearing reaches each chat's own selected flag as well as the selection list, so no row
    // keeps its mark when the chat tab is shown again.
    for (const auto& chat : *provider.chats) EXPECT_FALSE(chat.selected) << chat.id;
    EXPECT_EQ(okTitle(), "OK");
    EXPECT_EQ(screen->friendSearchTextField()->placeholder(), "Search by name");
    // Back on the friend tab, the full list shows its three sections again.
    EXPECT_EQ(screen->tableView()->numberOfSections(), 3);
    // Every tab tap is logged, including a tap on the tab already shown.
    EXPECT_EQ(tabLines_, "tab selected Chat\ntab selected Chat\ntab selected Friend\n");
    // Switching tabs never reports an outcome to the app.
    EXPECT_EQ(outcome_.calls, 0);
  }
}

TEST_F(TabPickerInteractionTest, EmptyListsShowTheirTabsEmptyView) {
  // Only the chat list route is made empty. The friend tab still has fixture friends, so its empty
  // view stays hidden even with the user's own entry and favourites turned off.
  server_.route("GET", "/v1/api/pelto/chat/list/sdk", [](const quoba::testing::ReceivedRequest&) {
    return quoba::testing::ServerReply{200, R"({"total_count":0,"elements":[]})"};
  });
  auto screen = open(params({}, {.showMyProfile = false, .showFavorite = false}));
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->noElementsView()->isHidden());
  tapTab(PickerTab::Chat);
  EXPECT_FALSE(screen->noElementsView()->isHidden());
  EXPECT_EQ(screen->noElementsView()->mode(), EmptyViewMode::noChat);
  EXPECT_EQ(screen->noElementsView()->titleLabel()->text(), "No chats to show.");
  // The empty view ends with the card, which fills the safe area.
  EXPECT_EQ(screen->noElementsView()->frame().maxY(), screen->backgroundView()->frame().height());
  // Typing over an empty chat list changes nothing.
  type("가");
  // No no-result view is added over a list that was already empty before the search.
  EXPECT_FALSE(noResultView());
  EXPECT_TRUE(screen->dataProvider()->filteredChats->empty());
  EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*screen->view()), __FILE__,
                                                "tab_chat_empty"));
  tapTab(PickerTab::Friend);
  EXPECT_TRUE(screen->noElementsView()->isHidden());
}

TEST_F(TabPickerInteractionTest, SearchFiltersTheCurrentTab) {
  struct Case {
    PickerTab tab;
    const char* query;
    std::vector<std::string> found;  // uuids, or chat ids as text
  };
  // Queries mix whole syllables, initial consonants and Latin letters. A hit lists uuids (friends)
  // or chat ids (chats) in the order the provider filtered them, so "민" finds pk-12 before pk-01.
  const Case cases[] = {
      {PickerTab::Friend, "ㄱㅁ", {"pk-01"}},
      {PickerTab::Friend, "al", {"pk-02"}},
      {PickerTab::Friend, "민", {"pk-12", "pk-01"}},
      {PickerTab::Friend, "ㄴ", {"pk-me"}},
      {PickerTab::Friend, "민ㅈ", {}},
      {PickerTab::Friend, "zz", {}},
      {PickerTab::Chat, "ㄱㅈ", {"703"}},
      {PickerTab::Chat, "stu", {"705"}},
      {PickerTab::Chat, "여행", {"708"}},
      {PickerTab::Chat, "모임ㅇ", {}},
  };
  auto screen = open(params());
  ASSERT_TRUE(screen);
  auto& provider = *screen->dataProvider();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    if (provider.currentTab != c.tab) tapTab(c.tab);
    // The query is cleared first because search text carries over between tabs and would otherwise
    // prefix the next query.
    screen->friendSearchTextField()->setText("");
    type(c.query);
    std::vector<std::string> found;
    if (c.tab == PickerTab::Friend) {
      // Friend hits are read through filteredCount and filteredFriendAt, and chat hits straight
      // from filteredChats. Both are compared with the case's ids in order.
      for (std::int64_t row = 0; row < static_cast<std::int64_t>(provider.filteredCount()); ++row) {
        found.push_back(provider.filteredFriendAt(row)->uuid);
      }
    } else {
      for (const auto& chat : *provider.filteredChats) found.push_back(std::to_string(chat.id));
    }
    EXPECT_EQ(found, c.found);
    auto& table = *screen->tableView();
    // A search result is always shown as one section, hits or not.
    EXPECT_EQ(table.numberOfSections(), 1);
    EXPECT_EQ(table.numberOfRows(0), static_cast<std::int64_t>(c.found.size()));
    if (c.found.empty()) {
      ASSERT_TRUE(noResultView());
      EXPECT_EQ(noResultView()->mode(), EmptyViewMode::noSearchResult);
      EXPECT_EQ(noResultView()->titleLabel()->text(), "No results found.");
    } else {
      EXPECT_FALSE(noResultView());
    }
    // The "Search Results" header is checked only on the friend tab and only when there are hits.
    if (c.tab == PickerTab::Friend && !c.found.empty()) {
      auto header = std::dynamic_pointer_cast<SectionHeaderView>(table.headerView(0));
      ASSERT_TRUE(header);
      EXPECT_EQ(header->titleLabel()->text(), "Search Results");
    }
  }
}

// The return key and a drag only take the keyboard away: on either tab a
// search with text keeps its result on screen, and a tap picks the row that
// is shown.
TEST_F(TabPickerInteractionTest, ReturnOrADragKeepsTheSearchResult) {
  struct Case {
    const char* name;
    PickerTab tab;
    const char* query;
    bool drag;  // else the return key
  };
  const Case cases[] = {
      {"friend tab, return", PickerTab::Friend, "al", false},
      {"friend tab, drag", PickerTab::Friend, "al", true},
      {"chat tab, return", PickerTab::Chat, "ㄱㅈ", false},
      {"chat tab, drag", PickerTab::Chat, "ㄱㅈ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    auto screen = open(params());
    ASSERT_TRUE(screen);
    if (c.tab == PickerTab::Chat) tapTab(PickerTab::Chat);
    type(c.query);
    // The list's description is captured before editing ends, so the comparison below proves that
    // ending editing did not reload it differently.
    const std::string shown = uikit::describe(*screen->tableView());
    if (c.drag) {
      // The drag reaches scrollViewWillBeginDragging, which resigns the search field while leaving
      // its text.
      dragList(-10);
    } else {
      screen->friendSearchTextField()->simulateReturn();
    }
    // Lets the keyboard dismissal finish before editing state is checked.
    finishAnimations();
    EXPECT_FALSE(screen->friendSearchTextField()->isEditing());
    EXPECT_EQ(screen->friendSearchTextField()->text(), c.query) << "the text stays";
    EXPECT_TRUE(screen->isFiltering());
    ASSERT_EQ(screen->tableView()->numberOfSections(), 1);
    ASSERT_EQ(screen->tableView()->numberOfRows(0), 1);
    EXPECT_EQ(uikit::describe(*screen->tableView()), shown) << "the list is as it was";
    if (c.tab == PickerTab::Friend) {
      EXPECT_EQ(visibleNicknames(), (Names{"Alice"}));
      tapRow("Alice");
      EXPECT_EQ(uuids(screen->dataProvider()->selectedFriends), (Names{"pk-02"}));
    } else {
      // The single row left by "ㄱㅈ" is chat 703.
      tapRowAt(0);
      ASSERT_EQ(screen->dataProvider()->selectedChats->size(), 1u);
      EXPECT_EQ(screen->dataProvider()->selectedChats->front().id, 703);
    }
  }
}

TEST_F(TabPickerInteractionTest, SearchResultAndNoResultGoldens) {
  auto screen = open(params());
  ASSERT_TRUE(screen);
  type("zz");
  ASSERT_TRUE(noResultView());
  EXPECT_TRUE(screen->isFiltering());
  EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*screen->view()), __FILE__,
                                                "tab_friend_search_no_result"));
  // The end of editing keeps the no-result view with the text.
  screen->friendSearchTextField()->simulateReturn();
  finishAnimations();
  EXPECT_TRUE(noResultView());

  // Return ended editing, so the field must become first responder again. Two backward deletes
  // then empty "zz", and filtering stops.
  ASSERT_TRUE(screen->friendSearchTextField()->becomeFirstResponder());
  screen->friendSearchTextField()->simulateDeleteBackward();
  screen->friendSearchTextField()->simulateDeleteBackward();
  EXPECT_FALSE(screen->isFiltering());
  EXPECT_EQ(screen->tableView()->numberOfSections(), 3) << "an empty field shows every row";
  type("al");
  EXPECT_EQ(visibleNicknames(), (Names{"Alice"}));
  EXPECT_FALSE(noResultView());
  EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*screen->view()), __FILE__,
                                                "tab_friend_search_result"));
}

// The query typed on the friend tab is applied to the chat tab as it opens: "al" leaves only chat
// 701, and tapping its row picks it.
TEST_F(TabPickerInteractionTest, ASearchCarriesOverToTheOtherTab) {
  auto screen = open(params());
  ASSERT_TRUE(screen);
  type("al");
  EXPECT_EQ(visibleNicknames(), (Names{"Alice"}));
  tapTab(PickerTab::Chat);
  EXPECT_EQ(screen->friendSearchTextField()->text(), "al");
  ASSERT_EQ(screen->dataProvider()->filteredChats->size(), 1u);
  EXPECT_EQ(screen->dataProvider()->filteredChats->front().id, 701);
  EXPECT_EQ(screen->tableView()->numberOfRows(0), 1);
  tapRowAt(0);
  ASSERT_EQ(screen->dataProvider()->selectedChats->size(), 1u);
  EXPECT_EQ(screen->dataProvider()->selectedChats->front().id, 701);
}

TEST_F(TabPickerInteractionTest, PicksStayWithinTheMaximum) {
  // With a maximum of two, the third friend tap is refused with an alert.
  auto screen = open(params({.maxPickableCount = 2}));
  ASSERT_TRUE(screen);
  auto& provider = *screen->dataProvider();
  tapRow("김민지");
  EXPECT_EQ(stripHeight(), 71);
  tapRow("Alice");
  // Both rows of a favourite show its mark.
  for (const auto& path : screen->tableView()->indexPathsForVisibleRows()) {
    auto row = std::dynamic_pointer_cast<FriendPickerCell>(screen->tableView()->cellForRow(path));
    const auto name = row->profileNicknameLable()->text();
    if (name == "김민지" || name == "Alice") {
      EXPECT_EQ(selectMarkSummary(*row->selectButtonImageView()), "check tint=#FAC600FF") << *name;
    }
  }
  tapRow("bob");
  auto shown = alert();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->message(), "You can select up to 2 people.");
  // The alert is dismissed before the picks are read, so it cannot block the taps that follow.
  dismissAlert();
  // Picks keep newest-first order: Alice (pk-02) before 김민지 (pk-01).
  EXPECT_EQ(uuids(provider.selectedFriends), (Names{"pk-02", "pk-01"}));
  EXPECT_EQ(chipNicknames(), (Names{"Alice", "김민지"}));

  // Unpicking still works at the maximum; the chip goes from its place.
  tapRow("김민지");
  EXPECT_EQ(chipNicknames(), (Names{"Alice"}));
  EXPECT_EQ(countText(), "1");
  // Tapping the last chip unpicks it and closes the strip.
  ASSERT_TRUE(screen->selectedFriendCollectionView()->simulateTapItem(uikit::IndexPath{0, 0}));
  finishAnimations();
  EXPECT_TRUE(provider.selectedFriends->empty());
  EXPECT_EQ(stripHeight(), 0);
  EXPECT_EQ(countText(), std::nullopt);
  EXPECT_FALSE(okEnabled());
}

// The app may raise the maximum on its parameter object while the picker is
// open; the provider keeps the one it was opened with. The strip follows
// what the provider really picked.
TEST_F(TabPickerInteractionTest, TheStripFollowsTheRealChangeOfThePicks) {
  auto tab = params({.maxPickableCount = 2});
  auto screen = open(tab);
  ASSERT_TRUE(screen);
  tapRow("김민지");
  tapRow("Alice");
  // Raised on the params object after opening: the tap on bob then shows no alert, yet the
  // provider keeps its two picks. The strip and the count must agree with the provider's two.
  tab->setMaxPickableCount(5);
  tapRow("bob");
  EXPECT_FALSE(alert());
  EXPECT_EQ(uuids(screen->dataProvider()->selectedFriends), (Names{"pk-02", "pk-01"}));
  EXPECT_EQ(screen->selectedFriendCollectionView()->numberOfItems(0), 2);
  EXPECT_EQ(chipNicknames(), (Names{"Alice", "김민지"}));
  EXPECT_EQ(countText(), "2");
}

TEST_F(TabPickerInteractionTest, ChipsAndGoldenOfThreePicks) {
  auto screen = open(params());
  ASSERT_TRUE(screen);
  tapRow("bob");
  tapRow("한지민");
  tapRow("최유진");
  // Waits for profile pictures so the golden dump does not depend on load timing.
  waitForPictures();
  EXPECT_EQ(chipNicknames(), (Names{"최유진", "한지민", "bob"}));
  EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*screen->view()), __FILE__,
                                                "tab_friend_three_picks"));
  // The middle chip: the others close up, the strip stays.
  ASSERT_TRUE(screen->selectedFriendCollectionView()->simulateTapItem(uikit::IndexPath{0, 1}));
  finishAnimations();
  EXPECT_EQ(chipNicknames(), (Names{"최유진", "bob"}));
  EXPECT_EQ(stripHeight(), 71);
  EXPECT_EQ(countText(), "2");
}

TEST_F(TabPickerInteractionTest, DraggingTheListShowsTheIndexBarAndTouchesJump) {
  auto screen = open(params());
  ASSERT_TRUE(screen);
  const auto& bar = screen->tableIndexView();
  // The bar starts hidden (alpha 0).
  EXPECT_EQ(bar->alpha(), 0);
  // Eight chips make the strip wide enough to scroll sideways, so the strip drag below produces a
  // non-zero x offset.
  pickFriends(8);  // enough chips for the strip to scroll
  // Starting from offset 0, the 150-point drag is a jump of more than 20 points, which brings the
  // bar up.
  screen->tableView()->setContentOffset(CGPoint{0, 0});
  dragList(-150);
  EXPECT_EQ(bar->alpha(), 1);
  // Only the list feeds the bar: a drag of the strip leaves the list's
  // offset there (tab_picker_index.cc says why).
  const double listOffset = screen->tableView()->contentOffset().y;
  EXPECT_EQ(bar->contentOffset(), listOffset);
  // A sideways strip drag: scrollViewDidScroll returns early for any view but the list, so the bar
  // keeps the list's offset.
  screen->selectedFriendCollectionView()->simulateDrag(CGPoint{-200, 0});
  EXPECT_GT(screen->selectedFriendCollectionView()->contentOffset().x, 0);
  EXPECT_EQ(bar->contentOffset(), listOffset);
  window_->layoutIfNeeded();
  // Touch the "#" entry (the last): the list jumps to its row, one tap.
  const auto& stack = bar->stackView();
  // Ten points above the stack's bottom lands on the last entry, "#".
  const double bottom = stack->bounds().height() - 10;
  auto touch = uikit::UITouch::begin(
      window_, stack->convertTo(CGPoint{stack->bounds().width() / 2, bottom}, nullptr));
  ASSERT_TRUE(touch);
  // A light impact fires once for the entry the touch starts on.
  EXPECT_EQ(uikit::UIImpactFeedbackGenerator::impactCount(
                uikit::UIImpactFeedbackGenerator::FeedbackStyle::light),
            1);
  window_->layoutIfNeeded();
  // The jump to "#" puts the third and last section at the top of the list.
  EXPECT_EQ(screen->tableView()->indexPathsForVisibleRows().front().section, 2);
  // Above the first entry: back to the top.
  touch->move(stack->convertTo(CGPoint{stack->bounds().width() / 2, -30}, nullptr));
  touch->end();
  window_->layoutIfNeeded();
  EXPECT_EQ(screen->tableView()->contentOffset().y, 0);
  EXPECT_EQ(uikit::UIImpactFeedbackGenerator::impactCount(), 2);
  // The bar's hide is timed on the main queue, so the queue is advanced the full 500 ms before
  // animations finish.
  foundation::MainQueue::shared().advance(std::chrono::milliseconds(500));
  finishAnimations();
  EXPECT_EQ(bar->alpha(), 0) << "hidden 500 ms after the drag";
}

// The bar's entries name rows of the full friend list: they are not
// followed on the chat tab, over a search result or outside the list.
TEST_F(TabPickerInteractionTest, IndexJumpsOnlyWithinTheFriendList) {
  auto screen = open(params());
  ASSERT_TRUE(screen);
  auto& bar = *screen->tableIndexView();
  // Puts the list at offset 300 and calls the bar's delegate method directly. An offset still at
  // 300 afterwards means the target was not followed.
  const auto jump = [&](IndexTarget target) {
    screen->tableView()->setContentOffset(CGPoint{0, 300});
    screen->tableIndexView(bar, target);
    window_->layoutIfNeeded();
    return screen->tableView()->contentOffset().y;
  };
  EXPECT_NE(jump({3, 2, 2}), 300);
  EXPECT_EQ(jump({40, 7, 0}), 300) << "no section 7";
  EXPECT_EQ(jump({41, 2, 15}), 300) << "no row 15";
  // Only the one target that was followed produced an impact; the two rejected targets produced
  // none.
  EXPECT_EQ(uikit::UIImpactFeedbackGenerator::impactCount(), 1);

  // Typing "a" starts filtering, and tableIndexView then returns before scrolling.
  type("a");
  EXPECT_EQ(jump({3, 2, 2}), 300) << "over a search result";
  screen->friendSearchTextField()->resignFirstResponder();
  finishAnimations();
  EXPECT_EQ(jump({3, 2, 2}), 300) << "the result stays after the keyboard has gone";
  // Clearing the field ends filtering, so jumps are followed again; that jump brings the impact
  // count to 2.
  EXPECT_TRUE(screen->friendSearchTextField()->simulateClear());
  finishAnimations();
  EXPECT_NE(jump({3, 2, 2}), 300) << "the search field is empty";

  tapTab(PickerTab::Chat);
  screen->tableView()->setContentOffset(CGPoint{0, 0});
  // On the chat tab the target is ignored: the offset stays 0 and the count stays at the 2 reached
  // on the friend tab.
  screen->tableIndexView(bar, {3, 0, 2});
  EXPECT_EQ(screen->tableView()->contentOffset().y, 0);
  EXPECT_EQ(uikit::UIImpactFeedbackGenerator::impactCount(), 2);
  // Dragging the chat list never shows the bar.
  dragList(-40);
  EXPECT_EQ(bar.alpha(), 0);
}

TEST_F(TabPickerInteractionTest, IndexBarStaysHiddenWhenNotWanted) {
  struct Case {
    const char* name;
    PickerTabRequestParams::FriendRequestParams::Options friendOptions;
  };
  const Case cases[] = {
      {"index off", {.enableIndex = false}},
      {"ordered by age", {.friendOrder = PickerFriendOrder::age}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    auto screen = open(params({}, c.friendOptions));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->shouldShowIndexView());
    // A 150-point drag, enough to show the bar otherwise, leaves it at alpha 0.
    dragList(-150);
    EXPECT_EQ(screen->tableIndexView()->alpha(), 0);
  }
}

}  // namespace
}  // namespace quoba::dudaruv
