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

// A URL value: one copy of its text and the places of its parts in it, so
// that the long lists of records and rows that carry one each stay small;
// the parts are made from the text when asked for.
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
  // Text of 4 GiB or more is refused too.
  static std::optional<URL> parse(std::string_view text);

  const std::string& absoluteString() const { return text_; }
  std::string scheme() const;  // lower-cased
  std::string host() const;    // lower-cased
  std::optional<std::uint16_t> port() const;
  std::string path() const;  // still percent-encoded; "" when absent
  std::optional<std::string> query() const;
  std::optional<std::string> fragment() const;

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
  static constexpr std::uint32_t kAbsent = 0xFFFFFFFF;

  std::string_view part(std::uint32_t begin, std::uint32_t end) const {
    return std::string_view(text_).substr(begin, end - begin);
  }
  std::uint32_t pathEnd() const;
  std::uint32_t queryEnd() const;

  // The scheme is text_[0, schemeEnd_), the host [hostBegin_, hostEnd_),
  // the path runs from pathBegin_ to the query, the fragment or the end; a
  // query or fragment starts after its '?' or '#' and is kAbsent when there
  // is none.
  std::string text_;
  std::uint32_t schemeEnd_ = 0;
  std::uint32_t hostBegin_ = 0;
  std::uint32_t hostEnd_ = 0;
  std::uint32_t pathBegin_ = 0;
  std::uint32_t queryBegin_ = kAbsent;
  std::uint32_t fragmentBegin_ = kAbsent;
  std::uint16_t port_ = 0;
  bool hasPort_ = false;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_URL_H_
