/*
 * Checks a request and sends it through the SDK's transport, giving each request exactly one
 * outcome. send() checks the app key, the URL, the parameters and the headers in that order; a
 * failure goes to a Delivery without reaching the transport. GET parameters go into the query
 * string, while other methods send them as a form-encoded body. Delivery lets the reader turn the
 * outcome into a block on the thread where it arrives, posts that block to the main queue and, if
 * the transport drops its callback, reports kNoReply instead.
 */
#include "platform/sdk/common/request_core.h"

#include <atomic>
#include <cctype>
#include <memory>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/url.h"
#include "platform/foundation/utf8.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/sdk_log.h"

namespace quoba {

namespace {

constexpr char kContentType[] = "Content-Type";
constexpr char kFormContentType[] = "application/x-www-form-urlencoded";

constexpr char kBadUrl[] = "The request URL is not a valid URL.";
constexpr char kInsecureUrl[] =
    "The request URL must use https (http is allowed only for a loopback host).";
constexpr char kParametersNotObject[] = "The request parameters must be a JSON object.";
constexpr char kBadHeaderName[] = "A request header has a name that cannot be sent.";
constexpr char kNoReply[] = "The transport dropped the request without an answer.";
constexpr char kSendThrew[] = "The transport could not start the request.";

using Fields = std::vector<std::pair<std::string, std::string>>;

// What a request's debug line may show: never values, only names.
struct RequestLog {
  // When false, write() returns at once, so a disabled log costs only building this struct.
  bool enabled = false;
  HttpMethod method = HttpMethod::GET;
  std::string path;
  std::vector<std::string> parameterNames;

  // Builds the method's raw value, the path, the outcome and the names, e.g. "<method> /v2/user/me
  // -> 200 (parameters: a, b)"; the path is skipped when empty.
  void write(std::string_view outcome) const {
    if (!enabled) return;
    std::string line(rawValue(method));
    if (!path.empty()) line += " " + path;
    line += " ";
    line += outcome;
    if (!parameterNames.empty()) {
      line += " (parameters:";
      for (std::size_t i = 0; i < parameterNames.size(); ++i) {
        line += (i == 0 ? " " : ", ") + parameterNames[i];
      }
      line += ")";
    }
    SdkLog::d(line);
  }
};

// Holds the reader until the request's one outcome is known, lets it read
// the outcome where it is, and posts its block to the main queue. A transport
// that releases its callback without calling it still produces an outcome:
// the transport error kNoReply.
class Delivery {
 public:
  Delivery(ReplyReader reader, RequestLog log) : reader_(std::move(reader)), log_(std::move(log)) {}

  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  // Runs after every delivery; after an earlier deliver() the flag turns this into nothing. For
  // the shared Delivery in send(), it runs when the transport releases the last copy of its
  // callback.
  ~Delivery() { deliver(std::nullopt, std::nullopt, SdkError::transportFailed(kNoReply)); }

  void deliver(std::optional<HttpResponse> response, std::optional<foundation::Data> body,
               Error error) noexcept {
    // The first call wins and every later one returns at once, including the destructor's, so the
    // reader sees one outcome even if the transport calls back twice or from another thread.
    if (delivered_.exchange(true)) return;
    if (response) {
      log_.write("-> " + std::to_string(response->statusCode));
    } else if (error) {
      // A transport failure logs its message; an error raised before sending logs describe().
      log_.write(error->kind() == SdkError::Kind::TransportFailed
                     ? "-> transport failure: " + error->message().value_or("")
                     : "not sent: " + error->describe());
    }
    // The reader runs here, on the transport's worker or the caller's thread, not on the main
    // queue.
    std::function<void()> block =
        reader_.read(std::move(response), std::move(body), std::move(error));
    // The spent reader goes along, so what it still holds ends on the main
    // queue too.
    foundation::MainQueue::shared().async([block = std::move(block), reader = std::move(reader_)] {
      if (block) block();
    });
  }

