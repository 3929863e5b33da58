// LoopbackProxy: a stand-in for an HTTP proxy named in the environment
// (http_proxy, https_proxy, all_proxy), for tests that check which requests
// are sent through a proxy and which never are.
//
// Listens on 127.0.0.1 with an ephemeral port, on a thread of its own, from
// construction to destruction. It forwards nothing: each connection's request
// head (request line and header fields, up to the blank line) is recorded and
// answered "502 Bad Gateway", so a request sent through it fails. requests()
// is safe on any thread.
#ifndef TESTING_LOOPBACK_PROXY_H_
#define TESTING_LOOPBACK_PROXY_H_

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quoba::testing {

class LoopbackProxy {
 public:
  LoopbackProxy();
  ~LoopbackProxy();  // stops listening and waits for the thread

  LoopbackProxy(const LoopbackProxy&) = delete;
  LoopbackProxy& operator=(const LoopbackProxy&) = delete;

  // "http://127.0.0.1:<port>", the value for a proxy variable; empty when no
  // port could be bound.
  std::string url() const;

  // The request head of each connection so far, in arrival order: for a
  // proxied plain request "GET http://host/path HTTP/1.1\r\n..." with its
  // header fields, for a tunnel "CONNECT host:443 HTTP/1.1\r\n...".
  std::vector<std::string> requests() const;

 private:
  void serve();

  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace quoba::testing

#endif  // TESTING_LOOPBACK_PROXY_H_
