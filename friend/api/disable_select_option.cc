/*
 * Builds picker disable rules; every non-custom reason gets its standard localized text once, at
 * construction.
 */
#include "friend/api/disable_select_option.h"

#include <string_view>
#include <utility>

#include "friend/api/sdk_resource.h"

namespace quoba::dudaruv {

namespace {

// The strings-table key of a reason's standard text; empty for reasons
// without one.
std::string_view messageKey(DisableSelectReason reason) {
  switch (reason) {
    case DisableSelectReason::msgBlocked:
      return "reject_message";
    case DisableSelectReason::registered:
      return "registered";
    case DisableSelectReason::unRegistered:
      return "unregistered";
    case DisableSelectReason::notFriend:
      return "not_pelto_friend";
    case DisableSelectReason::custom:
    case DisableSelectReason::unknown:
      break;
  }
  // Custom and unknown reasons have no key, and getMessage turns that into an empty string.
  return {};
}

}  // namespace

std::shared_ptr<DisableSelectOption> DisableSelectOption::create(
    DisableSelectReason reason, std::optional<std::string> message,
    std::optional<std::vector<std::string>> uuids) {
  // Uses new directly because the constructor is private, which std::make_shared cannot reach.
  return std::shared_ptr<DisableSelectOption>(
      new DisableSelectOption(reason, std::move(message), std::move(uuids)));
}

std::string DisableSelectOption::getMessage(DisableSelectReason reason) {
  const std::string_view key = messageKey(reason);
  if (key.empty()) return {};
  // Falls back to the key itself, so a missing table entry for notFriend shows "not_pelto_friend".
  return SdkResource::LocalizedString(key).value_or(std::string(key));
}

// A custom rule keeps the app's message, even an absent one; unknown gets a present but empty
// message.
DisableSelectOption::DisableSelectOption(DisableSelectReason reason,
                                         std::optional<std::string> message,
                                         std::optional<std::vector<std::string>> uuids)
    : reason_(reason),
      message_(reason == DisableSelectReason::custom
                   ? std::move(message)
                   : std::optional<std::string>(getMessage(reason))),
      uuids_(std::move(uuids)) {}

}  // namespace quoba::dudaruv
