// DataProvider: the chat list, a chat's members and the tab picker's load
// with its consent check.
#include <string>
#include <utility>
#include <vector>

#include "friend/api/picker_api.h"
#include "friend/data/data_provider.h"
#include "friend/data/data_provider_errors.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/sdk/user/user_api.h"

namespace quoba::dudaruv {

namespace {

// The scopes the tab picker needs: the friend list and the chat list.
const std::vector<std::string>& tabScopes() {
  // Built once, on the first call.
  static const std::vector<std::string> scopes = {"friends", "pelto_chats"};
  return scopes;
}

// Stands in for an empty completion so later steps can call it without checking.
void ignoreTab(std::optional<UsersBySection>, std::optional<std::vector<PickerChatViewModel>>,
               Error) {}

// A list of texts as the log shows it: ["a", "b"], quotes and backslashes
// escaped.
std::string listText(const std::vector<std::string>& items) {
  std::string text = "[";
  for (const std::string& item : items) {
    // Anything past "[" means an item was written, since even an empty item writes its quotes; the
    // separator thus precedes each item but the first. Example: {"a", "x\"y"} gives ["a", "x\"y"]
    // with the inner quote escaped.
    if (text.size() > 1) text += ", ";
    text += '"';
    for (char c : item) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  text += ']';
  return text;
}

}  // namespace

void DataProvider::requestPickerChats(ChatsCompletion completion) {
  if (!chatProperties) {
    // Reported later, like the loaded outcome.
    reportLater(std::move(completion), noChatSide());
    return;
  }
  auto handle = loadReply<DataProvider, PickerChats, std::vector<PickerChatViewModel>>(
      weak_from_this(), std::move(completion),
      [](DataProvider& self,
         PickerChats&& reply) -> const std::optional<std::vector<PickerChatViewModel>>& {
        std::vector<PickerChatViewModel> rows;
        // elements is present here: replies without it are turned into no reply before they reach
        // this handler.
        rows.reserve(reply.elements->size());
        for (PickerChat& chat : *reply.elements) {
          rows.push_back(PickerChatViewModel::fromPickerChat(std::move(chat)));
        }
        // The whole list is replaced; selectedChats and filteredChats keep their contents.
        self.chats = std::move(rows);
        return self.chats;
      });
  PickerApi::shared().pickerChats(
      chatProperties->chatFilters(), kLoadLimit,
      [handle = std::move(handle)](std::optional<PickerChats> reply, Error error) {
        if (reply && !reply->elements) reply.reset();  // a page without its list is no record
        handle(std::move(reply), std::move(error));
      });
}

void DataProvider::requestChatMembers(std::int64_t chatId, UsersCompletion completion) {
  // Members become friend rows, which need the friend options.
  if (!properties) {
    reportLater(std::move(completion), noFriendSide());
    return;
  }
  PickerApi::shared().pickerChatMembers(
      chatId, loadReply<DataProvider, PickerChatMemberInfo, UsersBySection>(
                  weak_from_this(), std::move(completion),
                  [](DataProvider& self,
                     PickerChatMemberInfo&& reply) -> const std::optional<UsersBySection>& {
                    // Cleared first, so a reply without members leaves no map and no sections, not
                    // the previous chat's rows.
                    self.totalUsers.reset();
                    self.sections.reset();
                    if (self.filteredFriends) self.filteredFriends->clear();
                    if (reply.chatMembers && reply.chatMembers->members) {
                      // Permission and picks change only when a member list arrived.
                      self.hasDisplayAllProfilePermission = reply.displayAllProfile.value_or(false);
                      self.selectedFriends.emplace();
                      std::vector<PickerUserViewModel> members;
                      members.reserve(reply.chatMembers->members->size());
                      for (PickerChatMember& member : *reply.chatMembers->members) {
                        members.push_back(PickerUserViewModel::fromPickerChatMember(
                            std::move(member), *self.properties));
                      }
                      // The records are used up; releasing them before the sort frees memory.
                      reply.chatMembers->members.reset();
                      if (!members.empty()) {
                        // Emplaced: a braced list would copy the rows.
                        self.totalUsers.emplace().emplace(kFriends, std::move(members));
                        // The single section "friends" is number 0.
                        self.sections = SectionKeys{{0, kFriends}};
                      }
                    }
                    // Does nothing when no member arrived.
                    self.sortLikePelto();
                    return self.totalUsers;
                  }));
}

void DataProvider::requestPickerTab(TabCompletion completion) {
  // Each later step calls the completion without checking.
  if (!completion) completion = ignoreTab;
  // Held strongly by both replies, so the provider outlives the consent lookup and the login.
  std::shared_ptr<DataProvider> self = shared_from_this();
  UserApi::shared().scopes(tabScopes(), [self, completion = std::move(completion)](
                                            std::optional<ScopeInfo> info, Error error) mutable {
    if (error) {
      completion(std::nullopt, std::nullopt, std::move(error));
      return;
    }
    // No error yet nothing to read counts as the client error Unknown.
    if (!info || !info->scopes) {
      completion(std::nullopt, std::nullopt, dataIsNil());
      return;
    }
    std::vector<std::string> needScopes;
    for (const Scope& scope : *info->scopes) {
      // Only the scopes still unagreed are asked for at login.
      if (!scope.agreed) needScopes.push_back(scope.id);
    }
    SdkLog::i("needScopes: " + escapeControlCharacters(listText(needScopes)));
    if (needScopes.empty()) {
      self->innerRequestPickerTab(std::move(completion));
      return;
    }
    // The token is not used; a successful login is enough to go on to the loads.
    UserApi::shared().loginWithQuobaAccount(
        needScopes, std::nullopt,
        [self, completion = std::move(completion)](std::optional<OAuthToken>,
                                                   Error loginError) mutable {
          if (loginError) {
            completion(std::nullopt, std::nullopt, std::move(loginError));
            return;
          }
          self->innerRequestPickerTab(std::move(completion));
        });
  });
}

void DataProvider::innerRequestPickerTab(TabCompletion completion) {
  if (!completion) completion = ignoreTab;
  // The friend load holds the provider weakly, so it may be gone by the time friends report.
  std::weak_ptr<DataProvider> weak = weak_from_this();
  requestPickerFriends([weak, completion = std::move(completion)](
                           const std::optional<UsersBySection>&, Error error) mutable {
    if (error) {
      completion(std::nullopt, std::nullopt, std::move(error));
      return;
    }
    std::shared_ptr<DataProvider> self = weak.lock();
    if (!self) {
      // Released between the two loads: the chat load is never started.
      completion(std::nullopt, std::nullopt, providerReleased());
      return;
    }
    // Chats start only after friends succeeded, so a friend error skips them.
    self->requestPickerChats(
        [completion = std::move(completion)](const std::optional<std::vector<PickerChatViewModel>>&,
                                             Error chatError) {
          // Passes the chat error through, which is empty on success; rows are read from the
          // provider.
          completion(std::nullopt, std::nullopt, std::move(chatError));
        });
  });
}

void DataProvider::updateForTabChange() {
  // A tab switch drops the picks of both tabs, not only the one being left.
  deselectAllFriend();
  deselectAllChat();
}

}  // namespace quoba::dudaruv
