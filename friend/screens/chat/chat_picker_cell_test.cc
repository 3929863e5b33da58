/*
 * Tests ChatPickerCell, the table row that shows one chat in the chat picker. The fixture creates
 * a row from a reuse identifier, gives it a frame and lays it out. It then fills the row from a
 * ChatSample, which is converted into a PickerChatViewModel first. It answers the fake session's
 * picture requests in the order they were made. The tests cover how the identifier picks the
 * variant and tile count, the frames, relayout, golden dumps, the select mark, the spoken label,
 * disabling and refilling. answered_ counts requests already answered, so every test that calls
 * startAfresh() also sets it back to 0.
 */
#include "friend/screens/chat/chat_picker_cell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/font.h"
#include "testing/picker_rows_test_support.h"
#include "testing/picture_test_support.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIUserInterfaceStyle;

// Every picture URL is this host plus a path, and answerAll() strips it off again by its length,
// so a URL not built here would yield a wrong path.
constexpr char kPictureHost[] = "http://127.0.0.1:1";

// A frame as describe() writes it, numbers rounded to 1/1000.
std::string frameText(const uikit::UIView& view) {
  const CGRect f = view.frame();
  // The frame is compared as text so the expected tables can hold rounded decimals such as 18.25
  // or 30.8 without float equality.
  return "(" + uikit::describeNumber(f.minX()) + "," + uikit::describeNumber(f.minY()) + "," +
         uikit::describeNumber(f.width()) + "," + uikit::describeNumber(f.height()) + ")";
}

// The defaults give a regular chat with id 701 and nothing else. An unset field reaches the model
// as nullopt, not as an empty value.
struct ChatSample {
  std::int64_t id = 701;
  std::optional<std::string> title;
  std::optional<std::int64_t> memberCount;
  // Regular unless a case overrides it. The spoken-label test sets std::nullopt to leave the chat
  // type missing.
  std::optional<PickerChatType> type = PickerChatType::regular;
  std::optional<std::string> image;  // a path on kPictureHost
  std::vector<std::string> memberImages;
  bool selected = false;
};

class ChatPickerCellTest : public FakeSessionTest {
 protected:
  // A row as the table gives it: `width` wide, 56 high (popup 44), laid out.
  static std::shared_ptr<ChatPickerCell> row(const std::optional<std::string>& identifier,
                                             double width = 375) {
    auto cell = ChatPickerCell::create(uikit::UITableViewCellStyle::default_, identifier);
    // The height is chosen after create() because isPopupPicker() is decided by the identifier: 44
    // for the popup variant, 56 otherwise.
    cell->setFrame(CGRect(0, 0, width, cell->isPopupPicker() == true ? 44 : 56));
    // The row is laid out once while empty, so fill() checks a second layout pass on a row that
    // already has frames.
    cell->layoutIfNeeded();
    return cell;
  }

  static PickerChatViewModel chat(const ChatSample& sample) {
    PickerChatViewModel model;
    model.id = sample.id;
    model.title = sample.title;
    model.memberCount = sample.memberCount;
    model.chatType = sample.type;
    if (sample.image) model.imageUrl = url(kPictureHost + *sample.image);
    // The list is created only when there are paths, so a sample without member pictures leaves
    // displayMemberImages nullopt rather than an empty list. The default-pictures golden case
    // relies on that.
    if (!sample.memberImages.empty()) {
      model.displayMemberImages.emplace();
      for (const std::string& path : sample.memberImages) {
        model.displayMemberImages->push_back(url(kPictureHost + path));
      }
    }
    model.selected = sample.selected;
    return model;
  }

  static void fill(ChatPickerCell& cell, const PickerChatViewModel& model,
                   PickerMode mode = PickerMode::single) {
    // The mode is set before the chat, and the mark test shows that a selected chat is drawn as a
    // radio in single mode and as a check in multi mode.
    cell.setPickerMode(mode);
    cell.setChat(model);
    cell.layoutIfNeeded();
  }

