/*
 * Tests FriendPickerCell, a table row that shows a friend's picture, nickname, a detail line and a
 * select mark in a full-size and a popup variant. The fixture creates a row from a reuse
 * identifier, sizes it to the table's height and lays it out. It then fills it with a view model
 * and a picker mode, so each test reads frames, texts, alphas, accessibility and the mark's
 * summary straight from the row. Picture loads go to the fake session and are answered by the test
 * itself, then delivered by draining the main queue, so the tests control the order in which loads
 * end.
 */
#include "friend/screens/friend/friend_picker_cell.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/disable_select_option.h"
#include "friend/api/sdk_resource.h"
#include "friend/ui/squircle.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/font.h"
#include "platform/uikit/layer.h"
#include "testing/picker_rows_test_support.h"
#include "testing/picture_test_support.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIUserInterfaceStyle;
using Rules = std::vector<std::shared_ptr<DisableSelectOption>>;

constexpr char kRowId[] = "_FriendCell#1";
constexpr char kPopupRowId[] = "_FriendPopupPickerCell#1";
constexpr char kPictureHost[] = "http://127.0.0.1:1";

// FakeSessionTest supplies session_, startAfresh and answerWithPicture, which the picture tests
// use to see and answer each load.
class FriendPickerCellTest : public FakeSessionTest {
 protected:
  // A row as the table gives it: 375 wide, 56 high (popup 44), laid out.
  static std::shared_ptr<FriendPickerCell> row(const std::optional<std::string>& identifier,
                                               double width = 375) {
    ::testing::internal::CaptureStdout();  // the row's "count:" line
    auto cell = FriendPickerCell::create(uikit::UITableViewCellStyle::default_, identifier);
    ::testing::internal::GetCapturedStdout();
    // The height is taken from the variant the identifier chose, so a popup row gets 44 and any
    // other row 56, matching the frames expected in LayoutOfEachVariantAndState.
    cell->setFrame(CGRect(0, 0, width, cell->isPopupPicker() == true ? 44 : 56));
    // Frames are computed here, so tests may read them right after creation without a layout pass
    // of their own.
    cell->layoutIfNeeded();
    return cell;
  }

  // A missing picture leaves profileThumbnailImage unset, and the row then shows a default picture
  // without requesting anything; missing rules leave the row enabled.
  static PickerUserViewModel user(const std::string& uuid, std::optional<std::string> nickname,
                                  std::optional<std::string> picture = std::nullopt,
                                  bool selected = false,
                                  std::optional<Rules> rules = std::nullopt) {
    PickerUserViewModel model;
    model.uuid = uuid;
    model.profileNickname = std::move(nickname);
    // Only a path is given by the cases; it is joined to kPictureHost to form the full URL.
    if (picture) model.profileThumbnailImage = url(kPictureHost + *picture);
    model.selected = selected;
    model.disableSelectOptions = std::move(rules);
    return model;
  }

  // Both optional arguments of create are left empty and the message is set afterwards, so a
  // nullopt message yields a rule without one, shown as "-" in the detail line.
  static std::shared_ptr<DisableSelectOption> rule(DisableSelectReason reason,
                                                   std::optional<std::string> message) {
    auto option = DisableSelectOption::create(reason, std::nullopt, std::nullopt);
    option->setMessage(std::move(message));
    return option;
  }

  // The mode is set before the user, and a layout pass follows, so frames reflect the filled state
  // (for example a detail height of 14.5 once rules disable the row).
  static void fill(FriendPickerCell& cell, const PickerUserViewModel& model,
                   PickerMode mode = PickerMode::multi) {
    cell.setPickerMode(mode);
    cell.setUser(model);
    cell.layoutIfNeeded();
  }
};

