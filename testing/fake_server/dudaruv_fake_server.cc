// dudaruv-fake-server: the fake platform server as a program of its own, so
// a partner app built apart from the kit can be run against it.
//
//   dudaruv-fake-server                  serves until its standard input closes
//       first prints the three settings an app run against it needs, each
//       on a line of its own, ready for an IDE's run configuration or a
//       shell's export:
//         QUOBA_HOST=127.0.0.1:<port>
//         QUOBA_APP_KEY=<the fixture app key>
//         QUOBA_ACCESS_TOKEN=<the fixture access token>
//   dudaruv-fake-server -- PROGRAM ARG...
//       prints the QUOBA_HOST line only, runs PROGRAM with the three set in
//       its environment, stops serving when PROGRAM ends and exits with
//       PROGRAM's status (128 + the signal when a signal ended it)
//
// The credentials are made-up fixtures, not secrets. The server listens on
// 127.0.0.1 only, on a port the system picks, and answers every platform
// route from its fixtures (testing/platform_fixtures.h).
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

extern char** environ;

namespace {

constexpr int kUsageStatus = 2;
constexpr int kCannotRun = 127;

// Runs argv[0] with argv and the current environment; its exit status.
int runToEnd(const std::vector<char*>& argv) {
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    std::cerr << "dudaruv-fake-server: cannot run " << argv[0] << ": " << std::strerror(error)
              << "\n";
    return kCannotRun;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return kCannotRun;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] != "--" || args.size() == 1)) {
    std::cerr << "usage: dudaruv-fake-server [-- PROGRAM ARG...]\n";
    return kUsageStatus;
  }

  quoba::testing::FakePlatformServer server;
  const quoba::testing::FakeCredentials credentials;
  if (!server.start()) {
    std::cerr << "dudaruv-fake-server: could not listen on 127.0.0.1\n";
    return 1;
  }
  quoba::testing::installPlatformRoutes(server, credentials);
  std::cout << "QUOBA_HOST=" << server.host() << std::endl;

  if (args.empty()) {
    std::cout << "QUOBA_APP_KEY=" << credentials.appKey << "\n"
              << "QUOBA_ACCESS_TOKEN=" << credentials.accessToken << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
  }
  ::setenv("QUOBA_HOST", server.host().c_str(), /*overwrite=*/1);
  ::setenv("QUOBA_APP_KEY", credentials.appKey.c_str(), 1);
  ::setenv("QUOBA_ACCESS_TOKEN", credentials.accessToken.c_str(), 1);
  std::vector<char*> program(argv + 2, argv + argc);
  program.push_back(nullptr);
  return runToEnd(program);
}
