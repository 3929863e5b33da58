// pelto_chat_list: a partner app's first messenger call. It starts the SDK
// with the app's key, points it at the platform's hosts, hands it the
// signed-in user's access token and prints one page of the user's chat
// rooms.
//
//   QUOBA_APP_KEY=KEY QUOBA_ACCESS_TOKEN=TOKEN [QUOBA_HOST=HOST[:PORT]] pelto_chat_list
//
// Without QUOBA_HOST the SDK talks to the platform's production hosts over
// https. Exits 0 after printing the chats, 1 when the call fails (the error
// on stderr), 2 when the key or the token is missing.
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "pelto/pelto_chats_api.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/pelto/pelto_api.h"

namespace {

constexpr std::int64_t kPageSize = 10;

std::optional<std::string> environment(const char* name) {
  const char* value = ::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

void printChats(const quoba::dudaruv::Chats& chats) {
  std::cout << chats.totalCount << " chats\n";
  for (const quoba::dudaruv::Chat& chat :
       chats.elements.value_or(std::vector<quoba::dudaruv::Chat>{})) {
    std::cout << "  " << chat.id << "  " << chat.title.value_or("(untitled)") << "  ["
              << chat.chatType;
    if (chat.memberCount) std::cout << ", " << *chat.memberCount << " members";
    std::cout << "]\n";
  }
  // A later page is asked for with the offset that afterUrl carries.
  if (chats.afterUrl) std::cout << "more at " << chats.afterUrl->absoluteString() << "\n";
}

}  // namespace

int main() {
  const std::optional<std::string> appKey = environment("QUOBA_APP_KEY");
  const std::optional<std::string> accessToken = environment("QUOBA_ACCESS_TOKEN");
  if (!appKey || !accessToken) {
    std::cerr << "pelto_chat_list: set QUOBA_APP_KEY and QUOBA_ACCESS_TOKEN\n";
    return 2;
  }
  std::optional<quoba::Hosts> hosts;
  if (std::optional<std::string> host = environment("QUOBA_HOST")) hosts = quoba::Hosts(*host);

  // Once per process, before any call: the app key and the hosts. The token
  // is what the platform's login handed back; the SDK keeps it in memory.
  quoba::QuobaSDK::shared().initSDK(*appKey, hosts);
  quoba::TokenManager::manager().setToken(quoba::OAuthToken{.accessToken = *accessToken});

  // Completions run on the main queue, which this thread drives below.
  bool finished = false;
  int status = 1;
  quoba::dudaruv::chatList(
      quoba::PeltoApi::shared(), /*filters=*/std::nullopt, /*offset=*/std::nullopt, kPageSize,
      /*order=*/std::nullopt, [&](std::optional<quoba::dudaruv::Chats> chats, quoba::Error error) {
        finished = true;
        if (error) {
          std::cerr << "pelto_chat_list: " << error->describe() << "\n";
        } else if (!chats) {
          // Neither a record nor an error: the reply was not a chat list.
          std::cerr << "pelto_chat_list: the reply could not be read\n";
        } else {
          printChats(*chats);
          status = 0;
        }
      });
  if (!foundation::MainQueue::shared().runUntil([&] { return finished; },
                                                std::chrono::seconds(60))) {
    std::cerr << "pelto_chat_list: no answer in time\n";
  }
  return status;
}
