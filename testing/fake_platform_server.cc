/*
 * Runs an in-process HTTP server on a loopback port, where every GET, POST, PUT and DELETE reaches
 * one catch-all handler. That handler turns the httplib request into a ReceivedRequest and passes
 * it to dispatch(). dispatch() records the request under the mutex and picks the exact (method,
 * path) route, or else the longest matching prefix route. It then runs that route outside the
 * lock, so routes may change while requests arrive. start() binds, starts the accept thread and
 * waits until it runs; stop() ends the server and joins the thread, and the destructor calls
 * stop().
 */
#include "testing/fake_platform_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/foundation/json.h"

namespace quoba::testing {
namespace {

std::string lowerCase(std::string text) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127, such as those of
  // UTF-8 text, which pass through unchanged.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Splits on '&' into name/value pairs in wire order, keeping duplicates, and decodes each side
// with '+' read as a space. A field without '=' gets an empty value, and empty fields from "a&&b"
// or a trailing '&' are skipped. Example: "a=1&b&c=x+y%21" gives (a,"1"), (b,""), (c,"x y!").
Fields parseFields(const std::string& text) {
  Fields fields;
  if (text.empty()) return fields;
  std::size_t start = 0;
  // Uses <= rather than < so the last field is read when it runs to the end of the text; after the
  // last field, start becomes size + 1 and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string field = text.substr(start, end - start);
    if (!field.empty()) {
      const std::size_t eq = field.find('=');
      const std::string name = field.substr(0, eq);
      const std::string value = eq == std::string::npos ? "" : field.substr(eq + 1);
      fields.emplace_back(httplib::detail::decode_url(name, true),
                          httplib::detail::decode_url(value, true));
    }
    start = end + 1;
  }
  return fields;
}

// Returns the earliest match in wire order when a name repeats; nullopt means the name is absent,
// which differs from a present empty value.
std::optional<std::string> firstValue(const Fields& fields, const std::string& name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return std::nullopt;
}

}  // namespace

// Exact lookup: the handler stores every name lower-cased, so a mixed-case argument never matches.
std::optional<std::string> ReceivedRequest::header(const std::string& lowerCaseName) const {
  auto it = headers.find(lowerCaseName);
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> ReceivedRequest::queryValue(const std::string& name) const {
  return firstValue(query, name);
}

std::optional<std::string> ReceivedRequest::formValue(const std::string& name) const {
  return firstValue(form, name);
}

// Only the status and body are set; the content type stays the ServerReply default of
// application/json.
ServerReply errorReply(int status, int code, const std::string& message) {
  return ServerReply{status, foundation::Json{{"code", code}, {"msg", message}}.dump()};
}

FakePlatformServer::FakePlatformServer() : server_(std::make_unique<httplib::Server>()) {
  // One request per connection: stop() then never waits out a keep-alive.
  server_->set_keep_alive_max_count(1);
  // Every request goes through our own table, so routes can change while the
  // server runs and each request is recorded exactly once. (A catch-all
  // route rather than a pre-routing hook: only routes see the body.)
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    ReceivedRequest request;
    request.method = req.method;
    // The target still carries the raw query. A target without '?' is all path, since substr with
    // npos takes the rest.
    const std::size_t mark = req.target.find('?');
    request.path = req.target.substr(0, mark);
    if (mark != std::string::npos) request.query = parseFields(req.target.substr(mark + 1));
    // Names differing only in case collapse into one entry, and when a name repeats, the value
    // iterated last is kept.
    for (const auto& [name, value] : req.headers) request.headers[lowerCase(name)] = value;
    request.body = req.body;
    auto type = request.header("content-type");
    // rfind(..., 0) is a prefix test, so a type with parameters such as "; charset=utf-8" still
    // parses as a form. Any other body leaves form empty.
    if (type && type->rfind("application/x-www-form-urlencoded", 0) == 0) {
      request.form = parseFields(req.body);
    }
    // Runs on the server's worker thread, not on the thread that called start().
    const ServerReply reply = dispatch(request);
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
    res.set_content(reply.body, reply.contentType);
  };
  server_->Get(".*", handle);
  server_->Post(".*", handle);
  server_->Put(".*", handle);
  server_->Delete(".*", handle);
}

FakePlatformServer::~FakePlatformServer() { stop(); }

bool FakePlatformServer::start() {
  // A second call while the thread runs returns true without binding a new port.
  if (thread_.joinable()) return true;
  // The system picks an ephemeral port; a non-positive result means binding failed, and then no
  // thread is started.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  // The socket already listens: clients that connect before the accept loop
  // runs wait in the backlog. stop() only reaches a server that is running,
  // so start() returns once the accept loop is up.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits at most ten seconds for the accept loop to report running, then gives up and returns
  // false.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::yield();
  }
  return true;
}

void FakePlatformServer::stop() {
  // Returns early when never started or already stopped, since join() leaves the thread
  // unjoinable. This lets the destructor call stop() again after an explicit stop().
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

// Reads port_, which is -1 until start() has bound a port.
std::string FakePlatformServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

void FakePlatformServer::route(const std::string& method, const std::string& path,
                               Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Assignment through operator[] replaces any handler already registered for the same pair.
  routes_[{method, path}] = std::move(handler);
}

void FakePlatformServer::routePrefix(const std::string& method, const std::string& prefix,
                                     Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  prefixRoutes_[{method, prefix}] = std::move(handler);
}

// Returns a copy, so a test can inspect it while requests keep arriving.
std::vector<ReceivedRequest> FakePlatformServer::received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

void FakePlatformServer::clearReceived() {
  std::lock_guard<std::mutex> lock(mutex_);
  received_.clear();
}

ServerReply FakePlatformServer::dispatch(const ReceivedRequest& request) {
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recording comes before routing, so requests that end in a 404 are recorded too.
    received_.push_back(request);
    // An exact route wins over every prefix route.
    auto it = routes_.find({request.method, request.path});
    if (it != routes_.end()) {
      // Copying the handler lets it run after the lock is released. A handler that calls route()
      // or received() would otherwise deadlock on the non-recursive mutex.
      handler = it->second;
    } else {
      std::size_t longest = 0;
      for (const auto& [key, prefixHandler] : prefixRoutes_) {
        const auto& [method, prefix] = key;
        // Matching prefixes of one method differ in length, so the longest wins. The >= lets an
        // empty prefix, of length 0, match every path. Example: with "/v2" and "/v2/user", a
        // request for "/v2/user/scopes" ends with the 8-character prefix.
        if (method == request.method && request.path.starts_with(prefix) &&
            prefix.size() >= longest) {
          longest = prefix.size();
          handler = prefixHandler;
        }
      }
    }
  }
  // The JSON body carries code -404 next to the 404 status.
  if (!handler) return errorReply(404, -404, "no such route");
  return handler(request);
}

}  // namespace quoba::testing
