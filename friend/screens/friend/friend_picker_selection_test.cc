// Picking on the friend picker screen, opened through the entry points:
// row taps within the maximum and the alert past it, chips and their taps,
// single selection, disabled rows, and the strip and count that follow the
// picks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/ui/section_header_view.h"
#include "testing/friend_picker_test_support.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using testing::FriendPickerTest;
using Strings = std::vector<std::string>;

// The fixture's helpers read the screen's state: the count text, the OK button, the strip's
// height, the provider's picks and the row marks.
class FriendPickerSelectionTest : public FriendPickerTest {
 protected:
  // An absent count text reads as empty, so "" means the count label shows nothing.
  std::string countText() const { return screen()->naviView()->countLabel()->text().value_or(""); }
  bool okEnabled() const { return screen()->naviView()->rightButton()->isEnabled(); }
  double stripHeight() const {
    return screen()->selectedFriendCollectionView()->frame().size.height;
  }
  // The uuids the provider holds as picked, newest first.
  Strings pickedUuids() const {
    Strings uuids;
    // The picks come in the provider's own order, which the tests expect to be newest first.
    for (const auto& pick : *screen()->dataProvider()->selectedFriends) uuids.push_back(pick.uuid);
    return uuids;
  }
  // Whether the visible row of `nickname` shows a picked mark.
  bool rowShowsPicked(const std::string& nickname) const {
    // A row counts as picked only when it is visible and its select image is tinted
    // "pelto_yellow550s"; an off-screen row reads as not picked.
    auto path = visibleRow(nickname);
    auto cell =
        path ? std::dynamic_pointer_cast<FriendPickerCell>(screen()->tableView()->cellForRow(*path))
             : nullptr;
    return cell &&
           cell->selectButtonImageView()->tintColor() == *SdkResource::UIColor("pelto_yellow550s");
  }
};

TEST_F(FriendPickerSelectionTest, PicksUpToTheMaximumThenAlertsAndChangesNothing) {
  // A popup picker with a maximum of 3; before any pick, OK is off and the strip's height is 0.
  auto shown = open(&PickerApi::selectFriendsPopup,
                    PickerFriendRequestParams::create({.maxPickableCount = 3}));
  ASSERT_TRUE(shown);
  EXPECT_FALSE(okEnabled());
  EXPECT_EQ(stripHeight(), 0);

  struct Step {
    const char* tap;
    Strings chips;  // newest first
    const char* count;
  };
  // Each step puts a chip at the front, the count goes 1, 2, 3, and the strip stays 71 high once
  // there is a pick.
  const Step steps[] = {
      {"김민지", {"김민지"}, "1"},
      {"bob", {"bob", "김민지"}, "2"},
      {"한지민", {"한지민", "bob", "김민지"}, "3"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tap);
    tapRow(step.tap);
    // The chips' picture loads are allowed to finish before the chips are read.
    waitForPictures();
    EXPECT_EQ(chipNicknames(), step.chips);
    EXPECT_EQ(countText(), step.count);
    EXPECT_TRUE(okEnabled());
    EXPECT_TRUE(rowShowsPicked(step.tap));
    EXPECT_EQ(stripHeight(), 71);
  }
  // The favourite row and the friend row of the same friend both show it.
  EXPECT_EQ(visibleNicknames()[1], "김민지");
  EXPECT_TRUE(rowShowsPicked("김민지"));
  EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*shown->view()), __FILE__,
                                                "picker_three_picks_popup"));

  // A fourth pick: the alert, with the maximum filled in, and no change.
  tapRow("Alice");
  auto refusal = alert();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message(), "You can select up to 3 people.");
  EXPECT_FALSE(refusal->title());
  ASSERT_EQ(refusal->actions().size(), 1u);
  EXPECT_EQ(refusal->actions()[0].title, "OK");
  dismissAlert();
  // The picks are unchanged. Newest first, pk-12, pk-04 and pk-01 are the uuids of the rows tapped
  // third, second and first.
  EXPECT_EQ(pickedUuids(), (Strings{"pk-12", "pk-04", "pk-01"}));
  EXPECT_FALSE(rowShowsPicked("Alice"));
  EXPECT_EQ(countText(), "3");

  // Unpicking the middle pick takes out its chip only.
  tapRow("bob");
  EXPECT_EQ(chipNicknames(), (Strings{"한지민", "김민지"}));
  EXPECT_EQ(countText(), "2");
  EXPECT_FALSE(rowShowsPicked("bob"));
}

TEST_F(FriendPickerSelectionTest, AChipTapUnpicksItsFriendAndTheLastOneEmptiesTheStrip) {
  ASSERT_TRUE(open(&PickerApi::selectFriends, PickerFriendRequestParams::create({})));
  // Three picks give chips newest first: 나, bob, Alice.
  for (const char* name : {"Alice", "bob", "나"}) tapRow(name);
  EXPECT_EQ(chipNicknames(), (Strings{"나", "bob", "Alice"}));

  uikit::UICollectionView& strip = *screen()->selectedFriendCollectionView();
  // Item 1 is bob's chip; finishAnimations() lets the strip's deletion run to its end before it is
  // read.
  EXPECT_TRUE(strip.simulateTapItem(uikit::IndexPath::forItem(1, 0)));
  finishAnimations();
  EXPECT_EQ(chipNicknames(), (Strings{"나", "Alice"}));
  // pk-me is 나's uuid and pk-02 is Alice's.
  EXPECT_EQ(pickedUuids(), (Strings{"pk-me", "pk-02"}));
  EXPECT_FALSE(rowShowsPicked("bob"));
  EXPECT_EQ(countText(), "2");

  // Two taps on item 0 remove the remaining chips front first; after the last one the strip is 0
  // high, the count is blank and OK is off.
  for (int left = 2; left > 0; --left) {
    EXPECT_TRUE(strip.simulateTapItem(uikit::IndexPath::forItem(0, 0)));
    finishAnimations();
  }
  EXPECT_TRUE(chipNicknames().empty());
  EXPECT_EQ(stripHeight(), 0);
  EXPECT_EQ(countText(), "");
  EXPECT_FALSE(okEnabled());
}

