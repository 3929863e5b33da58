// dudaruv-cli run against a server of the test's own on 127.0.0.1 (--host):
// the server's error text, an unknown command and the text in a printed
// result reach the terminal with their control characters escaped, and the
// access token goes to that server, never to a proxy named in the
// environment.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <string>

#include "platform/foundation/json.h"
#include "testing/fake_platform_server.h"
#include "testing/loopback_proxy.h"
#include "testing/platform_fixtures.h"

namespace {

using quoba::testing::FakePlatformServer;
using quoba::testing::ReceivedRequest;

struct CliRun {
  int status = -1;
  std::string output;  // standard output, and standard error unless left to the test's own
};

enum class Capture { kOutputAndErrors, kOutputOnly };

// Runs the CLI with `environment` (NAME=value words) added to a cleared set
// of credential and proxy variables. With kOutputOnly its standard error
// goes to the test's.
CliRun runCli(const std::string& environment, const std::string& arguments,
              Capture capture = Capture::kOutputAndErrors) {
  const std::string command =
      "env -u QUOBA_APP_KEY -u QUOBA_ACCESS_TOKEN -u http_proxy -u https_proxy -u HTTPS_PROXY "
      "-u all_proxy -u ALL_PROXY -u no_proxy -u NO_PROXY " +
      environment + " '" + DUDARUV_CLI + "' " + arguments +
      (capture == Capture::kOutputAndErrors ? " 2>&1" : "");
  CliRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  const int wait = ::pclose(pipe);
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  return run;
}

TEST(DudaruvCliServerTest, TheServersErrorTextIsPrintedEscaped) {
  FakePlatformServer server;
  ASSERT_TRUE(server.start());
  server.route("GET", "/v2/user/me", [](const ReceivedRequest&) {
    return quoba::testing::errorReply(500, -1, "down\n[E] forged line\x1b[2J\x1b[H\x07");
  });
  const CliRun run =
      runCli("QUOBA_APP_KEY=k QUOBA_ACCESS_TOKEN=t", "--host=" + server.host() + " me");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("dudaruv-cli: ApiFailed(status 500, code -1): "
                            "down\\n[E] forged line\\x1B[2J\\x1B[H\\x07\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
}

// A command line is outside text too: an unknown command's name is shown
// with its control characters escaped.
TEST(DudaruvCliServerTest, AnUnknownCommandIsShownEscaped) {
  const CliRun run = runCli("", "\"$(printf 'me\\033[2J\\007')\"");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("dudaruv-cli: unknown command \"me\\x1B[2J\\x07\"\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
}

// A friend's nickname can hold C1 controls (U+009B starts a control
// sequence on a terminal that takes 8-bit controls), DEL and bidirectional
// overrides: the printed JSON holds them as \u escapes, so it reads back as
// the same text, and other text stays as it came.
TEST(DudaruvCliServerTest, ANicknameWithTerminalControlsIsPrintedEscaped) {
  FakePlatformServer server;
  ASSERT_TRUE(server.start());
  const std::string nickname =
      "Eve\xC2\x9B"
      "2J\xC2\x85\x7F\xE2\x80\xAE"
      "live\xE2\x81\xA6x\u200F김\U0001F600";
  server.route("GET", "/v1/friends", [nickname](const ReceivedRequest&) {
    const foundation::Json reply = {
        {"elements", {{{"id", 1001}, {"uuid", "fx-uuid-1"}, {"profile_nickname", nickname}}}},
        {"total_count", 1}};
    return quoba::testing::ServerReply{.body = reply.dump()};
  });
  const CliRun run = runCli("QUOBA_APP_KEY=k QUOBA_ACCESS_TOKEN=t",
                            "--host=" + server.host() + " friends", Capture::kOutputOnly);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find('\x7f'), std::string::npos) << run.output;
  for (int c1 = 0x80; c1 <= 0x9F; ++c1) {
    EXPECT_EQ(run.output.find(std::string{'\xC2', static_cast<char>(c1)}), std::string::npos)
        << std::hex << c1;
  }
  EXPECT_NE(run.output.find("\"profileNickname\": \"Eve\\u009b2J\\u0085\\u007f\\u202elive"
                            "\\u2066x\u200F김\U0001F600\""),
            std::string::npos)
      << run.output;
  const foundation::Json printed = foundation::Json::parse(run.output, nullptr, false);
  ASSERT_TRUE(printed.is_object()) << run.output;
  EXPECT_EQ(printed["elements"][0]["profileNickname"], nickname);
}

TEST(DudaruvCliServerTest, TheTokenNeverGoesToAProxyForALoopbackHost) {
  FakePlatformServer server;
  ASSERT_TRUE(server.start());
  const quoba::testing::FakeCredentials credentials;
  quoba::testing::installPlatformRoutes(server, credentials);
  quoba::testing::LoopbackProxy proxy;
  ASSERT_FALSE(proxy.url().empty());
  const CliRun run = runCli("QUOBA_APP_KEY=" + credentials.appKey +
                                " QUOBA_ACCESS_TOKEN=" + credentials.accessToken +
                                " http_proxy=" + proxy.url() + " ALL_PROXY=" + proxy.url(),
                            "--host=" + server.host() + " me");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(proxy.requests().empty()) << proxy.requests().front();
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].header("authorization"), "Bearer " + credentials.accessToken);
}

}  // namespace