 private:
  std::atomic<bool> delivered_{false};
  ReplyReader reader_;
  RequestLog log_;
};

// A parameter value as it goes on the wire; none when it cannot be text.
std::optional<std::string> wireText(const foundation::Json& value) {
  // A string goes out as its raw text, not as a quoted JSON string, and invalid UTF-8 is refused.
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (!foundation::isValidUtf8(text)) return std::nullopt;
    return text;
  }
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  // Numbers, arrays and objects go out as JSON text, e.g. 1.5 gives "1.5" and [1,2] gives "[1,2]";
  // a non-finite number fails through toJsonText.
  if (value.is_number() || value.is_structured()) return toJsonText(value);
  return std::nullopt;
}

std::variant<Fields, Error> encodeParameters(const std::optional<foundation::Json>& parameters) {
  Fields fields;
  // Absent or null parameters mean no fields, not an error.
  if (!parameters || parameters->is_null()) return fields;
  if (!parameters->is_object()) {
    return SdkError::clientFailed(ClientFailureReason::BadParameter, kParametersNotObject);
  }
  for (const auto& [name, value] : parameters->items()) {
    // Null entries are skipped as if absent, so they never reach the wire or the log.
    if (value.is_null()) continue;
    auto text = wireText(value);
    if (!text) {
      return SdkError::clientFailed(
          ClientFailureReason::BadParameter,
          "The request parameter \"" + name + "\" cannot be sent as text.");
    }
    fields.emplace_back(name, std::move(*text));
  }
  return fields;
}

bool isTokenChar(unsigned char c) {
  // Letters, digits and the listed symbols; space and colon are not among them, so "X Name" or
  // "a:b" is refused.
  return std::isalnum(c) ||
         std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A header that would break the request's framing (a line break in a value,
// say) is refused rather than sent.
Error checkHeaders(const Headers& headers) {
  for (const auto& [name, value] : headers) {
    if (name.empty()) {
      return SdkError::clientFailed(ClientFailureReason::BadParameter, kBadHeaderName);
    }
    for (unsigned char c : name) {
      if (!isTokenChar(c)) {
        return SdkError::clientFailed(ClientFailureReason::BadParameter, kBadHeaderName);
      }
    }
    for (unsigned char c : value) {
      // Control bytes other than tab, and DEL, are refused, so CR or LF cannot start a new header
      // line; bytes from 0x80 up pass.
      if ((c < 0x20 && c != '\t') || c == 0x7f) {
        return SdkError::clientFailed(
            ClientFailureReason::BadParameter,
            "The request header \"" + name + "\" has a value that cannot be sent.");
      }
    }
  }
  return nullptr;
}

RequestLog makeLog(HttpMethod method, const std::optional<foundation::URL>& url, bool logging) {
  // The path is logged only when the URL parsed; otherwise it is empty and write() leaves it out.
  return RequestLog{logging, method, url ? url->path() : "", {}};
}

// Drops any fragment, then joins the query: "h/p#f" gives "h/p?a=1", "h/p?x=1" gives
// "h/p?x=1&a=1", and "h/p?" gives "h/p?a=1". An empty query returns the URL without its fragment.
std::string withQuery(const std::string& url, const std::string& query) {
  std::string base = url.substr(0, url.find('#'));
  if (query.empty()) return base;
  if (base.find('?') == std::string::npos) return base + "?" + query;
  if (base.back() == '?' || base.back() == '&') return base + query;
  return base + "&" + query;
}

}  // namespace

// Hands the response, body and error on unchanged; an empty completion gives no block, so only the
// spent reader is posted.
ReplyReader ReplyReader::forCompletion(ResponseDataCompletion completion) {
  return ReplyReader([completion = std::move(completion)](
                         std::optional<HttpResponse> response, std::optional<foundation::Data> body,
                         Error error) mutable -> std::function<void()> {
    if (!completion) return nullptr;
    return [completion = std::move(completion), response = std::move(response),
            body = std::move(body), error = std::move(error)]() mutable {
      completion(std::move(response), std::move(body), std::move(error));
    };
  });
}

void RequestCore::send(HttpMethod method, const std::string& url,
                       const std::optional<foundation::Json>& parameters, Headers headers,
                       bool logging, ReplyReader reader) {
  const auto parsed = foundation::URL::parse(url);
  RequestLog log = makeLog(method, parsed, logging);
  // The app key is checked first, so a call before initSDK() reports a missing key even when its
  // URL is bad.
  if (!QuobaSDK::shared().appKey()) {
    Delivery(std::move(reader), std::move(log)).deliver(std::nullopt, std::nullopt, noAppKey());
    return;
  }
  if (!parsed) {
    Delivery(std::move(reader), std::move(log))
        .deliver(std::nullopt, std::nullopt,
                 SdkError::clientFailed(ClientFailureReason::BadParameter, kBadUrl));
    return;
  }
  // Any other scheme, or http to a host that is not loopback, is refused before sending.
  if (!(parsed->scheme() == "https" || (parsed->scheme() == "http" && parsed->isLoopback()))) {
    Delivery(std::move(reader), std::move(log))
        .deliver(std::nullopt, std::nullopt,
                 SdkError::clientFailed(ClientFailureReason::BadParameter, kInsecureUrl));
    return;
  }
  auto encoded = encodeParameters(parameters);
  if (auto* error = std::get_if<Error>(&encoded)) {
    Delivery(std::move(reader), std::move(log)).deliver(std::nullopt, std::nullopt, *error);
    return;
  }
  const Fields& fields = std::get<Fields>(encoded);
  // Names are taken from the encoded fields, so skipped null parameters never appear in the log.
  for (const auto& field : fields) log.parameterNames.push_back(field.first);
  if (Error error = checkHeaders(headers)) {
    Delivery(std::move(reader), std::move(log)).deliver(std::nullopt, std::nullopt, error);
    return;
  }

  HttpRequest request;
  request.method = method;
  if (method == HttpMethod::GET) {
    request.url = withQuery(url, foundation::formEncode(fields));
  } else {
    // The fragment is dropped here too, and replaceHeader overrides any Content-Type given by the
    // caller.
    request.url = url.substr(0, url.find('#'));
    request.body = foundation::formEncode(fields);
    replaceHeader(headers, kContentType, kFormContentType);
  }
  request.headers = std::move(headers);

  // Shared so the copies of the transport's callback keep it alive; if the transport releases them
  // all without calling back, the destructor reports kNoReply.
  auto delivery = std::make_shared<Delivery>(std::move(reader), std::move(log));
  try {
    QuobaSDK::shared().transport()->send(std::move(request), [delivery](HttpResult result) {
      // A missing response counts as a transport failure, with the transport's message or
      // kNoReply.
      if (result.transportError || !result.response) {
        delivery->deliver(std::nullopt, std::nullopt,
                          SdkError::transportFailed(result.transportError.value_or(kNoReply)));
        return;
      }
      const int status = result.response->statusCode;
      if (status >= 200 && status < 300) {
        delivery->deliver(std::move(result.response), std::move(result.body), nullptr);
      } else {
        // A non-2xx status such as 404 becomes an API error built from the body (empty Data when
        // there is none); the reader then gets the response but no body.
        Error error = SdkError::apiFailedReply(status, result.body.value_or(foundation::Data()));
        delivery->deliver(std::move(result.response), std::nullopt, std::move(error));
      }
    });
  } catch (...) {
    // If the callback already delivered before the throw, the flag makes this call do nothing.
    delivery->deliver(std::nullopt, std::nullopt, SdkError::transportFailed(kSendThrew));
  }
}

Error RequestCore::noAppKey() {
  return SdkError::clientFailed(ClientFailureReason::Unknown,
                                "The SDK has no app key: call QuobaSDK::shared().initSDK() first.");
}

void RequestCore::fail(HttpMethod method, const std::string& url, Error error, bool logging,
                       ReplyReader reader) {
  // Reports `error` through the same Delivery path and log as a refused send, with nothing sent.
  Delivery(std::move(reader), makeLog(method, foundation::URL::parse(url), logging))
      .deliver(std::nullopt, std::nullopt, std::move(error));
}

}  // namespace quoba