TEST_F(FriendPickerSelectionTest, WithoutSearchTheFirstSectionShowsALineUnderTheStrip) {
  auto shown =
      open(&PickerApi::selectFriends, PickerFriendRequestParams::create({.enableSearch = false}));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->friendSearchBarView()->frame().size.height, 0);
  uikit::UITableView& table = *shown->tableView();
  // Header 0 is 32 high without picks and grows by 12 to 44 with one, because it then draws the
  // line.
  EXPECT_EQ(table.rectForHeaderInSection(0).size.height, 32);
  tapRow("Alice");
  EXPECT_EQ(table.rectForHeaderInSection(0).size.height, 44);
  EXPECT_EQ(table.rectForHeaderInSection(1).size.height, 32);
  // The line is the first header's only: a later header keeps its height
  // for its title.
  int headers = 0;
  // Every section whose header is a SectionHeaderView is checked; the test expects at least three
  // of them.
  for (std::int64_t section = 0; section < table.numberOfSections(); ++section) {
    SCOPED_TRACE(section);
    auto header = std::dynamic_pointer_cast<SectionHeaderView>(table.headerView(section));
    if (!header) continue;
    ++headers;
    EXPECT_EQ(header->shouldShowLine(), section == 0);
    EXPECT_EQ(header->lineView()->line()->isHidden(), section != 0);
  }
  EXPECT_GE(headers, 3);
  // Unpicking Alice removes the line, and header 0 goes back to 32.
  tapRow("Alice");
  EXPECT_EQ(table.rectForHeaderInSection(0).size.height, 32);
}

TEST_F(FriendPickerSelectionTest, SingleSelectionReplacesThePickAndNeverUsesTheStrip) {
  // selectFriend opens a single picker, where a new pick replaces the old one.
  auto shown = open(&PickerApi::selectFriend, PickerFriendRequestParams::create({}));
  ASSERT_TRUE(shown);
  tapRow("Alice");
  EXPECT_EQ(pickedUuids(), Strings{"pk-02"});
  tapRow("Zoe");
  EXPECT_EQ(pickedUuids(), Strings{"pk-11"});
  EXPECT_FALSE(rowShowsPicked("Alice"));
  EXPECT_TRUE(rowShowsPicked("Zoe"));
  auto zoe = std::dynamic_pointer_cast<FriendPickerCell>(
      shown->tableView()->cellForRow(*visibleRow("Zoe")));
  // The picked row shows the radio-on image; the images are compared by pixels.
  EXPECT_EQ(zoe->selectButtonImageView()->image()->rgba(),
            SdkResource::UIImage("friendspickerBtnSelectOnRadio")->rgba());
  EXPECT_EQ(stripHeight(), 0);
  EXPECT_TRUE(chipNicknames().empty());
  EXPECT_EQ(countText(), "");  // a single picker never writes the count
  EXPECT_TRUE(okEnabled());
  // Tapping the only pick again unpicks it and turns OK off.
  tapRow("Zoe");
  EXPECT_TRUE(pickedUuids().empty());
  EXPECT_FALSE(okEnabled());
}

TEST_F(FriendPickerSelectionTest, DisabledRowsShowTheirReasonsAndIgnoreTaps) {
  // The three reasons are msgBlocked, unRegistered, and custom with its own message for pk-04
  // alone.
  auto options = std::vector{
      DisableSelectOption::create(DisableSelectReason::msgBlocked, std::nullopt, std::nullopt),
      DisableSelectOption::create(DisableSelectReason::unRegistered, std::nullopt, std::nullopt),
      DisableSelectOption::create(DisableSelectReason::custom, "Already invited", Strings{"pk-04"}),
  };
  auto shown = open(&PickerApi::selectFriends,
                    PickerFriendRequestParams::create({.disableSelectOptions = options}));
  ASSERT_TRUE(shown);
  struct Case {
    const char* nickname;
    const char* reads;
  };
  // Each disabled row's label ends with its reason; a tap on it picks nothing and shows no alert.
  const Case cases[] = {
      {"bob", "bob, Already invited"},
      {"Zoe", "Zoe, Not signed up"},
      {"최유진", "최유진, Not signed up"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.nickname);
    auto path = visibleRow(test.nickname);
    ASSERT_TRUE(path);
    EXPECT_EQ(shown->tableView()->cellForRow(*path)->accessibilityLabel(), test.reads);
    tapRow(test.nickname);
    EXPECT_TRUE(pickedUuids().empty());
    EXPECT_EQ(alert(), nullptr);
  }
  // 이서준 does not take messages; the row is further down.
  shown->tableView()->scrollToRow(*visibleRow("김민지"), uikit::UITableViewScrollPosition::top,
                                  false);
  shown->view()->layoutIfNeeded();
  auto blocked = visibleRow("이서준");
  ASSERT_TRUE(blocked);
  EXPECT_EQ(shown->tableView()->cellForRow(*blocked)->accessibilityLabel(),
            "이서준, Not receiving messages");
  // An enabled row still picks after all the ignored taps.
  tapRow("Alice");
  EXPECT_EQ(pickedUuids(), Strings{"pk-02"});
}

}  // namespace
}  // namespace quoba::dudaruv