TEST_F(FriendPickerCellTest, VariantAndCountComeFromTheReuseIdentifier) {
  struct Case {
    std::optional<std::string> identifier;
    bool popup;
    const char* printed;
  };
  // Popup is chosen whatever the letter case, as the upper-case name shows. The count is the
  // number after '#': "#12" gives 12, "#7##" gives 7 and "#-3" gives -3. A missing identifier, a
  // non-number ("#two") or a number too large for the count all print 1.
  const Case cases[] = {
      {kRowId, false, "count: 1\n"},
      {kPopupRowId, true, "count: 1\n"},
      {"_FRIENDPOPUPPICKERCELL", true, "count: 1\n"},
      {std::nullopt, false, "count: 1\n"},
      {"_FriendCell#12", false, "count: 12\n"},
      {"_FriendCell#7##", false, "count: 7\n"},
      {"_FriendCell#-3", false, "count: -3\n"},
      {"_FriendCell#two", false, "count: 1\n"},
      {"_FriendCell#99999999999999999999", false, "count: 1\n"},
  };
  for (const Case& c : cases) {
    // value_or gives the nullopt case a readable label in a failure message.
    SCOPED_TRACE(c.identifier.value_or("(none)"));
    ::testing::internal::CaptureStdout();
    auto cell = FriendPickerCell::create(uikit::UITableViewCellStyle::default_, c.identifier);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(cell->isPopupPicker(), c.popup);
    EXPECT_EQ(cell->profileNicknameLable()->font(), uikit::UIFont::systemFont(c.popup ? 14 : 16));
    EXPECT_EQ(cell->profileDetailLabel()->font(), uikit::UIFont::systemFont(c.popup ? 11 : 12));
    // Popup rows use the gray card colour and full rows the white one, and the content view, both
    // labels and the mark all share it.
    const auto card = SdkResource::UIColor(c.popup ? "pelto_gray001s" : "pelto_white000s");
    for (const uikit::UIView* view :
         {cell->contentView().get(),
          static_cast<uikit::UIView*>(cell->profileNicknameLable().get()),
          static_cast<uikit::UIView*>(cell->profileDetailLabel().get()),
          static_cast<uikit::UIView*>(cell->selectButtonImageView().get())}) {
      EXPECT_EQ(view->backgroundColor(), card);
    }
    EXPECT_EQ(cell->pickerMode(), PickerMode::multi);
    EXPECT_EQ(cell->isEnableSelect(), true);
    EXPECT_FALSE(cell->pickerUser());
    EXPECT_EQ(cell->selectionStyle(), uikit::UITableViewCellSelectionStyle::none);
    // A fresh row is enabled and unpicked, so its mark is "off" with a translucent black tint.
    EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), "off tint=#00000033");
  }
}

