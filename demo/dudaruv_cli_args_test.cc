/*
 * Tests the command-line parser and the shared value readers with tables of inputs and the exact
 * results expected. Each parsing test runs its cases through parseCommandLine against kSpecs,
 * three small commands that between them cover a free-text positional, a required option, a ranged
 * option, a ranged positional and a flag. Error texts are compared in full, so any change of
 * wording in the parser must be matched in the tables. Cases with bytes that are not valid UTF-8
 * check that such bytes never appear in an error text.
 */
#include "demo/dudaruv_cli_args.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dudaruv_cli {
namespace {

using Args = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;

// Positive ids with no upper bound; its max makes describe() read "1 or more".
constexpr IntegerRange kIds{1, std::numeric_limits<std::int64_t>::max()};

// share-scrap has a free-text positional, a required option and a ranged one; chats has only a
// ranged option; members has a ranged positional and a flag, so each parsing rule has a command
// that reaches it.
const std::vector<CommandSpec> kSpecs = {
    {.name = "share-scrap",
     .positionals = {{.name = "URL", .help = "the page"}},
     .options = {{.name = "target-app-key", .valueName = "KEY", .help = "app", .required = true},
                 {.name = "template-id", .valueName = "ID", .help = "template", .range = kIds}},
     .summary = "share a page"},
    {.name = "chats",
     .options =
         {{.name = "limit", .valueName = "N", .help = "page size", .range = IntegerRange{1, 100}}},
     .summary = "list chats"},
    {.name = "members",
     .positionals = {{.name = "CHAT_ID", .help = "the chat", .range = kIds}},
     .options = {{.name = "friends-only", .help = "friends only", .flag = true}},
     .summary = "list members"},
};

// Each case gives the host, positionals and option map expected; a failed assertion names the case
// by its first argument.
TEST(DudaruvCliArgsTest, ParsesGlobalOptionsCommandPositionalsAndOptions) {
  struct Case {
    Args args;
    std::optional<std::string> host;
    Args positionals;
    TextMap options;
  };
  // The empty value after "--target-app-key=" is still a value, so the required option counts as
  // given.
  const Case cases[] = {
      {{"chats"}, std::nullopt, {}, {}},
      // A value is the next argument, whatever it looks like, or what
      // follows the first "=".
      {{"--host", "127.0.0.1:8080", "share-scrap", "--template-id", "7", "https://a.example/?x=1",
        "--target-app-key", "--k"},
       "127.0.0.1:8080",
       {"https://a.example/?x=1"},
       {{"template-id", "7"}, {"target-app-key", "--k"}}},
      {{"--host=[::1]:443", "share-scrap", "u", "--target-app-key=k=v", "--template-id=9"},
       "[::1]:443",
       {"u"},
       {{"target-app-key", "k=v"}, {"template-id", "9"}}},
      {{"share-scrap", "u", "--target-app-key="}, std::nullopt, {"u"}, {{"target-app-key", ""}}},
      // A flag takes no value: the argument after it is still a positional.
      {{"members", "--friends-only", "501"}, std::nullopt, {"501"}, {{"friends-only", ""}}},
      {{"chats", "--limit", "100"}, std::nullopt, {}, {{"limit", "100"}}},
  };
  for (const Case& c : cases) {
    auto parsed = parseCommandLine(c.args, kSpecs);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << c.args[0];
    const CommandLine& line = std::get<CommandLine>(parsed);
    EXPECT_EQ(line.host, c.host);
    EXPECT_EQ(line.invocation.positionals, c.positionals);
    EXPECT_EQ(line.invocation.options, c.options);
  }
}

// Each case must yield exactly this text, and the order of the checks decides which one: "members
// --friends-only" fails on the argument count, not on the CHAT_ID range.
TEST(DudaruvCliArgsTest, RefusesWhatDoesNotFitWithAReason) {
  struct Case {
    Args args;
    std::string error;
  };
  // "9223372036854775808" is one past the largest 64-bit value, so it must read as out of range
  // rather than as not an integer; "5O1" holds a letter, so it is not an integer.
  const Case cases[] = {
      {{}, "no command given"},
      {{"--host", "h"}, "no command given"},
      {{"--port", "1", "chats"}, "unknown global option --port"},
      {{"--host", "a", "--host=b", "chats"}, "--host is given twice"},
      {{"--host"}, "--host needs a value"},
      {{"me"}, "unknown command \"me\""},
      {{"chats", "--host", "h"},
       "--host is a global option: global options come before the command "
       "(dudaruv-cli --host HOST chats ...)"},
      {{"chats", "--limit", "1", "--limit=2"}, "--limit is given twice"},
      {{"chats", "--limit"}, "--limit needs a value"},
      {{"chats", "extra"}, "chats takes 0 argument(s), not 1 (usage: chats [--limit N])"},
      {{"share-scrap", "u"}, "share-scrap needs --target-app-key KEY"},
      {{"members", "1", "--friends-only", "--friends-only"}, "--friends-only is given twice"},
      {{"members", "1", "--friends-only=yes"}, "--friends-only takes no value"},
      {{"members", "--friends-only"},
       "members takes 1 argument(s), not 0 (usage: members CHAT_ID [--friends-only])"},
      {{"help", "chats", "members"}, "help takes one command"},
      {{"help", "me"}, "unknown command \"me\""},
      {{"--help", "chats"}, "--help takes nothing after it; for a command's help: help COMMAND"},
      // Numbers are checked against their ranges before any request; a
      // number out of range is told apart from text that is no number.
      {{"chats", "--limit", "0"}, "--limit: 0 is out of range (1 to 100)"},
      {{"chats", "--limit=101"}, "--limit: 101 is out of range (1 to 100)"},
      {{"chats", "--limit=-5"}, "--limit: -5 is out of range (1 to 100)"},
      {{"chats", "--limit", "ten"}, "--limit: \"ten\" is not an integer"},
      {{"chats", "--limit="}, "--limit: \"\" is not an integer"},
      {{"members", "0"}, "CHAT_ID: 0 is out of range (1 or more)"},
      {{"members", "9223372036854775808"},
       "CHAT_ID: 9223372036854775808 is out of range (1 or more)"},
      {{"members", "5O1"}, "CHAT_ID: \"5O1\" is not an integer"},
      {{"share-scrap", "u", "--target-app-key", "k", "--template-id", "1.5"},
       "--template-id: \"1.5\" is not an integer"},
      // Text that is not UTF-8 is refused by the name of what holds it, and
      // bytes that are not text are never echoed.
      {{"share-scrap", "u\xFF", "--target-app-key", "k"}, "URL: the value is not valid UTF-8 text"},
      {{"share-scrap", "u", "--target-app-key=\xC3"},
       "--target-app-key: the value is not valid UTF-8 text"},
      {{"share-scrap", "u", "--target-app-key", "k", "--template-id", "\xFF"},
       "--template-id: the value is not valid UTF-8 text"},
      {{"--host", "h\xFF", "chats"}, "--host: the value is not valid UTF-8 text"},
      {{"chats\xFF"}, "unknown command (not valid UTF-8)"},
      {{"help", "\xFF"}, "unknown command (not valid UTF-8)"},
      {{"--\xFF", "chats"}, "unknown global option --(an option name that is not valid UTF-8)"},
      {{"chats", "--\xFF"},
       "chats takes no option --(an option name that is not valid UTF-8) "
       "(usage: chats [--limit N])"},
  };
  for (const Case& c : cases) {
    auto parsed = parseCommandLine(c.args, kSpecs);
    // The expected error is streamed on failure, since a case that parsed has no error text to
    // show.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.error;
    EXPECT_EQ(std::get<std::string>(parsed), c.error);
  }
}

// Every spelling of help, alone, after --host or after a command, including forms that must win
// over errors later in the line.
TEST(DudaruvCliArgsTest, AsksForHelpInEveryUsualWay) {
  struct Case {
    Args args;
    std::optional<std::string> command;
  };
  const Case cases[] = {
      {{"help"}, std::nullopt},
      {{"--help"}, std::nullopt},
      {{"-h"}, std::nullopt},
      {{"--host", "h", "help"}, std::nullopt},
      {{"help", "members"}, "members"},
      {{"members", "--help"}, "members"},
      // Help wins over what is still missing or wrong later in the line.
      {{"share-scrap", "-h"}, "share-scrap"},
      {{"chats", "--help", "--limit", "0"}, "chats"},
  };
  for (const Case& c : cases) {
    auto parsed = parseCommandLine(c.args, kSpecs);
    ASSERT_TRUE(std::holds_alternative<HelpRequest>(parsed)) << c.args[0];
    EXPECT_EQ(std::get<HelpRequest>(parsed).command, c.command);
  }
  // A value that reads like a help option is still a value.
  auto value = parseCommandLine({"share-scrap", "u", "--target-app-key", "--help"}, kSpecs);
  // --help after a valued option is that option's value, so the line parses instead of asking for
  // help.
  ASSERT_TRUE(std::holds_alternative<CommandLine>(value));
}

TEST(DudaruvCliArgsTest, HelpShowsEachArgumentAndOptionWithItsRange) {
  // The whole help text is compared so column padding is checked: the option terms are 20 and 16
  // characters, giving 2 and 6 spaces before their descriptions.
  EXPECT_EQ(commandHelp(kSpecs[0]),
            "usage: dudaruv-cli [--host HOST] share-scrap URL --target-app-key KEY "
            "[--template-id ID]\n\n"
            "share a page\n\n"
            "arguments:\n"
            "  URL  the page\n\n"
            "options:\n"
            "  --target-app-key KEY  app (required)\n"
            "  --template-id ID      template, 1 or more\n");
  const std::string overview = usage(kSpecs);
  // The widest command name, share-scrap, is 11 characters, so members (7) is padded with 11 - 7 +
  // 2 = 6 spaces.
  EXPECT_NE(overview.find("  members      list members\n"), std::string::npos) << overview;
}

TEST(DudaruvCliArgsTest, ReadsIntegersAndTextMapsStrictly) {
  EXPECT_EQ(parseInt64("0"), 0);
  EXPECT_EQ(parseInt64("-9223372036854775808"), INT64_MIN);
  // Only bare decimal text parses: a plus sign, spaces, fractions, hex, trailing letters and one
  // past INT64_MAX all give none, while INT64_MIN itself parses.
  for (const char* bad : {"", " 1", "1 ", "+1", "1.0", "0x10", "9223372036854775808", "12a"}) {
    EXPECT_EQ(parseInt64(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(std::get<std::int64_t>(readInteger("-3", IntegerRange{-3, 3})), -3);
  // Underflow on the default range is out of range, not "not an integer", and the open range is
  // described by its minimum.
  EXPECT_EQ(std::get<std::string>(readInteger("-99999999999999999999", IntegerRange{})),
            "-99999999999999999999 is out of range (-9223372036854775808 or more)");

  // Non-ASCII text survives the read and an empty text is a valid value.
  auto map = parseTextMap(R"({"name":"민수","empty":""})");
  ASSERT_TRUE(std::holds_alternative<TextMap>(map));
  EXPECT_EQ(std::get<TextMap>(map), (TextMap{{"name", "민수"}, {"empty", ""}}));
  EXPECT_TRUE(std::holds_alternative<TextMap>(parseTextMap("{}")));
  // Non-objects, non-text values, truncated JSON and invalid UTF-8 inside a string each give an
  // error text.
  for (const char* bad :
       {"", "[]", "\"x\"", R"({"n":1})", R"({"n":null})", "{", "{\"a\":\"\xFF\"}"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parseTextMap(bad))) << bad;
  }
}

TEST(DudaruvCliArgsTest, TellsJsonObjectsFromOtherJson) {
  // Surrounding whitespace is allowed, and member values need not be texts here, unlike
  // parseTextMap.
  for (const char* good : {"{}", R"({"object_type":"text","text":"hi"})", " { \"a\" : [1] } "}) {
    EXPECT_TRUE(isJsonObject(good)) << good;
  }
  for (const char* bad : {"", "{bad", "[]", "\"{}\"", "{} {}", "{\"a\":\"\xFF\"}"}) {
    EXPECT_FALSE(isJsonObject(bad)) << bad;
  }
}

TEST(DudaruvCliArgsTest, SplitsListsAndRefusesEmptyItems) {
  EXPECT_EQ(parseList("fx-uuid-1"), Args{"fx-uuid-1"});
  // Items are kept as written: no trimming and no check that they are numbers.
  EXPECT_EQ(parseList("1001,-2, x"), (Args{"1001", "-2", " x"}));
  // Each has an empty item at the start, middle or end; the empty text counts as one empty item.
  for (const char* bad : {"", ",", "a,", ",a", "a,,b"}) {
    EXPECT_EQ(parseList(bad), std::nullopt) << bad;
  }
}

TEST(DudaruvCliArgsTest, AHostCanOnlyNameWhereRequestsGo) {
  // Host names, IPv4 and bracketed IPv6 addresses, with or without a port.
  for (const char* good : {"api.quoba.example", "127.0.0.1:8080", "localhost:1", "[::1]:443"}) {
    EXPECT_TRUE(isHostAndPort(good)) << good;
  }
  // A scheme, path, query, fragment or user info is refused, as are a port above 65535, a space
  // and an empty port.
  for (const char* bad : {"", "https://a.example", "a.example/v2", "a.example?x=1", "a.example#f",
                          "user@a.example", "a.example:99999", "a b", "a.example:"}) {
    EXPECT_FALSE(isHostAndPort(bad)) << bad;
  }
}

}  // namespace
}  // namespace dudaruv_cli
