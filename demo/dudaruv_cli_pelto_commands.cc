#include "demo/dudaruv_cli_pelto_commands.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "pelto/pelto_chats_api.h"
#include "pelto/pelto_friends_api.h"
#include "pelto/pelto_messages_api.h"
#include "platform/sdk/pelto/friend_order.h"
#include "platform/sdk/pelto/order.h"
#include "platform/sdk/pelto/pelto_api.h"
#include "platform/sdk/template/text_template.h"

namespace dudaruv_cli {

namespace {

using quoba::dudaruv::ReceiverId;
using quoba::dudaruv::ReceiverIdType;

const OptionSpec kLimit{"limit", "N"};
const OptionSpec kOffset{"offset", "N"};
const OptionSpec kOrder{"order", "asc|desc"};
const OptionSpec kFriendOrder{"friend-order", "nickname|age|favorite"};
const OptionSpec kReceiverIds{"receiver-ids", "ID,ID", true};
const OptionSpec kReceiverIdType{"receiver-id-type", "uuid|user_id|chat_id"};
const OptionSpec kTemplateId{"template-id", "ID"};
const OptionSpec kTemplateArgs{"template-args", "JSON"};

// A value of an optional option, or the error text when it is given but
// does not read.
template <class T>
using OptionValue = std::variant<std::optional<T>, std::string>;

OptionValue<std::int64_t> integerOption(const Invocation& invocation, const OptionSpec& option) {
  const std::optional<std::string> text = invocation.option(option.name);
  if (!text) return std::optional<std::int64_t>();
  const std::optional<std::int64_t> value = parseInt64(*text);
  if (!value) return "--" + option.name + ": \"" + *text + "\" is not an integer";
  return value;
}

// An option naming an enum case by its raw text; the option's value name
// lists the texts it accepts.
template <class E>
OptionValue<E> enumOption(const Invocation& invocation, const OptionSpec& option,
                          std::optional<E> (*fromRawValue)(std::string_view)) {
  const std::optional<std::string> text = invocation.option(option.name);
  if (!text) return std::optional<E>();
  const std::optional<E> value = fromRawValue(*text);
  if (!value) return "--" + option.name + ": \"" + *text + "\" is not one of " + option.valueName;
  return value;
}

// --template-args as a JSON object of texts, or none when not given.
OptionValue<foundation::Json> templateArgsOption(const Invocation& invocation) {
  const std::optional<std::string> text = invocation.option(kTemplateArgs.name);
  if (!text) return std::optional<foundation::Json>();
  auto parsed = parseTextMap(*text);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    return "--" + kTemplateArgs.name + ": " + *error;
  }
  return std::optional<foundation::Json>(
      foundation::Json(std::get<std::map<std::string, std::string>>(parsed)));
}

// The receivers of a send: --receiver-ids read as --receiver-id-type says
// (uuids by default; user and chat ids must be integers).
struct Receivers {
  ReceiverIdType type = ReceiverIdType::Uuid;
  std::vector<ReceiverId> ids;
};

std::variant<Receivers, std::string> receiversOption(const Invocation& invocation) {
  auto type = enumOption(invocation, kReceiverIdType, &quoba::dudaruv::receiverIdTypeFromRawValue);
  if (auto* error = std::get_if<std::string>(&type)) return *error;
  Receivers receivers;
  receivers.type = std::get<std::optional<ReceiverIdType>>(type).value_or(ReceiverIdType::Uuid);

  const std::string text = *invocation.option(kReceiverIds.name);
  const std::optional<std::vector<std::string>> items = parseList(text);
  if (!items) return "--" + kReceiverIds.name + ": \"" + text + "\" is not a list of ids";
  for (const std::string& item : *items) {
    if (receivers.type == ReceiverIdType::Uuid) {
      receivers.ids.emplace_back(item);
      continue;
    }
    const std::optional<std::int64_t> id = parseInt64(item);
    if (!id) {
      return "--" + kReceiverIds.name + ": \"" + item + "\" is not an integer, as " +
             quoba::dudaruv::rawValue(receivers.type) + " ids are";
    }
    receivers.ids.emplace_back(*id);
  }
  return receivers;
}

std::optional<std::string> friends(const Invocation& invocation, CommandDone done) {
  auto limit = integerOption(invocation, kLimit);
  if (auto* error = std::get_if<std::string>(&limit)) return *error;
  auto offset = integerOption(invocation, kOffset);
  if (auto* error = std::get_if<std::string>(&offset)) return *error;
  auto order = enumOption(invocation, kOrder, &quoba::orderFromRawValue);
  if (auto* error = std::get_if<std::string>(&order)) return *error;
  auto friendOrder = enumOption(invocation, kFriendOrder, &quoba::friendOrderFromRawValue);
  if (auto* error = std::get_if<std::string>(&friendOrder)) return *error;
  quoba::dudaruv::friendsForDudaruv(
      quoba::PeltoApi::shared(), std::nullopt, std::nullopt,
      std::get<std::optional<quoba::FriendOrder>>(friendOrder),
      std::get<std::optional<std::int64_t>>(offset), std::get<std::optional<std::int64_t>>(limit),
      std::get<std::optional<quoba::Order>>(order), std::nullopt,
      reportRecord<quoba::Friends<quoba::dudaruv::DudaruvFriend>>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> chats(const Invocation& invocation, CommandDone done) {
  auto limit = integerOption(invocation, kLimit);
  if (auto* error = std::get_if<std::string>(&limit)) return *error;
  quoba::dudaruv::chatList(quoba::PeltoApi::shared(), std::nullopt, std::nullopt,
                           std::get<std::optional<std::int64_t>>(limit), std::nullopt,
                           reportRecord<quoba::dudaruv::Chats>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> members(const Invocation& invocation, CommandDone done) {
  const std::optional<std::int64_t> chatId = parseInt64(invocation.positionals[0]);
  if (!chatId) return "CHAT_ID: \"" + invocation.positionals[0] + "\" is not an integer";
  const bool friendsOnly = invocation.option("friends-only").has_value();
  quoba::dudaruv::chatMembers(quoba::PeltoApi::shared(), *chatId, friendsOnly, std::nullopt,
                              std::nullopt,
                              reportRecord<quoba::dudaruv::ChatMembers>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> sendDefault(const Invocation& invocation, CommandDone done) {
  auto receivers = receiversOption(invocation);
  if (auto* error = std::get_if<std::string>(&receivers)) return *error;
  const Receivers& to = std::get<Receivers>(receivers);
  const std::string link = *invocation.option("link");
  const quoba::TextTemplate textTemplate(*invocation.option("text"), quoba::Link{link, link},
                                         invocation.option("button-title"));
  quoba::dudaruv::sendDefaultMessageForDudaruv(
      quoba::PeltoApi::shared(), textTemplate, to.type, to.ids,
      reportRecord<quoba::dudaruv::DudaruvMessageSendResult>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> sendCustom(const Invocation& invocation, CommandDone done) {
  const std::optional<std::int64_t> templateId = parseInt64(invocation.positionals[0]);
  if (!templateId) return "TEMPLATE_ID: \"" + invocation.positionals[0] + "\" is not an integer";
  auto templateArgs = templateArgsOption(invocation);
  if (auto* error = std::get_if<std::string>(&templateArgs)) return *error;
  auto receivers = receiversOption(invocation);
  if (auto* error = std::get_if<std::string>(&receivers)) return *error;
  const Receivers& to = std::get<Receivers>(receivers);
  quoba::dudaruv::sendCustomMessageForDudaruv(
      quoba::PeltoApi::shared(), *templateId,
      std::get<std::optional<foundation::Json>>(templateArgs), to.type, to.ids,
      reportRecord<quoba::dudaruv::DudaruvMessageSendResult>(std::move(done)));
  return std::nullopt;
}

std::optional<std::string> sendScrap(const Invocation& invocation, CommandDone done) {
  auto templateId = integerOption(invocation, kTemplateId);
  if (auto* error = std::get_if<std::string>(&templateId)) return *error;
  auto templateArgs = templateArgsOption(invocation);
  if (auto* error = std::get_if<std::string>(&templateArgs)) return *error;
  auto receivers = receiversOption(invocation);
  if (auto* error = std::get_if<std::string>(&receivers)) return *error;
  const Receivers& to = std::get<Receivers>(receivers);
  quoba::dudaruv::sendScrapMessageForDudaruv(
      quoba::PeltoApi::shared(), invocation.positionals[0],
      std::get<std::optional<std::int64_t>>(templateId),
      std::get<std::optional<foundation::Json>>(templateArgs), to.type, to.ids,
      reportRecord<quoba::dudaruv::DudaruvMessageSendResult>(std::move(done)));
  return std::nullopt;
}

}  // namespace

std::vector<Command> peltoCommands() {
  return {
      {{"friends",
        {},
        {kLimit, kOffset, kOrder, kFriendOrder},
        "list one page of the user's friends"},
       friends},
      {{"chats", {}, {kLimit}, "list one page of the user's chats"}, chats},
      {{"members",
        {"CHAT_ID"},
        {{.name = "friends-only", .flag = true}},
        "list the members of chat CHAT_ID (only the user's friends with --friends-only)"},
       members},
      {{"send-default",
        {},
        {{"text", "TEXT", true},
         {"link", "URL", true},
         {"button-title", "TITLE"},
         kReceiverIds,
         kReceiverIdType},
        "send a text message with a link"},
       sendDefault},
      {{"send-custom",
        {"TEMPLATE_ID"},
        {kTemplateArgs, kReceiverIds, kReceiverIdType},
        "send the custom template TEMPLATE_ID"},
       sendCustom},
      {{"send-scrap",
        {"URL"},
        {kTemplateId, kTemplateArgs, kReceiverIds, kReceiverIdType},
        "send a scrap of the web page at URL"},
       sendScrap},
  };
}

}  // namespace dudaruv_cli
