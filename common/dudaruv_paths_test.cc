/*
 * Checks every DudaruvPaths getter against a table of expected texts. One test reads all getters
 * from eight threads and compares the string addresses each thread saw. The other test checks each
 * text and its format: a leading "/", no trailing "/", no query or fragment.
 */
#include "common/dudaruv_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quoba::dudaruv {
namespace {

using Getter = const std::string& (*)();

// The table is a leaked function-local static, like the getters. Its first read can come from
// several threads at once, yet it is still built exactly once.
const std::vector<std::pair<Getter, std::string>>& expectedPaths() {
  static const auto* const kPaths = new std::vector<std::pair<Getter, std::string>>{
      {&DudaruvPaths::chatList, "/v1/api/pelto/chat/list"},
      {&DudaruvPaths::chatMembers, "/v1/api/pelto/members"},
      {&DudaruvPaths::customMessage, "/v2/api/pelto/message/send"},
      {&DudaruvPaths::defaultMessage, "/v2/api/pelto/message/default/send"},
      {&DudaruvPaths::scrapMessage, "/v2/api/pelto/message/scrap/send"},
      {&DudaruvPaths::friends, "/v1/friends"},
      {&DudaruvPaths::signup, "/v1/user/signup"},
      {&DudaruvPaths::userUpgradeScopes, "/v2/user/upgrade/scopes"},
      {&DudaruvPaths::ageAuth, "/ageauths/main.html"},
      {&DudaruvPaths::ageAuthInfo, "/v1/user/age_auth"},
      {&DudaruvPaths::selectFriends, "/v1/friends/sdk"},
      {&DudaruvPaths::userScpoes, "/v2/user/scopes/sdk"},
      {&DudaruvPaths::selectChats, "/v1/api/pelto/chat/list/sdk"},
      {&DudaruvPaths::selectChatMembers, "/v1/api/pelto/members/sdk"},
  };
  return *kPaths;
}

TEST(DudaruvPathsTest, ConcurrentReadersSeeTheSameStrings) {
  // Defined first so that, in a plain run, the threads race on the first
  // reads. Each thread must see one string object per path, with its text.
  constexpr int kThreads = 8;
  // Each thread has its own row and writes only to it, so the rows need no lock.
  std::vector<std::vector<const std::string*>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&seen, t] {
      for (int round = 0; round < 50; ++round) {
        for (const auto& [getter, text] : expectedPaths()) {
          const std::string& path = getter();
          EXPECT_EQ(path, text);
          // Only round 0 records addresses, giving each row 14 entries in table order. Rounds 1 to
          // 49 repeat the reads to widen the race and recheck the text.
          if (round == 0) seen[t].push_back(&path);
        }
      }
    });
  }
  // Joining makes every thread's writes to seen visible before the comparison below.
  for (std::thread& thread : threads) thread.join();
  // Comparing each row with the first checks that all threads got one object per getter, e.g.
  // seen[5][0] == seen[0][0] for chatList.
  for (const auto& addresses : seen) EXPECT_EQ(addresses, seen.front());
}

TEST(DudaruvPathsTest, EveryPathHasItsExactText) {
  // Pinning the table at 14 rows means a row dropped from it fails here instead of quietly
  // shrinking the checks.
  ASSERT_EQ(expectedPaths().size(), 14u);
  for (const auto& [getter, text] : expectedPaths()) {
    EXPECT_EQ(getter(), text);
    EXPECT_EQ(text.front(), '/');
    EXPECT_NE(text.back(), '/');
    // A '?' or '#' anywhere in the text makes find_first_of return a position other than npos.
    EXPECT_EQ(text.find_first_of("?#"), std::string::npos);
  }
}

}  // namespace
}  // namespace quoba::dudaruv
