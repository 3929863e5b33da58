// Searching, dragging and the index bar on the friend picker screen,
// opened through the entry points and driven by typing, drags and touches
// on the index bar.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/ui/section_header_view.h"
#include "platform/uikit/touch.h"
#include "testing/friend_picker_test_support.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using testing::FriendPickerTest;
using Strings = std::vector<std::string>;
using Haptics = uikit::UIImpactFeedbackGenerator;

// The whole list of the fixture, as the full screen shows it from the top.
const Strings kTopRows = {"나",  "김민지", "Alice", "최유진", "한지민",
                          "bob", "한지민", "Alice", "Mia",    "Zoe"};

class FriendPickerSearchTest : public FriendPickerTest {
 protected:
  uikit::UITextField& field() { return *screen()->friendSearchTextField(); }

  // Empties the field with its clear button, then types `query` key by key.
  void search(const std::string& query) {
    field().simulateClear();
    field().simulateTyping(query);
    finishAnimations();
  }

  // The title of the first section's header, or none.
  std::optional<std::string> firstHeaderTitle() {
    auto header =
        std::dynamic_pointer_cast<SectionHeaderView>(screen()->tableView()->headerView(0));
    return header ? header->titleLabel()->text() : std::nullopt;
  }

  // The message of the no-result view behind the table, or none.
  std::optional<std::string> noResultMessage() {
    auto empty = std::dynamic_pointer_cast<EmptyView>(screen()->tableView()->backgroundView());
    return empty ? empty->titleLabel()->text() : std::nullopt;
  }

  // Touches the index bar on its entry titled `title` and lifts the finger.
  void touchIndexEntry(const std::string& title) {
    TableIndexView& bar = *screen()->tableIndexView();
    for (const auto& entry : bar.stackView()->subviews()) {
      auto label = std::dynamic_pointer_cast<uikit::UILabel>(entry);
      if (!label || label->text() != title) continue;
      const uikit::CGRect frame = label->frame();
      const uikit::CGPoint centre =
          label->superview()->convertTo(uikit::CGPoint{frame.origin.x + frame.size.width / 2,
                                                       frame.origin.y + frame.size.height / 2},
                                        nullptr);
      auto touch = uikit::UITouch::begin(window_, centre);
      ASSERT_TRUE(touch) << "nothing takes a touch at the entry " << title;
      EXPECT_TRUE(touch->view()->isDescendant(bar)) << "the touch missed the bar";
      touch->end();
      finishAnimations();
      return;
    }
    FAIL() << "no index entry " << title;
  }

  uikit::IndexPath firstVisibleRow() const {
    return screen()->tableView()->indexPathsForVisibleRows().front();
  }

  // Drags the list up by `distance` points, as a finger does.
  void dragList(double distance) {
    screen()->tableView()->simulateDrag(uikit::CGPoint{0, -distance});
    window_->layoutIfNeeded();
  }
};

TEST_F(FriendPickerSearchTest, FindsByInitialConsonantsSyllablesAndLetters) {
  auto shown = open(&PickerApi::selectFriends, PickerFriendRequestParams::create({}));
  ASSERT_TRUE(shown);
  struct Case {
    const char* query;
    Strings rows;  // in pool order: "me", then the friends
    const char* golden = nullptr;
  };
  const Case cases[] = {
      {"ㄱ", {"김민지", "7번가"}, "picker_search_initial"},  // initials
      {"ㅈ", {"한지민", "김민지", "이서준", "최유진"}},      // an initial anywhere
      {"ㅁㅈ", {"김민지"}},                                  // initials in sequence
      {"민", {"한지민", "김민지"}},                          // a syllable searches names
      {"민ㅈ", {}, "picker_search_empty"},  // syllable and initial: that exact text only
      {"나", {"나"}},                       // the user's own row is searched too
      {"ALI", {"Alice"}},                   // letters in any case
      {"ali ", {}},                         // nothing is trimmed
      {"😀", {"😀Smile"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.query);
    search(test.query);
    EXPECT_TRUE(shown->isFiltering());
    waitForPictures();
    EXPECT_EQ(visibleNicknames(), test.rows);
    if (test.rows.empty()) {
      EXPECT_EQ(firstHeaderTitle(), std::nullopt);
      EXPECT_EQ(noResultMessage(), "No results found.");
    } else {
      EXPECT_EQ(firstHeaderTitle(), "Search Results");
      EXPECT_EQ(noResultMessage(), std::nullopt);
    }
    if (test.golden) {
      EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*shown->view()), __FILE__,
                                                    test.golden));
    }
  }
  // Emptying the field shows the whole list again, without the no-result
  // view, although the search has begun for good.
  field().simulateClear();
  finishAnimations();
  EXPECT_FALSE(shown->isFiltering());
  EXPECT_EQ(visibleNicknames(), kTopRows);
  EXPECT_EQ(firstHeaderTitle(), "My Profile");
  EXPECT_EQ(noResultMessage(), std::nullopt);
}

