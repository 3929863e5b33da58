// DudaruvFriendsContext: the arguments of one partner friends request, built
// from separate values or read from a paging URL (the "beforeUrl" or
// "afterUrl" of a Friends page), so that a caller can ask for the next page
// without taking the URL apart.
//
// fromUrl() gives no context only when there is no URL or the URL has no
// query. Otherwise each field comes from its query name ("friend_type",
// "friend_filter", "friend_order", "offset", "limit", "order",
// "country_codes", compared exactly): a missing name leaves the field
// empty; a value that cannot be understood takes a fixed fallback (Pelto,
// None, Favorite, 0, 0, Asc) instead of failing. How the query is split and
// decoded (repeated names: the first wins; malformed escapes: the field is
// skipped) is foundation::URL::params()'s.
//
// A plain value; safe on any thread.
#ifndef PELTO_DUDARUV_FRIENDS_CONTEXT_H_
#define PELTO_DUDARUV_FRIENDS_CONTEXT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pelto/friend_filter.h"
#include "pelto/friend_type.h"
#include "platform/foundation/url.h"
#include "platform/sdk/pelto/friend_order.h"
#include "platform/sdk/pelto/order.h"

namespace quoba::dudaruv {

struct DudaruvFriendsContext {
  std::optional<FriendType> friendType;
  std::optional<FriendFilter> friendFilter;
  std::optional<FriendOrder> friendOrder;
  std::optional<std::int64_t> offset;
  std::optional<std::int64_t> limit;
  std::optional<Order> order;
  std::optional<std::vector<std::string>> countryCodes;

  static std::optional<DudaruvFriendsContext> fromUrl(const std::optional<foundation::URL>& url);
};

}  // namespace quoba::dudaruv

#endif  // PELTO_DUDARUV_FRIENDS_CONTEXT_H_
