#include "demo/dudaruv_cli_args.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace dudaruv_cli {
namespace {

using Args = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;

const std::vector<CommandSpec> kSpecs = {
    {"share-scrap",
     {"URL"},
     {{"target-app-key", "KEY", true}, {"template-id", "ID", false}},
     "share a page"},
    {"chats", {}, {{"limit", "N", false}}, "list chats"},
    {"members", {"CHAT_ID"}, {{.name = "friends-only", .flag = true}}, "list members"},
};

TEST(DudaruvCliArgsTest, ParsesGlobalOptionsCommandPositionalsAndOptions) {
  auto parsed = parseCommandLine({"--host", "127.0.0.1:8080", "share-scrap", "--template-id", "--7",
                                  "https://a.example/?x=1", "--target-app-key", "k"},
                                 kSpecs);
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
  const CommandLine& line = std::get<CommandLine>(parsed);
  EXPECT_EQ(line.host, "127.0.0.1:8080");
  EXPECT_EQ(line.invocation.command, "share-scrap");
  EXPECT_EQ(line.invocation.positionals, Args{"https://a.example/?x=1"});
  // A value is the next argument, whatever it looks like.
  EXPECT_EQ(line.invocation.options, (TextMap{{"template-id", "--7"}, {"target-app-key", "k"}}));
  EXPECT_EQ(line.invocation.option("limit"), std::nullopt);

  auto bare = parseCommandLine({"chats"}, kSpecs);
  ASSERT_TRUE(std::holds_alternative<CommandLine>(bare));
  EXPECT_FALSE(std::get<CommandLine>(bare).host);

  // A flag takes no value: the argument after it is still a positional.
  auto flagged = parseCommandLine({"members", "--friends-only", "501"}, kSpecs);
  ASSERT_TRUE(std::holds_alternative<CommandLine>(flagged)) << std::get<std::string>(flagged);
  EXPECT_EQ(std::get<CommandLine>(flagged).invocation.positionals, Args{"501"});
  EXPECT_EQ(std::get<CommandLine>(flagged).invocation.option("friends-only"), "");
  EXPECT_NE(usage(kSpecs).find("members CHAT_ID [--friends-only]\n"), std::string::npos);
}

TEST(DudaruvCliArgsTest, RefusesWhatDoesNotFitWithAReason) {
  struct Case {
    Args args;
    std::string error;
  };
  const Case cases[] = {
      {{}, "no command given"},
      {{"--host", "h"}, "no command given"},
      {{"--port", "1", "chats"}, "unknown global option --port"},
      {{"--host", "a", "--host", "b", "chats"}, "--host is given twice"},
      {{"--host"}, "--host needs a value"},
      {{"me"}, "unknown command \"me\""},
      {{"chats", "--host", "h"}, "chats takes no option --host (usage: chats [--limit N])"},
      {{"chats", "--limit", "1", "--limit", "2"}, "--limit is given twice"},
      {{"chats", "--limit"}, "--limit needs a value"},
      {{"chats", "extra"}, "chats takes 0 argument(s), not 1 (usage: chats [--limit N])"},
      {{"share-scrap", "u"}, "share-scrap needs --target-app-key KEY"},
      {{"members", "1", "--friends-only", "--friends-only"}, "--friends-only is given twice"},
      {{"members", "--friends-only"},
       "members takes 1 argument(s), not 0 (usage: members CHAT_ID [--friends-only])"},
  };
  for (const Case& c : cases) {
    auto parsed = parseCommandLine(c.args, kSpecs);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.error;
    EXPECT_EQ(std::get<std::string>(parsed), c.error);
  }
}

TEST(DudaruvCliArgsTest, ReadsIntegersAndTextMapsStrictly) {
  EXPECT_EQ(parseInt64("0"), 0);
  EXPECT_EQ(parseInt64("-9223372036854775808"), INT64_MIN);
  for (const char* bad : {"", " 1", "1 ", "+1", "1.0", "0x10", "9223372036854775808", "12a"}) {
    EXPECT_EQ(parseInt64(bad), std::nullopt) << bad;
  }

  auto map = parseTextMap(R"({"name":"민수","empty":""})");
  ASSERT_TRUE(std::holds_alternative<TextMap>(map));
  EXPECT_EQ(std::get<TextMap>(map), (TextMap{{"name", "민수"}, {"empty", ""}}));
  EXPECT_TRUE(std::holds_alternative<TextMap>(parseTextMap("{}")));
  for (const char* bad :
       {"", "[]", "\"x\"", R"({"n":1})", R"({"n":null})", "{", "{\"a\":\"\xFF\"}"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parseTextMap(bad))) << bad;
  }
}

TEST(DudaruvCliArgsTest, SplitsListsAndRefusesEmptyItems) {
  EXPECT_EQ(parseList("fx-uuid-1"), Args{"fx-uuid-1"});
  EXPECT_EQ(parseList("1001,-2, x"), (Args{"1001", "-2", " x"}));
  for (const char* bad : {"", ",", "a,", ",a", "a,,b"}) {
    EXPECT_EQ(parseList(bad), std::nullopt) << bad;
  }
}

TEST(DudaruvCliArgsTest, AHostCanOnlyNameWhereRequestsGo) {
  for (const char* good : {"api.quoba.example", "127.0.0.1:8080", "localhost:1", "[::1]:443"}) {
    EXPECT_TRUE(isHostAndPort(good)) << good;
  }
  for (const char* bad : {"", "https://a.example", "a.example/v2", "a.example?x=1", "a.example#f",
                          "user@a.example", "a.example:99999", "a b", "a.example:"}) {
    EXPECT_FALSE(isHostAndPort(bad)) << bad;
  }
}

}  // namespace
}  // namespace dudaruv_cli