// Frames in the two heights the screens give, enabled and disabled, and in
// a row too narrow for any text, where the nickname's two edges cross.
TEST_F(FriendPickerCellTest, LayoutOfEachVariantAndState) {
  struct Case {
    const char* identifier;
    double width;
    bool disabled;
    CGRect image;
    CGRect nickname;
    CGRect detail;
    CGRect mark;
  };
  // Horizontal frames follow the row's width: the mark sits 16 from the right (375-16-22=337;
  // 320-16-18=286), and the nickname spans from after the picture to 12 before the mark
  // (337-12-69=256; 286-12-54=220). At width 100 the mark is at 62, so the nickname width is
  // 62-12-69=-19. The mark is centred vertically ((56-22)/2=17, (44-18)/2=13). When enabled the
  // detail height is 0; disabling raises the nickname (19.5 to 11, 14.5 to 8) and gives the detail
  // 14.5 or 13.5.
  const Case cases[] = {
      {kRowId,
       375,
       false,
       {16, 7.5, 41, 41},
       {69, 19.5, 256, 19.5},
       {69, 39, 256, 0},
       {337, 17, 22, 22}},
      {kRowId,
       375,
       true,
       {16, 7.5, 41, 41},
       {69, 11, 256, 19.5},
       {69, 30.5, 256, 14.5},
       {337, 17, 22, 22}},
      {kPopupRowId,
       320,
       false,
       {16, 7.5, 30, 30},
       {54, 14.5, 220, 16.5},
       {54, 31, 220, 0},
       {286, 13, 18, 18}},
      {kPopupRowId,
       320,
       true,
       {16, 7.5, 30, 30},
       {54, 8, 220, 16.5},
       {54, 24.5, 220, 13.5},
       {286, 13, 18, 18}},
      {kRowId,
       100,
       true,
       {16, 7.5, 41, 41},
       {69, 11, -19, 19.5},
       {69, 30.5, -19, 14.5},
       {62, 17, 22, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.identifier << " " << c.width << " " << c.disabled);
    auto cell = row(c.identifier, c.width);
    // One rule is enough to disable the row; the cases pass it only when disabled is set.
    Rules rules = {
        DisableSelectOption::create(DisableSelectReason::registered, std::nullopt, std::nullopt)};
    fill(*cell, user("u-1", "Mina", std::nullopt, false,
                     c.disabled ? std::optional<Rules>(rules) : std::nullopt));
    EXPECT_EQ(cell->profileImageView()->frame(), c.image);
    EXPECT_EQ(cell->profileNicknameLable()->frame(), c.nickname);
    EXPECT_EQ(cell->profileDetailLabel()->frame(), c.detail);
    EXPECT_EQ(cell->selectButtonImageView()->frame(), c.mark);
    // The nickname's y and the detail's height come from these two constraints, so a change to
    // either constant moves the frames checked above.
    EXPECT_EQ(cell->profileNicknameLabelTopAnchorConstraint()->constant(), c.nickname.minY());
    EXPECT_EQ(cell->profileDetailLabelHeightConstraint()->constant(), c.detail.height());
  }
}

// One golden dump per state: frames, texts, alphas, colours and the mark.
TEST_F(FriendPickerCellTest, GoldenDumpOfEveryState) {
  // Two reasons make the disabled goldens show a joined detail line.
  const Rules twoRules = {
      DisableSelectOption::create(DisableSelectReason::registered, std::nullopt, std::nullopt),
      DisableSelectOption::create(DisableSelectReason::msgBlocked, std::nullopt, std::nullopt)};
  struct Case {
    const char* golden;
    const char* identifier;
    UIUserInterfaceStyle style;
    PickerUserViewModel model;
    PickerMode mode;
  };
  const Case cases[] = {
      {"friend_row_normal", kRowId, UIUserInterfaceStyle::light,
       user("u-1", "김민지", "/p/1001.png"), PickerMode::multi},
      {"friend_row_default_picture_dark", kRowId, UIUserInterfaceStyle::dark,
       user("u-2", "Jun", std::nullopt), PickerMode::multi},
      {"friend_row_long_nickname", kRowId, UIUserInterfaceStyle::light,
       user("u-3", "우리 동네 주말 아침 축구 모임 총무 박서연입니다", "/p/1002.jpg"),
       PickerMode::multi},
      {"friend_row_multi_selected", kRowId, UIUserInterfaceStyle::light,
       user("u-4", "Mina", "/p/1004.png", true), PickerMode::multi},
      {"friend_row_single_selected_dark", kRowId, UIUserInterfaceStyle::dark,
       user("u-5", "Mina", "/p/1004.png", true), PickerMode::single},
      {"friend_row_disabled", kRowId, UIUserInterfaceStyle::light,
       user("u-6", "이도윤", "/p/1013.png", false, twoRules), PickerMode::multi},
      {"friend_row_popup_selected", kPopupRowId, UIUserInterfaceStyle::light,
       user("u-7", "Hana", "/p/1001.png", true), PickerMode::multi},
      {"friend_row_popup_disabled_dark", kPopupRowId, UIUserInterfaceStyle::dark,
       user("u-8", "Hana", std::nullopt, true, twoRules), PickerMode::single},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    // Each case begins with startAfresh, and the screen's style is set before the row is created,
    // so the row's colours are picked up in that style along with the cell's own override.
    startAfresh();
    uikit::UIScreen::main().setTraitCollection({c.style});
    auto cell = row(c.identifier);
    cell->setOverrideUserInterfaceStyle(c.style);
    fill(*cell, c.model, c.mode);
    // A row with a picture makes one request, which is answered with that picture; a row without
    // one requests nothing and shows its default picture, so the image assertion below holds
    // either way.
    if (session_->pendingCount() == 1) answerWithPicture(0, c.model.profileThumbnailImage->path());
    // The loaded image reaches the view only once the main queue runs, so it is drained before the
    // final layout and the dump.
    foundation::MainQueue::shared().runUntilIdle();
    cell->layoutIfNeeded();
    ASSERT_TRUE(cell->profileImageView()->image());
    EXPECT_TRUE(quoba::testing::matchesGoldenFile(rowDump(*cell, *cell->selectButtonImageView()),
                                                  __FILE__, c.golden));
  }
}

TEST_F(FriendPickerCellTest, MarksFollowThePickerMode) {
  struct Case {
    PickerMode mode;
    bool pick;
    const char* mark;
  };
  // A picked row shows a check in multi mode and a radio in single mode, both with the same yellow
  // tint; an unpicked row shows "off" in either mode.
  const Case cases[] = {
      {PickerMode::multi, true, "check tint=#FAC600FF"},
      {PickerMode::single, true, "radio tint=#FAC600FF"},
      {PickerMode::multi, false, "off tint=#00000033"},
      {PickerMode::single, false, "off tint=#00000033"},
  };
  for (const Case& c : cases) {
    auto cell = row(kRowId);
    // The user starts in the opposite state (!c.pick), so selectFriend or deselectFriend has to
    // change the mark for the check to pass.
    fill(*cell, user("u-1", "Mina", std::nullopt, !c.pick), c.mode);
    if (c.pick) {
      cell->selectFriend();
    } else {
      cell->deselectFriend();
    }
    EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), c.mark)
        << static_cast<int>(c.mode) << " " << c.pick;
  }
}

