/*
 * Tests both chip variants at their strip item sizes: the frame and style of each subview, the
 * squircle mask being rebuilt at every layout pass, a golden dump per variant and appearance, the
 * accessibility setup, and reuse while a picture is still loading. chip() makes a laid-out chip,
 * and fill() fills it the way the screens do. Each picture load is answered by its request index
 * with answerWithPicture(), and the main queue is drained before anything is checked.
 */
#include "friend/screens/friend/friend_picker_selected_cell.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/sdk_resource.h"
#include "friend/screens/friend/friend_popup_picker_selected_cell.h"
#include "friend/ui/squircle.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/describe.h"
#include "platform/uikit/font.h"
#include "platform/uikit/layer.h"
#include "testing/picture_test_support.h"
#include "testing/test_main/golden_file.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGRect;
using uikit::UIUserInterfaceStyle;

// Picture urls are built on this host, and each test answers the loads itself with
// answerWithPicture().
constexpr char kPictureHost[] = "http://127.0.0.1:1";

class FriendPickerSelectedCellTest : public FakeSessionTest {
 protected:
  // A chip of the variant at the strip's item size, laid out.
  static std::shared_ptr<FriendPickerSelectedBaseCell> chip(bool popup) {
    std::shared_ptr<FriendPickerSelectedBaseCell> cell;
    // The frame equals the variant's kPopupSize or kSize, so the constraints resolve to the frames
    // the geometry test expects; layoutIfNeeded() runs the first pass, which also builds the
    // squircle mask.
    if (popup) {
      cell = FriendPopupPickerSelectedCell::create();
      cell->setFrame(CGRect(0, 0, 50, 68));
    } else {
      cell = FriendPickerSelectedCell::create();
      cell->setFrame(CGRect(0, 0, 57, 71));
    }
    cell->layoutIfNeeded();
    return cell;
  }

  // What the screens do with a chip for a picked friend.
  static void fill(FriendPickerSelectedBaseCell& cell, const std::string& uuid,
                   const std::optional<std::string>& nickname,
                   const std::optional<std::string>& picture) {
    // A picture path becomes one url on kPictureHost; without one, the uuid picks the default
    // picture.
    if (picture) {
      cell.profileImageView()->setImageUrls(std::vector{url(kPictureHost + *picture)});
    } else {
      cell.profileImageView()->setRandomProfileImage(uuid);
    }
    cell.profileNicknameLable()->setText(nickname);
    // The label follows the screens' format: "Mina" reads "Mina, Deselect", and an absent nickname
    // reads ", Deselect".
    cell.setAccessibilityLabel(nickname.value_or("") + ", Deselect");
    cell.layoutIfNeeded();
  }
};