  // Answers every picture request still open with its picture.
  void answerAll() {
    // This list holds every URL requested so far, answered or not. The position i is the request's
    // index in the session.
    const std::vector<std::string> urls = session_->requestedUrls();
    for (std::size_t i = 0; i < urls.size(); ++i) {
      // For example, kPictureHost + "/p/1002.png" gives back "/p/1002.png", which is the picture
      // served.
      const std::string path = urls[i].substr(std::string(kPictureHost).size());
      // Requests below answered_ were answered by an earlier call and are skipped.
      if (i >= answered_) answerWithPicture(i, path);
    }
    answered_ = urls.size();
    // Running the main queue lets the load completions reach the tiles before the test looks at
    // them.
    foundation::MainQueue::shared().runUntilIdle();
  }

  std::size_t answered_ = 0;
};

TEST_F(ChatPickerCellTest, VariantAndTilesComeFromTheReuseIdentifier) {
  struct Case {
    std::optional<std::string> identifier;
    bool popup;
    std::size_t tiles;
  };
  // The prefix picks the variant without regard to case, and a number after '#' gives the tile
  // count. A non-number, a missing suffix or a number too long to parse gives 1 tile, 9 is held to
  // 4, and 0 or a negative number gives 0 tiles.
  const Case cases[] = {
      {"_ChatCell#1", false, 1},
      {"_ChatCell#2", false, 2},
      {"_ChatPopupPickerCell#3", true, 3},
      {"_ChatPopupPickerCell#4", true, 4},
      {"_CHATPOPUPPICKERCELL#4", true, 4},
      {"_ChatCell", false, 1},
      {std::nullopt, false, 1},
      {"_ChatCell#two", false, 1},
      {"_ChatCell#9", false, 4},
      {"_ChatCell#99999999999999999999", false, 1},
      {"_ChatCell#-3", false, 0},
      {"_ChatCell#0", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier.value_or("(none)"));
    auto cell = ChatPickerCell::create(uikit::UITableViewCellStyle::default_, c.identifier);
    EXPECT_EQ(cell->isPopupPicker(), c.popup);
    EXPECT_EQ(cell->profileImageView()->imageViews().size(), c.tiles);
    // Both labels use a 16 point system font in the plain variant and 14 in the popup.
    const auto font = uikit::UIFont::systemFont(c.popup ? 14 : 16);
    EXPECT_EQ(cell->chatTitleLabel()->font(), font);
    EXPECT_EQ(cell->chatMemberCountLabel()->font(), font);
    // The content view, both labels and the mark all share the variant's card colour, so their
    // backgrounds match the row.
    const auto card = SdkResource::UIColor(c.popup ? "pelto_gray001s" : "pelto_white000s");
    for (const uikit::UIView* view :
         {cell->contentView().get(), static_cast<uikit::UIView*>(cell->chatTitleLabel().get()),
          static_cast<uikit::UIView*>(cell->chatMemberCountLabel().get()),
          static_cast<uikit::UIView*>(cell->selectButtonImageView().get())}) {
      EXPECT_EQ(view->backgroundColor(), card);
    }
    EXPECT_EQ(cell->chatTitleLabel()->textColor(), *SdkResource::UIColor("pelto_gray900s"));
    EXPECT_EQ(cell->chatMemberCountLabel()->textColor(), *SdkResource::UIColor("pelto_gray500s"));
    EXPECT_EQ(cell->pickerMode(), PickerMode::single);
    EXPECT_EQ(cell->isEnableSelect(), true);
    EXPECT_FALSE(cell->pickerChat());
    EXPECT_EQ(cell->selectionStyle(), uikit::UITableViewCellSelectionStyle::none);
    // A new cell starts in single mode, enabled, with no chat and the mark off.
    EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), "off tint=#00000033");
  }
}