TEST_F(FriendPickerSearchTest, ATapPicksTheRowThatIsShown) {
  auto shown = open(&PickerApi::selectFriendsPopup, PickerFriendRequestParams::create({}));
  ASSERT_TRUE(shown);
  // While the filter is in force, a row of the result picks that friend,
  // also after the keyboard has gone.
  search("ㅈ");
  field().simulateReturn();
  EXPECT_FALSE(field().isEditing());
  EXPECT_TRUE(shown->isFiltering());
  tapRow("이서준");
  ASSERT_EQ(shown->dataProvider()->selectedCount(), 1u);
  EXPECT_EQ(shown->dataProvider()->selectedFriends->front().uuid, "pk-03");

  // When the filter ends, the rows shown are the whole list again and a
  // tap on the first one picks the user's own row.
  field().simulateClear();
  finishAnimations();
  ASSERT_EQ(visibleNicknames().front(), "나");
  tapRow("나");
  ASSERT_EQ(shown->dataProvider()->selectedCount(), 2u);
  EXPECT_EQ(shown->dataProvider()->selectedFriends->front().uuid, "pk-me");
}

TEST_F(FriendPickerSearchTest, TheIndexBarFollowsDragsAndJumpsUnlessAFilterIsInForce) {
  auto shown = open(&PickerApi::selectFriends, PickerFriendRequestParams::create({}));
  ASSERT_TRUE(shown);
  TableIndexView& bar = *shown->tableIndexView();
  EXPECT_EQ(bar.alpha(), 0);

  // A drag shows the bar; a touch on an entry brings its row to the top.
  dragList(120);
  EXPECT_EQ(bar.alpha(), 1);
  touchIndexEntry("ㅎ");
  EXPECT_EQ(firstVisibleRow(), uikit::IndexPath::forRow(1, 2));
  EXPECT_EQ(Haptics::impactCount(Haptics::FeedbackStyle::light), 1);

  // Focusing the search field without typing filters nothing: the bar
  // still jumps, and a drag hides the keyboard.
  field().becomeFirstResponder();
  dragList(40);
  EXPECT_FALSE(field().isEditing());
  touchIndexEntry("b");
  EXPECT_EQ(firstVisibleRow(), uikit::IndexPath::forRow(0, 2));
  EXPECT_EQ(Haptics::impactCount(), 2);

  // With a filter in force, drags do not feed the bar and its touches move
  // nothing.
  search("a");
  ASSERT_TRUE(shown->isFiltering());
  const Strings filtered = visibleNicknames();
  bar.show();
  touchIndexEntry("ㄱ");
  EXPECT_EQ(visibleNicknames(), filtered);
  EXPECT_EQ(Haptics::impactCount(), 2);

  // A jump to a place the table does not have is ignored.
  field().simulateClear();
  finishAnimations();
  const Strings top = visibleNicknames();
  for (IndexTarget outside : {IndexTarget{3, 9, 0}, IndexTarget{3, 2, 99}, IndexTarget{3, -1, 0}}) {
    shown->tableIndexView(bar, outside);
  }
  window_->layoutIfNeeded();
  EXPECT_EQ(visibleNicknames(), top);
  EXPECT_EQ(Haptics::impactCount(), 2);
  // A touch above the first entry goes back to the top.
  shown->tableIndexView(bar, IndexTarget{TableIndexView::topIndex, 0, 0});
  window_->layoutIfNeeded();
  EXPECT_EQ(visibleNicknames(), kTopRows);
}

// The strip of picked friends is one of the screen's scroll views as well:
// dragging it feeds its own offset to the index bar, as the list does.
TEST_F(FriendPickerSearchTest, DraggingTheStripFeedsItsOffsetToTheIndexBar) {
  auto shown = open(&PickerApi::selectFriends, PickerFriendRequestParams::create({}));
  ASSERT_TRUE(shown);
  pickFriends(8);  // enough chips for the strip to scroll
  dragList(120);
  const TableIndexView& bar = *shown->tableIndexView();
  EXPECT_GT(bar.contentOffset(), 0);
  EXPECT_EQ(bar.contentOffset(), shown->tableView()->contentOffset().y);
  uikit::UICollectionView& strip = *shown->selectedFriendCollectionView();
  strip.simulateDrag(uikit::CGPoint{-200, 0});
  window_->layoutIfNeeded();
  EXPECT_GT(strip.contentOffset().x, 0);
  EXPECT_EQ(bar.contentOffset(), strip.contentOffset().y);
}

TEST_F(FriendPickerSearchTest, NoBarWhenTheParametersOrderTheListOrTurnTheIndexOff) {
  const PickerFriendRequestParams::Options cases[] = {
      {.friendOrder = PickerFriendOrder::age},
      {.enableIndex = false},
  };
  for (const auto& options : cases) {
    auto shown = open(&PickerApi::selectFriends, PickerFriendRequestParams::create(options));
    ASSERT_TRUE(shown);
    dragList(200);
    EXPECT_EQ(shown->tableIndexView()->alpha(), 0);
    tapClose();
    finishAnimations();
  }
}

}  // namespace
}  // namespace quoba::dudaruv
