// Command-line parsing for dudaruv-cli:
//
//   dudaruv-cli [--host HOST] COMMAND POSITIONAL... [--option VALUE]...
//   dudaruv-cli help [COMMAND]        dudaruv-cli COMMAND --help
//
// Each command declares its positionals (all required, in order) and its
// options: a valued option takes one value, as "--name VALUE" (the next
// argument, whatever it looks like) or as "--name=VALUE"; a flag takes none
// and is only present or absent. Global options come before the command.
// A positional or option declared with an integer range must hold a decimal
// integer within it; the line is refused otherwise, so a bad number never
// reaches a request. Every value must be valid UTF-8 text, and an error
// names the option or positional that holds one that is not; a name that is
// not valid UTF-8 is never echoed. Anything unknown, repeated or missing is
// an error whose text says what is wrong; nothing is guessed. Also the
// checks of values that several commands share. Pure functions; safe on
// any thread.
#ifndef DEMO_DUDARUV_CLI_ARGS_H_
#define DEMO_DUDARUV_CLI_ARGS_H_

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dudaruv_cli {

// The integers a value may take, both ends included.
struct IntegerRange {
  std::int64_t min = std::numeric_limits<std::int64_t>::min();
  std::int64_t max = std::numeric_limits<std::int64_t>::max();

  // "1 to 10000", "0 or more".
  std::string describe() const;
};

struct PositionalSpec {
  std::string name;  // for the usage text, e.g. "CHAT_ID"
  std::string help;
  std::optional<IntegerRange> range;  // set: an integer within it
};

struct OptionSpec {
  std::string name;       // without the leading "--"
  std::string valueName;  // for the usage text, e.g. "KEY"; unused for a flag
  std::string help;
  bool required = false;
  bool flag = false;                  // present or absent, with no value
  std::optional<IntegerRange> range;  // set: the value is an integer within it
};

struct CommandSpec {
  std::string name;
  std::vector<PositionalSpec> positionals;
  std::vector<OptionSpec> options;
  std::string summary;
};

// One command as given on the command line.
struct Invocation {
  std::string command;
  std::vector<std::string> positionals;
  std::map<std::string, std::string> options;  // by name without "--"; a flag maps to ""

  std::optional<std::string> option(const std::string& name) const;
  // An option or positional declared with a range, which parsing has checked.
  std::optional<std::int64_t> integerOption(const std::string& name) const;
  std::int64_t integerPositional(std::size_t index) const;
};

struct CommandLine {
  std::optional<std::string> host;
  Invocation invocation;
};

// "help", "--help" or "-h" alone (the overview), "help COMMAND" or
// "COMMAND --help" (that command's help).
struct HelpRequest {
  std::optional<std::string> command;
};

using ParsedCommandLine = std::variant<CommandLine, HelpRequest, std::string>;

// `args` without the program name. An error text when the line does not fit
// any of `definitions`.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::vector<CommandSpec>& definitions);

// The overview: the global form and one entry per command.
std::string usage(const std::vector<CommandSpec>& definitions);
// One command's help: its usage line, summary, arguments and options.
std::string commandHelp(const CommandSpec& definition);

// A decimal 64-bit integer, optionally negative, and nothing else.
std::optional<std::int64_t> parseInt64(std::string_view text);

// `text` as a decimal integer within `range`; otherwise the reason, e.g.
// "\"ten\" is not an integer" or "0 is out of range (1 to 10000)". A number
// too large for 64 bits is out of range, not "not an integer".
std::variant<std::int64_t, std::string> readInteger(std::string_view text, IntegerRange range);

// The items of a comma-separated list ("a,b,c"); none when the list or any
// item is empty, since a stray comma is more likely a slip than a wish.
std::optional<std::vector<std::string>> parseList(std::string_view text);

// A JSON object whose values are all texts, e.g. {"name":"Minsu"}; an error
// text otherwise.
std::variant<std::map<std::string, std::string>, std::string> parseTextMap(std::string_view json);

// True when `json` is one JSON object (any members).
bool isJsonObject(std::string_view json);

// "name[:port]" or "[v6]:port" and nothing more: no scheme, user, path, query
// or fragment, so a host given on the command line can only choose where
// requests go, never what they ask for.
bool isHostAndPort(std::string_view host);

}  // namespace dudaruv_cli

#endif  // DEMO_DUDARUV_CLI_ARGS_H_