// Frames for open and other chats, with and without a count, in both
// variants; a title wider than the room is cut to it, and a row too narrow
// for the fixed parts gives the title 0, never a negative width. The fake
// text measurer makes a Latin letter 0.6 and a Hangul syllable 1.0 of the
// point size wide; a label is as wide as its text plus 2.
TEST_F(ChatPickerCellTest, LayoutOfEachVariantAndChatType) {
  struct Case {
    const char* name;
    const char* identifier;
    double width;
    ChatSample sample;
    const char *image, *icon, *title, *count, *mark;
  };
  std::string longTitle;
  // Thirty Hangul syllables at 16 points are 482 wide, more than any row here, so the title is
  // always cut to the room.
  for (int i = 0; i < 30; ++i) longTitle += "가";
  // Worked frames: the picture sits at x 16, 41 wide, with a 12 gap, so the icon starts at 69. An
  // open chat's icon is 16 wide plus a 4 gap, putting the title at 89. A regular chat's icon is 0
  // wide, so the title starts at 69. "Team" at 16 points is 4 × 9.6 + 2 = 40.4 wide. "120" is 30.8
  // wide. A count of 2 is not shown, so its width is 0. The mark sits at the width minus 16 minus
  // 22, which is 337 in a 375 row.
  const Case cases[] = {
      {"open chat with a count",
       "_ChatCell#1",
       375,
       {.title = "Team", .memberCount = 120, .type = PickerChatType::open},
       "(16,7.5,41,41)",
       "(69,20,16,16)",
       "(89,18.25,40.4,19.5)",
       "(133.4,18.25,30.8,19.5)",
       "(337,17,22,22)"},
      {"regular chat without a count",
       "_ChatCell#1",
       375,
       {.title = "Team", .memberCount = 2},
       "(16,7.5,41,41)",
       "(57,20,0,16)",
       "(69,18.25,40.4,19.5)",
       "(113.4,18.25,0,19.5)",
       "(337,17,22,22)"},
      {"open chat, long title cut to the room",
       "_ChatCell#1",
       375,
       {.title = longTitle, .memberCount = 120, .type = PickerChatType::open},
       "(16,7.5,41,41)",
       "(69,20,16,16)",
       // 375 - (41 + 16 + 12) - (22 + 12 + 16) - (16 + 4) - (30.8 + 4)
       "(89,18.25,201.2,19.5)",
       "(294.2,18.25,30.8,19.5)",
       "(337,17,22,22)"},
      {"popup regular chat with a count",
       "_ChatPopupPickerCell#2",
       320,
       {.title = "Team", .memberCount = 3},
       "(16,7,30,30)",
       "(46,15,0,14)",
       "(54,13.75,35.6,16.5)",
       "(93.6,13.75,10.4,16.5)",
       "(286,13,18,18)"},
      {"popup open chat",
       "_ChatPopupPickerCell#1",
       320,
       {.title = "Team", .type = PickerChatType::open},
       "(16,7,30,30)",
       "(54,15,14,14)",
       "(71,13.75,35.6,16.5)",
       "(110.6,13.75,0,16.5)",
       "(286,13,18,18)"},
      {"row too narrow for any title",
       "_ChatCell#1",
       100,
       {.title = "Team", .memberCount = 120, .type = PickerChatType::open},
       "(16,7.5,41,41)",
       "(69,20,16,16)",
       "(89,18.25,0,19.5)",
       "(93,18.25,30.8,19.5)",
       "(62,17,22,22)"},
      {"empty title is 2 wide, a missing one 0",
       "_ChatCell#1",
       375,
       {.title = "", .memberCount = 2},
       "(16,7.5,41,41)",
       "(57,20,0,16)",
       "(69,18.25,2,19.5)",
       "(75,18.25,0,19.5)",
       "(337,17,22,22)"},
      {"missing title",
       "_ChatCell#1",
       375,
       {.memberCount = 2},
       "(16,7.5,41,41)",
       "(57,20,0,16)",
       "(69,18.25,0,19.5)",
       "(73,18.25,0,19.5)",
       "(337,17,22,22)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = row(c.identifier, c.width);
    fill(*cell, chat(c.sample));
    EXPECT_EQ(frameText(*cell->profileImageView()), c.image);
    EXPECT_EQ(frameText(*cell->chatTypeIconImageView()), c.icon);
    EXPECT_EQ(frameText(*cell->chatTitleLabel()), c.title);
    EXPECT_EQ(frameText(*cell->chatMemberCountLabel()), c.count);
    EXPECT_EQ(frameText(*cell->selectButtonImageView()), c.mark);
  }
}

TEST_F(ChatPickerCellTest, WidthFollowsTheRowOnTheNextPass) {
  std::string longTitle;
  for (int i = 0; i < 30; ++i) longTitle += "가";
  auto cell = row("_ChatCell#1", 375);
  fill(*cell, chat({.title = longTitle, .memberCount = 2}));
  // 375 - 69 - 50
  EXPECT_EQ(cell->chatTitleLabel()->frame().width(), 256);
  // Changing only the frame is enough: the next layout pass gives the title 320 − 69 − 50 = 201.
  // Here 69 is the picture plus its gap (no icon for a regular chat), and 50 is the mark with its
  // gaps. The hidden count of 2 takes no room.
  cell->setFrame(CGRect(0, 0, 320, 56));
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->chatTitleLabel()->frame().width(), 201);
}

