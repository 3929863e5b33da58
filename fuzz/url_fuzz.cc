// URLs and percent-encoding, from any text:
//   - percent-encoding gives only unreserved characters and "%XX", and
//     decoding it gives the text back exactly when the text is UTF-8;
//   - decoding gives UTF-8 or nothing, and what it gives encodes and decodes
//     to itself;
//   - a parsed URL parses again from its text, and from its components put
//     back together, to the same components (the user part aside);
//   - a query's decoded fields are UTF-8, form-encode into a query that
//     decodes to the same fields, and params() keeps the first of repeated
//     names.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "fuzz/fuzz_check.h"
#include "platform/foundation/url.h"
#include "platform/foundation/utf8.h"

namespace {

using foundation::URL;
using kitfuzz::require;

auto components(const URL& url) {
  return std::tuple(url.scheme(), url.host(), url.port(), url.path(), url.query(), url.fragment());
}

bool isHexUpper(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

bool hasUpperCase(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void checkPercentEncoding(std::string_view text) {
  const std::string encoded = foundation::percentEncode(text);
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '%') {
      require(i + 2 < encoded.size() && isHexUpper(encoded[i + 1]) && isHexUpper(encoded[i + 2]),
              "an escape is '%' and two upper-case hex digits");
      i += 2;
    } else {
      require(isUnreserved(encoded[i]), "encoding leaves only unreserved characters");
    }
  }
  const std::optional<std::string> decoded = foundation::percentDecode(encoded);
  if (foundation::isValidUtf8(text)) {
    require(decoded == text, "encoded UTF-8 text decodes to itself");
  } else {
    require(!decoded, "encoded text that is not UTF-8 does not decode");
  }
}

void checkPercentDecoding(std::string_view text) {
  for (const bool plusAsSpace : {false, true}) {
    const std::optional<std::string> decoded = foundation::percentDecode(text, plusAsSpace);
    if (!decoded) continue;
    require(foundation::isValidUtf8(*decoded), "decoded text is UTF-8");
    require(foundation::percentDecode(foundation::percentEncode(*decoded), plusAsSpace) == decoded,
            "decoded text encodes and decodes to itself");
    if (plusAsSpace && text.find('+') == std::string_view::npos) {
      require(decoded == foundation::percentDecode(text), "'+' is the only difference");
    }
  }
}

void checkQuery(const URL& url) {
  const auto items = url.queryItems();
  for (const auto& [name, value] : items) {
    require(foundation::isValidUtf8(name) && foundation::isValidUtf8(value),
            "query fields decode to UTF-8");
  }
  const auto params = url.params();
  require(params.has_value() == url.query().has_value(), "params() exist when a query does");
  if (params) {
    std::map<std::string, std::string> first;
    for (const auto& [name, value] : items) first.emplace(name, value);
    require(*params == first, "params() keeps the first of repeated names");
  }

  const std::optional<URL> rebuilt =
      URL::parse("https://q.example/p?" + foundation::formEncode(items));
  require(rebuilt.has_value(), "a form-encoded query makes a URL");
  require(rebuilt->queryItems() == items, "form-encoded fields decode to the same fields");
}

void checkUrl(std::string_view text) {
  const std::optional<URL> url = URL::parse(text);
  if (!url) return;
  require(url->absoluteString() == text, "a URL keeps its text");
  require(!hasUpperCase(url->scheme()) && !hasUpperCase(url->host()),
          "scheme and host are lower-cased");
  require(!url->host().empty(), "a URL has a host");

  const std::optional<URL> again = URL::parse(url->absoluteString());
  require(again && components(*again) == components(*url), "a URL's text parses to the same URL");

  std::string rebuilt = url->scheme() + "://" + url->host();
  if (url->port()) rebuilt += ":" + std::to_string(*url->port());
  rebuilt += url->path();
  if (url->query()) rebuilt += "?" + *url->query();
  if (url->fragment()) rebuilt += "#" + *url->fragment();
  const std::optional<URL> fromParts = URL::parse(rebuilt);
  require(fromParts && components(*fromParts) == components(*url),
          "a URL's components put together parse to the same URL");

  checkQuery(*url);
  (void)url->isLoopback();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkPercentEncoding(text);
  checkPercentDecoding(text);
  checkUrl(text);
  return 0;
}
