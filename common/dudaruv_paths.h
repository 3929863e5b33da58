// DudaruvPaths: the paths of the partner endpoints on the SDK's main API host.
//
// A path never carries a host: callers hand it to the SDK's URL composer.
// Every path begins with "/" and has no trailing "/" and no query. Each getter
// returns a string built once, on first use, and never destroyed; any thread
// may call any getter, and every call returns the same string object.
// The class holds no state; it only groups the getters.
#ifndef COMMON_DUDARUV_PATHS_H_
#define COMMON_DUDARUV_PATHS_H_

#include <string>

namespace quoba::dudaruv {

class DudaruvPaths {
 public:
  // "/v1/api/pelto/chat/list": messenger API: chat list.
  static const std::string& chatList();
  // "/v1/api/pelto/members": messenger API: members of a chat.
  static const std::string& chatMembers();
  // "/v2/api/pelto/message/send": messenger API: message from a stored template.
  static const std::string& customMessage();
  // "/v2/api/pelto/message/default/send": messenger API: message from a template object.
  static const std::string& defaultMessage();
  // "/v2/api/pelto/message/scrap/send": messenger API: message built from a web page.
  static const std::string& scrapMessage();
  // "/v1/friends": messenger API: friend list.
  static const std::string& friends();
  // "/v1/user/signup": user API: sign-up.
  static const std::string& signup();
  // "/v2/user/upgrade/scopes": user API: scope upgrade.
  static const std::string& userUpgradeScopes();
  // "/ageauths/main.html": age-verification web page (not a REST resource; no reader in the kit).
  static const std::string& ageAuth();
  // "/v1/user/age_auth": user API: age-verification record.
  static const std::string& ageAuthInfo();
  // "/v1/friends/sdk": picker: friend list.
  static const std::string& selectFriends();
  // "/v2/user/scopes/sdk": picker: consent scopes of picked users (the name is spelled so).
  static const std::string& userScpoes();
  // "/v1/api/pelto/chat/list/sdk": picker: chat list.
  static const std::string& selectChats();
  // "/v1/api/pelto/members/sdk": picker: members of a chat.
  static const std::string& selectChatMembers();
};

}  // namespace quoba::dudaruv

#endif  // COMMON_DUDARUV_PATHS_H_
