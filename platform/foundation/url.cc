#include "platform/foundation/url.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/foundation/utf8.h"

namespace foundation {
namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The RFC 3986 unreserved set. percentEncode keeps exactly these bytes, and host names may hold
// only these.
bool isUnreserved(char c) {
  return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Returns -1 for a non-hex character, and callers test for < 0.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Changes only 'A'–'Z', so bytes of 0x80 and above are left as they are.
std::string toLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Printable ASCII that RFC 3986 allows somewhere in a URL, as a table: URL
// parsing checks every byte of every picture address a friends reply holds.
constexpr std::array<bool, 256> kAllowedInUrl = [] {
  std::array<bool, 256> table{};
  // 0x21–0x7E excludes space, control bytes and DEL. Bytes of 0x80 and above stay false, so any
  // non-ASCII text is rejected.
  for (int byte = 0x21; byte < 0x7F; ++byte) table[byte] = true;
  for (const char c : std::string_view("\"<>\\^`{|}")) table[static_cast<unsigned char>(c)] = false;
  return table;
}();

bool isAllowedInUrl(char c) { return kAllowedInUrl[static_cast<unsigned char>(c)]; }

bool isValidScheme(std::string_view scheme) {
  if (scheme.empty() || !isAsciiAlpha(scheme.front())) return false;
  for (char c : scheme) {
    if (!isAsciiAlpha(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// Only unreserved characters are allowed, so an empty host, a '%' escape or a non-ASCII name
// fails.
bool isValidHostName(std::string_view host) {
  if (host.empty()) return false;
  for (char c : host) {
    if (!isUnreserved(c)) return false;
  }
  return true;
}

// "[...]" holding hex digits, ':' and '.' (an IPv4 tail), with at least one ':'.
bool isValidIpv6Literal(std::string_view host) {
  // "[::]" is the shortest accepted form, at 4 bytes.
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  const std::string_view inner = host.substr(1, host.size() - 2);
  if (inner.find(':') == std::string_view::npos) return false;
  for (char c : inner) {
    if (hexValue(c) < 0 && c != ':' && c != '.') return false;
  }
  return true;
}

std::optional<std::uint16_t> parsePort(std::string_view digits) {
  // The length is capped at 5 digits before the loop, so the value never passes 99999. "65536" is
  // then rejected below, while "00080" is accepted as 80.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    if (!isAsciiDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

bool isIpv4Loopback(std::string_view host) {
  int part = 0;
  std::size_t start = 0;
  int first = -1;
  while (true) {
    const std::size_t dot = host.find('.', start);
    const std::string_view digits =
        host.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (digits.empty() || digits.size() > 3) return false;
    int value = 0;
    for (char c : digits) {
      if (!isAsciiDigit(c)) return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return false;
    if (part == 0) first = value;
    ++part;
    if (dot == std::string_view::npos) break;
    // Another dot after a fourth part, as in "127.0.0.1.", means a fifth part, which is rejected.
    if (part == 4) return false;
    start = dot + 1;
  }
  return part == 4 && first == 127;
}

}  // namespace

// Each byte outside the unreserved set becomes %XX with upper-case hex digits. For example, a
// space gives "%20" and "é" (C3 A9) gives "%C3%A9". The output is never shorter than the input, so
// reserving the input size is a lower bound.
std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (isUnreserved(c)) {
      out.push_back(c);
    } else {
      const auto byte = static_cast<unsigned char>(c);
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0x0F]);
    }
  }
  return out;
}

// A '+' becomes a space only when it appears literally: "%2B" still decodes to '+'. Any bad
// escape, or a result that is not valid UTF-8, gives nullopt.
std::optional<std::string> percentDecode(std::string_view text, bool plusAsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Fewer than two characters follow the '%', as in a trailing "%4".
      if (text.size() - i < 3) return std::nullopt;
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      // Together with the loop's ++i, this skips both hex digits.
      i += 2;
    } else if (c == '+' && plusAsSpace) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  if (!isValidUtf8(out)) return std::nullopt;
  return out;
}

// Fields are joined as name=value with '&', both percent-encoded, so a space becomes "%20" rather
// than '+'. An empty list gives "".
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out.push_back('&');
    out += percentEncode(name);
    out.push_back('=');
    out += percentEncode(value);
  }
  return out;
}

