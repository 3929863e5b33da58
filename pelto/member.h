// Member: one member of a chat room.
//
// Only "uuid" is required (a text); "id", "appRegistered", "nickname" and
// "msgBlocked" are lenient, and the thumbnail, which the wire calls
// "thumbnailImage", is a text kept only when it parses as a URL. Encoding
// writes "uuid" always, the thumbnail under "thumbnailImage", and the other
// fields only when set. A plain value; safe on any thread.
#ifndef PELTO_MEMBER_H_
#define PELTO_MEMBER_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/url.h"
#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct Member {
  std::optional<bool> appRegistered;
  std::optional<std::int64_t> id;
  std::string uuid;
  std::optional<std::string> nickname;
  std::optional<foundation::URL> thumbnailImageUrl;
  std::optional<bool> msgBlocked;

  static std::optional<Member> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_MEMBER_H_
