// Chat loading, chat members and the tab picker's consent check, against the
// fake platform server.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "friend/data/data_provider.h"
#include "testing/data_provider_test_support.h"
#include "testing/log_capture.h"

namespace quoba::dudaruv {
namespace {

using quoba::testing::FixtureUserScopes;
using quoba::testing::LogCapture;
using quoba::testing::ServerReply;
using testing::ProviderServerTest;
using testing::sectionUuids;
using testing::TabOutcome;
using Strings = std::vector<std::string>;
using IdList = std::vector<std::int64_t>;

// Collects the chat ids in list order, so that a whole chat list can be checked with a single
// equality assertion.
IdList idsOf(const std::vector<PickerChatViewModel>& chats) {
  IdList ids;
  for (const auto& chat : chats) ids.push_back(chat.id);
  return ids;
}

// Fixture that builds providers against the fake server. Chat loads use chat-selection parameters.
// Member loads use friend parameters, because members land in the friend-side fields such as
// sections, selectedFriends and filteredFriends.
class ChatLoadTest : public ProviderServerTest {
 protected:
  // The filters are passed through unchanged. With std::nullopt the first test shows the request
  // going out with filter=regular.
  std::shared_ptr<DataProvider> chatProvider(std::optional<std::vector<PickerChatFilter>> filters) {
    return DataProvider::create(
        PickerChatRequestParams::create(PickerChatSelectionType::chat, {.chatFilters = filters}));
  }
  std::shared_ptr<DataProvider> memberProvider() {
    return DataProvider::create(PickerFriendRequestParams::create({}));
  }
};

// A single load must fill both the returned list and provider->chats, and it must send exactly one
// request carrying the filter and a fixed limit of 10000.
TEST_F(ChatLoadTest, LoadsChatRowsWithTheFilters) {
  auto provider = chatProvider(std::nullopt);  // the default {regular}
  auto outcome = loadChats(*provider);
  ASSERT_EQ(outcome.error, nullptr) << outcome.error->describe();
  // 706 and 707 are missing here. The open-filter load below returns exactly those two, so the
  // filter decides which rows the server sends.
  EXPECT_EQ(idsOf(*outcome.value), (IdList{701, 702, 703, 704, 705, 708}));
  // The returned list and the stored list must hold the same rows in the same order.
  EXPECT_EQ(idsOf(*provider->chats), idsOf(*outcome.value));
  // The third row's chatTitleChosung is the initials of its title, computed when the row is built.
  EXPECT_EQ((*provider->chats)[2].chatTitleChosung, "ㄱㅈ ㅁㅇ");
  auto received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].queryValue("filter"), "regular");
  EXPECT_EQ(received[0].queryValue("limit"), "10000");

  // A fresh provider, so the regular load above cannot affect what the open-filter load returns.
  auto open = chatProvider(std::vector<PickerChatFilter>{PickerChatFilter::open});
  EXPECT_EQ(idsOf(*loadChats(*open).value), (IdList{706, 707}));
}

// An empty "elements" array is a successful load. A reply whose chat list is absent, or that fails
// to decode, gives the "Data is nil" client error instead.
TEST_F(ChatLoadTest, EmptyListIsASuccessAndAMissingListIsNot) {
  auto provider = chatProvider(std::nullopt);
  server_.route("GET", "/v1/api/pelto/chat/list/sdk", [](const quoba::testing::ReceivedRequest&) {
    return ServerReply{200, R"({"total_count":0,"elements":[]})"};
  });
  auto empty = loadChats(*provider);
  EXPECT_EQ(empty.error, nullptr);
  // An empty list arrives as an engaged optional holding no rows, not as an absent value.
  EXPECT_TRUE(empty.value && empty.value->empty());
  EXPECT_TRUE(provider->chats && provider->chats->empty());

  server_.route("GET", "/v1/api/pelto/chat/list/sdk", [](const quoba::testing::ReceivedRequest&) {
    return ServerReply{200, R"({"total_count":0})"};
  });
  // total_count alone decodes, but the record has no list, so loadChats reports Unknown with "Data
  // is nil".
  auto missing = loadChats(*provider);
  ASSERT_NE(missing.error, nullptr);
  EXPECT_EQ(missing.error->getClientError(),
            std::make_pair(ClientFailureReason::Unknown, std::string("Data is nil")));

  // Without total_count the reply does not decode at all. It reports the same "Data is nil" text
  // as a reply with no list.
  server_.route("GET", "/v1/api/pelto/chat/list/sdk", [](const quoba::testing::ReceivedRequest&) {
    return ServerReply{200, R"({"elements":[]})"};  // does not decode
  });
  EXPECT_EQ(loadChats(*provider).error->getClientError()->second, "Data is nil");
  // Neither failed load changes provider->chats, which keeps the empty list stored by the first
  // load.
  EXPECT_TRUE(provider->chats && provider->chats->empty());
}