std::optional<URL> URL::parse(std::string_view text) {
  // Places in the text are kept as 32-bit numbers.
  if (text.size() >= kAbsent) return std::nullopt;
  for (char c : text) {
    if (!isAllowedInUrl(c)) return std::nullopt;
  }

  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || !isValidScheme(text.substr(0, colon))) return std::nullopt;
  // The scheme's colon must be followed directly by "//", so "mailto:x" is rejected.
  if (text.substr(colon + 1, 2) != "//") return std::nullopt;

  // The authority runs to the first "/", "?" or "#".
  const std::size_t authorityBegin = colon + 3;
  std::size_t authorityEnd = authorityBegin;
  while (authorityEnd < text.size() && text[authorityEnd] != '/' && text[authorityEnd] != '?' &&
         text[authorityEnd] != '#') {
    ++authorityEnd;
  }
  std::string_view authority = text.substr(authorityBegin, authorityEnd - authorityBegin);

  // The user part is not kept; only the host and port after it count.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority = authority.substr(at + 1);
  }

  std::string_view host;
  std::string_view afterHost;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // A bracketed host keeps its brackets, and any port must follow the ']'.
    host = authority.substr(0, close + 1);
    afterHost = authority.substr(close + 1);
    if (!isValidIpv6Literal(host)) return std::nullopt;
  } else {
    const std::size_t portColon = authority.find(':');
    host = authority.substr(0, portColon);
    afterHost =
        portColon == std::string_view::npos ? std::string_view() : authority.substr(portColon);
    if (!isValidHostName(host)) return std::nullopt;
  }

  URL url;
  if (!afterHost.empty()) {
    // Anything after the host other than ":port" is rejected, as in "[::1]x". An empty port, as in
    // "host:", fails in parsePort.
    if (afterHost.front() != ':') return std::nullopt;
    const std::optional<std::uint16_t> port = parsePort(afterHost.substr(1));
    if (!port) return std::nullopt;
    url.port_ = *port;
    url.hasPort_ = true;
  }

  const auto place = [](std::size_t at) { return static_cast<std::uint32_t>(at); };
  url.schemeEnd_ = place(colon);
  // This subtraction is valid because `host` is a view into `text`.
  url.hostBegin_ = place(static_cast<std::size_t>(host.data() - text.data()));
  url.hostEnd_ = place(url.hostBegin_ + host.size());
  url.pathBegin_ = place(authorityEnd);
  const std::size_t hash = text.find('#', authorityEnd);
  if (hash != std::string_view::npos) url.fragmentBegin_ = place(hash + 1);
  // The '?' is searched for only before the '#', so a '?' inside the fragment does not start a
  // query. In the example above, the path is "/a", the query is "b" and the fragment is "c".
  const std::size_t question = text.substr(0, hash).find('?', authorityEnd);
  if (question != std::string_view::npos) url.queryBegin_ = place(question + 1);
  url.text_ = std::string(text);
  return url;
}

std::uint32_t URL::pathEnd() const {
  // queryBegin_ and fragmentBegin_ point one past '?' and '#', so subtracting 1 gives the position
  // of that delimiter.
  if (queryBegin_ != kAbsent) return queryBegin_ - 1;
  if (fragmentBegin_ != kAbsent) return fragmentBegin_ - 1;
  return static_cast<std::uint32_t>(text_.size());
}

std::uint32_t URL::queryEnd() const {
  return fragmentBegin_ != kAbsent ? fragmentBegin_ - 1 : static_cast<std::uint32_t>(text_.size());
}

// The scheme and host are lower-cased (ASCII only); the path, query and fragment are returned as
// written.
std::string URL::scheme() const { return toLower(part(0, schemeEnd_)); }

std::string URL::host() const { return toLower(part(hostBegin_, hostEnd_)); }

std::optional<std::uint16_t> URL::port() const {
  if (!hasPort_) return std::nullopt;
  return port_;
}

std::string URL::path() const { return std::string(part(pathBegin_, pathEnd())); }

std::optional<std::string> URL::query() const {
  if (queryBegin_ == kAbsent) return std::nullopt;
  return std::string(part(queryBegin_, queryEnd()));
}

std::optional<std::string> URL::fragment() const {
  if (fragmentBegin_ == kAbsent) return std::nullopt;
  return std::string(part(fragmentBegin_, static_cast<std::uint32_t>(text_.size())));
}

// Splits the query on '&' and skips empty fields, so "a=1&&b" gives two items. A field without '='
// gets an empty value, and a field whose name or value fails to decode is dropped. The loop runs
// while start <= size, so an empty last field is reached and then skipped.
std::vector<std::pair<std::string, std::string>> URL::queryItems() const {
  std::vector<std::pair<std::string, std::string>> items;
  if (queryBegin_ == kAbsent) return items;
  const std::string_view query = part(queryBegin_, queryEnd());
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view field = query.substr(start, end - start);
    start = end + 1;
    if (field.empty()) continue;
    const std::size_t equals = field.find('=');
    std::optional<std::string> name = percentDecode(field.substr(0, equals));
    std::optional<std::string> value =
        equals == std::string_view::npos ? std::string() : percentDecode(field.substr(equals + 1));
    if (!name || !value) continue;
    items.emplace_back(std::move(*name), std::move(*value));
  }
  return items;
}

std::optional<std::map<std::string, std::string>> URL::params() const {
  if (queryBegin_ == kAbsent) return std::nullopt;
  std::map<std::string, std::string> params;
  // emplace keeps the first value of a repeated name: "a=1&a=2" gives a=1. A '?' with nothing
  // after it gives an empty map, not nullopt.
  for (auto& [name, value] : queryItems()) params.emplace(std::move(name), std::move(value));
  return params;
}

bool URL::isLoopback() const {
  const std::string lowered = host();
  // Accepts "localhost", the exact text "[::1]", or a dotted IPv4 address whose first part is 127.
  return lowered == "localhost" || lowered == "[::1]" || isIpv4Loopback(lowered);
}

}  // namespace foundation
