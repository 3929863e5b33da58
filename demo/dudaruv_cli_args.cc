#include "demo/dudaruv_cli_args.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/foundation/json.h"
#include "platform/foundation/url.h"

namespace dudaruv_cli {

namespace {

constexpr std::string_view kHostOption = "--host";

bool isOption(std::string_view arg) { return arg.size() > 2 && arg.substr(0, 2) == "--"; }

const CommandSpec* findCommand(const std::vector<CommandSpec>& definitions, std::string_view name) {
  for (const CommandSpec& definition : definitions) {
    if (definition.name == name) return &definition;
  }
  return nullptr;
}

const OptionSpec* findOption(const CommandSpec& definition, std::string_view name) {
  for (const OptionSpec& option : definition.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

std::string commandUsage(const CommandSpec& definition) {
  std::string line = definition.name;
  for (const std::string& positional : definition.positionals) line += " " + positional;
  for (const OptionSpec& option : definition.options) {
    const std::string text = "--" + option.name + (option.flag ? "" : " " + option.valueName);
    line += option.required ? " " + text : " [" + text + "]";
  }
  return line;
}

}  // namespace

std::optional<std::string> Invocation::option(const std::string& name) const {
  auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

std::variant<CommandLine, std::string> parseCommandLine(
    const std::vector<std::string>& args, const std::vector<CommandSpec>& definitions) {
  CommandLine line;
  std::size_t i = 0;
  for (; i < args.size() && isOption(args[i]); i += 2) {
    if (args[i] != kHostOption) return "unknown global option " + args[i];
    if (line.host) return "--host is given twice";
    if (i + 1 >= args.size()) return "--host needs a value";
    line.host = args[i + 1];
  }
  if (i >= args.size()) return "no command given";
  const CommandSpec* definition = findCommand(definitions, args[i]);
  if (definition == nullptr) return "unknown command \"" + args[i] + "\"";
  line.invocation.command = definition->name;

  for (++i; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!isOption(arg)) {
      line.invocation.positionals.push_back(arg);
      continue;
    }
    const std::string name = arg.substr(2);
    const OptionSpec* option = findOption(*definition, name);
    if (option == nullptr) {
      return definition->name + " takes no option " + arg +
             " (usage: " + commandUsage(*definition) + ")";
    }
    if (line.invocation.options.contains(name)) return arg + " is given twice";
    if (option->flag) {
      line.invocation.options.emplace(name, "");
      continue;
    }
    if (i + 1 >= args.size()) return arg + " needs a value";
    line.invocation.options.emplace(name, args[++i]);
  }

  if (line.invocation.positionals.size() != definition->positionals.size()) {
    return definition->name + " takes " + std::to_string(definition->positionals.size()) +
           " argument(s), not " + std::to_string(line.invocation.positionals.size()) +
           " (usage: " + commandUsage(*definition) + ")";
  }
  for (const OptionSpec& option : definition->options) {
    if (option.required && !line.invocation.options.contains(option.name)) {
      return definition->name + " needs --" + option.name + " " + option.valueName;
    }
  }
  return line;
}

std::string usage(const std::vector<CommandSpec>& definitions) {
  std::string text = "usage: dudaruv-cli [--host HOST] COMMAND ...\n\ncommands:\n";
  for (const CommandSpec& definition : definitions) {
    text += "  " + commandUsage(definition) + "\n      " + definition.summary + "\n";
  }
  text +=
      "\nWithout --host the commands run against an embedded fake platform server.\n"
      "The app key and access token are read from QUOBA_APP_KEY and QUOBA_ACCESS_TOKEN.\n";
  return text;
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<std::vector<std::string>> parseList(std::string_view text) {
  std::vector<std::string> items;
  for (std::size_t start = 0;;) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (comma == start) return std::nullopt;
    items.emplace_back(text.substr(start, comma - start));
    if (comma == text.size()) return items;
    start = comma + 1;
  }
}

std::variant<std::map<std::string, std::string>, std::string> parseTextMap(std::string_view json) {
  const foundation::Json value = foundation::Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) return std::string("expected a JSON object of texts, e.g. {\"k\":\"v\"}");
  std::map<std::string, std::string> map;
  for (const auto& [key, item] : value.items()) {
    if (!item.is_string()) return "the value of \"" + key + "\" is not a text";
    map.emplace(key, item.get<std::string>());
  }
  return map;
}

bool isHostAndPort(std::string_view host) {
  if (host.empty() || host.find_first_of("@/?#") != std::string_view::npos) return false;
  const auto url = foundation::URL::parse("https://" + std::string(host) + "/");
  return url && url->path() == "/" && !url->query() && !url->fragment();
}

}  // namespace dudaruv_cli
