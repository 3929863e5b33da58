/*
 * Builds the sharing subcommands. Each start function reads its JSON-object options (template and
 * callback arguments) through textMapOption, refuses with an error text at the first bad one, then
 * makes one call on SharoApi::shared() whose completion reportResult turns into JSON. All three
 * commands need --target-app-key, which is dereferenced unchecked because its spec is required.
 * share-default alone accepts two exclusive ways to give its template, and the rule that pairs
 * --text with --link is enforced in shareDefault rather than in the option specs.
 */
#include "demo/dudaruv_cli_sharo_commands.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/sharo/sharo_api.h"
#include "platform/sdk/template/text_template.h"
#include "sharo/dudaruv_sharo.h"

namespace dudaruv_cli {

namespace {

using quoba::dudaruv::SharoArgs;

// Declared required, so every start function dereferences its value without a check.
const OptionSpec kTargetAppKey{.name = "target-app-key",
                               .valueName = "KEY",
                               .help = "the app on whose behalf the template is shared",
                               .required = true};
const OptionSpec kCallbackArgs{
    .name = "callback-args",
    .valueName = "JSON",
    .help = "arguments for the app's server callback, a JSON object of texts"};

// An optional option holding a JSON object of texts; the error text when it
// holds something else.
std::variant<std::optional<SharoArgs>, std::string> textMapOption(const Invocation& invocation,
                                                                  const std::string& name) {
  // Taking the option name lets one reader serve both --template-args and --callback-args;
  // SharoArgs is the map alternative that parseTextMap yields, moved out of the result.
  const std::optional<std::string> text = invocation.option(name);
  if (!text) return std::optional<SharoArgs>();
  auto parsed = parseTextMap(*text);
  // Example: --callback-args '[1]' gives "--callback-args: " followed by parseTextMap's own error
  // text.
  if (auto* error = std::get_if<std::string>(&parsed)) return "--" + name + ": " + *error;
  return std::optional<SharoArgs>(std::move(std::get<SharoArgs>(parsed)));
}

// On error, the error passes on unchanged and done gets no JSON; otherwise the result is encoded
// with encodeRecord, which is given no DateRule here.
quoba::SharoResultCompletion reportResult(CommandDone done) {
  return [done = std::move(done)](std::optional<quoba::SharoResult> result, quoba::Error error) {
    if (error) {
      done(std::nullopt, std::move(error));
      return;
    }
    done(quoba::encodeRecord(*result), nullptr);
  };
}

std::optional<std::string> shareDefault(const Invocation& invocation, CommandDone done) {
  // Callback args are read first, so their error is reported ahead of any template error.
  auto callbackArgs = textMapOption(invocation, kCallbackArgs.name);
  if (auto* error = std::get_if<std::string>(&callbackArgs)) return *error;
  const auto& serverCallbackArgs = std::get<std::optional<SharoArgs>>(callbackArgs);
  const std::string targetAppKey = *invocation.option(kTargetAppKey.name);

  const auto templateJson = invocation.option("template-json");
  const auto text = invocation.option("text");
  const auto link = invocation.option("link");
  const auto buttonTitle = invocation.option("button-title");
  // --template-json excludes all three of --text, --link and --button-title; example:
  // --template-json '{}' --button-title Go is refused with the either-or message.
  if (templateJson) {
    if (text || link || buttonTitle) {
      return std::string("give either --template-json or --text with --link, not both");
    }
    // Only the shape is checked: any JSON object passes, and the option text itself, not a parsed
    // value, goes to defaultSharo.
    if (!isJsonObject(*templateJson)) {
      return std::string(
          "--template-json: expected a JSON object, e.g. {\"object_type\":\"text\"}");
    }
    quoba::dudaruv::defaultSharo(quoba::SharoApi::shared(), targetAppKey, templateJson,
                                 serverCallbackArgs, reportResult(std::move(done)));
    return std::nullopt;
  }
  // --text without --link, or --button-title on its own, ends here, because the title is used only
  // with a text template.
  if (!text || !link) return std::string("give --text with --link, or --template-json");
  // The same URL fills both fields of the Link, and the optional title is passed as it is.
  const quoba::TextTemplate textTemplate(*text, quoba::Link{link, link}, buttonTitle);
  quoba::dudaruv::defaultSharo(quoba::SharoApi::shared(), targetAppKey, textTemplate,
                               serverCallbackArgs, reportResult(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> shareScrap(const Invocation& invocation, CommandDone done) {
  // Template args are checked before callback args; the URL is passed as raw text.
  auto templateArgs = textMapOption(invocation, kTemplateArgs.name);
  if (auto* error = std::get_if<std::string>(&templateArgs)) return *error;
  auto callbackArgs = textMapOption(invocation, kCallbackArgs.name);
  if (auto* error = std::get_if<std::string>(&callbackArgs)) return *error;
  quoba::dudaruv::scrapSharo(
      quoba::SharoApi::shared(), *invocation.option(kTargetAppKey.name), invocation.positionals[0],
      invocation.integerOption(kTemplateId.name), std::get<std::optional<SharoArgs>>(templateArgs),
      std::get<std::optional<SharoArgs>>(callbackArgs), reportResult(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> shareCustom(const Invocation& invocation, CommandDone done) {
  auto templateArgs = textMapOption(invocation, kTemplateArgs.name);
  if (auto* error = std::get_if<std::string>(&templateArgs)) return *error;
  auto callbackArgs = textMapOption(invocation, kCallbackArgs.name);
  if (auto* error = std::get_if<std::string>(&callbackArgs)) return *error;
  // Positional 0 is TEMPLATE_ID, bounded by the kIdRange in its spec.
  quoba::dudaruv::customSharo(
      quoba::SharoApi::shared(), *invocation.option(kTargetAppKey.name),
      invocation.integerPositional(0), std::get<std::optional<SharoArgs>>(templateArgs),
      std::get<std::optional<SharoArgs>>(callbackArgs), reportResult(std::move(done)));
  return std::nullopt;
}

}  // namespace

// In share-default's spec only --target-app-key is required; the either-or rule between
// --template-json and --text with --link lives in shareDefault, so changing the specs alone does
// not change it.
std::vector<Command> sharoCommands() {
  return {
      {{.name = "share-default",
        .options = {kTargetAppKey,
                    {.name = "text", .valueName = "TEXT", .help = "the text of a text template"},
                    {.name = "link", .valueName = "URL", .help = "where the text template leads"},
                    {.name = "button-title", .valueName = "TITLE", .help = "the button's text"},
                    {.name = "template-json",
                     .valueName = "JSON",
                     .help = "a whole template as JSON text, instead of --text and --link"},
                    kCallbackArgs},
        .summary = "share a text template (--text, --link) or a template given as JSON text"},
       shareDefault},
      {{.name = "share-scrap",
        .positionals = {{.name = "URL", .help = "the web page to share"}},
        .options = {kTargetAppKey, kTemplateId, kTemplateArgs, kCallbackArgs},
        .summary = "share the web page at URL"},
       shareScrap},
      {{.name = "share-custom",
        .positionals = {{.name = "TEMPLATE_ID",
                         .help = "the custom template registered for the target app",
                         .range = kIdRange}},
        .options = {kTargetAppKey, kTemplateArgs, kCallbackArgs},
        .summary = "share the custom template TEMPLATE_ID"},
       shareCustom},
  };
}

}  // namespace dudaruv_cli
