// The partner messenger subcommands of dudaruv-cli (friends, chats, members,
// send-default, send-custom, send-scrap): each checks its values, calls its
// partner messenger call on PeltoApi::shared() for the signed-in user and
// reports the reply (a friend page, a chat page, a chat's members or a send
// result) as JSON. Main thread.
#ifndef DEMO_DUDARUV_CLI_PELTO_COMMANDS_H_
#define DEMO_DUDARUV_CLI_PELTO_COMMANDS_H_

#include <vector>

#include "demo/dudaruv_cli_command.h"

namespace dudaruv_cli {

std::vector<Command> peltoCommands();

}  // namespace dudaruv_cli

#endif  // DEMO_DUDARUV_CLI_PELTO_COMMANDS_H_
