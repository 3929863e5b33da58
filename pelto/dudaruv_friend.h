// DudaruvFriend: one entry of the partner friend list (a Friends page).
//
// Read leniently: only "uuid" must be present and a text, else the entry
// fails. Every other field that is missing, null, of another kind or
// otherwise unreadable (an "id" beyond 64 bits, a "relation" holding an
// unknown relation text) is left empty and costs nothing else. The
// thumbnail arrives as text and is kept only when it parses as a URL.
// Encoding writes "uuid" and every field that is set, never null.
// A plain value; safe on any thread.
#ifndef PELTO_DUDARUV_FRIEND_H_
#define PELTO_DUDARUV_FRIEND_H_

#include <cstdint>
#include <optional>
#include <string>

#include "pelto/friend_relation.h"
#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct DudaruvFriend {
  std::optional<bool> appRegistered;
  std::optional<std::int64_t> id;
  std::optional<std::int64_t> serviceUserId;
  std::string uuid;
  std::optional<std::string> profileNickname;
  std::optional<foundation::URL> profileThumbnailImage;
  std::optional<std::string> peltoOs;
  std::optional<bool> allowedMsg;
  std::optional<FriendRelation> relation;
  std::optional<bool> favorite;

  static std::optional<DudaruvFriend> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_DUDARUV_FRIEND_H_