// One golden dump per look: pictures loaded, defaults, the open-chat icon,
// the marks, the popup variant and the dark appearance.
TEST_F(ChatPickerCellTest, GoldenDumpOfEveryState) {
  struct Case {
    const char* golden;
    const char* identifier;
    UIUserInterfaceStyle style;
    ChatSample sample;
    // Every tile shows a picture; a chat with neither member pictures nor
    // a member count has no places for default pictures.
    bool pictured = true;
  };
  const Case cases[] = {
      {"chat_row_members",
       "_ChatCell#4",
       UIUserInterfaceStyle::light,
       {.id = 705,
        .title = "Study 스터디",
        .memberCount = 6,
        .memberImages = {"/p/1002.png", "/p/1004.png", "/p/1005.png", "/p/1007.jpg"}}},
      {"chat_row_open_with_image_picked",
       "_ChatCell#1",
       UIUserInterfaceStyle::light,
       {.id = 706,
        .title = "Open Talk",
        .memberCount = 120,
        .type = PickerChatType::open,
        .image = "/c/706.png",
        .selected = true}},
      {"chat_row_direct_no_title_dark",
       "_ChatCell#1",
       UIUserInterfaceStyle::dark,
       {.id = 702, .memberCount = 2, .memberImages = {"/p/1003.jpg"}}},
      {"chat_row_default_pictures",
       "_ChatCell#2",
       UIUserInterfaceStyle::light,
       {.id = 704, .title = "", .memberCount = 3}},
      {"chat_row_no_picture_open",
       "_ChatCell#1",
       UIUserInterfaceStyle::light,
       {.id = 707, .memberCount = std::nullopt, .type = PickerChatType::open},
       false},
      {"chat_row_popup_picked_dark",
       "_ChatPopupPickerCell#2",
       UIUserInterfaceStyle::dark,
       {.id = 708,
        .title = "7월 여행",
        .memberCount = 3,
        .memberImages = {"/p/1007.jpg", "/p/1004.png"},
        .selected = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    // Each case starts with a new session, so request indices start over and answered_ must be
    // reset too.
    startAfresh();
    answered_ = 0;
    // The screen's traits and the cell's override are both set, so the dump reflects the case's
    // appearance throughout.
    uikit::UIScreen::main().setTraitCollection({c.style});
    auto cell = row(c.identifier);
    cell->setOverrideUserInterfaceStyle(c.style);
    fill(*cell, chat(c.sample));
    // Pictures are answered first, and then the row is laid out again so the dump shows the loaded
    // tiles.
    answerAll();
    cell->layoutIfNeeded();
    for (const auto& tile : cell->profileImageView()->imageViews()) {
      EXPECT_EQ(tile->image().has_value(), c.pictured);
    }
    EXPECT_TRUE(quoba::testing::matchesGoldenFile(rowDump(*cell, *cell->selectButtonImageView()),
                                                  __FILE__, c.golden));
  }
}

TEST_F(ChatPickerCellTest, MarkFollowsTheChatAndThePickerMode) {
  struct Case {
    PickerMode mode;
    bool selectedFlag;
    const char* filled;
    const char* afterSelect;
  };
  const Case cases[] = {
      {PickerMode::single, true, "radio tint=#FAC600FF", "radio tint=#FAC600FF"},
      {PickerMode::single, false, "off tint=#00000033", "radio tint=#FAC600FF"},
      {PickerMode::multi, true, "check tint=#FAC600FF", "check tint=#FAC600FF"},
      {PickerMode::multi, false, "off tint=#00000033", "check tint=#FAC600FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " " << c.selectedFlag);
    auto cell = row("_ChatCell#1");
    fill(*cell, chat({.title = "Team", .selected = c.selectedFlag}), c.mode);
    EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), c.filled);
    // selectChat() turns on the mode's mark even when the chat was not selected. deselectChat()
    // then turns it off in every case.
    cell->selectChat();
    EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), c.afterSelect);
    cell->deselectChat();
    EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), "off tint=#00000033");
  }
}

