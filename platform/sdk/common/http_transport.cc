/*
 * Implements the header, method-name and HttpResult helpers declared with HttpTransport.
 */
#include "platform/sdk/common/http_transport.h"

#include <cctype>
#include <utility>

namespace quoba {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Views of different lengths can never match, so the byte loop below never reads past either
  // one.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Erasing every case variant first keeps one field per name: setting "content-type" in a map
// holding "Content-Type" leaves only "content-type".
void replaceHeader(Headers& headers, std::string_view name, std::string value) {
  std::erase_if(headers,
                [name](const auto& header) { return equalsIgnoringCase(header.first, name); });
  headers[std::string(name)] = std::move(value);
}

std::string_view rawValue(HttpMethod method) {
  switch (method) {
    case HttpMethod::GET:
      return "GET";
    case HttpMethod::POST:
      return "POST";
  }
  // Reached only for a value outside the enumerators, which falls back to "GET".
  return "GET";
}

std::ostream& operator<<(std::ostream& out, HttpMethod method) { return out << rawValue(method); }

HttpResult HttpResult::reply(HttpResponse response, std::optional<foundation::Data> body) {
  HttpResult result;
  result.response = std::move(response);
  result.body = std::move(body);
  return result;
}

HttpResult HttpResult::failure(std::string message) {
  HttpResult result;
  result.transportError = std::move(message);
  return result;
}

}  // namespace quoba
