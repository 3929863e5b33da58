// URL values: parsing into components, percent-encoding, and the query
// parameters of a URL. Pure values; safe on any thread.
#ifndef PLATFORM_FOUNDATION_URL_H_
#define PLATFORM_FOUNDATION_URL_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

// Percent-encodes every byte outside the unreserved set of RFC 3986
// (ALPHA / DIGIT / "-" / "." / "_" / "~"). Used for query and form values and
// names; a space becomes "%20".
std::string percentEncode(std::string_view text);

// Decodes "%XX" escapes (and "+" as a space when plusAsSpace). A malformed
// escape ("%G1", a trailing "%") or a result that is not well-formed UTF-8
// ("%FF") yields no value, so decoded text is always safe to put in JSON.
std::optional<std::string> percentDecode(std::string_view text, bool plusAsSpace = false);

// "a=1&b=x%20y": names and values percent-encoded, in the given order.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);

class URL {
 public:
  // Parses an absolute URL "scheme://[user@]host[:port][/path][?query][#fragment]".
  // No value for text without a scheme and host, with a bad port, or with
  // spaces or control characters. Stricter than browsers, so that every
  // reader of the text agrees on its host:
  //   - only printable ASCII, and none of the characters RFC 3986 never
  //     allows unescaped: '"' '<' '>' '\' '^' '`' '{' '|' '}';
  //   - the host is a name of letters, digits, '-', '.', '_', '~', or an IPv6
  //     literal in brackets ("[::1]"); the user part ends at the last '@';
  //   - the port is 1 to 5 digits up to 65535 ("host:" is a bad port).
  static std::optional<URL> parse(std::string_view text);

  const std::string& absoluteString() const { return text_; }
  const std::string& scheme() const { return scheme_; }  // lower-cased
  const std::string& host() const { return host_; }      // lower-cased
  std::optional<std::uint16_t> port() const { return port_; }
  const std::string& path() const { return path_; }  // still percent-encoded; "" when absent
  const std::optional<std::string>& query() const { return query_; }
  const std::optional<std::string>& fragment() const { return fragment_; }

  // The query's fields in order, names and values percent-decoded ("+" stays
  // "+": only "%20" is a space in a URL). Fields that do not decode and empty
  // fields ("a=1&&b=2") are skipped; a field without "=" has an empty value.
  std::vector<std::pair<std::string, std::string>> queryItems() const;

  // The query as a map of name to value (URL.params()); the first of
  // repeated names wins. No value when the URL has no query.
  std::optional<std::map<std::string, std::string>> params() const;

  // The host is a dotted IPv4 address in 127.0.0.0/8, "localhost" or "[::1]".
  bool isLoopback() const;

 private:
  std::string text_;
  std::string scheme_;
  std::string host_;
  std::optional<std::uint16_t> port_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_URL_H_
