// Test support for the picker data provider's tests: a fixture on
// PlatformServerTest (the fake platform server on 127.0.0.1, real libcurl,
// the signed-in fixture user) with the user-interface language "ko",
// helpers that run a provider call until its completion has run, and row
// builders. Main thread only. For test binaries only (uses GoogleTest).
#ifndef TESTING_DATA_PROVIDER_TEST_SUPPORT_H_
#define TESTING_DATA_PROVIDER_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "friend/data/data_provider.h"
#include "friend/data/search_key.h"
#include "platform/foundation/main_queue.h"
#include "testing/await_completion.h"
#include "testing/picker_fixtures.h"
#include "testing/platform_server_test_support.h"

namespace quoba::dudaruv::testing {

using quoba::testing::Outcome;

// The outcome of a tab load.
struct TabOutcome {
  std::optional<UsersBySection> users;
  std::optional<std::vector<PickerChatViewModel>> chats;
  Error error;
  int calls = 0;
};

class ProviderServerTest : public quoba::testing::PlatformServerTest {
 protected:
  ProviderServerTest() : WithPlatformServer({"ko"}) {}

  static Outcome<UsersBySection> loadFriends(DataProvider& provider) {
    return quoba::testing::awaitCompletion<UsersBySection>(
        [&](UsersCompletion done) { provider.requestPickerFriends(std::move(done)); });
  }
  static Outcome<UsersBySection> loadMembers(DataProvider& provider, std::int64_t chatId) {
    return quoba::testing::awaitCompletion<UsersBySection>(
        [&](UsersCompletion done) { provider.requestChatMembers(chatId, std::move(done)); });
  }
  static Outcome<std::vector<PickerChatViewModel>> loadChats(DataProvider& provider) {
    return quoba::testing::awaitCompletion<std::vector<PickerChatViewModel>>(
        [&](ChatsCompletion done) { provider.requestPickerChats(std::move(done)); });
  }
  static Outcome<SelectedUsers> selectedUsers(DataProvider& provider, PickerUserScopeGroup group) {
    return quoba::testing::awaitCompletion<SelectedUsers>([&](SelectedUsersCompletion done) {
      provider.selectedUsersByScope(group, std::move(done));
    });
  }
  static TabOutcome loadTab(DataProvider& provider) {
    TabOutcome outcome;
    provider.requestPickerTab([&outcome](std::optional<UsersBySection> users,
                                         std::optional<std::vector<PickerChatViewModel>> chats,
                                         Error error) {
      ++outcome.calls;
      outcome.users = std::move(users);
      outcome.chats = std::move(chats);
      outcome.error = std::move(error);
    });
    EXPECT_TRUE(foundation::MainQueue::shared().runUntil([&] { return outcome.calls > 0; }));
    foundation::MainQueue::shared().runUntilIdle();
    EXPECT_EQ(outcome.calls, 1);
    return outcome;
  }

  // The paths the server received, in order, and forgets them.
  std::vector<std::string> takePaths() {
    std::vector<std::string> paths;
    for (const auto& request : server_.received()) paths.push_back(request.path);
    server_.clearReceived();
    return paths;
  }
};

inline std::vector<std::string> uuidsOf(const std::vector<PickerUserViewModel>& rows) {
  std::vector<std::string> uuids;
  for (const auto& row : rows) uuids.push_back(row.uuid);
  return uuids;
}

// The uuids of every section, by key; empty for an absent map.
inline std::map<std::string, std::vector<std::string>> uuidsBySection(
    const std::optional<UsersBySection>& users) {
  std::map<std::string, std::vector<std::string>> result;
  if (users) {
    for (const auto& [key, rows] : *users) result[key] = uuidsOf(rows);
  }
  return result;
}

// The uuids of a section, or an empty list when it is missing.
inline std::vector<std::string> sectionUuids(const DataProvider& provider, const char* key) {
  if (!provider.totalUsers) return {};
  auto found = provider.totalUsers->find(key);
  return found == provider.totalUsers->end() ? std::vector<std::string>{} : uuidsOf(found->second);
}

// A row built by hand: the key is computed from the nickname as the view
// model does.
inline PickerUserViewModel userRow(std::string uuid, std::optional<std::string> nickname,
                                   std::optional<std::int64_t> id = std::nullopt) {
  PickerUserViewModel row;
  row.uuid = std::move(uuid);
  row.id = id;
  row.profileNicknameChosung = searchKey(nickname);
  row.profileNickname = std::move(nickname);
  return row;
}

}  // namespace quoba::dudaruv::testing

#endif  // TESTING_DATA_PROVIDER_TEST_SUPPORT_H_
