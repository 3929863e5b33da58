// The partner user subcommands of dudaruv-cli (me, age-auth, signup): each
// calls its partner user call on UserApi::shared() for the signed-in user
// and reports the reply as JSON. Main thread.
#ifndef DEMO_DUDARUV_CLI_USER_COMMANDS_H_
#define DEMO_DUDARUV_CLI_USER_COMMANDS_H_

#include <vector>

#include "demo/dudaruv_cli_command.h"

namespace dudaruv_cli {

std::vector<Command> userCommands();

}  // namespace dudaruv_cli

#endif  // DEMO_DUDARUV_CLI_USER_COMMANDS_H_