TEST_F(FriendPickerCellTest, DisabledRowShowsTheRulesMessages) {
  const auto registered = [](std::optional<std::string> message) {
    return rule(DisableSelectReason::registered, std::move(message));
  };
  struct Case {
    const char* name;
    std::optional<std::string> nickname;
    Rules rules;
    std::string detail;
    std::string label;
  };
  // Messages are joined by "," without spaces, and the accessibility label is the nickname, ", "
  // and the detail. Rules without a message give standard texts for unRegistered and notFriend,
  // and "-" for registered. An unknown rule adds nothing, while a custom rule drops everything
  // before it ("A", "Staff", "B" gives "Staff,B"). With only an unknown rule the detail is empty,
  // and the label is just "Mina" with no comma.
  const Case cases[] = {
      {"two reasons",
       "Mina",
       {registered("A"), rule(DisableSelectReason::msgBlocked, "B")},
       "A,B",
       "Mina, A,B"},
      {"standard texts",
       "Mina",
       {DisableSelectOption::create(DisableSelectReason::unRegistered, std::nullopt, std::nullopt),
        DisableSelectOption::create(DisableSelectReason::notFriend, std::nullopt, std::nullopt)},
       "Not signed up,Not on your friend list",
       "Mina, Not signed up,Not on your friend list"},
      {"missing message", "Mina", {registered(std::nullopt)}, "-", "Mina, -"},
      {"unknown adds nothing",
       "Mina",
       {registered("A"), rule(DisableSelectReason::unknown, "U")},
       "A",
       "Mina, A"},
      {"custom replaces",
       "Mina",
       {registered("A"), rule(DisableSelectReason::custom, "Staff"), registered("B")},
       "Staff,B",
       "Mina, Staff,B"},
      {"custom without message",
       "Mina",
       {registered("A"), rule(DisableSelectReason::custom, std::nullopt)},
       "-",
       "Mina, -"},
      {"empty messages",
       "Mina",
       {registered(""), registered("A"), registered("")},
       "A,",
       "Mina, A,"},
      {"only unknown", "Mina", {rule(DisableSelectReason::unknown, "U")}, "", "Mina"},
      {"no nickname", std::nullopt, {registered("A")}, "A", ", A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = row(kRowId);
    fill(*cell, user("u-1", c.nickname, std::nullopt, false, c.rules));
    EXPECT_EQ(cell->profileDetailLabel()->text(), c.detail);
    EXPECT_EQ(cell->accessibilityLabel(), c.label);
    EXPECT_EQ(cell->isEnableSelect(), false);
    // A disabled row hides the mark, and the loop below checks that it dims the picture and both
    // labels to 0.3.
    EXPECT_TRUE(cell->selectButtonImageView()->isHidden());
    for (const uikit::UIView* view :
         {static_cast<uikit::UIView*>(cell->profileImageView().get()),
          static_cast<uikit::UIView*>(cell->profileNicknameLable().get()),
          static_cast<uikit::UIView*>(cell->profileDetailLabel().get())}) {
      EXPECT_EQ(view->alpha(), 0.3);
    }
  }
}

// The cell is read as one button whose label is taken from the nickname label at the time it is
// read. A label set from outside has no effect, a changed nickname text shows at once, and
// selecting the row changes neither the label nor the traits.
TEST_F(FriendPickerCellTest, ReadsAsOneButtonComposedWhenRead) {
  auto cell = row(kRowId);
  EXPECT_TRUE(cell->isAccessibilityElement());
  EXPECT_EQ(cell->accessibilityTraits(), uikit::UIAccessibilityTraits::button);
  EXPECT_EQ(cell->accessibilityLabel(), "");
  for (const auto& view : cell->contentView()->subviews()) {
    EXPECT_FALSE(view->isAccessibilityElement());
  }
  fill(*cell, user("u-1", "Mina"));
  EXPECT_EQ(cell->accessibilityLabel(), "Mina");
  // A label written from outside is kept by the platform but not read.
  cell->setAccessibilityLabel("Someone else");
  EXPECT_EQ(cell->accessibilityLabel(), "Mina");
  cell->profileNicknameLable()->setText("Jun");
  EXPECT_EQ(cell->accessibilityLabel(), "Jun");
  // A picked row reads the same.
  cell->selectFriend();
  EXPECT_EQ(cell->accessibilityLabel(), "Jun");
  EXPECT_EQ(cell->accessibilityTraits(), uikit::UIAccessibilityTraits::button);
}

TEST_F(FriendPickerCellTest, ReuseStartsAfreshButKeepsTheLastUserUntilFilled) {
  const Rules rules = {rule(DisableSelectReason::registered, "A")};
  auto cell = row(kRowId);
  fill(*cell, user("u-1", "Mina", std::nullopt, true, rules), PickerMode::single);

  // Reuse resets the mode to multi, re-enables the row and clears the picture, both texts and the
  // mark, but pickerUser stays "u-1" until the next fill replaces it.
  cell->prepareForReuse();
  EXPECT_EQ(cell->pickerMode(), PickerMode::multi);
  EXPECT_EQ(cell->isEnableSelect(), true);
  EXPECT_FALSE(cell->profileImageView()->image());
  EXPECT_EQ(cell->profileNicknameLable()->text(), std::nullopt);
  EXPECT_EQ(cell->profileDetailLabel()->text(), std::nullopt);
  EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), "off tint=#00000033");
  ASSERT_TRUE(cell->pickerUser());
  EXPECT_EQ(cell->pickerUser()->uuid, "u-1");

  fill(*cell, user("u-2", "Jun"));
  EXPECT_EQ(cell->pickerUser()->uuid, "u-2");
  // Filling after a disabled user restores the enabled layout: nickname top 19.5, detail height 0,
  // full alpha and a visible mark.
  EXPECT_EQ(cell->profileNicknameLable()->frame(), CGRect(69, 19.5, 256, 19.5));
  EXPECT_EQ(cell->profileDetailLabel()->frame().height(), 0);
  EXPECT_EQ(cell->profileNicknameLable()->alpha(), 1);
  EXPECT_EQ(cell->profileImageView()->alpha(), 1);
  EXPECT_FALSE(cell->selectButtonImageView()->isHidden());
  EXPECT_EQ(cell->accessibilityLabel(), "Jun");
}

