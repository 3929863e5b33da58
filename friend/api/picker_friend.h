// PickerFriend: one friend of the picker's friend list, or the user's own
// entry ("me").
//
// Decoding is lenient: only "uuid" is required (absent, null or not a text
// fails the friend, and with it the page and the whole reply). Every other
// key is read with its exact type and converts nothing; absent, null, a
// value of another kind or a nested relation that fails leaves only that
// field empty ("id": "7" gives no id). "profileThumbnailImage" is read as a
// text and kept only when it parses as an absolute URL. Keys are read in
// the order id, serviceUserId, uuid, appRegistered, profileNickname,
// profileThumbnailImage, peltoOs, allowedMsg, relation, favorite,
// ageFiltered; unknown keys are ignored.
//
// Encoding writes the same keys, "uuid" always and the others only when
// set; the thumbnail is written as its URL text.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_FRIEND_H_
#define FRIEND_API_PICKER_FRIEND_H_

#include <cstdint>
#include <optional>
#include <string>

#include "friend/api/picker_friend_relation.h"
#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerFriend {
  std::optional<bool> appRegistered;  // registered with the app
  std::optional<std::int64_t> id;     // user id
  std::optional<std::int64_t> serviceUserId;
  std::string uuid;  // the friend's identifier within the picker
  std::optional<std::string> profileNickname;
  std::optional<foundation::URL> profileThumbnailImage;
  std::optional<std::string> peltoOs;  // the OS of the friend's messenger app
  std::optional<bool> allowedMsg;      // messages to the friend are allowed
  std::optional<PickerFriendRelation> relation;
  std::optional<bool> favorite;
  std::optional<bool> ageFiltered;

  static std::optional<PickerFriend> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_FRIEND_H_
