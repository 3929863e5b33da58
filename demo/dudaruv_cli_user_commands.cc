/*
 * Implements the partner user subcommands. Each handler starts one asynchronous call on
 * UserApi::shared() and returns no text, so the command's result arrives later through its
 * CommandDone callback. That callback is wrapped by reportRecord, or by an inline lambda for
 * signup. A handler returns a string only when it rejects its own input before any call is made,
 * as upgrade-scopes does. userCommands pairs each handler with its spec: name, options,
 * positionals and summary.
 */
#include "demo/dudaruv_cli_user_commands.h"

#include <stdlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/utf8.h"
#include "platform/sdk/user/user_api.h"
#include "user/user_api_for_dudaruv.h"

namespace dudaruv_cli {

namespace {

// Image URLs over https, as an app showing them would want.
constexpr bool kSecureResource = true;

// The second argument is left empty, and image URLs are asked for over https; returning nullopt
// means the command was accepted.
std::optional<std::string> me(const Invocation&, CommandDone done) {
  quoba::dudaruv::meForDudaruv(quoba::UserApi::shared(), std::nullopt, kSecureResource,
                               reportRecord<quoba::dudaruv::DudaruvUser>(std::move(done)));
  return std::nullopt;
}

// An age limit is an age in years.
constexpr IntegerRange kAgeLimitRange{1, 150};

// The age-limit value is passed on exactly as integerOption returns it; the option's spec bounds
// it to 1–150 years.
std::optional<std::string> ageAuth(const Invocation& invocation, CommandDone done) {
  quoba::dudaruv::ageAuthInfo(quoba::UserApi::shared(), invocation.integerOption("age-limit"),
                              std::nullopt,
                              reportRecord<quoba::dudaruv::AgeAuthInfo>(std::move(done)));
  return std::nullopt;
}

// The reply's id is optional, so a success without one becomes an API-failure error rather than an
// empty object; a present id is reported as, e.g., {"id":1002}.
std::optional<std::string> signup(const Invocation&, CommandDone done) {
  quoba::dudaruv::signupForDudaruv(
      quoba::UserApi::shared(), std::nullopt,
      [done = std::move(done)](std::optional<std::int64_t> id, quoba::Error error) {
        if (error) {
          done(std::nullopt, std::move(error));
        } else if (!id) {
          done(std::nullopt, quoba::SdkError::apiFailedMessage("the reply has no user id"));
        } else {
          done(foundation::Json{{"id", *id}}, nullptr);
        }
      });
  return std::nullopt;
}

// A guardian's consent token, like the user's, is a secret: it comes from
// the environment, never from the command line, where other users of the
// machine could read it.
constexpr char kGuardianTokenVariable[] = "QUOBA_GUARDIAN_TOKEN";

std::optional<std::string> upgradeScopes(const Invocation& invocation, CommandDone done) {
  const std::string& text = invocation.positionals[0];
  const std::optional<std::vector<std::string>> scopes = parseList(text);
  if (!scopes) return "SCOPES: \"" + text + "\" is not a list of scopes";
  std::optional<std::string> guardianToken;
  // An unset or empty variable sends no guardian token; a set value is passed on only if it is
  // valid UTF-8, otherwise the command fails before any call.
  if (const char* value = ::getenv(kGuardianTokenVariable); value != nullptr && *value != '\0') {
    if (!foundation::isValidUtf8(value)) {
      return std::string(kGuardianTokenVariable) + " is not valid UTF-8 text";
    }
    guardianToken = value;
  }
  // scopes is dereferenced only after the failed-parse return above, so it always holds a list
  // here.
  quoba::dudaruv::upgradeScopes(quoba::UserApi::shared(), *scopes, guardianToken,
                                reportRecord<quoba::ScopeInfo>(std::move(done)));
  return std::nullopt;
}

}  // namespace

// Commands are listed in this order; each pairs its spec, including the age-limit range and the
// SCOPES positional, with its handler.
std::vector<Command> userCommands() {
  return {
      {{.name = "me", .summary = "show the signed-in user with the partner-only values"}, me},
      {{.name = "age-auth",
        .options = {{.name = "age-limit",
                     .valueName = "AGE",
                     .help = "the age to check the user against, in years",
                     .range = kAgeLimitRange}},
        .summary = "show the signed-in user's age verification"},
       ageAuth},
      {{.name = "signup", .summary = "sign the user up to the app and show their id"}, signup},
      {{.name = "upgrade-scopes",
        .positionals = {{.name = "SCOPES",
                         .help = "the consent scopes to ask for, comma-separated "
                                 "(a guardian's token is read from QUOBA_GUARDIAN_TOKEN)"}},
        .summary = "ask the user to consent to more scopes and show the consent items"},
       upgradeScopes},
  };
}

}  // namespace dudaruv_cli