// A row reused for another friend while the first friend's picture is
// still loading shows the second friend's picture, whichever load ends last.
TEST_F(FriendPickerCellTest, ReusedRowNeverShowsTheEarlierFriendsLatePicture) {
  const std::string first = "/p/1001.png";
  const std::string second = "/p/1002.jpg";
  struct Case {
    const char* name;
    std::optional<std::string> secondPicture;
  };
  const Case cases[] = {{"second friend's picture loads", second},
                        {"second friend has the default picture", std::nullopt}};
  uikit::UIScreen::main().setTraitCollection({UIUserInterfaceStyle::light});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    auto cell = row(kRowId);
    fill(*cell, user("u-1", "Mina", first));
    cell->prepareForReuse();
    fill(*cell, user("u-2", "Jun", c.secondPicture));
    // The default picture is derived from the uuid, so the expected one is computed for "u-2" and
    // compared pixel by pixel below.
    const auto defaultPicture = cell->profileImageView()->randomProfileImage("u-2");
    // The second load ends first, the held first one last.
    if (c.secondPicture) answerWithPicture(1, second);
    foundation::MainQueue::shared().runUntilIdle();
    answerWithPicture(0, first);
    foundation::MainQueue::shared().runUntilIdle();

    const auto& tile = *cell->profileImageView()->imageViews()[0];
    if (c.secondPicture) {
      EXPECT_TRUE(shows(tile, second));
    } else {
      ASSERT_TRUE(tile.image() && defaultPicture);
      EXPECT_EQ(tile.image()->rgba(), defaultPicture->rgba());
    }
    // A friend with the default picture makes no request, so only the first friend's request is
    // counted then.
    EXPECT_EQ(session_->requestedUrls().size(), c.secondPicture ? 2u : 1u);
  }
}