TEST_F(FriendPickerSelectedCellTest, GeometryAndStyleOfEachVariant) {
  struct Case {
    bool popup;
    CGRect image;
    CGRect nickname;
    CGRect mark;
    const char* card;
  };
  // Worked frames: the full-screen nickname's y is 6.5 + 41 + 6 = 53.5 and the popup's is 8 + 34 +
  // 6 = 48; the mark's x is 57 - 17 = 40 and 50 - 17 = 33, which puts it flush with the right
  // edge.
  const Case cases[] = {
      {false, {8, 6.5, 41, 41}, {4, 53.5, 49, 12}, {40, 6.5, 17, 17}, "pelto_white000s"},
      {true, {8, 8, 34, 34}, {4, 48, 42, 12}, {33, 8, 17, 17}, "pelto_gray001s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    auto cell = chip(c.popup);
    // Each geometry holds with or without a nickname, short or long.
    for (const std::optional<std::string>& nickname :
         {std::optional<std::string>(), std::optional<std::string>("Mina"),
          std::optional<std::string>("우리 동네 주말 아침 축구 모임 총무")}) {
      cell->profileNicknameLable()->setText(nickname);
      cell->layoutIfNeeded();
      EXPECT_EQ(cell->profileImageView()->frame(), c.image);
      EXPECT_EQ(cell->profileNicknameLable()->frame(), c.nickname);
      EXPECT_EQ(cell->deleteButtonView()->frame(), c.mark);
    }
    // The mark over the image's top-right corner, tops level, drawn above.
    EXPECT_LT(c.mark.minX(), c.image.maxX());
    EXPECT_GT(c.mark.maxX(), c.image.maxX());
    // The content view's last subview is drawn on top, so this puts the mark above the image.
    EXPECT_EQ(cell->contentView()->subviews().back(), cell->deleteButtonView());

    // The content view and the nickname label share the variant's card colour from the resource
    // bundle.
    const auto card = SdkResource::UIColor(c.card);
    EXPECT_EQ(cell->contentView()->backgroundColor(), card);
    const auto& label = *cell->profileNicknameLable();
    EXPECT_EQ(label.backgroundColor(), card);
    EXPECT_EQ(label.font(), uikit::UIFont::systemFont(11));
    EXPECT_EQ(label.textAlignment(), uikit::NSTextAlignment::center);
    EXPECT_EQ(label.numberOfLines(), 1);
    EXPECT_EQ(label.lineBreakMode(), uikit::NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(label.textColor(), SdkResource::UIColor("pelto_gray900s"));
    const auto& mark = *cell->deleteButtonView();
    EXPECT_EQ(mark.contentMode(), uikit::UIViewContentMode::scaleAspectFit);
    const auto deleteImage =
        SdkResource::UIImage("friendspickerBtnDelete", uikit::UIImageRenderingMode::alwaysOriginal);
    ASSERT_TRUE(mark.image() && deleteImage);
    EXPECT_EQ(mark.image()->rgba(), deleteImage->rgba());
    EXPECT_EQ(mark.image()->renderingMode(), uikit::UIImageRenderingMode::alwaysOriginal);
    EXPECT_EQ(cell->profileImageView()->contentMode(), uikit::UIViewContentMode::scaleAspectFill);

    const auto& layer = *cell->profileImageView()->layer();
    ASSERT_TRUE(layer.mask());
    // The mask's name is the one squircleMaskName gives for the image's width, 41 or 34.
    EXPECT_EQ(layer.mask()->name(), squircleMaskName(1, c.image.width()));
    // Keeping the old mask and forcing another pass shows that layoutSubviews replaces the mask
    // instead of keeping it.
    const auto mask = layer.mask();
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    EXPECT_NE(layer.mask(), mask) << "rebuilt on every pass";
  }
}

TEST_F(FriendPickerSelectedCellTest, GoldenDumpOfEachVariant) {
  struct Case {
    const char* golden;
    bool popup;
    UIUserInterfaceStyle style;
    std::optional<std::string> nickname;
    std::optional<std::string> picture;
  };
  const Case cases[] = {
      {"chip", false, UIUserInterfaceStyle::light, "김민지", "/p/1001.png"},
      {"chip_long_nickname_dark", false, UIUserInterfaceStyle::dark,
       "우리 동네 주말 아침 축구 모임 총무", "/p/1002.jpg"},
      {"chip_popup_default_picture", true, UIUserInterfaceStyle::light, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    // Each case starts afresh, and its one picture load is answered as request 0.
    startAfresh();
    // The main screen's trait and the chip's override are both set to the case's style, so the
    // dump resolves colours for that appearance.
    uikit::UIScreen::main().setTraitCollection({c.style});
    auto cell = chip(c.popup);
    cell->setOverrideUserInterfaceStyle(c.style);
    fill(*cell, "u-1", c.nickname, c.picture);
    if (c.picture) answerWithPicture(0, *c.picture);
    foundation::MainQueue::shared().runUntilIdle();
    cell->layoutIfNeeded();
    // Before the dump, either the answered picture or the default picture must be showing.
    ASSERT_TRUE(cell->profileImageView()->image());
    EXPECT_TRUE(quoba::testing::matchesGoldenFile(uikit::describe(*cell), __FILE__, c.golden));
  }
}

TEST_F(FriendPickerSelectedCellTest, ReadsOnlyTheLabelTheScreenGives) {
  auto cell = chip(false);
  // The chip itself is the single accessibility element, with no traits; its three subviews are
  // hidden from accessibility.
  EXPECT_TRUE(cell->isAccessibilityElement());
  EXPECT_EQ(cell->accessibilityTraits(), uikit::UIAccessibilityTraits::none);
  EXPECT_FALSE(cell->profileNicknameLable()->isAccessibilityElement());
  EXPECT_FALSE(cell->deleteButtonView()->isAccessibilityElement());
  EXPECT_FALSE(cell->profileImageView()->isAccessibilityElement());
  fill(*cell, "u-1", "Mina", std::nullopt);
  EXPECT_EQ(cell->accessibilityLabel(), "Mina, Deselect");
  // Reuse keeps the label until the screen fills the chip again.
  cell->prepareForReuse();
  EXPECT_EQ(cell->accessibilityLabel(), "Mina, Deselect");
}

// A chip reused for another friend while the first friend's picture is
// still loading shows nothing from that load, before or after refilling.
TEST_F(FriendPickerSelectedCellTest, ReusedChipNeverShowsTheEarlierFriendsLatePicture) {
  // Two different paths, so the second friend's picture can be told apart from the first's.
  const std::string first = "/p/1001.png";
  const std::string second = "/p/1004.png";
  auto cell = chip(true);
  fill(*cell, "u-1", "Mina", first);
  // The chip is reused before the first load is answered, so that answer arrives for a friend the
  // chip no longer shows.
  cell->prepareForReuse();
  EXPECT_FALSE(cell->profileImageView()->image());
  EXPECT_EQ(cell->profileNicknameLable()->text(), std::nullopt);
  // Request 0 is the first friend's load; answering it after reuse must leave the image view
  // empty.
  answerWithPicture(0, first);
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_FALSE(cell->profileImageView()->image()) << "an unfilled chip shows no picture";

  fill(*cell, "u-2", "Jun", second);
  // Request 1 is the refill's load, and only it may reach the image view.
  answerWithPicture(1, second);
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_TRUE(shows(*cell->profileImageView()->imageViews()[0], second));
}

}  // namespace
}  // namespace quoba::dudaruv