// The label joins the shown texts with ", ". The count appears only when it is above two, "Open
// chat" is added for open chats, and a missing title still leaves the leading separator.
TEST_F(ChatPickerCellTest, SpokenLabelFromTheShownTexts) {
  struct Case {
    const char* name;
    ChatSample sample;
    std::string label;
  };
  const Case cases[] = {
      {"title only", {.title = "Team", .memberCount = 2}, "Team"},
      {"count shown above two", {.title = "Team", .memberCount = 3}, "Team, 3 members"},
      {"open chat without a count",
       {.title = "Open Talk", .type = PickerChatType::open},
       "Open Talk, Open chat"},
      {"open chat with a count",
       {.title = "Open Talk", .memberCount = 120, .type = PickerChatType::open},
       "Open Talk, 120 members, Open chat"},
      {"no title, a count", {.memberCount = 5}, ", 5 members"},
      {"nothing", {.type = std::nullopt}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = row("_ChatCell#1");
    EXPECT_TRUE(cell->isAccessibilityElement());
    EXPECT_EQ(cell->accessibilityTraits(), uikit::UIAccessibilityTraits::button);
    fill(*cell, chat(c.sample));
    EXPECT_EQ(cell->accessibilityLabel(), c.label);
    // The label is derived from the chat each time, so a label set from outside is not kept.
    cell->setAccessibilityLabel("Something else");
    EXPECT_EQ(cell->accessibilityLabel(), c.label);
  }
}

TEST_F(ChatPickerCellTest, DisablingDimsOnlyThePictureAndTheTitle) {
  auto cell = row("_ChatCell#1");
  fill(*cell, chat({.title = "Team", .memberCount = 3, .type = PickerChatType::open}));
  // Disabling sets the picture and title alpha to 0.3 and leaves the count, icon and mark at 1.
  // The reason passed in does not appear in the spoken label.
  cell->disableSelect("any reason");
  EXPECT_EQ(cell->isEnableSelect(), false);
  EXPECT_EQ(cell->profileImageView()->alpha(), 0.3);
  EXPECT_EQ(cell->chatTitleLabel()->alpha(), 0.3);
  EXPECT_EQ(cell->chatMemberCountLabel()->alpha(), 1);
  EXPECT_EQ(cell->chatTypeIconImageView()->alpha(), 1);
  EXPECT_EQ(cell->selectButtonImageView()->alpha(), 1);
  EXPECT_EQ(cell->accessibilityLabel(), "Team, 3 members, Open chat") << "the reason is not shown";
  cell->enableSelect();
  EXPECT_EQ(cell->isEnableSelect(), true);
  EXPECT_EQ(cell->profileImageView()->alpha(), 1);
  EXPECT_EQ(cell->chatTitleLabel()->alpha(), 1);
}

// A row filled again, reused or not, shows nothing of the chat before: no
// member count, no picture, no icon, no mark; and a slower load of the
// earlier chat's picture never lands on the new one.
TEST_F(ChatPickerCellTest, RowFilledAgainKeepsNothingOfTheChatBefore) {
  // Both paths must end the same: through prepareForReuse(), and through a plain setChat() on the
  // filled row.
  for (const bool reused : {true, false}) {
    SCOPED_TRACE(reused ? "reused" : "filled again");
    startAfresh();
    answered_ = 0;
    auto cell = row("_ChatCell#2");
    fill(*cell, chat({.id = 708,
                      .title = "7월 여행",
                      .memberCount = 3,
                      .type = PickerChatType::open,
                      .memberImages = {"/p/1007.jpg", "/p/1004.png"},
                      .selected = true}));
    // Two member pictures are still loading when the row is refilled, and they are answered only
    // after the new chat is set.
    ASSERT_EQ(session_->pendingCount(), 2u);
    if (reused) {
      // prepareForReuse() clears the texts, the icon and the mark, and switches the mode to multi.
      // It keeps pickerChat() until the next setChat().
      cell->prepareForReuse();
      EXPECT_EQ(cell->pickerMode(), PickerMode::multi);
      EXPECT_EQ(cell->isEnableSelect(), true);
      EXPECT_EQ(cell->chatTitleLabel()->text(), std::nullopt);
      EXPECT_EQ(cell->chatMemberCountLabel()->text(), std::nullopt);
      EXPECT_FALSE(cell->chatTypeIconImageView()->image());
      EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), "off tint=#00000033");
      ASSERT_TRUE(cell->pickerChat());
      EXPECT_EQ(cell->pickerChat()->id, 708) << "kept until the next fill";
      // The mode is set back to single so the refill below runs in the same mode as the path that
      // was not reused.
      cell->setPickerMode(PickerMode::single);
    }
    // A direct chat of two without pictures of its own.
    cell->setChat(chat({.id = 702, .memberCount = 2}));
    cell->layoutIfNeeded();
    // The earlier chat's pictures arrive late.
    answerAll();
    EXPECT_EQ(cell->pickerChat()->id, 702);
    EXPECT_EQ(cell->chatMemberCountLabel()->text(), std::nullopt);
    EXPECT_EQ(cell->chatMemberCountLabel()->frame().width(), 0);
    EXPECT_FALSE(cell->chatTypeIconImageView()->image());
    EXPECT_EQ(cell->chatTypeIconImageView()->frame().width(), 0);
    EXPECT_EQ(selectMarkSummary(*cell->selectButtonImageView()), "off tint=#00000033");
    // Chat 702 has no title, a count of 2 that is not shown and a regular type, so nothing is left
    // to speak.
    EXPECT_EQ(cell->accessibilityLabel(), "");
    const auto& tiles = cell->profileImageView()->imageViews();
    for (const auto& tile : tiles) {
      // Neither of the earlier chat's pictures may appear on any tile, even though both loads
      // completed after the refill.
      EXPECT_FALSE(shows(*tile, "/p/1007.jpg"));
      EXPECT_FALSE(shows(*tile, "/p/1004.png"));
    }
  }
}

}  // namespace
}  // namespace quoba::dudaruv
