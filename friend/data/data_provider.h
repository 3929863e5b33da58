// DataProvider: the state of one open picker. It loads the picker's data
// (friends, chats, a chat's members; for the tab picker after the consent
// check), keeps the rows grouped in sections, builds the index-bar data,
// keeps the selection and turns the picked users into the app's result
// after checking their consent.
//
// Kinds, fixed by the create() overload that built the provider:
//   friend  friend pickers and the member list of chat-member mode:
//           `properties` is a private copy of the app's parameters; no chat
//           side.
//   chat    chat pickers: `chatProperties` is the app's own object; no
//           friend side.
//   tab     the tab picker: `tabProperties` is the app's own object;
//           `properties` and single-pick `chatProperties` are built from it.
// A null argument counts as parameters with every default.
//
// The screens read and write the public fields directly; the selection and
// search lists of a kind's sides start as empty lists and those of a side
// the kind does not have stay absent. Rows are values: the same friend in
// "favorites" and "friends" is two rows, matched by uuid (chats by id). The
// friend search result is no copy of rows but their positions in the search
// pool, so a row shown as found is the list's own row.
//
// Ownership: held by std::shared_ptr (the entry point, then the screen).
// The reply handlers of the friend, chat and member loads refer to the
// provider weakly: whoever starts a load keeps it alive until the load
// reports; a reply that finds it released reports the client error Unknown
// and touches nothing. The tab picker's consent lookup and login hold it
// until they report. The consent-scope check takes the picks when it starts
// and does not refer to the provider afterwards.
//
// Outcomes: every operation with a completion calls it exactly once. The
// loads report on the queue on which the platform's calls report (the main
// queue), without a further hop; a reply that decodes to nothing is the
// client error Unknown "Data is nil". selectedUsersByScope() always reports
// later, on the main queue.
//
// Threads: no lock. Use it on the main thread only.
#ifndef FRIEND_DATA_DATA_PROVIDER_H_
#define FRIEND_DATA_DATA_PROVIDER_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "friend/api/picker_chat_request_params.h"
#include "friend/api/picker_friend_request_params.h"
#include "friend/api/picker_tab.h"
#include "friend/api/picker_tab_request_params.h"
#include "friend/api/picker_user_scope.h"
#include "friend/api/picker_user_scope_group.h"
#include "friend/api/picker_users.h"
#include "friend/api/selected_user.h"
#include "friend/api/selected_users.h"
#include "friend/data/index_data.h"
#include "friend/data/picker_chat_view_model.h"
#include "friend/data/picker_user_view_model.h"
#include "platform/sdk/common/sdk_error.h"

namespace quoba::dudaruv {

// Rows of a user list by section key: "me", "favorites", "friends".
using UsersBySection = std::map<std::string, std::vector<PickerUserViewModel>>;
// Section keys by table section number (0, 1, 2 without gaps).
using SectionKeys = std::map<std::int64_t, std::string>;

// The loads hand their completion the provider's own field (totalUsers,
// chats) by reference, so a load of 10,000 rows copies none of them; the
// reference is good for the call only, and a completion that keeps the rows
// copies them.
using UsersCompletion = std::function<void(const std::optional<UsersBySection>&, Error)>;
using ChatsCompletion =
    std::function<void(const std::optional<std::vector<PickerChatViewModel>>&, Error)>;
// Success reports three absent values; the rows are read from the provider.
using TabCompletion = std::function<void(std::optional<UsersBySection>,
                                         std::optional<std::vector<PickerChatViewModel>>, Error)>;
using SelectedUsersCompletion = std::function<void(std::optional<SelectedUsers>, Error)>;

class DataProvider : public std::enable_shared_from_this<DataProvider> {
 public:
  // Section keys.
  static constexpr char kMe[] = "me";
  static constexpr char kFavorites[] = "favorites";
  static constexpr char kFriends[] = "friends";
  // The most friends or chats one load asks for.
  static constexpr std::int64_t kLoadLimit = 10000;

  // Friend kind, on a copy of `requestParams`.
  static std::shared_ptr<DataProvider> create(
      const std::shared_ptr<PickerFriendRequestParams>& requestParams);
  // Chat kind, on the app's object itself.
  static std::shared_ptr<DataProvider> create(
      std::shared_ptr<PickerChatRequestParams> chatRequestParams);
  // Tab kind, on the app's object itself.
  static std::shared_ptr<DataProvider> create(
      std::shared_ptr<PickerTabRequestParams> tabRequestParams);

  DataProvider(const DataProvider&) = delete;
  DataProvider& operator=(const DataProvider&) = delete;

  // ---- State, read and written by the screens ----
  std::shared_ptr<PickerFriendRequestParams> properties;            // friend and tab kinds
  std::optional<PickerUserViewModel> profile;                       // the user's own row
  std::optional<UsersBySection> totalUsers;                         // never an empty map
  std::optional<SectionKeys> sections;                              // never an empty map
  bool hasDisplayAllProfilePermission = false;                      // from the last reply
  std::optional<std::vector<PickerUserViewModel>> selectedFriends;  // newest first
  std::optional<std::vector<std::uint32_t>> filteredFriends;        // pool positions
  std::shared_ptr<PickerChatRequestParams> chatProperties;          // chat and tab kinds
  std::optional<std::vector<PickerChatViewModel>> chats;            // reply order
  std::optional<std::vector<PickerChatViewModel>> selectedChats;    // at most one
  std::optional<std::vector<PickerChatViewModel>> filteredChats;    // the chat search
  std::shared_ptr<PickerTabRequestParams> tabProperties;            // tab kind
  std::optional<PickerTab> currentTab;                              // written by the tab screen