// Loading the members of chat 703 replaces the friend-side state with one "friends" section
// holding every member, the user included. Earlier picks and search positions are cleared.
TEST_F(ChatLoadTest, MembersBecomeOneSortedSection) {
  auto provider = memberProvider();
  provider->selectedFriends->push_back(testing::userRow("old", "old"));
  // filteredFriends holds positions into the lists. After the member load replaces those lists,
  // the old positions would name other rows, so they must be emptied.
  provider->filteredFriends = std::vector<std::uint32_t>{0};  // of lists now replaced
  auto outcome = loadMembers(*provider, 703);
  ASSERT_EQ(outcome.error, nullptr);
  ASSERT_TRUE(outcome.value);
  // There is no "me" or "favorites" section for members. The single section is numbered 0.
  EXPECT_EQ(provider->sections, (SectionKeys{{0, "friends"}}));
  // Everyone, the user included, ordered like friends.
  EXPECT_EQ(sectionUuids(*provider, "friends"),
            (Strings{"pk-01", "pk-me", "pk-03", "pk-10", "pm-90"}));
  EXPECT_TRUE(provider->hasDisplayAllProfilePermission);  // the top-level flag
  EXPECT_TRUE(provider->selectedFriends->empty());
  EXPECT_TRUE(provider->filteredFriends->empty());
  // The chat id travels as the chat_id query value of the member request.
  EXPECT_EQ(server_.received()[0].queryValue("chat_id"), "703");
}

// Member replies for these fixture chats carry no member list. The load succeeds with no value and
// leaves totalUsers and sections absent. Only chat 706 also clears the picks.
TEST_F(ChatLoadTest, MemberRepliesWithoutMembers) {
  struct Case {
    std::int64_t chatId;
    bool picksCleared;
  };
  const Case cases[] = {{706, true}, {704, false}, {707, false}};
  for (const Case& c : cases) {
    auto provider = memberProvider();
    // Load 701 first, so there are sections and a pick for the second load to clear or keep.
    ASSERT_EQ(loadMembers(*provider, 701).error, nullptr);
    // One pick, so picksCleared can be told apart by whether the list is empty afterwards.
    provider->selectFriend("pk-02");
    auto outcome = loadMembers(*provider, c.chatId);
    EXPECT_EQ(outcome.error, nullptr) << c.chatId;
    EXPECT_FALSE(outcome.value) << c.chatId;
    // A successful load of 701 filled these fields, and the reply without members resets them to
    // absent.
    EXPECT_FALSE(provider->totalUsers) << c.chatId;
    EXPECT_FALSE(provider->sections) << c.chatId;
    EXPECT_EQ(provider->selectedFriends->empty(), c.picksCleared) << c.chatId;
  }
}

// A 400 from the server, or a member reply that does not decode, comes back as an error. The
// sections stored by the earlier 701 load stay intact, still holding 2 friends.
TEST_F(ChatLoadTest, MemberFailures) {
  auto provider = memberProvider();
  ASSERT_EQ(loadMembers(*provider, 701).error, nullptr);
  auto refused = loadMembers(*provider, 999);
  ASSERT_NE(refused.error, nullptr);
  EXPECT_EQ(refused.error->statusCode(), 400);
  EXPECT_EQ(sectionUuids(*provider, "friends").size(), 2u);

  server_.route("GET", "/v1/api/pelto/members/sdk", [](const quoba::testing::ReceivedRequest&) {
    // The member record needs "type", so this reply fails to decode and is reported as an Unknown
    // client error.
    return ServerReply{200, R"({"chat_members":{"members":[]}})"};  // "type" is required
  });
  auto undecodable = loadMembers(*provider, 701);
  ASSERT_NE(undecodable.error, nullptr);
  EXPECT_EQ(undecodable.error->getClientError()->first, ClientFailureReason::Unknown);
  EXPECT_EQ(sectionUuids(*provider, "friends").size(), 2u);
}

// Tab providers take null friend and chat parameters here, leaving both sides at the defaults the
// tab parameters build.
class TabLoadTest : public ProviderServerTest {
 protected:
  std::shared_ptr<DataProvider> tabProvider() {
    return DataProvider::create(PickerTabRequestParams::create({}, nullptr, nullptr));
  }
};

// With every scope consented, the tab load runs three requests in order: scopes, then friends,
// then chats. Its completion returns neither users nor chats. The results are read from the
// provider instead.
TEST_F(TabLoadTest, ConsentedLoadsFriendsThenChats) {
  LogCapture log;
  auto provider = tabProvider();
  TabOutcome outcome = loadTab(*provider);
  EXPECT_EQ(outcome.error, nullptr);
  EXPECT_FALSE(outcome.users || outcome.chats);
  // The needed-scopes log line is written even when nothing is missing, showing an empty list.
  EXPECT_TRUE(log.contains(LogLevel::i, "needScopes: []"));
  EXPECT_EQ(takePaths(),
            (Strings{"/v2/user/scopes", "/v1/friends/sdk", "/v1/api/pelto/chat/list/sdk"}));
  EXPECT_TRUE(provider->sections && provider->chats);
  // The tab's chat side stores the same 6 chats as the default regular chat load.
  EXPECT_EQ(provider->chats->size(), 6u);
}

