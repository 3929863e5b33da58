#include "friend/data/picker_user_view_model.h"

#include <algorithm>
#include <utility>

#include "friend/data/search_key.h"

namespace quoba::dudaruv {
namespace {

using Options = std::vector<std::shared_ptr<DisableSelectOption>>;

// What a rule is tested against: the friend and chat-member records carry
// different flags for the same reasons.
struct RuleFacts {
  const std::string& uuid;
  std::optional<bool> appRegistered;
  bool msgBlocked;  // the record says messages are blocked (absent never blocks)
  bool notFriend;   // the record says the user is not a friend (absent: not known)
};

bool isTrue(const std::optional<bool>& flag) { return flag.has_value() && *flag; }
bool isFalse(const std::optional<bool>& flag) { return flag.has_value() && !*flag; }

bool listsUuid(const DisableSelectOption& option, const std::string& uuid) {
  const auto& uuids = option.uuids();
  return uuids && std::find(uuids->begin(), uuids->end(), uuid) != uuids->end();
}

// The rules of `properties` that apply to a row. A custom rule that applies
// replaces every other one (a later custom rule wins, and the row keeps a
// new rule with its message and no uuids); otherwise the applying rules keep
// the parameters' order. None applying gives no list at all.
std::optional<Options> applicableOptions(const PickerFriendRequestParams& properties,
                                         const RuleFacts& facts) {
  const std::optional<Options>& options = properties.disableSelectOptions();
  if (!options) return std::nullopt;
  Options applying;
  std::shared_ptr<DisableSelectOption> custom;
  for (const std::shared_ptr<DisableSelectOption>& option : *options) {
    if (option == nullptr) continue;
    switch (option->reason()) {
      case DisableSelectReason::msgBlocked:
        if (facts.msgBlocked) applying.push_back(option);
        break;
      case DisableSelectReason::registered:
        if (isTrue(facts.appRegistered)) applying.push_back(option);
        break;
      case DisableSelectReason::unRegistered:
        if (isFalse(facts.appRegistered)) applying.push_back(option);
        break;
      case DisableSelectReason::notFriend:
        if (facts.notFriend) applying.push_back(option);
        break;
      case DisableSelectReason::custom:
        if (listsUuid(*option, facts.uuid)) {
          custom = DisableSelectOption::create(DisableSelectReason::custom, option->message(),
                                               std::nullopt);
        }
        break;
      case DisableSelectReason::unknown:
        break;
    }
  }
  if (custom) return Options{std::move(custom)};
  if (applying.empty()) return std::nullopt;
  return applying;
}

}  // namespace

PickerUserViewModel PickerUserViewModel::fromPickerFriend(
    PickerFriend&& pickerFriend, const PickerFriendRequestParams& properties) {
  PickerUserViewModel row;
  row.disableSelectOptions =
      applicableOptions(properties, RuleFacts{.uuid = pickerFriend.uuid,
                                              .appRegistered = pickerFriend.appRegistered,
                                              .msgBlocked = isFalse(pickerFriend.allowedMsg),
                                              .notFriend = false});
  row.profileNicknameChosung = searchKey(pickerFriend.profileNickname);
  row.id = pickerFriend.id;
  row.profileThumbnailImage = std::move(pickerFriend.profileThumbnailImage);
  row.profileNickname = std::move(pickerFriend.profileNickname);
  row.uuid = std::move(pickerFriend.uuid);
  row.ageFiltered = pickerFriend.ageFiltered;
  row.appRegistered = pickerFriend.appRegistered;
  row.relation = pickerFriend.relation;
  // A friend on the social service only, or one not registered with the
  // app, is never a favourite row.
  if (!row.isVinsaFriendOnly() && isTrue(pickerFriend.appRegistered)) {
    row.favorite = pickerFriend.favorite;
  }
  return row;
}

PickerUserViewModel PickerUserViewModel::fromPickerChatMember(
    PickerChatMember pickerChatMember, const PickerFriendRequestParams& properties) {
  PickerUserViewModel row;
  row.disableSelectOptions =
      applicableOptions(properties, RuleFacts{.uuid = pickerChatMember.uuid,
                                              .appRegistered = pickerChatMember.appRegistered,
                                              .msgBlocked = isTrue(pickerChatMember.msgBlocked),
                                              .notFriend = isFalse(pickerChatMember.isFriend)});
  row.profileNicknameChosung = searchKey(pickerChatMember.nickname);
  row.id = pickerChatMember.id;
  row.profileThumbnailImage = std::move(pickerChatMember.thumbnailImageUrl);
  row.profileNickname = std::move(pickerChatMember.nickname);
  row.uuid = std::move(pickerChatMember.uuid);
  row.appRegistered = pickerChatMember.appRegistered;
  return row;
}

bool PickerUserViewModel::isVinsaFriendOnly() const { return isVinsaFriendOnly(relation); }

bool PickerUserViewModel::isVinsaFriendOnly(const std::optional<PickerFriendRelation>& relation) {
  return relation && relation->vinsa && relation->pelto &&
         *relation->vinsa == PickerFriendRelationType::Friend &&
         *relation->pelto != PickerFriendRelationType::Friend;
}

}  // namespace quoba::dudaruv
