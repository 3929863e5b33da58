// The picked users' consent check and masking, against the fake platform
// server's consent fixture (1001 both, 1002 nickname only, 1003 none, 1004
// image only; other ids have no entry).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "friend/data/data_provider.h"
#include "friend/data/hangul.h"
#include "testing/data_provider_test_support.h"
#include "testing/picture_fixtures.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::ReceivedRequest;
using quoba::testing::ServerReply;
using testing::ProviderServerTest;
using testing::userRow;
using Strings = std::vector<std::string>;

// Absent values print as "(none)", so absent and present results compare as plain strings.
std::string urlText(const std::optional<foundation::URL>& url) {
  return url ? url->absoluteString() : "(none)";
}
std::string text(const std::optional<std::string>& value) { return value.value_or("(none)"); }

// The fixture loads friends from the fake server first, because selectFriend picks rows by uuid
// from the loaded lists.
class ConsentTest : public ProviderServerTest {
 protected:
  // A loaded friend provider with `uuids` picked in this order.
  std::shared_ptr<DataProvider> pickedFriends(const Strings& uuids,
                                              std::optional<PickerFriendFilter> filter) {
    // This loads the peltovinsa friend list, so the picks used below exist in the provider.
    auto provider = DataProvider::create(PickerFriendRequestParams::create(
        {.serviceTypeFilter = PickerServiceTypeFilter::peltovinsa}));
    EXPECT_EQ(loadFriends(*provider).error, nullptr);
    for (const std::string& uuid : uuids) provider->selectFriend(uuid);
    // The filter only decides the keep rule here; the server's list is the
    // same for the picks used.
    provider->properties = PickerFriendRequestParams::create({.friendFilter = filter});
    // Forgets the friend request, so each test sees only the consent request.
    server_.clearReceived();
    return provider;
  }

  Strings uuidsOf(const SelectedUsers& result) {
    Strings uuids;
    for (const auto& user : *result.users) uuids.push_back(user.uuid);
    return uuids;
  }
};

// Five picks exercise every consent case. 1005 has no entry and is kept masked because no
// registered filter is set. 1001 through 1004 each get the fields their fixture flags allow.
TEST_F(ConsentTest, MasksWhatWasNotConsented) {
  // Picked 01..05, newest first: 05, 04, 03, 02, 01.
  auto provider = pickedFriends({"pk-01", "pk-02", "pk-03", "pk-04", "pk-05"}, std::nullopt);
  auto outcome = selectedUsers(*provider, PickerUserScopeGroup::Friend);
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  const SelectedUsers& result = *outcome.value;
  // totalCount counts the picks, here 5.
  EXPECT_EQ(result.totalCount, 5);
  // Results come in pick-list order, which the test expects newest first.
  ASSERT_EQ(uuidsOf(result), (Strings{"pk-05", "pk-04", "pk-03", "pk-02", "pk-01"}));
  // The base of the fixture picture URLs. The rows' images are this base plus the id and ".png".
  const std::string image = quoba::testing::pictureUrl(server_, "/p/");
  struct Expected {
    std::string nickname;
    std::string image;
  };
  const Expected expected[] = {
      {toMasking("さくら"), "(none)"},         // no entry, kept
      {toMasking("bob"), image + "1004.png"},  // image only
      {toMasking("이서준"), "(none)"},         // neither
      {"Alice", "(none)"},                     // nickname only
      {"김민지", image + "1001.png"},          // both
  };
  for (std::size_t i = 0; i < 5; ++i) {
    const SelectedUser& user = (*result.users)[i];
    EXPECT_EQ(text(user.profileNickname), expected[i].nickname) << user.uuid;
    EXPECT_EQ(urlText(user.profileThumbnailImage), expected[i].image) << user.uuid;
    // Ids run from 1005 down: index 0 is 1005 (pk-05) and index 4 is 1001 (pk-01).
    EXPECT_EQ(user.id, 1005 - static_cast<std::int64_t>(i));
  }
  // favorite is copied from the row whatever the consent.
  EXPECT_EQ((*result.users)[4].favorite, true);
  EXPECT_EQ(toMasking("이서준"), "이*준");

  auto received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/v2/user/scopes/sdk");
  EXPECT_EQ(received[0].queryValue("scope_group"), "friend");
  // Every pick with an id is asked, in result order, written as a bracketed comma list.
  EXPECT_EQ(received[0].queryValue("target_ids"), "[1005,1004,1003,1002,1001]");
  // The picks stay.
  EXPECT_EQ(provider->selectedFriends->size(), 5u);
}

