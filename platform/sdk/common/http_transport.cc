#include "platform/sdk/common/http_transport.h"

#include <utility>

namespace quoba {

std::string_view rawValue(HttpMethod method) {
  switch (method) {
    case HttpMethod::GET:
      return "GET";
    case HttpMethod::POST:
      return "POST";
  }
  return "GET";
}

std::ostream& operator<<(std::ostream& out, HttpMethod method) { return out << rawValue(method); }

HttpResult HttpResult::reply(HttpResponse response, foundation::Data body) {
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
