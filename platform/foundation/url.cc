#include "platform/foundation/url.h"

#include <cstddef>

#include "platform/foundation/utf8.h"

namespace foundation {
namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isUnreserved(char c) {
  return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string toLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Printable ASCII that RFC 3986 allows somewhere in a URL.
bool isAllowedInUrl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte <= 0x20 || byte >= 0x7F) return false;
  return std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

bool isValidScheme(std::string_view scheme) {
  if (scheme.empty() || !isAsciiAlpha(scheme.front())) return false;
  for (char c : scheme) {
    if (!isAsciiAlpha(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool isValidHostName(std::string_view host) {
  if (host.empty()) return false;
  for (char c : host) {
    if (!isUnreserved(c)) return false;
  }
  return true;
}

// "[...]" holding hex digits, ':' and '.' (an IPv4 tail), with at least one ':'.
bool isValidIpv6Literal(std::string_view host) {
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  const std::string_view inner = host.substr(1, host.size() - 2);
  if (inner.find(':') == std::string_view::npos) return false;
  for (char c : inner) {
    if (hexValue(c) < 0 && c != ':' && c != '.') return false;
  }
  return true;
}

std::optional<std::uint16_t> parsePort(std::string_view digits) {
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
    if (part == 4) return false;
    start = dot + 1;
  }
  return part == 4 && first == 127;
}

}  // namespace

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

std::optional<std::string> percentDecode(std::string_view text, bool plusAsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      if (text.size() - i < 3) return std::nullopt;
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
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
  for (char c : text) {
    if (!isAllowedInUrl(c)) return std::nullopt;
  }

  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || !isValidScheme(text.substr(0, colon))) return std::nullopt;
  if (text.substr(colon + 1, 2) != "//") return std::nullopt;

  URL url;
  url.text_ = std::string(text);
  url.scheme_ = toLower(text.substr(0, colon));

  std::string_view rest = text.substr(colon + 3);
  const std::size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);

  // The user part is not kept; only the host and port after it count.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority = authority.substr(at + 1);
  }

  std::string_view host;
  std::string_view afterHost;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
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
  url.host_ = toLower(host);

  if (!afterHost.empty()) {
    if (afterHost.front() != ':') return std::nullopt;
    url.port_ = parsePort(afterHost.substr(1));
    if (!url.port_) return std::nullopt;
  }

  if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment_ = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
    url.query_ = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  url.path_ = std::string(rest);
  return url;
}

std::vector<std::pair<std::string, std::string>> URL::queryItems() const {
  std::vector<std::pair<std::string, std::string>> items;
  if (!query_) return items;
  const std::string_view query(*query_);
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
  if (!query_) return std::nullopt;
  std::map<std::string, std::string> params;
  for (auto& [name, value] : queryItems()) params.emplace(std::move(name), std::move(value));
  return params;
}

bool URL::isLoopback() const {
  return host_ == "localhost" || host_ == "[::1]" || isIpv4Loopback(host_);
}

}  // namespace foundation
