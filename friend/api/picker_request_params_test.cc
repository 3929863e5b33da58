// Defaults, copies and single selection of the picker's request parameters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/disable_select_option.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_friend_request_params.h"
#include "friend/api/picker_tab_request_params.h"
#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {
namespace {

// Looks up the same strings-table text that create() uses for a default title, so expectations
// follow the table rather than a fixed literal.
std::optional<std::string> text(const char* key) { return SdkResource::LocalizedString(key); }

// Passing {} leaves every option absent, so each getter shows the default create() filled in. The
// three options with no default show nullopt.
TEST(PickerFriendRequestParamsTest, EveryOptionLeftOutTakesItsDefault) {
  auto params = PickerFriendRequestParams::create({});
  EXPECT_EQ(params->title(), text("select_friend"));
  // Guards the check above: if the lookup found nothing, both sides would be nullopt and the
  // equality would pass without a title.
  EXPECT_TRUE(params->title());
  EXPECT_EQ(params->serviceTypeFilter(), PickerServiceTypeFilter::pelto);
  EXPECT_EQ(params->friendFilter(), PickerFriendFilter::none);
  EXPECT_EQ(params->countryCodeFilters(), std::nullopt);
  EXPECT_EQ(params->usingOsFilter(), PickerUsingOsFilter::all);
  EXPECT_EQ(params->friendOrder(), std::nullopt);
  EXPECT_EQ(params->viewAppearance(), ViewAppearance::auto_);
  EXPECT_EQ(params->orientation(), PickerOrientation::auto_);
  EXPECT_EQ(params->enableSearch(), true);
  EXPECT_EQ(params->enableIndex(), true);
  EXPECT_EQ(params->showMyProfile(), true);
  EXPECT_EQ(params->showFavorite(), true);
  EXPECT_EQ(params->disableSelectOptions(), std::nullopt);
  EXPECT_EQ(params->displayAllProfile(), false);
  EXPECT_EQ(params->showPickedFriend(), true);
  // 30 and 1 are what kDefaultMaxPickableCount and kDefaultMinPickableCount give through create().
  EXPECT_EQ(params->maxPickableCount(), 30);
  EXPECT_EQ(params->minPickableCount(), 1);
}

// Every option gets a value that differs from its default, which shows that create() neither
// replaces nor validates a given value.
TEST(PickerFriendRequestParamsTest, GivenValuesAreStoredUnchecked) {
  // An empty title, empty lists, a max of 500 and a min of -3 must all come back exactly as given.
  auto params = PickerFriendRequestParams::create({
      .title = "",
      .serviceTypeFilter = PickerServiceTypeFilter::peltovinsa,
      .friendFilter = PickerFriendFilter::registered,
      .countryCodeFilters = std::vector<std::string>{},
      .usingOsFilter = PickerUsingOsFilter::android,
      .friendOrder = PickerFriendOrder::age,
      .viewAppearance = ViewAppearance::dark,
      .orientation = PickerOrientation::landscape,
      .enableSearch = false,
      .enableIndex = false,
      .showMyProfile = false,
      .showFavorite = false,
      .disableSelectOptions = std::vector<std::shared_ptr<DisableSelectOption>>{},
      .displayAllProfile = true,
      .showPickedFriend = false,
      .maxPickableCount = 500,
      .minPickableCount = -3,
  });
  EXPECT_EQ(params->title(), "");
  EXPECT_EQ(params->serviceTypeFilter(), PickerServiceTypeFilter::peltovinsa);
  EXPECT_EQ(params->friendFilter(), PickerFriendFilter::registered);
  EXPECT_EQ(params->countryCodeFilters(), std::vector<std::string>{});
  EXPECT_EQ(params->usingOsFilter(), PickerUsingOsFilter::android);
  EXPECT_EQ(params->friendOrder(), PickerFriendOrder::age);
  EXPECT_EQ(params->viewAppearance(), ViewAppearance::dark);
  EXPECT_EQ(params->orientation(), PickerOrientation::landscape);
  EXPECT_EQ(params->enableSearch(), false);
  EXPECT_EQ(params->enableIndex(), false);
  EXPECT_EQ(params->showMyProfile(), false);
  EXPECT_EQ(params->showFavorite(), false);
  // An empty vector is present, not nullopt, so the ASSERT must pass before the vector is read.
  ASSERT_TRUE(params->disableSelectOptions());
  EXPECT_TRUE(params->disableSelectOptions()->empty());
  EXPECT_EQ(params->displayAllProfile(), true);
  EXPECT_EQ(params->showPickedFriend(), false);
  EXPECT_EQ(params->maxPickableCount(), 500);
  EXPECT_EQ(params->minPickableCount(), -3);
}

// Builds a source, clears three options through setters, then copies it: the cleared options
// regain defaults while the given ones carry over.
TEST(PickerFriendRequestParamsTest, CopyReappliesDefaultsAndSharesDisableRules) {
  auto rule = DisableSelectOption::create(DisableSelectReason::custom, "busy",
                                          std::vector<std::string>{"u1"});
  auto source = PickerFriendRequestParams::create({
      .title = "Pick",
      .countryCodeFilters = std::vector<std::string>{"KR", "JP"},
      .disableSelectOptions = std::vector{rule},
      .maxPickableCount = 5,
  });
  // The setters accept nullopt, which makes an option absent after create() has filled it.
  source->setMaxPickableCount(std::nullopt);
  source->setMinPickableCount(std::nullopt);
  source->setShowPickedFriend(std::nullopt);

  auto copy = source->copy();
  // Compares pointers: copy() must return a new object, not the same shared_ptr.
  ASSERT_NE(copy, source);
  EXPECT_EQ(copy->title(), "Pick");
  EXPECT_EQ(copy->countryCodeFilters(), (std::vector<std::string>{"KR", "JP"}));
  // maxPickableCount was 5 at creation but was cleared before the copy, so create() applies 30
  // rather than keeping 5.
  EXPECT_EQ(copy->maxPickableCount(), 30);
  EXPECT_EQ(copy->minPickableCount(), 1);
  EXPECT_EQ(copy->showPickedFriend(), true);
  ASSERT_TRUE(copy->disableSelectOptions());
  ASSERT_EQ(copy->disableSelectOptions()->size(), 1u);
  // Pointer equality: the copy holds the same DisableSelectOption object, not a duplicate.
  EXPECT_EQ(copy->disableSelectOptions()->front(), rule);

  // The two objects are independent from now on.
  copy->setMaxPickableCount(9);
  // A setter on the copy leaves the source's cleared value absent.
  EXPECT_EQ(source->maxPickableCount(), std::nullopt);
}

// setSingle() should change only showPickedFriend and the two counts. enableSearch is checked as
// one of the options it must leave alone.
TEST(PickerFriendRequestParamsTest, SetSingleChangesOnlyTheSelectionOptions) {
  auto params = PickerFriendRequestParams::create(
      {.showPickedFriend = true, .maxPickableCount = 50, .minPickableCount = 10});
  params->setSingle();
  EXPECT_EQ(params->showPickedFriend(), false);
  EXPECT_EQ(params->maxPickableCount(), 1);
  EXPECT_EQ(params->minPickableCount(), 1);
  EXPECT_EQ(params->enableSearch(), true);
}

// For the chat picker, the default title depends on the selection type: select_chat for chat,
// select_friend for chatMember.
TEST(PickerChatRequestParamsTest, DefaultTitleFollowsTheSelectionType) {
  auto chat = PickerChatRequestParams::create(PickerChatSelectionType::chat, {});
  EXPECT_EQ(chat->selectionType(), PickerChatSelectionType::chat);
  EXPECT_EQ(chat->title(), text("select_chat"));
  // chatFilters defaults to a one-element list holding regular.
  EXPECT_EQ(chat->chatFilters(), std::vector{PickerChatFilter::regular});
  EXPECT_EQ(chat->viewAppearance(), ViewAppearance::auto_);
  EXPECT_EQ(chat->orientation(), PickerOrientation::auto_);
  EXPECT_EQ(chat->enableSearch(), true);
  EXPECT_EQ(chat->disableSelectOptions(), std::nullopt);
  EXPECT_EQ(chat->displayAllProfile(), false);
  EXPECT_EQ(chat->maxPickableCount(), 30);
  EXPECT_EQ(chat->minPickableCount(), 1);

  auto members = PickerChatRequestParams::create(PickerChatSelectionType::chatMember, {});
  EXPECT_EQ(members->title(), text("select_friend"));
}

// An empty title and an empty filter list stay as given. setSingle() then overrides both the given
// max of 7 and the default min.
TEST(PickerChatRequestParamsTest, EmptyFilterListStaysEmptyAndSetSingleSetsBothCounts) {
  auto params = PickerChatRequestParams::create(
      PickerChatSelectionType::chatMember,
      {.title = "", .chatFilters = std::vector<PickerChatFilter>{}, .maxPickableCount = 7});
  EXPECT_EQ(params->title(), "");
  EXPECT_EQ(params->chatFilters(), std::vector<PickerChatFilter>{});
  params->setSingle();
  EXPECT_EQ(params->maxPickableCount(), 1);
  EXPECT_EQ(params->minPickableCount(), 1);
}

// Passes defaulted nested objects, so the outer defaults and both nested sets of defaults are
// checked on one tab.
TEST(PickerTabRequestParamsTest, DefaultsOfTheTabAndItsNestedOptions) {
  auto tab =
      PickerTabRequestParams::create({}, PickerTabRequestParams::FriendRequestParams::create({}),
                                     PickerTabRequestParams::ChatRequestParams::create(
                                         PickerChatSelectionType::chatMember, std::nullopt));
  EXPECT_EQ(tab->title(), text("select_friend"));
  EXPECT_EQ(tab->viewAppearance(), ViewAppearance::auto_);
  EXPECT_EQ(tab->orientation(), PickerOrientation::auto_);
  EXPECT_EQ(tab->enableSearch(), true);
  EXPECT_EQ(tab->disableSelectOptions(), std::nullopt);
  EXPECT_EQ(tab->displayAllProfile(), false);
  EXPECT_EQ(tab->maxPickableCount(), 30);
  EXPECT_EQ(tab->minPickableCount(), 1);

  // friendParams() is never null, so dereferencing it needs no check.
  const auto& friends = *tab->friendParams();
  EXPECT_EQ(friends.serviceTypeFilter(), PickerServiceTypeFilter::pelto);
  EXPECT_EQ(friends.friendFilter(), PickerFriendFilter::none);
  EXPECT_EQ(friends.countryCodeFilters(), std::nullopt);
  EXPECT_EQ(friends.usingOsFilter(), PickerUsingOsFilter::all);
  EXPECT_EQ(friends.friendOrder(), std::nullopt);
  EXPECT_EQ(friends.enableIndex(), true);
  EXPECT_EQ(friends.showMyProfile(), true);
  EXPECT_EQ(friends.showFavorite(), true);
  EXPECT_EQ(friends.showPickedFriend(), true);

  // The nested chat object keeps the chatMember type it was built with, while its filters still
  // default to {regular}.
  EXPECT_EQ(tab->chatParams()->selectionType(), PickerChatSelectionType::chatMember);
  EXPECT_EQ(tab->chatParams()->chatFilters(), std::vector{PickerChatFilter::regular});
}

// create() stores the app's own nested pointers, so later changes through them show through the
// tab. Null pointers are replaced with defaulted objects.
TEST(PickerTabRequestParamsTest, KeepsTheAppsNestedObjectsAndNeverHoldsNull) {
  auto friends = PickerTabRequestParams::FriendRequestParams::create(
      {.friendOrder = PickerFriendOrder::age, .showPickedFriend = false});
  auto chats = PickerTabRequestParams::ChatRequestParams::create(PickerChatSelectionType::chat,
                                                                 std::vector<PickerChatFilter>{});
  auto tab = PickerTabRequestParams::create({.minPickableCount = 2}, friends, chats);
  // Pointer equality: the tab holds the same objects, not copies.
  EXPECT_EQ(tab->friendParams(), friends);
  EXPECT_EQ(tab->chatParams(), chats);
  EXPECT_EQ(tab->chatParams()->chatFilters(), std::vector<PickerChatFilter>{});
  EXPECT_EQ(tab->minPickableCount(), 2);
  // The change is made on the app's object after create() and is read back through the tab, since
  // both share that object.
  friends->setShowPickedFriend(true);
  EXPECT_EQ(tab->friendParams()->showPickedFriend(), true);

  // Null for both nested objects: create() builds defaulted ones in their place.
  auto withoutNested = PickerTabRequestParams::create({}, nullptr, nullptr);
  ASSERT_NE(withoutNested->friendParams(), nullptr);
  ASSERT_NE(withoutNested->chatParams(), nullptr);
  EXPECT_EQ(withoutNested->friendParams()->showMyProfile(), true);
  // The substituted chat object uses selection type chat and the {regular} filter list.
  EXPECT_EQ(withoutNested->chatParams()->selectionType(), PickerChatSelectionType::chat);
  EXPECT_EQ(withoutNested->chatParams()->chatFilters(), std::vector{PickerChatFilter::regular});
}

}  // namespace
}  // namespace quoba::dudaruv
