// dudaruv-cli: runs one partner call per invocation and prints its decoded
// result as JSON on stdout, with the characters that could drive the
// terminal written as \u escapes (terminal_json.h); on failure it prints
// the error on stderr, control characters escaped, and exits non-zero (1
// for a failed call, 2 for a command line it cannot use).
//
// By default it starts the fake platform server embedded in the process
// (127.0.0.1, ephemeral port), installs its routes and points the SDK at
// it; with --host HOST it talks to that host over https (http only for a
// loopback host). The app key comes from QUOBA_APP_KEY and the access token
// from QUOBA_ACCESS_TOKEN (required with --host for the calls that need
// them). The embedded server keeps its fixture credentials and the SDK uses
// them when these are not set; it refuses any other access token on the
// calls made as the user and any other app key on the sharing calls, as the
// platform does, so a rejected login can be rehearsed. Neither is
// ever printed, and the token is held in memory only. A failure to reach the
// server names the host that was tried.
#include <stdlib.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "demo/dudaruv_cli_args.h"
#include "demo/dudaruv_cli_command.h"
#include "demo/dudaruv_cli_pelto_commands.h"
#include "demo/dudaruv_cli_sharo_commands.h"
#include "demo/dudaruv_cli_user_commands.h"
#include "demo/terminal_json.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/sdk_log.h"
#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

namespace {

using dudaruv_cli::Command;
using dudaruv_cli::CommandSpec;

constexpr int kCallFailed = 1;
constexpr int kBadCommandLine = 2;
// Well above the transport's own connect and total timeouts.
constexpr std::chrono::seconds kCallTimeout{60};

std::vector<Command> allCommands() {
  std::vector<Command> commands;
  for (auto group :
       {dudaruv_cli::sharoCommands, dudaruv_cli::userCommands, dudaruv_cli::peltoCommands}) {
    for (Command& command : group()) commands.push_back(std::move(command));
  }
  return commands;
}

const Command* findCommand(const std::vector<Command>& commands, const std::string& name) {
  for (const Command& command : commands) {
    if (command.definition.name == name) return &command;
  }
  return nullptr;
}

std::optional<std::string> environment(const char* name) {
  const char* value = ::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The message may carry the server's text: escaped, it cannot drive the
// terminal.
int fail(int status, const std::string& message) {
  std::cerr << "dudaruv-cli: " << quoba::escapeControlCharacters(message) << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::vector<Command> commands = allCommands();
  std::vector<CommandSpec> definitions;
  for (const Command& command : commands) definitions.push_back(command.definition);

  auto parsed = dudaruv_cli::parseCommandLine(args, definitions);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "dudaruv-cli: " << quoba::escapeControlCharacters(*error)
              << "\n(dudaruv-cli help lists the commands)\n";
    return kBadCommandLine;
  }
  if (auto* help = std::get_if<dudaruv_cli::HelpRequest>(&parsed)) {
    std::cout << (help->command
                      ? dudaruv_cli::commandHelp(findCommand(commands, *help->command)->definition)
                      : dudaruv_cli::usage(definitions));
    return 0;
  }
  const dudaruv_cli::CommandLine& line = std::get<dudaruv_cli::CommandLine>(parsed);

  const std::optional<std::string> appKey = environment("QUOBA_APP_KEY");
  const std::optional<std::string> accessToken = environment("QUOBA_ACCESS_TOKEN");
  quoba::testing::FakePlatformServer server;
  std::optional<std::string> accessTokenInUse = accessToken;
  if (line.host) {
    if (!dudaruv_cli::isHostAndPort(*line.host)) {
      return fail(kBadCommandLine, "--host must be a host name with an optional port");
    }
    if (!appKey) return fail(kBadCommandLine, "set QUOBA_APP_KEY to use --host");
    quoba::QuobaSDK::shared().initSDK(*appKey, quoba::Hosts(*line.host));
  } else {
    const quoba::testing::FakeCredentials credentials;
    if (!server.start()) return fail(kCallFailed, "could not start the embedded fake server");
    quoba::testing::installPlatformRoutes(server, credentials);
    quoba::QuobaSDK::shared().initSDK(appKey.value_or(credentials.appKey),
                                      quoba::Hosts(server.host()));
    accessTokenInUse = accessToken.value_or(credentials.accessToken);
  }
  if (accessTokenInUse) {
    quoba::TokenManager::manager().setToken(quoba::OAuthToken{.accessToken = *accessTokenInUse});
  }

  const Command* command = findCommand(commands, line.invocation.command);
  const std::string host = quoba::QuobaSDK::shared().hosts().qapi;
  bool finished = false;
  int status = kCallFailed;
  const std::optional<std::string> refused = command->start(
      line.invocation, [&](std::optional<foundation::Json> result, quoba::Error error) {
        finished = true;
        if (error && error->kind() == quoba::SdkError::Kind::TransportFailed) {
          fail(kCallFailed, "could not reach " + host + ": " + error->describe());
        } else if (error) {
          fail(kCallFailed, error->describe());
        } else if (!result) {
          fail(kCallFailed, "the result cannot be written as JSON");
        } else {
          std::cout << dudaruv_host::terminalJson(*result, 2) << "\n";
          status = 0;
        }
      });
  if (refused) return fail(kBadCommandLine, *refused);
  if (!foundation::MainQueue::shared().runUntil([&] { return finished; }, kCallTimeout)) {
    return fail(kCallFailed, "no answer from " + host + " in time");
  }
  return status;
}
