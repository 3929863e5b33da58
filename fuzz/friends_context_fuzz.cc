// The friends paging context read from a paging URL. The input is tried as
// a whole URL and as the query of a fixed URL. For each URL that parses:
//   - there is a context exactly when the URL has a query;
//   - its fields come only from the query: the same query on another
//     scheme, host, port, path and fragment gives the same context;
//   - a field is set exactly when its name is in the query;
//   - written back as the query a friends request sends (raw values,
//     decimal numbers, codes joined with ",") it reads as the same context.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "pelto/dudaruv_friends_context.h"
#include "platform/foundation/url.h"

namespace {

using foundation::URL;
using kitfuzz::require;
using quoba::dudaruv::DudaruvFriendsContext;

auto fields(const DudaruvFriendsContext& context) {
  return std::tuple(context.friendType, context.friendFilter, context.friendOrder, context.offset,
                    context.limit, context.order, context.countryCodes);
}

bool sameContext(const std::optional<DudaruvFriendsContext>& a,
                 const std::optional<DudaruvFriendsContext>& b) {
  if (!a || !b) return !a && !b;
  return fields(*a) == fields(*b);
}

template <class E>
void addRaw(std::vector<std::pair<std::string, std::string>>& query, const char* name,
            const std::optional<E>& value) {
  if (value) query.emplace_back(name, rawValue(*value));
}

std::string queryOf(const DudaruvFriendsContext& context) {
  std::vector<std::pair<std::string, std::string>> query;
  addRaw(query, "friend_type", context.friendType);
  addRaw(query, "friend_filter", context.friendFilter);
  addRaw(query, "friend_order", context.friendOrder);
  if (context.offset) query.emplace_back("offset", std::to_string(*context.offset));
  if (context.limit) query.emplace_back("limit", std::to_string(*context.limit));
  addRaw(query, "order", context.order);
  if (context.countryCodes) {
    const std::vector<std::string>& codes = *context.countryCodes;
    std::string joined;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (i > 0) joined += ',';
      joined += codes[i];
    }
    query.emplace_back("country_codes", joined);
  }
  return foundation::formEncode(query);
}

void checkContext(const URL& url) {
  const std::optional<DudaruvFriendsContext> context = DudaruvFriendsContext::fromUrl(url);
  require(context.has_value() == url.query().has_value(),
          "a context exactly when the URL has a query");
  if (!context) return;

  const std::optional<URL> elsewhere =
      URL::parse("http://other.example:8080/elsewhere?" + *url.query() + "#part");
  require(elsewhere && sameContext(DudaruvFriendsContext::fromUrl(elsewhere), context),
          "the context comes from the query only");

  const auto params = url.params();
  const auto has = [&](const char* name) { return params->count(name) > 0; };
  require(context->friendType.has_value() == has("friend_type") &&
              context->friendFilter.has_value() == has("friend_filter") &&
              context->friendOrder.has_value() == has("friend_order") &&
              context->offset.has_value() == has("offset") &&
              context->limit.has_value() == has("limit") &&
              context->order.has_value() == has("order") &&
              context->countryCodes.has_value() == has("country_codes"),
          "a field is set exactly when its name is in the query");

  const std::optional<URL> written =
      URL::parse("https://q.example/v1/friends?" + queryOf(*context));
  require(written && sameContext(DudaruvFriendsContext::fromUrl(written), context),
          "a context written as a query reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<URL> url = URL::parse(text)) checkContext(*url);
  if (const std::optional<URL> url =
          URL::parse("https://q.example/v1/friends?" + std::string(text))) {
    checkContext(*url);
  }
  return 0;
}
