#include "platform/foundation/url_session.h"

#include <mutex>
#include <utility>

namespace foundation {
namespace {

std::mutex& sharedMutex() {
  static std::mutex* const mutex = new std::mutex;
  return *mutex;
}

// The session set by setShared(), or null for the default.
std::shared_ptr<URLSession>& installedSession() {
  static auto* const session = new std::shared_ptr<URLSession>;
  return *session;
}

}  // namespace

std::shared_ptr<URLSession> URLSession::shared() {
  // The default lives for the rest of the process: its workers may still be
  // finishing tasks when static destructors would run.
  static const auto* const defaultSession =
      new std::shared_ptr<URLSession>(std::make_shared<CurlURLSession>());
  std::lock_guard<std::mutex> lock(sharedMutex());
  const std::shared_ptr<URLSession>& installed = installedSession();
  return installed ? installed : *defaultSession;
}

void URLSession::setShared(std::shared_ptr<URLSession> session) {
  std::shared_ptr<URLSession> previous;
  {
    std::lock_guard<std::mutex> lock(sharedMutex());
    previous = std::exchange(installedSession(), std::move(session));
  }
  // A session let go here may wait for its workers; not under the lock.
}

bool URLSession::isLoadableScheme(const URL& url) {
  return url.scheme() == "http" || url.scheme() == "https";
}

CurlURLSession::CurlURLSession(CurlLimits limits, std::size_t workerCount)
    : pool_(limits, workerCount) {}

void CurlURLSession::dataTask(const URL& url, CompletionHandler completion) {
  auto done = [url = url.absoluteString(), completion = std::move(completion)](CurlReply reply) {
    URLTaskResult result;
    if (reply.error) {
      result.error = std::move(reply.error);
    } else {
      result.response = HTTPURLResponse{reply.statusCode, std::move(reply.headers), url};
      result.body = std::move(reply.body);
    }
    completion(std::move(result));
  };
  if (!isLoadableScheme(url)) {
    pool_.refuse(kRefusedSchemeMessage, std::move(done));
    return;
  }
  pool_.submit(CurlRequest{false, url.absoluteString(), {}, {}}, std::move(done));
}

}  // namespace foundation
