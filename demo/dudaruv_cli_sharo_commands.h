// The sharing subcommands of dudaruv-cli (share-default, share-scrap,
// share-custom): each parses its values, calls the partner sharing call on
// SharoApi::shared() and reports the SharoResult as JSON. Main thread.
#ifndef DEMO_DUDARUV_CLI_SHARO_COMMANDS_H_
#define DEMO_DUDARUV_CLI_SHARO_COMMANDS_H_

#include <vector>

#include "demo/dudaruv_cli_command.h"

namespace dudaruv_cli {

std::vector<Command> sharoCommands();

}  // namespace dudaruv_cli

#endif  // DEMO_DUDARUV_CLI_SHARO_COMMANDS_H_