// Under the registered filter, pk-05 (1005, no entry) is dropped while totalCount still counts all
// 3 picks.
TEST_F(ConsentTest, RegisteredFilterLeavesOutUsersWithoutAnEntry) {
  auto provider = pickedFriends({"pk-01", "pk-05", "pk-02"}, PickerFriendFilter::registered);
  auto outcome = selectedUsers(*provider, PickerUserScopeGroup::Friend);
  ASSERT_EQ(outcome.error, nullptr);
  EXPECT_EQ(outcome.value->totalCount, 3);
  EXPECT_EQ(uuidsOf(*outcome.value), (Strings{"pk-02", "pk-01"}));

  // An empty reply: nobody is kept, and it is still a success.
  server_.route("GET", "/v2/user/scopes/sdk", [](const ReceivedRequest&) {
    return ServerReply{200, "[]"};
  });
  auto empty = selectedUsers(*provider, PickerUserScopeGroup::Friend);
  ASSERT_EQ(empty.error, nullptr);
  EXPECT_EQ(empty.value->totalCount, 3);
  ASSERT_TRUE(empty.value->users);
  // The users list is present and empty, not absent.
  EXPECT_TRUE(empty.value->users->empty());

  // The member list keeps everyone, masked.
  auto members = selectedUsers(*provider, PickerUserScopeGroup::ChatMember);
  ASSERT_EQ(members.error, nullptr);
  ASSERT_EQ(members.value->users->size(), 3u);
  EXPECT_EQ((*members.value->users)[0].profileNickname, toMasking("Alice"));
  // An entry-less user gets no image.
  EXPECT_FALSE((*members.value->users)[0].profileThumbnailImage);
}

// Id 7 appears twice. The second entry denies the nickname, so Anna is masked. The id-0 entry is
// not matched to Ben, who has no id.
TEST_F(ConsentTest, LaterEntryWinsAndRowsWithoutIdAreNeverAsked) {
  server_.route("GET", "/v2/user/scopes/sdk", [](const ReceivedRequest&) {
    return ServerReply{200, R"([{"id":7,"profile_nickname":true,"profile_image":true},
                                {"id":7,"profile_nickname":false,"profile_image":true},
                                {"id":0,"profile_nickname":true,"profile_image":true}])"};
  });
  auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
  PickerUserViewModel withId = userRow("a", "Anna", 7);
  PickerUserViewModel withoutId = userRow("b", "Ben");
  provider->selectedFriends = std::vector<PickerUserViewModel>{withId, withoutId};
  auto outcome = selectedUsers(*provider, PickerUserScopeGroup::ChatMember);
  ASSERT_EQ(outcome.error, nullptr);
  ASSERT_EQ(outcome.value->users->size(), 2u);
  EXPECT_EQ((*outcome.value->users)[0].profileNickname, toMasking("Anna"));
  // No id: no entry (the id-0 entry is not his), so masked.
  EXPECT_EQ((*outcome.value->users)[1].profileNickname, toMasking("Ben"));
  // Only rows with ids are sent, so the request carries [7].
  EXPECT_EQ(server_.received()[0].queryValue("target_ids"), "[7]");
}

