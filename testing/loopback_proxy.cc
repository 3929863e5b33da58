#include "testing/loopback_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quoba::testing {
namespace {

// A request head larger than this is recorded as far as it came.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
constexpr char kBadGateway[] =
    "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

std::string readHead(int connection) {
  std::string head;
  char buffer[4096];
  // Reading stops at the first blank line, at kMaxHeadBytes, or when the peer closes or recv
  // fails. Bytes that arrive in the same read after the blank line stay in the head.
  while (head.size() < kMaxHeadBytes && head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  return head;
}

}  // namespace

LoopbackProxy::LoopbackProxy() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port, and getsockname below reads back which one it
  // chose.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listener_);
    // With listener_ at -1 and port_ still 0, no thread is started, url() is empty and the
    // destructor returns at once.
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackProxy::~LoopbackProxy() {
  if (listener_ < 0) return;
  // Wakes the thread's accept(), which then fails and ends the loop.
  ::shutdown(listener_, SHUT_RDWR);
  thread_.join();
  ::close(listener_);
}

std::string LoopbackProxy::url() const {
  return port_ == 0 ? std::string() : "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> LoopbackProxy::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void LoopbackProxy::serve() {
  while (true) {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      // Any other accept error, including the one that follows shutdown(), ends the thread.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    std::string head = readHead(connection);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(std::move(head));
    }
    ::send(connection, kBadGateway, std::strlen(kBadGateway), MSG_NOSIGNAL);
    ::close(connection);
  }
}

}  // namespace quoba::testing
