// dudaruv-cli run against a server of the test's own on 127.0.0.1 (--host):
// the server's error text and an unknown command reach the terminal with
// their control characters escaped, and the access token goes to that server, never to a proxy
// named in the environment.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <string>

#include "testing/fake_platform_server.h"
#include "testing/loopback_proxy.h"
#include "testing/platform_fixtures.h"

namespace {

using quoba::testing::FakePlatformServer;
using quoba::testing::ReceivedRequest;

struct CliRun {
  int status = -1;
  std::string output;  // standard output and error
};

// Runs the CLI with `environment` (NAME=value words) added to a cleared set
// of credential and proxy variables.
CliRun runCli(const std::string& environment, const std::string& arguments) {
  const std::string command =
      "env -u QUOBA_APP_KEY -u QUOBA_ACCESS_TOKEN -u http_proxy -u https_proxy -u HTTPS_PROXY "
      "-u all_proxy -u ALL_PROXY -u no_proxy -u NO_PROXY " +
      environment + " '" + DUDARUV_CLI + "' " + arguments + " 2>&1";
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
