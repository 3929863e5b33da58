// A fake of the platform's REST API for integration tests and the demo.
//
// Serves HTTP on 127.0.0.1 with an ephemeral port, in-process, on its own
// threads. Routes are exact (method, path) pairs, or (method, path prefix)
// pairs that serve every path under the prefix without an exact route (the
// longest prefix wins), registered before or while the server runs; every
// request that reaches the server is recorded, so a
// test can check the exact wire form the client sent. Unknown routes answer
// 404 with a JSON error body. Start and stop are called from the owning
// thread; route(), received() and clearReceived() are thread-safe.
#ifndef TESTING_FAKE_PLATFORM_SERVER_H_
#define TESTING_FAKE_PLATFORM_SERVER_H_

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace quoba::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

// One request as the server received it.
struct ReceivedRequest {
  std::string method;
  std::string path;
  Fields query;                                // decoded, in wire order
  Fields form;                                 // decoded urlencoded body fields, in wire order
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;

  std::optional<std::string> header(const std::string& lowerCaseName) const;
  // First value of a query or form field.
  std::optional<std::string> queryValue(const std::string& name) const;
  std::optional<std::string> formValue(const std::string& name) const;
};

struct ServerReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  Fields headers;  // further reply headers ("Location", ...)
};

class FakePlatformServer {
 public:
  using Handler = std::function<ServerReply(const ReceivedRequest&)>;

  FakePlatformServer();
  ~FakePlatformServer();  // stops the server
  FakePlatformServer(const FakePlatformServer&) = delete;
  FakePlatformServer& operator=(const FakePlatformServer&) = delete;

  // Binds 127.0.0.1 on an ephemeral port and starts serving. False when no
  // port could be bound.
  bool start();
  void stop();

  int port() const { return port_; }
  // "127.0.0.1:<port>", the host to put in the SDK's host set.
  std::string host() const;

  // Adds or replaces the handler of (method, path).
  void route(const std::string& method, const std::string& path, Handler handler);
  // Adds or replaces the handler of every path that begins with `prefix`.
  void routePrefix(const std::string& method, const std::string& prefix, Handler handler);

  std::vector<ReceivedRequest> received() const;
  void clearReceived();

  // What the routes answer to `request`, which is recorded as received.
  // The server calls it for every request it serves; a fake transport may
  // call it to answer from these routes without a socket. Thread-safe; the
  // route runs on the calling thread.
  ServerReply dispatch(const ReceivedRequest& request);

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, Handler> routes_;
  std::map<std::pair<std::string, std::string>, Handler> prefixRoutes_;
  std::vector<ReceivedRequest> received_;
};

// A JSON error body in the platform's form: {"code": code, "msg": message}.
ServerReply errorReply(int status, int code, const std::string& message);

}  // namespace quoba::testing

#endif  // TESTING_FAKE_PLATFORM_SERVER_H_
