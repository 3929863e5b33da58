// DisableSelectOption: a rule that shows some rows of a picker as not
// selectable, with a short text in each such row. The app hands lists of
// rules to the request parameters; the row view models decide which rows a
// rule covers (for `custom`, the users listed in `uuids`).
//
// create() keeps the app's message only for a `custom` rule (an absent one
// stays absent, which the picker's parameter check refuses); every other
// reason takes its standard text from getMessage() instead, so only a
// custom rule can be without a message. Changing `reason` later does not
// recompute the message.
//
// Held by std::shared_ptr: request parameters and their copies share the
// same rule objects. Read and changed on the main thread.
#ifndef FRIEND_API_DISABLE_SELECT_OPTION_H_
#define FRIEND_API_DISABLE_SELECT_OPTION_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "friend/api/disable_select_reason.h"

namespace quoba::dudaruv {

class DisableSelectOption {
 public:
  static std::shared_ptr<DisableSelectOption> create(DisableSelectReason reason,
                                                     std::optional<std::string> message,
                                                     std::optional<std::vector<std::string>> uuids);

  // The standard text of a reason, from the strings table: "reject_message"
  // for msgBlocked, "registered", "unregistered" for unRegistered,
  // "not_pelto_friend" for notFriend (the key itself when the table lacks
  // it); the empty text for custom and unknown.
  static std::string getMessage(DisableSelectReason reason);

  DisableSelectOption(const DisableSelectOption&) = delete;
  DisableSelectOption& operator=(const DisableSelectOption&) = delete;

  DisableSelectReason reason() const { return reason_; }
  void setReason(DisableSelectReason reason) { reason_ = reason; }

  // The text shown in a disabled row.
  const std::optional<std::string>& message() const { return message_; }
  void setMessage(std::optional<std::string> message) { message_ = std::move(message); }

  // The users a custom rule applies to; ignored for the other reasons.
  const std::optional<std::vector<std::string>>& uuids() const { return uuids_; }
  void setUuids(std::optional<std::vector<std::string>> uuids) { uuids_ = std::move(uuids); }

 private:
  DisableSelectOption(DisableSelectReason reason, std::optional<std::string> message,
                      std::optional<std::vector<std::string>> uuids);

  DisableSelectReason reason_;
  std::optional<std::string> message_;
  std::optional<std::vector<std::string>> uuids_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_DISABLE_SELECT_OPTION_H_