// Clearing the picks and releasing the provider after the call starts changes nothing. The result
// still covers both rows the check started with.
TEST_F(ConsentTest, PicksAreTakenWhenTheCheckStarts) {
  auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
  PickerUserViewModel multiLine = userRow("x", "ab\ncd", 1001);
  PickerUserViewModel noNickname = userRow("y", std::nullopt, 1003);
  provider->selectedFriends = std::vector<PickerUserViewModel>{multiLine, noNickname};
  quoba::testing::Outcome<SelectedUsers> outcome;
  // Called directly instead of through the helper, so the test can count calls after the provider
  // is gone.
  provider->selectedUsersByScope(PickerUserScopeGroup::Friend,
                                 [&outcome](std::optional<SelectedUsers> users, Error error) {
                                   ++outcome.calls;
                                   outcome.value = std::move(users);
                                   outcome.error = std::move(error);
                                 });
  provider->selectedFriends->clear();  // changed while the request runs
  provider.reset();
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil([&] { return outcome.calls > 0; }));
  // Draining the queue shows that the completion is not called a second time.
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_EQ(outcome.calls, 1);
  ASSERT_EQ(outcome.error, nullptr);
  EXPECT_EQ(outcome.value->totalCount, 2);
  ASSERT_EQ(outcome.value->users->size(), 2u);
  // 1001 has both consents, so the multi-line nickname is returned unchanged.
  EXPECT_EQ((*outcome.value->users)[0].profileNickname, "ab\ncd");  // consented
  EXPECT_FALSE((*outcome.value->users)[1].profileNickname);         // absent stays absent

  // Masking counts over the whole nickname, line break included.
  server_.route("GET", "/v2/user/scopes/sdk", [](const ReceivedRequest&) {
    return ServerReply{200, "[]"};
  });
  auto masked = DataProvider::create(PickerFriendRequestParams::create({}));
  masked->selectedFriends = std::vector<PickerUserViewModel>{multiLine};
  auto result = selectedUsers(*masked, PickerUserScopeGroup::Friend);
  EXPECT_EQ((*result.value->users)[0].profileNickname, toMasking("ab\ncd"));
  EXPECT_EQ((*result.value->users)[0].profileNickname, "ab\n**");
}

// Display-all returns the unmasked nickname and the image without asking the server. A pick list
// with no ids also asks nothing and is masked.
TEST_F(ConsentTest, DisplayAllAndNothingToAskSendNoRequest) {
  auto provider =
      DataProvider::create(PickerFriendRequestParams::create({.displayAllProfile = true}));
  // The permission normally comes from a friend reply. Here it is set by hand to meet the second
  // condition of isDisplayAllProfile.
  provider->hasDisplayAllProfilePermission = true;
  PickerUserViewModel row = userRow("a", "Anna", 1003);
  row.profileThumbnailImage = foundation::URL::parse("https://img.fixture.example/a.png");
  provider->selectedFriends = std::vector<PickerUserViewModel>{row};
  auto all = selectedUsers(*provider, PickerUserScopeGroup::Friend);
  ASSERT_EQ(all.error, nullptr);
  EXPECT_EQ((*all.value->users)[0].profileNickname, "Anna");
  EXPECT_TRUE((*all.value->users)[0].profileThumbnailImage);

  auto noIds = DataProvider::create(PickerFriendRequestParams::create({}));
  noIds->selectedFriends = std::vector<PickerUserViewModel>{userRow("b", "Ben")};
  auto masked = selectedUsers(*noIds, PickerUserScopeGroup::ChatMember);
  ASSERT_EQ(masked.error, nullptr);
  EXPECT_EQ((*masked.value->users)[0].profileNickname, toMasking("Ben"));
  // Neither provider sends a request, the first because of display-all and the second because
  // there are no ids.
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(ConsentTest, FailedOrUndecodableRepliesAreErrors) {
  auto provider = pickedFriends({"pk-01"}, std::nullopt);
  server_.route("GET", "/v2/user/scopes/sdk", [](const ReceivedRequest&) {
    // An entry missing its flags fails to decode and becomes an Unknown client error.
    return ServerReply{200, R"([{"id":1001}])"};  // the flags are required
  });
  auto undecodable = selectedUsers(*provider, PickerUserScopeGroup::Friend);
  EXPECT_FALSE(undecodable.value);
  ASSERT_NE(undecodable.error, nullptr);
  EXPECT_EQ(undecodable.error->getClientError()->first, ClientFailureReason::Unknown);

  // The routes are reinstalled and the SDK is started with a key the fake server refuses, so the
  // consent request gets 401.
  quoba::testing::installPickerRoutes(server_, credentials_);
  QuobaSDK::shared().initSDK("wrong-key", Hosts(server_.host()));
  auto refused = selectedUsers(*provider, PickerUserScopeGroup::Friend);
  EXPECT_FALSE(refused.value);
  ASSERT_NE(refused.error, nullptr);
  EXPECT_EQ(refused.error->statusCode(), 401);
  // A failed check leaves the picks in place.
  EXPECT_EQ(provider->selectedFriends->size(), 1u);
}

}  // namespace
}  // namespace quoba::dudaruv
