/*
 * Each getter owns one function-local static that holds a pointer to a heap string. The first call
 * to that getter allocates the string, and every later call returns a reference to the same
 * object. The getters share no state, so calling one never builds another's string, and the order
 * in which callers first use them does not matter.
 */
#include "common/dudaruv_paths.h"

namespace quoba::dudaruv {

// Each path is a function-local static, so concurrent first reads build it
// exactly once; it is never destroyed, so a worker thread may still compose a
// URL while the process exits.

const std::string& DudaruvPaths::chatList() {
  // The static is a pointer rather than a std::string, so no destructor is registered for exit.
  // The const on the pointer also means the static can never be made to point at another string.
  static const std::string* const kPath = new std::string("/v1/api/pelto/chat/list");
  // Callers only read through this reference. Anyone needing a full URL must join it to a host,
  // because the text starts at the "/".
  return *kPath;
}

const std::string& DudaruvPaths::chatMembers() {
  static const std::string* const kPath = new std::string("/v1/api/pelto/members");
  return *kPath;
}

const std::string& DudaruvPaths::customMessage() {
  static const std::string* const kPath = new std::string("/v2/api/pelto/message/send");
  return *kPath;
}

const std::string& DudaruvPaths::defaultMessage() {
  static const std::string* const kPath = new std::string("/v2/api/pelto/message/default/send");
  return *kPath;
}

const std::string& DudaruvPaths::scrapMessage() {
  static const std::string* const kPath = new std::string("/v2/api/pelto/message/scrap/send");
  return *kPath;
}

const std::string& DudaruvPaths::friends() {
  static const std::string* const kPath = new std::string("/v1/friends");
  return *kPath;
}

const std::string& DudaruvPaths::signup() {
  static const std::string* const kPath = new std::string("/v1/user/signup");
  return *kPath;
}

const std::string& DudaruvPaths::userUpgradeScopes() {
  static const std::string* const kPath = new std::string("/v2/user/upgrade/scopes");
  return *kPath;
}

const std::string& DudaruvPaths::ageAuth() {
  static const std::string* const kPath = new std::string("/ageauths/main.html");
  return *kPath;
}

const std::string& DudaruvPaths::ageAuthInfo() {
  static const std::string* const kPath = new std::string("/v1/user/age_auth");
  return *kPath;
}

const std::string& DudaruvPaths::selectFriends() {
  // Each picker path is a messenger path with "/sdk" appended, e.g. "/v1/friends" becomes
  // "/v1/friends/sdk".
  static const std::string* const kPath = new std::string("/v1/friends/sdk");
  return *kPath;
}

const std::string& DudaruvPaths::userScpoes() {
  static const std::string* const kPath = new std::string("/v2/user/scopes/sdk");
  return *kPath;
}

const std::string& DudaruvPaths::selectChats() {
  static const std::string* const kPath = new std::string("/v1/api/pelto/chat/list/sdk");
  return *kPath;
}

const std::string& DudaruvPaths::selectChatMembers() {
  static const std::string* const kPath = new std::string("/v1/api/pelto/members/sdk");
  return *kPath;
}

}  // namespace quoba::dudaruv
