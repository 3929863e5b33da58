// One subcommand of dudaruv-cli: what it accepts and how it starts its call.
//
// start() runs on the main thread. It either refuses the invocation at once
// (the error text comes back; nothing was sent) or starts one SDK call and
// returns none; the call later reports through `done` exactly once, on the
// main queue, with the decoded result as JSON or the SDK's error.
//
// A group of subcommands (sharing, user, messenger) is one function giving
// its commands, each command one small start function: dudaruv_cli.cc only
// concatenates the groups.
#ifndef DEMO_DUDARUV_CLI_COMMAND_H_
#define DEMO_DUDARUV_CLI_COMMAND_H_

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "demo/dudaruv_cli_args.h"
#include "platform/foundation/json.h"
#include "platform/sdk/common/json_encoding.h"
#include "platform/sdk/common/sdk_error.h"

namespace dudaruv_cli {

using CommandDone = std::function<void(std::optional<foundation::Json>, quoba::Error)>;

// The integers the commands take, checked before anything is sent. The
// partner calls pass any value on for the server to judge; the tool refuses
// what no one can mean: ids are positive, a page skips none or more entries
// and holds at least one and at most as many as the kit's own largest
// request (the picker's 10000).
inline constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
inline constexpr IntegerRange kIdRange{1, kLargest};
inline constexpr IntegerRange kOffsetRange{0, kLargest};
inline constexpr IntegerRange kLimitRange{1, 10000};

// Options that the messenger and the sharing commands share.
inline const OptionSpec kTemplateId{.name = "template-id",
                                    .valueName = "ID",
                                    .help = "a template for the scrap",
                                    .range = kIdRange};
inline const OptionSpec kTemplateArgs{.name = "template-args",
                                      .valueName = "JSON",
                                      .help = "the template's arguments, a JSON object of texts"};

struct Command {
  CommandSpec definition;
  std::function<std::optional<std::string>(const Invocation&, CommandDone)> start;
};

// A completion for an SDK call that reports (record, null), (none, error) or,
// for a reply body that does not decode, (none, null): passes the record on
// as JSON, the error unchanged, and turns the last case into an API failure
// so that it is reported rather than printed as an empty success. Dates are
// written with their fractional seconds, so printing loses nothing.
template <class Record>
std::function<void(std::optional<Record>, quoba::Error)> reportRecord(CommandDone done) {
  return [done = std::move(done)](std::optional<Record> record, quoba::Error error) {
    if (error) {
      done(std::nullopt, std::move(error));
    } else if (!record) {
      done(std::nullopt, quoba::SdkError::apiFailedMessage("the reply could not be decoded"));
    } else {
      done(quoba::encodeRecord(*record, quoba::DateRule::Iso8601), nullptr);
    }
  };
}

}  // namespace dudaruv_cli

#endif  // DEMO_DUDARUV_CLI_COMMAND_H_
