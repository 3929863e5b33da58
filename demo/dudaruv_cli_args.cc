/*
 * Parses a dudaruv-cli argument list against the commands' specs into a host, a command and its
 * raw values, a help request or one error text, and builds the usage and help texts from the same
 * specs. parseCommandLine reads the global options and picks the command, then hands the rest to
 * parseInvocation, which first collects values and afterwards checks them: counts, required
 * options, UTF-8, then integer ranges. The integer, list, JSON and host readers at the end keep no
 * state and are declared in the header for the commands to share.
 */
#include "demo/dudaruv_cli_args.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "platform/foundation/json.h"
#include "platform/foundation/url.h"
#include "platform/foundation/utf8.h"

namespace dudaruv_cli {

namespace {

// Compared with the option name from splitOption, so both "--host h" and "--host=h" match.
constexpr std::string_view kHostOption = "host";
// Matched only as the first argument after the global options; the same word later in the line is
// an ordinary positional.
constexpr std::string_view kHelpCommand = "help";

// Something must follow the dashes: a bare "--" is not an option, so it is read as a command name
// or a positional.
bool isOption(std::string_view arg) { return arg.size() > 2 && arg.substr(0, 2) == "--"; }
// Only these two spellings; "-help" or any other single-dash argument is a positional or a command
// name.
bool isHelpOption(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// "--name=value" as (name, value); "--name" as (name, none).
std::pair<std::string, std::optional<std::string>> splitOption(std::string_view arg) {
  // Called only after isOption, so the first two characters are the dashes. Splitting at the first
  // "=" keeps later ones in the value: "--target-app-key=k=v" gives ("target-app-key", "k=v"), and
  // "--name=" gives an empty value rather than none.
  const std::string_view body = arg.substr(2);
  const std::size_t equals = body.find('=');
  if (equals == std::string_view::npos) return {std::string(body), std::nullopt};
  return {std::string(body.substr(0, equals)), std::string(body.substr(equals + 1))};
}

// Exact, case-sensitive match; null for an unknown name, which the caller turns into an error.
const CommandSpec* findCommand(const std::vector<CommandSpec>& definitions, std::string_view name) {
  for (const CommandSpec& definition : definitions) {
    if (definition.name == name) return &definition;
  }
  return nullptr;
}

// Searches only the command's own options; global options such as host are not in this list.
const OptionSpec* findOption(const CommandSpec& definition, std::string_view name) {
  for (const OptionSpec& option : definition.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// `text` for an error message: itself, or `instead` when it is not valid
// UTF-8, whose bytes would reach the terminal raw.
std::string shownOr(const std::string& text, const std::string& instead) {
  return foundation::isValidUtf8(text) ? text : instead;
}

// The error for a value that is not valid UTF-8, which no partner call can
// send as text; none for a valid one.
std::optional<std::string> checkText(const std::string& what, const std::string& value) {
  if (foundation::isValidUtf8(value)) return std::nullopt;
  // Only the name is echoed, never the value, so its invalid bytes stay off the terminal.
  return what + ": the value is not valid UTF-8 text";
}

std::string optionUsage(const OptionSpec& option) {
  // A flag shows no value name: "--friends-only" but "--limit N".
  return "--" + option.name + (option.flag ? "" : " " + option.valueName);
}

// Positionals in declared order, then each option, optional ones in brackets: "share-scrap URL
// --target-app-key KEY [--template-id ID]".
std::string commandUsage(const CommandSpec& definition) {
  std::string line = definition.name;
  for (const PositionalSpec& positional : definition.positionals) line += " " + positional.name;
  for (const OptionSpec& option : definition.options) {
    line += option.required ? " " + optionUsage(option) : " [" + optionUsage(option) + "]";
  }
  return line;
}

// Rows of (term, description) with the descriptions in one column.
std::string table(const std::vector<std::pair<std::string, std::string>>& rows) {
  // The widest term sets the column, and each term is padded to it plus two spaces: with
  // "--target-app-key KEY" (20 characters) and "--template-id ID" (16), the descriptions start
  // after 2 and 6 spaces.
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  std::string text;
  for (const auto& [term, description] : rows) {
    text += "  " + term + std::string(width - term.size() + 2, ' ') + description + "\n";
  }
  return text;
}

// Appends the range's own wording, so "template" with a range from 1 upward becomes "template, 1
// or more".
std::string withRange(std::string help, const std::optional<IntegerRange>& range) {
  if (range) help += ", " + range->describe();
  return help;
}

// `value` read against `range`, or the error text prefixed with `what`.
std::optional<std::string> checkInteger(const std::string& what, const std::string& value,
                                        const IntegerRange& range) {
  // The parsed number is dropped here; commands read it again through Invocation once parsing has
  // accepted the line.
  auto read = readInteger(value, range);
  if (auto* error = std::get_if<std::string>(&read)) return what + ": " + *error;
  return std::nullopt;
}

std::string unknownCommand(const std::string& name) {
  // The quotes are part of the shown text, so the fallback reads "unknown command (not valid
  // UTF-8)" with no empty quotes.
  return "unknown command " + shownOr("\"" + name + "\"", "(not valid UTF-8)");
}

// The options and positionals after the command name; a help request when
// "--help" stands where an option may.
ParsedCommandLine parseInvocation(const std::vector<std::string>& args, std::size_t i,
                                  const CommandSpec& definition, CommandLine line) {
  line.invocation.command = definition.name;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Tested before anything else about the argument, so help wins over errors still ahead, such
    // as a missing positional or a bad value. An argument taken as an option's value below is
    // skipped by ++i and never reaches this test.
    if (isHelpOption(arg)) return HelpRequest{definition.name};
    // Anything not shaped "--x..." is a positional, including "-5" and a bare "--"; a wrong count
    // is caught only after the loop.
    if (!isOption(arg)) {
      line.invocation.positionals.push_back(arg);
      continue;
    }
    auto [name, inlineValue] = splitOption(arg);
    const OptionSpec* option = findOption(definition, name);
    // The command's own options are looked up first, so this hint appears only when the command
    // declares no option of that name.
    if (option == nullptr && name == kHostOption) {
      return "--host is a global option: global options come before the command "
             "(dudaruv-cli --host HOST " +
             definition.name + " ...)";
    }
    if (option == nullptr) {
      return definition.name + " takes no option --" +
             shownOr(name, "(an option name that is not valid UTF-8)") +
             " (usage: " + commandUsage(definition) + ")";
    }
    // Duplicates are refused before the flag or value is read, for flags and valued options alike,
    // whether each use is written "--x v" or "--x=v".
    if (line.invocation.options.contains(name)) return "--" + name + " is given twice";
    if (option->flag) {
      if (inlineValue) return "--" + name + " takes no value";
      // A flag is stored with an empty value, so its presence is tested with contains or option().
      line.invocation.options.emplace(name, "");
      continue;
    }
    if (!inlineValue) {
      // The next argument is taken whatever it looks like, even "--help"; only running out of
      // arguments is an error.
      if (i + 1 >= args.size()) return "--" + name + " needs a value";
      inlineValue = args[++i];
    }
    line.invocation.options.emplace(name, *std::move(inlineValue));
  }

  // The checks below run in a fixed order and the first failure is the one reported: positional
  // count, required options, UTF-8 of every value, then integer ranges. UTF-8 comes before ranges
  // so a number holding bad bytes is reported by name and its bytes are never echoed by
  // readInteger's message.
  if (line.invocation.positionals.size() != definition.positionals.size()) {
    return definition.name + " takes " + std::to_string(definition.positionals.size()) +
           " argument(s), not " + std::to_string(line.invocation.positionals.size()) +
           " (usage: " + commandUsage(definition) + ")";
  }
  for (const OptionSpec& option : definition.options) {
    if (option.required && !line.invocation.options.contains(option.name)) {
      return definition.name + " needs " + optionUsage(option);
    }
  }
  for (std::size_t p = 0; p < definition.positionals.size(); ++p) {
    if (auto error = checkText(definition.positionals[p].name, line.invocation.positionals[p])) {
      return *error;
    }
  }
  // The map iterates by option name, so among several options that are not UTF-8 the
  // alphabetically first is named.
  for (const auto& [name, value] : line.invocation.options) {
    if (auto error = checkText("--" + name, value)) return *error;
  }
  for (std::size_t p = 0; p < definition.positionals.size(); ++p) {
    const PositionalSpec& positional = definition.positionals[p];
    // A positional without a range stays free text.
    if (!positional.range) continue;
    if (auto error =
            checkInteger(positional.name, line.invocation.positionals[p], *positional.range)) {
      return *error;
    }
  }
  for (const OptionSpec& option : definition.options) {
    const auto value = line.invocation.option(option.name);
    // An absent optional option is not checked; a required one was already shown present above.
    if (!option.range || !value) continue;
    if (auto error = checkInteger("--" + option.name, *value, *option.range)) return *error;
  }
  return line;
}

}  // namespace

std::string IntegerRange::describe() const {
  // An open top reads "N or more": kIds-style ranges give "1 or more", the default range
  // "-9223372036854775808 or more"; any other range reads "min to max".
  if (max == std::numeric_limits<std::int64_t>::max()) return std::to_string(min) + " or more";
  return std::to_string(min) + " to " + std::to_string(max);
}

std::optional<std::string> Invocation::option(const std::string& name) const {
  auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

std::optional<std::int64_t> Invocation::integerOption(const std::string& name) const {
  const std::optional<std::string> text = option(name);
  if (!text) return std::nullopt;
  // None when the option is absent; the text was checked during parsing only if the option is
  // declared with a range.
  return parseInt64(*text);
}

std::int64_t Invocation::integerPositional(std::size_t index) const {
  // at() throws for an index past the positionals; text that does not parse gives 0, which parsing
  // rules out for a positional declared with a range.
  return parseInt64(positionals.at(index)).value_or(0);
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::vector<CommandSpec>& definitions) {
  CommandLine line;
  std::size_t i = 0;
  // Only leading options are global; the loop stops at the first argument that is neither an
  // option nor a help option, which must then be the command.
  for (; i < args.size() && (isOption(args[i]) || isHelpOption(args[i])); ++i) {
    if (isHelpOption(args[i])) {
      // --help or -h means the overview only as the last argument; "--host h --help" is still the
      // overview, but anything after the help option is an error.
      if (i + 1 == args.size()) return HelpRequest{};
      return args[i] + " takes nothing after it; for a command's help: help COMMAND";
    }
    auto [name, inlineValue] = splitOption(args[i]);
    // Only --host is known here; any other option before the command is refused rather than handed
    // to the command.
    if (name != kHostOption) {
      return "unknown global option --" + shownOr(name, "(an option name that is not valid UTF-8)");
    }
    if (line.host) return "--host is given twice";
    if (!inlineValue) {
      if (i + 1 >= args.size()) return "--host needs a value";
      inlineValue = args[++i];
    }
    if (auto error = checkText("--host", *inlineValue)) return *error;
    line.host = *std::move(inlineValue);
  }
  // Reached with no arguments or with global options only, e.g. "--host h".
  if (i >= args.size()) return "no command given";

  // "help" alone gives the overview, "help COMMAND" that command's help, and two or more words
  // after it an error; the name is looked up so a help request never carries an unknown command.
  if (args[i] == kHelpCommand) {
    if (i + 1 == args.size()) return HelpRequest{};
    if (i + 2 < args.size()) return std::string("help takes one command");
    const CommandSpec* definition = findCommand(definitions, args[i + 1]);
    if (definition == nullptr) return unknownCommand(args[i + 1]);
    return HelpRequest{definition->name};
  }
  const CommandSpec* definition = findCommand(definitions, args[i]);
  if (definition == nullptr) return unknownCommand(args[i]);
  // The host read so far travels inside the line; parseInvocation adds the command's values to it.
  return parseInvocation(args, i + 1, *definition, std::move(line));
}

std::string usage(const std::vector<CommandSpec>& definitions) {
  std::string text =
      "usage: dudaruv-cli [--host HOST] COMMAND ...\n"
      "       dudaruv-cli help COMMAND      (or: dudaruv-cli COMMAND --help)\n\ncommands:\n";
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CommandSpec& definition : definitions)
    rows.emplace_back(definition.name, definition.summary);
  text += table(rows);
  text +=
      "\nWithout --host the commands run against an embedded fake platform server.\n"
      "The app key and access token are read from QUOBA_APP_KEY and QUOBA_ACCESS_TOKEN;\n"
      "when unset, the embedded server's own are used. It refuses any other access\n"
      "token on the calls made as the user, and any other app key on the sharing calls.\n";
  return text;
}

std::string commandHelp(const CommandSpec& definition) {
  std::string text = "usage: dudaruv-cli [--host HOST] " + commandUsage(definition) + "\n\n" +
                     definition.summary + "\n";
  std::vector<std::pair<std::string, std::string>> rows;
  for (const PositionalSpec& positional : definition.positionals) {
    rows.emplace_back(positional.name, withRange(positional.help, positional.range));
  }
  // A section with no rows is left out, so a command without positionals has no arguments heading.
  if (!rows.empty()) text += "\narguments:\n" + table(rows);
  rows.clear();
  for (const OptionSpec& option : definition.options) {
    rows.emplace_back(optionUsage(option), withRange(option.help, option.range) +
                                               (option.required ? " (required)" : ""));
  }
  if (!rows.empty()) text += "\noptions:\n" + table(rows);
  return text;
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars takes no "+", no spaces and no base prefix, and the whole text must be consumed, so
  // "12a" and "1.0" fail; empty text and overflow are refused as well.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::variant<std::int64_t, std::string> readInteger(std::string_view text, IntegerRange range) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // On overflow from_chars still moves past all the digits, so overflow across the whole text is
  // told apart from trailing junk: "9223372036854775808" is out of range while "5O1" is not an
  // integer.
  const bool wholeText = !text.empty() && stop == end;
  if (wholeText && error == std::errc::result_out_of_range) {
    return std::string(text) + " is out of range (" + range.describe() + ")";
  }
  if (!wholeText || error != std::errc()) return "\"" + std::string(text) + "\" is not an integer";
  // The range is compared only once the number is known to fit 64 bits.
  if (value < range.min || value > range.max) {
    return std::to_string(value) + " is out of range (" + range.describe() + ")";
  }
  return value;
}

std::optional<std::vector<std::string>> parseList(std::string_view text) {
  std::vector<std::string> items;
  for (std::size_t start = 0;;) {
    // npos is clamped to the end so the last item is found the same way as the others.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    // An empty item, at the start, between two commas or at the end, gives none; an empty text is
    // one empty item and fails too. Items are not trimmed: "1001,-2, x" keeps " x".
    if (comma == start) return std::nullopt;
    items.emplace_back(text.substr(start, comma - start));
    if (comma == text.size()) return items;
    start = comma + 1;
  }
}

std::variant<std::map<std::string, std::string>, std::string> parseTextMap(std::string_view json) {
  // With exceptions off, text that fails to parse gives a value that is not an object, so it falls
  // under the same error as arrays and scalars.
  const foundation::Json value = foundation::Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) return std::string("expected a JSON object of texts, e.g. {\"k\":\"v\"}");
  std::map<std::string, std::string> map;
  for (const auto& [key, item] : value.items()) {
    // The first non-text value ends the read; numbers and null are not turned into text.
    if (!item.is_string()) return "the value of \"" + key + "\" is not a text";
    map.emplace(key, item.get<std::string>());
  }
  return map;
}

bool isJsonObject(std::string_view json) {
  // The whole text must be one value: the tests refuse "{} {}" as well as arrays and quoted text.
  return foundation::Json::parse(json, nullptr, /*allow_exceptions=*/false).is_object();
}

bool isHostAndPort(std::string_view host) {
  // Characters that would begin user info, a path, a query or a fragment are refused before any
  // parsing.
  if (host.empty() || host.find_first_of("@/?#") != std::string_view::npos) return false;
  // The host is parsed as an https URL with a root path; what the parser rejects, such as "a b" or
  // "a.example:99999" in the tests, fails here, and any path, query or fragment that got through
  // fails the checks after it.
  const auto url = foundation::URL::parse("https://" + std::string(host) + "/");
  return url && url->path() == "/" && !url->query() && !url->fragment();
}

}  // namespace dudaruv_cli