// The default picture depends on the uuid alone: two rows with "pk-11" and different nicknames get
// identical pixels, and neither requests anything.
TEST_F(FriendPickerCellTest, SameUuidGivesTheSameDefaultPicture) {
  auto a = row(kRowId);
  auto b = row(kRowId);
  fill(*a, user("pk-11", "Mina"));
  fill(*b, user("pk-11", "Mina again"));
  ASSERT_TRUE(a->profileImageView()->image() && b->profileImageView()->image());
  EXPECT_EQ(a->profileImageView()->image()->rgba(), b->profileImageView()->image()->rgba());
  EXPECT_TRUE(session_->requestedUrls().empty());
}

TEST_F(FriendPickerCellTest, ProfileImageIsMaskedAtEveryLayoutPass) {
  auto cell = row(kPopupRowId);
  const auto& layer = *cell->profileImageView()->layer();
  ASSERT_TRUE(layer.mask());
  // The mask and border are named for the popup's 30-point picture, so their names show the size
  // they were built for.
  EXPECT_EQ(layer.mask()->name(), squircleMaskName(1, 30));
  ASSERT_FALSE(layer.sublayers().empty());
  // The border is expected as the last sublayer, above anything else on the picture's layer.
  auto border = std::dynamic_pointer_cast<uikit::CAShapeLayer>(layer.sublayers().back());
  ASSERT_TRUE(border);
  EXPECT_EQ(border->name(), squircleBorderName(1, 30));
  EXPECT_EQ(border->lineWidth(), 0.5);
  EXPECT_EQ(border->strokeColor(), SdkResource::UIColor("pelto_gray150a"));

  const auto mask = layer.mask();
  cell->setNeedsLayout();
  cell->layoutIfNeeded();
  // Comparing the pointers shows that a new mask object is made on each layout pass, not the old
  // one kept.
  EXPECT_NE(layer.mask(), mask) << "rebuilt on the next pass";
}

}  // namespace
}  // namespace quoba::dudaruv
