/*
 * Builds the partner messenger subcommands. Each start function reads and checks its options into
 * SDK values, refusing with an error text before anything is sent, then makes one call on
 * PeltoApi::shared() whose completion reportRecord turns into JSON. The option readers return a
 * variant holding either the value (an empty optional when the option is absent) or the error
 * text. Each start function returns the first error it meets, so the order of its checks decides
 * which problem is reported. peltoCommands pairs each CommandSpec with its start function.
 */
#include "demo/dudaruv_cli_pelto_commands.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "pelto/chat_filter.h"
#include "pelto/pelto_chats_api.h"
#include "pelto/pelto_friends_api.h"
#include "pelto/pelto_messages_api.h"
#include "platform/sdk/pelto/friend_order.h"
#include "platform/sdk/pelto/order.h"
#include "platform/sdk/pelto/pelto_api.h"
#include "platform/sdk/template/text_template.h"

namespace dudaruv_cli {

namespace {

using quoba::dudaruv::ChatFilter;
using quoba::dudaruv::ReceiverId;
using quoba::dudaruv::ReceiverIdType;

// Paging options shared by friends and chats; their ranges come from the command header: limit 1
// to 10000, offset 0 or more.
const OptionSpec kLimit{
    .name = "limit", .valueName = "N", .help = "entries on the page", .range = kLimitRange};
const OptionSpec kOffset{.name = "offset",
                         .valueName = "N",
                         .help = "entries to skip before the page",
                         .range = kOffsetRange};
// Read by enumOption against quoba::orderFromRawValue; the value name doubles as the list quoted
// in the error text.
const OptionSpec kOrder{.name = "order", .valueName = "asc|desc", .help = "direction of the order"};
const OptionSpec kFriendOrder{.name = "friend-order",
                              .valueName = "nickname|age|favorite",
                              .help = "what friends are ordered by"};
// Read by chatFiltersOption rather than enumOption because it takes a comma list; the kinds named
// in this help are repeated in that reader's error text and loop, so a new kind needs all three
// updated.
const OptionSpec kChatFilter{.name = "filter",
                             .valueName = "KIND,KIND",
                             .help = "the kinds of chat to list: direct, multi, regular, open"};
// Declared required, so receiversOption dereferences its value without a check.
const OptionSpec kReceiverIds{.name = "receiver-ids",
                              .valueName = "ID,ID",
                              .help = "the receivers, all of the kind --receiver-id-type names",
                              .required = true};
// The help embeds kIdRange.describe(), so changing the id range changes this text too.
const OptionSpec kReceiverIdType{.name = "receiver-id-type",
                                 .valueName = "uuid|user_id|chat_id",
                                 .help =
                                     "the kind of the receiver ids (uuid when not given); "
                                     "user and chat ids are " +
                                     kIdRange.describe()};

// A value of an optional option, or the error text when it is given but
// does not read.
template <class T>
using OptionValue = std::variant<std::optional<T>, std::string>;

// An option naming an enum case by its raw text; the option's value name
// lists the texts it accepts.
template <class E>
OptionValue<E> enumOption(const Invocation& invocation, const OptionSpec& option,
                          std::optional<E> (*fromRawValue)(std::string_view)) {
  // An absent option is not an error: the caller gets an empty optional and passes it on.
  const std::optional<std::string> text = invocation.option(option.name);
  if (!text) return std::optional<E>();
  const std::optional<E> value = fromRawValue(*text);
  // Example: --order up gives: --order: "up" is not one of asc|desc, with the raw text quoted as
  // given.
  if (!value) return "--" + option.name + ": \"" + *text + "\" is not one of " + option.valueName;
  return value;
}

// --template-args as a JSON object of texts, or none when not given.
OptionValue<foundation::Json> templateArgsOption(const Invocation& invocation) {
  const std::optional<std::string> text = invocation.option(kTemplateArgs.name);
  if (!text) return std::optional<foundation::Json>();
  // parseTextMap gives either its own error text or a map of strings; the option name is prefixed
  // so the user sees which option failed.
  auto parsed = parseTextMap(*text);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    return "--" + kTemplateArgs.name + ": " + *error;
  }
  // The map becomes a JSON object whose values are all strings.
  return std::optional<foundation::Json>(
      foundation::Json(std::get<std::map<std::string, std::string>>(parsed)));
}

// The receivers of a send: --receiver-ids read as --receiver-id-type says
// (uuids by default; user and chat ids must be integers).
struct Receivers {
  // Used when --receiver-id-type is absent.
  ReceiverIdType type = ReceiverIdType::Uuid;
  std::vector<ReceiverId> ids;
};

// Reads the id kind first, so a bad kind is reported before any id is looked at. It then splits
// --receiver-ids with parseList and, for user and chat ids, reads each item as an integer in
// kIdRange, stopping at the first item that fails.
std::variant<Receivers, std::string> receiversOption(const Invocation& invocation) {
  auto type = enumOption(invocation, kReceiverIdType, &quoba::dudaruv::receiverIdTypeFromRawValue);
  if (auto* error = std::get_if<std::string>(&type)) return *error;
  Receivers receivers;
  receivers.type = std::get<std::optional<ReceiverIdType>>(type).value_or(ReceiverIdType::Uuid);

  // Dereferenced without a check because kReceiverIds is declared required.
  const std::string text = *invocation.option(kReceiverIds.name);
  const std::optional<std::vector<std::string>> items = parseList(text);
  if (!items) return "--" + kReceiverIds.name + ": \"" + text + "\" is not a list of ids";
  for (const std::string& item : *items) {
    if (receivers.type == ReceiverIdType::Uuid) {
      // Uuids are taken as given, with no check of their form.
      receivers.ids.emplace_back(item);
      continue;
    }
    auto id = readInteger(item, kIdRange);
    if (auto* error = std::get_if<std::string>(&id)) {
      // Example: --receiver-id-type chat_id --receiver-ids 5,0 stops at 0, which is outside
      // kIdRange (1 upward), and the error names the kind by its raw value.
      return "--" + kReceiverIds.name + " (" + quoba::dudaruv::rawValue(receivers.type) +
             "): " + *error;
    }
    receivers.ids.emplace_back(std::get<std::int64_t>(id));
  }
  return receivers;
}

// Both enum options are read before the call, so a bad --order or --friend-order refuses the
// invocation and nothing is sent; --order is checked first.
std::optional<std::string> friends(const Invocation& invocation, CommandDone done) {
  auto order = enumOption(invocation, kOrder, &quoba::orderFromRawValue);
  if (auto* error = std::get_if<std::string>(&order)) return *error;
  auto friendOrder = enumOption(invocation, kFriendOrder, &quoba::friendOrderFromRawValue);
  if (auto* error = std::get_if<std::string>(&friendOrder)) return *error;
  quoba::dudaruv::friendsForDudaruv(
      quoba::PeltoApi::shared(), std::nullopt, std::nullopt,
      std::get<std::optional<quoba::FriendOrder>>(friendOrder),
      invocation.integerOption(kOffset.name), invocation.integerOption(kLimit.name),
      std::get<std::optional<quoba::Order>>(order), std::nullopt,
      reportRecord<quoba::Friends<quoba::dudaruv::DudaruvFriend>>(std::move(done)));
  // The reply arrives later through done.
  return std::nullopt;
}

// --filter as chat kinds, in the order given; none when not given.
OptionValue<std::vector<ChatFilter>> chatFiltersOption(const Invocation& invocation) {
  const std::optional<std::string> text = invocation.option(kChatFilter.name);
  if (!text) return std::optional<std::vector<ChatFilter>>();
  const std::optional<std::vector<std::string>> items = parseList(*text);
  if (!items) return "--" + kChatFilter.name + ": \"" + *text + "\" is not a list of kinds";
  std::vector<ChatFilter> filters;
  for (const std::string& item : *items) {
    std::optional<ChatFilter> found;
    for (ChatFilter filter :
         {ChatFilter::Direct, ChatFilter::Multi, ChatFilter::Regular, ChatFilter::Open}) {
      if (quoba::dudaruv::parameterValue(filter) == item) found = filter;
    }
    if (!found) {
      return "--" + kChatFilter.name + ": \"" + item +
             "\" is not one of direct, multi, regular, open";
    }
    filters.push_back(*found);
  }
  return std::optional<std::vector<ChatFilter>>(std::move(filters));
}

// The filter is read before the order, so when both are wrong only the --filter error is shown.
std::optional<std::string> chats(const Invocation& invocation, CommandDone done) {
  auto filters = chatFiltersOption(invocation);
  if (auto* error = std::get_if<std::string>(&filters)) return *error;
  auto order = enumOption(invocation, kOrder, &quoba::orderFromRawValue);
  if (auto* error = std::get_if<std::string>(&order)) return *error;
  quoba::dudaruv::chatList(
      quoba::PeltoApi::shared(), std::get<std::optional<std::vector<ChatFilter>>>(filters),
      invocation.integerOption(kOffset.name), invocation.integerOption(kLimit.name),
      std::get<std::optional<quoba::Order>>(order),
      reportRecord<quoba::dudaruv::Chats>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> members(const Invocation& invocation, CommandDone done) {
  // A flag: only its presence is read, and there is no value to parse.
  const bool friendsOnly = invocation.option("friends-only").has_value();
  // Positional 0 is CHAT_ID, bounded by the kIdRange given on the positional in peltoCommands.
  quoba::dudaruv::chatMembers(quoba::PeltoApi::shared(), invocation.integerPositional(0),
                              friendsOnly, std::nullopt, std::nullopt,
                              reportRecord<quoba::dudaruv::ChatMembers>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> sendDefault(const Invocation& invocation, CommandDone done) {
  auto receivers = receiversOption(invocation);
  if (auto* error = std::get_if<std::string>(&receivers)) return *error;
  const Receivers& to = std::get<Receivers>(receivers);
  // --text and --link are required in the spec, so both are dereferenced unchecked; the same URL
  // fills both fields of the Link.
  const std::string link = *invocation.option("link");
  // --button-title stays optional and is passed on as it is.
  const quoba::TextTemplate textTemplate(*invocation.option("text"), quoba::Link{link, link},
                                         invocation.option("button-title"));
  quoba::dudaruv::sendDefaultMessageForDudaruv(
      quoba::PeltoApi::shared(), textTemplate, to.type, to.ids,
      reportRecord<quoba::dudaruv::DudaruvMessageSendResult>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> sendCustom(const Invocation& invocation, CommandDone done) {
  // Template args are read before receivers, so a bad --template-args is reported even when
  // --receiver-ids is also wrong.
  auto templateArgs = templateArgsOption(invocation);
  if (auto* error = std::get_if<std::string>(&templateArgs)) return *error;
  auto receivers = receiversOption(invocation);
  if (auto* error = std::get_if<std::string>(&receivers)) return *error;
  const Receivers& to = std::get<Receivers>(receivers);
  quoba::dudaruv::sendCustomMessageForDudaruv(
      quoba::PeltoApi::shared(), invocation.integerPositional(0),
      std::get<std::optional<foundation::Json>>(templateArgs), to.type, to.ids,
      reportRecord<quoba::dudaruv::DudaruvMessageSendResult>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> sendScrap(const Invocation& invocation, CommandDone done) {
  auto templateArgs = templateArgsOption(invocation);
  if (auto* error = std::get_if<std::string>(&templateArgs)) return *error;
  auto receivers = receiversOption(invocation);
  if (auto* error = std::get_if<std::string>(&receivers)) return *error;
  const Receivers& to = std::get<Receivers>(receivers);
  // The URL is passed as raw text with no check; --template-id is optional and bounded by kIdRange
  // when given.
  quoba::dudaruv::sendScrapMessageForDudaruv(
      quoba::PeltoApi::shared(), invocation.positionals[0],
      invocation.integerOption(kTemplateId.name),
      std::get<std::optional<foundation::Json>>(templateArgs), to.type, to.ids,
      reportRecord<quoba::dudaruv::DudaruvMessageSendResult>(std::move(done)));
  return std::nullopt;
}

}  // namespace

// Pairs each spec with its start function; the shared options are reused, and those only one
// command takes (text, link, button-title, friends-only) are built inline.
std::vector<Command> peltoCommands() {
  // A text positional, so it carries no range.
  const PositionalSpec url{.name = "URL", .help = "the web page to scrap"};
  return {
      {{.name = "friends",
        .options = {kLimit, kOffset, kOrder, kFriendOrder},
        .summary = "list one page of the user's friends"},
       friends},
      {{.name = "chats",
        .options = {kChatFilter, kLimit, kOffset, kOrder},
        .summary = "list one page of the user's chats"},
       chats},
      {{.name = "members",
        .positionals = {{.name = "CHAT_ID", .help = "the chat", .range = kIdRange}},
        .options = {{.name = "friends-only",
                     .help = "list only the members who are the user's friends",
                     .flag = true}},
        .summary = "list the members of chat CHAT_ID"},
       members},
      {{.name = "send-default",
        .options = {{.name = "text", .valueName = "TEXT", .help = "the message", .required = true},
                    {.name = "link",
                     .valueName = "URL",
                     .help = "where the message leads",
                     .required = true},
                    {.name = "button-title", .valueName = "TITLE", .help = "the button's text"},
                    kReceiverIds,
                    kReceiverIdType},
        .summary = "send a text message with a link"},
       sendDefault},
      {{.name = "send-custom",
        .positionals = {{.name = "TEMPLATE_ID",
                         .help = "the custom template registered for the app",
                         .range = kIdRange}},
        .options = {kTemplateArgs, kReceiverIds, kReceiverIdType},
        .summary = "send the custom template TEMPLATE_ID"},
       sendCustom},
      {{.name = "send-scrap",
        .positionals = {url},
        .options = {kTemplateId, kTemplateArgs, kReceiverIds, kReceiverIdType},
        .summary = "send a scrap of the web page at URL"},
       sendScrap},
  };
}

}  // namespace dudaruv_cli