TEST_F(TabLoadTest, MissingConsentAsksTheLoginForExactlyThatScope) {
  // The fixture reports every scope consented except pelto_chats.
  quoba::testing::installUserScopesRoute(server_, credentials_,
                                         FixtureUserScopes{.peltoChats = false});
  // A null error makes the installed login succeed, so the load goes on after consent is granted.
  installLogin(nullptr);
  LogCapture log;
  auto provider = tabProvider();
  std::weak_ptr<DataProvider> weak = provider;
  TabOutcome outcome;
  // The completion captures the shared_ptr. After the reset below, that capture is the only owner,
  // so the provider lives until the completion runs.
  provider->requestPickerTab([&outcome, provider](auto users, auto chats, Error error) {
    ++outcome.calls;
    outcome.users = std::move(users);
    outcome.chats = std::move(chats);
    outcome.error = std::move(error);
  });
  provider.reset();  // the completion holds it, as an entry point does
  // Pumps the main queue until the completion has run. It returns false if the queue empties
  // first.
  EXPECT_TRUE(foundation::MainQueue::shared().runUntil([&] { return outcome.calls > 0; }));
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.error, nullptr);
  EXPECT_TRUE(log.contains(LogLevel::i, R"(needScopes: ["pelto_chats"])"));
  ASSERT_EQ(logins_.size(), 1u);
  // The login is asked for exactly the missing scope and nothing else.
  EXPECT_EQ(logins_[0], (AccountParameters{{"scope", "pelto_chats"}}));  // no nonce
  // After the login succeeds, the friend and chat loads follow in the same order as the consented
  // case.
  EXPECT_EQ(takePaths(),
            (Strings{"/v2/user/scopes", "/v1/friends/sdk", "/v1/api/pelto/chat/list/sdk"}));
}

// A cancelled login passes its Cancelled error through to the tab completion. Having no
// authentication session at all gives Unknown. In both cases nothing is requested after the scope
// lookup.
TEST_F(TabLoadTest, RefusedOrImpossibleLoginEndsTheLoad) {
  quoba::testing::installUserScopesRoute(server_, credentials_,
                                         FixtureUserScopes{.friends = false, .peltoChats = false});
  installLogin(SdkError::clientFailed(ClientFailureReason::Cancelled, "User cancelled."));
  TabOutcome refused = loadTab(*tabProvider());
  ASSERT_NE(refused.error, nullptr);
  EXPECT_EQ(refused.error->getClientError()->first, ClientFailureReason::Cancelled);
  // Several missing scopes are asked in one login, joined with a comma in the order friends, then
  // pelto_chats.
  EXPECT_EQ(logins_[0].at("scope"), "friends,pelto_chats");
  EXPECT_EQ(takePaths(), Strings{"/v2/user/scopes"});

  // Removing the session leaves no way to log in interactively, so a missing scope ends the load
  // at once.
  AuthController::shared().setAuthenticationSession(nullptr);  // no interactive login here
  TabOutcome impossible = loadTab(*tabProvider());
  ASSERT_NE(impossible.error, nullptr);
  EXPECT_EQ(impossible.error->getClientError()->first, ClientFailureReason::Unknown);
  EXPECT_EQ(takePaths(), Strings{"/v2/user/scopes"});
}

TEST_F(TabLoadTest, FailuresStopTheChain) {
  // The friend load fails: no chat request.
  server_.route("GET", "/v1/friends/sdk", [](const quoba::testing::ReceivedRequest&) {
    // A 500 error reply for the friend list.
    return quoba::testing::errorReply(500, -1, "down");
  });
  TabOutcome friendsFailed = loadTab(*tabProvider());
  ASSERT_NE(friendsFailed.error, nullptr);
  EXPECT_EQ(friendsFailed.error->statusCode(), 500);
  // The chat list is never requested once the friend load has failed.
  EXPECT_EQ(takePaths(), (Strings{"/v2/user/scopes", "/v1/friends/sdk"}));

  // A consent reply that does not decode, or has no scope list.
  for (const char* body : {R"({"scopes":[]})", R"({"id":1})"}) {
    // The lambda captures the body by value, so each loop pass installs its own reply.
    server_.route("GET", "/v2/user/scopes", [body](const quoba::testing::ReceivedRequest&) {
      return ServerReply{200, body};
    });
    TabOutcome undecodable = loadTab(*tabProvider());
    ASSERT_NE(undecodable.error, nullptr) << body;
    EXPECT_EQ(undecodable.error->getClientError()->first, ClientFailureReason::Unknown);
    // A bad consent reply stops the chain before the friend request.
    EXPECT_EQ(takePaths(), Strings{"/v2/user/scopes"});
  }

  // The consent lookup fails.
  TokenManager::manager().deleteToken();
  // With no stored token, the scope lookup itself fails and reports TokenNotFound.
  TabOutcome noToken = loadTab(*tabProvider());
  ASSERT_NE(noToken.error, nullptr);
  EXPECT_EQ(noToken.error->getClientError()->first, ClientFailureReason::TokenNotFound);
}

}  // namespace
}  // namespace quoba::dudaruv
