// Picking and unpicking friends and chats on hand-built lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "friend/data/data_provider.h"
#include "testing/data_provider_test_support.h"

namespace quoba::dudaruv {
namespace {

using testing::sectionUuids;
using testing::userRow;
using testing::uuidsOf;
using Strings = std::vector<std::string>;

// Reads the selected flag of the uuid's row in one section. at() throws if the section is missing;
// a missing uuid records a failure and reads as false.
bool flagIn(const DataProvider& provider, const char* key, const std::string& uuid) {
  for (const auto& row : provider.totalUsers->at(key)) {
    if (row.uuid == uuid) return row.selected;
  }
  ADD_FAILURE() << uuid << " not in " << key;
  return false;
}

// "me" = M; "favorites" = B; "friends" = A, B, C, D (D disabled).
std::shared_ptr<DataProvider> friendProvider(std::int64_t maxPickable = 30) {
  // The tests below rely on these default properties showing both the "me" and favorites sections.
  auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
  provider->properties->setMaxPickableCount(maxPickable);
  // A disable option on D lets selectAllFriend and deselectAllFriend skip it.
  PickerUserViewModel disabled = userRow("D", "d");
  disabled.disableSelectOptions.emplace(
      1, DisableSelectOption::create(DisableSelectReason::custom, "no", Strings{"D"}));
  // B sits in both favorites and friends, so one pick must reach both copies.
  provider->totalUsers = UsersBySection{
      {"me", {userRow("M", "me")}},
      {"favorites", {userRow("B", "b")}},
      {"friends", {userRow("A", "a"), userRow("B", "b"), userRow("C", "c"), disabled}}};
  // Maps section numbers to keys for the row lookups.
  provider->sections = SectionKeys{{0, "me"}, {1, "favorites"}, {2, "friends"}};
  return provider;
}

// B is flagged in both lists but listed once in the selection, because only the friends row adds a
// copy. The front copy reads selected, since the flag is set before copying.
TEST(SelectionTest, PicksGoToTheFrontAndReachEveryCopy) {
  auto provider = friendProvider();
  provider->selectFriend("A");
  provider->selectFriend("B");
  provider->selectFriend("C");
  EXPECT_EQ(uuidsOf(*provider->selectedFriends), (Strings{"C", "B", "A"}));
  EXPECT_TRUE(flagIn(*provider, "favorites", "B"));
  EXPECT_TRUE(flagIn(*provider, "friends", "B"));
  EXPECT_TRUE(provider->selectedFriends->front().selected);

  provider->deselectFriend("B");
  EXPECT_EQ(uuidsOf(*provider->selectedFriends), (Strings{"C", "A"}));
  EXPECT_FALSE(flagIn(*provider, "favorites", "B"));
  EXPECT_FALSE(flagIn(*provider, "friends", "B"));

  // An unknown uuid leaves the selection unchanged.
  provider->deselectFriend("nobody");
  EXPECT_EQ(uuidsOf(*provider->selectedFriends), (Strings{"C", "A"}));

  // With the "me" section shown, M is flagged and becomes the newest pick.
  provider->selectFriend("M");
  EXPECT_TRUE(flagIn(*provider, "me", "M"));
  EXPECT_EQ(provider->selectedFriends->front().uuid, "M");
}

// With a maximum of 2, the third pick is dropped without an error, and C stays unflagged.
TEST(SelectionTest, TheMaximumIsASilentGuard) {
  auto provider = friendProvider(2);
  provider->selectFriend("A");
  provider->selectFriend("B");
  provider->selectFriend("C");
  EXPECT_EQ(uuidsOf(*provider->selectedFriends), (Strings{"B", "A"}));
  EXPECT_FALSE(flagIn(*provider, "friends", "C"));

  // The test expects create to engage selectedFriends as an empty list, and selectFriend to return
  // early with no lists loaded.
  auto empty = DataProvider::create(PickerFriendRequestParams::create({}));
  empty->selectFriend("A");  // nothing loaded
  EXPECT_TRUE(empty->selectedFriends->empty());
}

TEST(SelectionTest, TheSearchResultShowsTheListsOwnRows) {
  // Pool positions: 0 is "me" M, then the friends A, B, C, D from 1.
  auto provider = friendProvider();
  // The pool has five rows (M, then A to D), so position 9 lies past it.
  provider->filteredFriends = std::vector<std::uint32_t>{2, 3, 0, 9};
  ASSERT_EQ(provider->filteredCount(), 4u);
  // Row 0 holds position 2, which is friends[1], B; row 2 holds position 0, which is M.
  EXPECT_EQ(provider->filteredFriendAt(0)->uuid, "B");
  EXPECT_EQ(provider->filteredFriendAt(2)->uuid, "M");
  // Row 3 holds position 9 and resolves to null; row 4 fails the filteredCount check instead.
  EXPECT_EQ(provider->filteredFriendAt(3), nullptr);  // past the pool
  EXPECT_EQ(provider->filteredFriendAt(4), nullptr);
  EXPECT_EQ(provider->filteredFriendAt(-1), nullptr);
  provider->selectFriend("B");
  // The search view points into the friends list itself, so flag changes show through it at once.
  EXPECT_TRUE(provider->filteredFriendAt(0)->selected);
  provider->deselectFriend("B");
  EXPECT_FALSE(provider->filteredFriendAt(0)->selected);
  provider->selectFriend("C");
  provider->deselectAllFriend();
  // Row 1 holds position 3, which is C.
  EXPECT_FALSE(provider->filteredFriendAt(1)->selected);
}

// With a maximum of 1, each single pick first removes the newest, so the second pick fits.
TEST(SelectionTest, SinglePickReplacesTheNewest) {
  auto provider = friendProvider(1);
  provider->selectFriendSingle("A");
  EXPECT_EQ(uuidsOf(*provider->selectedFriends), Strings{"A"});
  provider->selectFriendSingle("B");
  EXPECT_EQ(uuidsOf(*provider->selectedFriends), Strings{"B"});
  EXPECT_FALSE(flagIn(*provider, "friends", "A"));
  // Picking B also flags its favorites copy.
  EXPECT_TRUE(flagIn(*provider, "favorites", "B"));
}

// With a maximum of 1, three friends still get picked, D is skipped, and the favorites copy of B
// is not flagged.
TEST(SelectionTest, SelectAllSkipsDisabledRowsAndIgnoresTheMaximum) {
  auto provider = friendProvider(1);
  provider->selectAllFriend();
  EXPECT_EQ(uuidsOf(*provider->selectedFriends), (Strings{"C", "B", "A"}));
  EXPECT_FALSE(flagIn(*provider, "friends", "D"));
  EXPECT_FALSE(flagIn(*provider, "favorites", "B"));  // only "friends" is touched

  // A disabled row keeps its flag through deselect-all.
  provider->totalUsers->at("friends")[3].selected = true;
  // With three picks already made and a maximum of 1, this call returns before touching M.
  provider->selectFriend("M");
  provider->deselectAllFriend();
  EXPECT_TRUE(provider->selectedFriends->empty());
  EXPECT_FALSE(flagIn(*provider, "me", "M"));
  EXPECT_FALSE(flagIn(*provider, "friends", "A"));
  // D was flagged by hand and keeps the flag because it is disabled.
  EXPECT_TRUE(flagIn(*provider, "friends", "D"));
}

// A chat picker exercises the one-chat rule in both chats and filteredChats.
TEST(SelectionTest, OneChatAtATime) {
  auto provider =
      DataProvider::create(PickerChatRequestParams::create(PickerChatSelectionType::chat, {}));
  // With no chats loaded, selectChat returns and the selection stays empty.
  provider->selectChat(1);  // nothing loaded
  EXPECT_TRUE(provider->selectedChats->empty());

  auto chat = [](std::int64_t id) {
    PickerChatViewModel row;
    row.id = id;
    return row;
  };
  provider->chats = std::vector<PickerChatViewModel>{chat(1), chat(2), chat(3)};
  provider->filteredChats = std::vector<PickerChatViewModel>{chat(1), chat(2)};
  provider->selectChatSingle(1);
  // Chat 2 is refused because chat 1 is still picked.
  provider->selectChat(2);  // refused while 1 is picked
  ASSERT_EQ(provider->selectedChats->size(), 1u);
  EXPECT_EQ(provider->selectedChats->front().id, 1);

  // The single pick clears chat 1 in both vectors before flagging chat 2 in both.
  provider->selectChatSingle(2);
  ASSERT_EQ(provider->selectedChats->size(), 1u);
  EXPECT_EQ(provider->selectedChats->front().id, 2);
  EXPECT_FALSE((*provider->chats)[0].selected);
  EXPECT_FALSE((*provider->filteredChats)[0].selected);
  EXPECT_TRUE((*provider->chats)[1].selected);
  EXPECT_TRUE((*provider->filteredChats)[1].selected);

  // Deselecting removes the chat from the selection and clears its flag.
  provider->deselectChat(2);
  EXPECT_TRUE(provider->selectedChats->empty());
  EXPECT_FALSE((*provider->chats)[1].selected);
}

// The test expects updateForTabChange to clear both selections and every flag they set.
TEST(SelectionTest, TabChangeClearsBothSides) {
  auto provider = DataProvider::create(PickerTabRequestParams::create({}, nullptr, nullptr));
  provider->totalUsers = UsersBySection{{"friends", {userRow("A", "a")}}};
  provider->sections = SectionKeys{{0, "friends"}};
  PickerChatViewModel chat;
  chat.id = 7;
  provider->chats = std::vector<PickerChatViewModel>{chat};
  provider->selectFriend("A");
  provider->selectChat(7);
  provider->updateForTabChange();
  EXPECT_TRUE(provider->selectedFriends->empty());
  EXPECT_TRUE(provider->selectedChats->empty());
  EXPECT_FALSE(provider->totalUsers->at("friends")[0].selected);
  EXPECT_FALSE((*provider->chats)[0].selected);
}

}  // namespace
}  // namespace quoba::dudaruv
