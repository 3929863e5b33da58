// PickerUserViewModel: one user row of a picker list, built from a friend
// record (a friend, or the user's own entry) or from a chat-member record.
//
// A plain value with public fields: a copy is independent of the list it came
// from, so whoever flips `selected` does so in every list that holds the row.
// The factories decide the row's disable rules from the request parameters
// and compute the search and sort key once, so searching and sorting never
// decompose a nickname again. They take the record by value: a caller that
// does not keep the record moves it in, and the row takes over its texts.
//
// Built and changed on the main thread (or the queue a load reports on);
// holds shared references to the parameters' rule objects, never the
// parameters themselves.
#ifndef FRIEND_DATA_PICKER_USER_VIEW_MODEL_H_
#define FRIEND_DATA_PICKER_USER_VIEW_MODEL_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/disable_select_option.h"
#include "friend/api/picker_chat_member.h"
#include "friend/api/picker_friend.h"
#include "friend/api/picker_friend_relation.h"
#include "friend/api/picker_friend_request_params.h"
#include "platform/foundation/url.h"

namespace quoba::dudaruv {

struct PickerUserViewModel {
  std::optional<std::int64_t> id;  // the user's id; the consent check asks for it
  std::optional<foundation::URL> profileThumbnailImage;
  std::optional<std::string> profileNickname;
  std::string uuid;  // the row's identity: selection, disable rules, default image
  bool selected = false;
  std::optional<bool> ageFiltered;  // ordering puts such rows first
  std::optional<bool> appRegistered;
  std::optional<bool> favorite;
  // The rules that make the row not selectable: absent when none applies,
  // never empty.
  std::optional<std::vector<std::shared_ptr<DisableSelectOption>>> disableSelectOptions;
  std::optional<PickerFriendRelation> relation;
  // The nickname with every Hangul syllable replaced by its initial
  // consonant, lower-cased; empty without a nickname.
  std::string profileNicknameChosung;

  // A friend row, or the row of the user's own entry. `properties` supplies
  // the disable rules.
  static PickerUserViewModel fromPickerFriend(PickerFriend&& pickerFriend,
                                              const PickerFriendRequestParams& properties);

  // A chat-member row; `properties` are the member list's friend parameters.
  static PickerUserViewModel fromPickerChatMember(PickerChatMember pickerChatMember,
                                                  const PickerFriendRequestParams& properties);

  // True when the user is a friend on the social service and not on the
  // messenger; false when the relation or either of its values is absent.
  bool isVinsaFriendOnly() const;
  static bool isVinsaFriendOnly(const std::optional<PickerFriendRelation>& relation);
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_PICKER_USER_VIEW_MODEL_H_