  // The parameters ask for all profiles and the last reply allowed it.
  bool isDisplayAllProfile() const;

  // ---- Friends: loading, sections and order ----

  // Loads up to kLoadLimit friends with the friend options and rebuilds the
  // sections "me" (when shown and present), "favorites" (when shown: the
  // favourites that pass the OS filter, reply order) and "friends" (every
  // friend that passes the OS filter, a friend on the social service only
  // always does; sorted) and empties the search result. Reports totalUsers,
  // which is absent when no section has rows. An error changes nothing.
  void requestPickerFriends(UsersCompletion completion);

  // Orders the "friends" rows (see friend_order.h) in the user-interface
  // language; other sections keep reply order.
  void sortLikePelto();

  // The leading part of a row's sort text, and the script group of a key,
  // in the current user-interface language.
  std::string sortPrefix(const PickerUserViewModel& user) const;
  std::string sortPriority(std::string_view chosung) const;
  static std::optional<std::string> languageCode();

  // True exactly when `profile` is present and has this uuid.
  bool isMe(std::string_view uuid) const;

  // ---- Reading the friend lists (the screens' one way into them) ----

  // The number of sections; 0 without sections.
  std::int64_t sectionCount() const;
  // The rows of the list under `key` ("me", "favorites", "friends"), or of
  // table section `section`; null when there is no such list. The pointer
  // is good until the lists next change (a load, a pick).
  const std::vector<PickerUserViewModel>* users(std::string_view key) const;
  const std::vector<PickerUserViewModel>* usersInSection(std::int64_t section) const;
  // The section's key; null outside the sections.
  const std::string* sectionKey(std::int64_t section) const;
  // The row at (section, row); null outside the lists.
  const PickerUserViewModel* userAt(std::int64_t section, std::int64_t row) const;
  // The friend search pool: the "me" rows, then the "friends" rows
  // ("favorites" only repeats friends). The row at a position of the pool;
  // null past its end.
  const PickerUserViewModel* poolUser(std::uint32_t position) const;
  // The friend search result (filteredFriends) as rows: their number, and
  // the row at `row`, null outside the result or past the pool's end.
  std::size_t filteredCount() const { return filteredFriends ? filteredFriends->size() : 0; }
  const PickerUserViewModel* filteredFriendAt(std::int64_t row) const;
  // The number of picked friends.
  std::size_t selectedCount() const { return selectedFriends ? selectedFriends->size() : 0; }

  // ---- Index bar ----

  // One "★" entry for the favourites section, then one entry per run of
  // "friends" rows sharing an initial (double consonants folded onto their
  // plain forms); the last entry is titled "#". Absent without a "friends"
  // list. Changes nothing.
  std::optional<IndexData> getIndexData() const;

  // ---- Selection (the screens decide select or deselect by the row) ----

  // Picks the friend in "me" (when shown), "favorites" (when shown) and
  // "friends" (the search result shows those rows), inserting the "me" /
  // "friends" row at the front of selectedFriends; nothing at the maximum
  // count.
  void selectFriend(const std::string& uuid);
  void deselectFriend(const std::string& uuid);
  // Replaces the newest pick.
  void selectFriendSingle(const std::string& uuid);
  // Every "friends" row without disable rules, the last one first; no
  // maximum.
  void selectAllFriend();
  // Clears "me" and "favorites" (when shown) and the "friends" rows without
  // disable rules, and empties selectedFriends.
  void deselectAllFriend();
  // Picks the chat only while none is picked.
  void selectChat(std::int64_t chatId);
  void deselectChat(std::int64_t chatId);
  void selectChatSingle(std::int64_t chatId);
  void deselectAllChat();

  // ---- Chats, chat members and the tab picker ----

  // Loads up to kLoadLimit chats with the chat filters into `chats`.
  void requestPickerChats(ChatsCompletion completion);

  // Loads a chat's members as the one section "friends" (every member,
  // ordered like friends) and empties the search result; a reply without
  // members reports no map.
  void requestChatMembers(std::int64_t chatId, UsersCompletion completion);

  // Asks for the user's consent to "friends" and "pelto_chats", has the
  // user log in for the missing ones, then loads friends and then chats.
  void requestPickerTab(TabCompletion completion);
  void innerRequestPickerTab(TabCompletion completion);

  // Clears both selections.
  void updateForTabChange();

  // ---- The app's result ----

  // SelectedUsers of the picks as they are now: unchanged when
  // isDisplayAllProfile(); otherwise each user's nickname is masked and
  // image dropped where the user's consent is missing. A pick without an id
  // is never asked about and has no consent entry. A pick without an entry
  // stays (masked) unless the scope group is Friend and the friend filter is
  // registered. The picks stay as they are.
  void selectedUsersByScope(PickerUserScopeGroup scopeGroup, SelectedUsersCompletion completion);

 private:
  DataProvider() = default;

  // Rebuilds the friend sections from a friends reply, taking the rows'
  // texts from its records.
  void takeFriends(PickerUsers&& reply);

  static SelectedUser getSelectedUser(const PickerUserViewModel& user, bool isMasking);
  struct AllowedProfile {
    std::optional<std::string> nickname;
    std::optional<foundation::URL> image;
  };
  static AllowedProfile getProfile(const PickerUserViewModel& user,
                                   const std::optional<PickerUserScope>& scope);
  static SelectedUser getSelectedUserByScope(const PickerUserViewModel& user,
                                             const std::optional<PickerUserScope>& scope);
  // The result for `picks` from a consent reply.
  static SelectedUsers usersByScope(const std::vector<PickerUserViewModel>& picks,
                                    const std::vector<PickerUserScope>& scopes,
                                    bool keepWithoutEntry);
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_DATA_DATA_PROVIDER_H_
