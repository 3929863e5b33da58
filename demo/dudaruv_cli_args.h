// Command-line parsing for dudaruv-cli:
//
//   dudaruv-cli [--host HOST] COMMAND POSITIONAL... [--option VALUE]...
//
// Each command declares its positionals (all required, in order) and its
// options: a valued option takes one value, the next argument, whatever it
// looks like (some are required); a flag takes none and is only present or
// absent. Global options come before the command. Anything
// unknown, repeated or missing is an error whose text says what is wrong;
// nothing is guessed. Also the checks of option values that several commands
// share. Pure functions; safe on any thread.
#ifndef DEMO_DUDARUV_CLI_ARGS_H_
#define DEMO_DUDARUV_CLI_ARGS_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dudaruv_cli {

struct OptionSpec {
  std::string name;       // without the leading "--"
  std::string valueName;  // for the usage text, e.g. "KEY"; unused for a flag
  bool required = false;
  bool flag = false;  // present or absent, with no value
};

struct CommandSpec {
  std::string name;
  std::vector<std::string> positionals;  // their names, for the usage text
  std::vector<OptionSpec> options;
  std::string summary;
};

// One command as given on the command line.
struct Invocation {
  std::string command;
  std::vector<std::string> positionals;
  std::map<std::string, std::string> options;  // by name without "--"; a flag maps to ""

  std::optional<std::string> option(const std::string& name) const;
};

struct CommandLine {
  std::optional<std::string> host;
  Invocation invocation;
};

// `args` without the program name. An error text when the line does not fit
// any of `definitions`.
std::variant<CommandLine, std::string> parseCommandLine(
    const std::vector<std::string>& args, const std::vector<CommandSpec>& definitions);

// The help text: the global form and one line per command.
std::string usage(const std::vector<CommandSpec>& definitions);

// A decimal 64-bit integer, optionally negative, and nothing else.
std::optional<std::int64_t> parseInt64(std::string_view text);

// The items of a comma-separated list ("a,b,c"); none when the list or any
// item is empty, since a stray comma is more likely a slip than a wish.
std::optional<std::vector<std::string>> parseList(std::string_view text);

// A JSON object whose values are all texts, e.g. {"name":"Minsu"}; an error
// text otherwise.
std::variant<std::map<std::string, std::string>, std::string> parseTextMap(std::string_view json);

// "name[:port]" or "[v6]:port" and nothing more: no scheme, user, path, query
// or fragment, so a host given on the command line can only choose where
// requests go, never what they ask for.
bool isHostAndPort(std::string_view host);

}  // namespace dudaruv_cli

#endif  // DEMO_DUDARUV_CLI_ARGS_H_
