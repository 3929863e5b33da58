// DataProvider: the app's result for the picked users, with the consent
// check and the masking of what was not consented.
#include <map>
#include <utility>
#include <vector>

#include "friend/api/picker_api.h"
#include "friend/data/data_provider.h"
#include "friend/data/data_provider_errors.h"
#include "friend/data/hangul.h"
#include "platform/foundation/main_queue.h"

namespace quoba::dudaruv {

namespace {

// Every result reaches its completion through the main queue, including results available at once,
// such as display-all or nothing to ask. Callers therefore always get a later, asynchronous call.
// An empty completion is skipped.
void deliver(SelectedUsersCompletion completion, std::optional<SelectedUsers> users, Error error) {
  foundation::MainQueue::shared().async(
      [completion = std::move(completion), users = std::move(users), error = std::move(error)] {
        if (completion) completion(users, error);
      });
}

// An absent nickname stays absent instead of being masked. The tests show toMasking("이서준") giving
// "이*준" and "ab\ncd" giving "ab\n**".
std::optional<std::string> masked(const std::optional<std::string>& nickname) {
  if (!nickname) return std::nullopt;
  return toMasking(*nickname);
}

}  // namespace

// With isMasking set, the nickname is masked and the thumbnail is dropped. Id, uuid and favorite
// are copied in either case.
SelectedUser DataProvider::getSelectedUser(const PickerUserViewModel& user, bool isMasking) {
  return SelectedUser{
      .id = user.id,
      .uuid = user.uuid,
      .profileNickname = isMasking ? masked(user.profileNickname) : user.profileNickname,
      .profileThumbnailImage = isMasking ? std::nullopt : user.profileThumbnailImage,
      .favorite = user.favorite,
  };
}

// The nickname is shown only when an entry exists and grants profileNickname, and is masked
// otherwise. The image is copied only when granted. With no entry the result is a masked nickname
// and no image.
DataProvider::AllowedProfile DataProvider::getProfile(const PickerUserViewModel& user,
                                                      const std::optional<PickerUserScope>& scope) {
  AllowedProfile allowed;
  allowed.nickname =
      scope && scope->profileNickname ? user.profileNickname : masked(user.profileNickname);
  if (scope && scope->profileImage) allowed.image = user.profileThumbnailImage;
  return allowed;
}

// Builds the result row from the pick plus whatever getProfile allows. Id, uuid and favorite
// always come from the pick.
SelectedUser DataProvider::getSelectedUserByScope(const PickerUserViewModel& user,
                                                  const std::optional<PickerUserScope>& scope) {
  AllowedProfile allowed = getProfile(user, scope);
  return SelectedUser{
      .id = user.id,
      .uuid = user.uuid,
      .profileNickname = std::move(allowed.nickname),
      .profileThumbnailImage = std::move(allowed.image),
      .favorite = user.favorite,
  };
}

// totalCount is the number of picks, even when some rows are left out, so 3 picks with 1 dropped
// still report 3. users starts as an engaged empty vector, so dropping everyone yields an empty
// list rather than none.
SelectedUsers DataProvider::usersByScope(const std::vector<PickerUserViewModel>& picks,
                                         const std::vector<PickerUserScope>& scopes,
                                         bool keepWithoutEntry) {
  std::map<std::int64_t, PickerUserScope> byId;
  // Duplicate ids collapse. With two entries for id 7, the second one's flags apply.
  for (const PickerUserScope& scope : scopes) byId[scope.id] = scope;  // the later entry wins
  SelectedUsers result{.totalCount = static_cast<std::int64_t>(picks.size()), .users = {{}}};
  for (const PickerUserViewModel& pick : picks) {
    std::optional<PickerUserScope> entry;
    // A pick without an id never matches an entry, not even one whose id is 0.
    if (pick.id) {
      if (auto found = byId.find(*pick.id); found != byId.end()) entry = found->second;
    }
    // A pick with no consent entry is left out only when the caller asked for that.
    if (!entry && !keepWithoutEntry) continue;
    result.users->push_back(getSelectedUserByScope(pick, entry));
  }
  return result;
}

void DataProvider::selectedUsersByScope(PickerUserScopeGroup scopeGroup,
                                        SelectedUsersCompletion completion) {
  // The picks are copied when the check starts. The copy is moved into the reply lambda, so
  // changes to selectedFriends, or releasing the provider, do not affect the result.
  std::vector<PickerUserViewModel> picks =
      selectedFriends.value_or(std::vector<PickerUserViewModel>{});
  // Display-all needs both the request option and the permission from the reply. It returns every
  // pick unmasked and sends no request.
  if (isDisplayAllProfile()) {
    SelectedUsers result{.totalCount = static_cast<std::int64_t>(picks.size()), .users = {{}}};
    for (const PickerUserViewModel& pick : picks) {
      result.users->push_back(getSelectedUser(pick, /*isMasking=*/false));
    }
    deliver(std::move(completion), std::move(result), nullptr);
    return;
  }
  // Chat members are always kept. Friends without an entry are dropped only when the friend filter
  // is registered. With no properties, or any other filter, they are kept and masked.
  const bool keepWithoutEntry =
      scopeGroup == PickerUserScopeGroup::ChatMember ||
      !(properties && properties->friendFilter() == PickerFriendFilter::registered);
  std::vector<std::int64_t> targetIds;
  for (const PickerUserViewModel& pick : picks) {
    if (pick.id) targetIds.push_back(*pick.id);
  }
  // Only picks that have ids are asked about. Picks without ids are still part of the result.
  if (targetIds.empty()) {
    // Nobody to ask about: every pick is without a consent entry.
    deliver(std::move(completion), usersByScope(picks, {}, keepWithoutEntry), nullptr);
    return;
  }
  // The lambda holds no pointer to the provider, so the reply is handled the same whether or not
  // the provider still exists.
  PickerApi::shared().pickerUsersScopesForDudaruv(
      scopeGroup, targetIds,
      [picks = std::move(picks), keepWithoutEntry, completion = std::move(completion)](
          std::optional<std::vector<PickerUserScope>> scopes, Error error) mutable {
        // An error from the lookup is passed on unchanged with no users. A missing list becomes
        // "Data is nil".
        if (error) {
          deliver(std::move(completion), std::nullopt, std::move(error));
        } else if (!scopes) {
          deliver(std::move(completion), std::nullopt, dataIsNil());
        } else {
          deliver(std::move(completion), usersByScope(picks, *scopes, keepWithoutEntry), nullptr);
        }
      });
}

}  // namespace quoba::dudaruv
