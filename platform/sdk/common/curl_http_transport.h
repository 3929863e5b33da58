// CurlHttpTransport: the production HttpTransport, libcurl on a small pool
// of worker threads (foundation::CurlWorkerPool).
//
// Each request runs on a worker with TLS verification on (peer and host
// name), only the http and https protocols, no redirects followed, connect
// and total timeouts, and a cap on the reply body (a larger body fails the
// request cleanly with a transport error). `done` runs on the worker.
//
// send() may be called on any thread. Destroying the transport stops the
// workers: requests in flight are aborted (libcurl checks about once a
// second, so this may take that long) and queued ones are not started;
// every one of them still completes once, with a transport error. The
// destructor waits for the workers, so it must not run on one of them (from
// inside a `done` callback).
#ifndef PLATFORM_SDK_COMMON_CURL_HTTP_TRANSPORT_H_
#define PLATFORM_SDK_COMMON_CURL_HTTP_TRANSPORT_H_

#include <chrono>
#include <cstddef>
#include <functional>

#include "platform/foundation/curl_worker_pool.h"
#include "platform/sdk/common/http_transport.h"

namespace quoba {

struct CurlTransportOptions {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  std::size_t maxBodyBytes = 8 * 1024 * 1024;
  std::size_t workerCount = 4;
};

class CurlHttpTransport final : public HttpTransport {
 public:
  explicit CurlHttpTransport(CurlTransportOptions options = CurlTransportOptions());

  CurlHttpTransport(const CurlHttpTransport&) = delete;
  CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

  void send(HttpRequest request, std::function<void(HttpResult)> done) override;

 private:
  foundation::CurlWorkerPool pool_;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_CURL_HTTP_TRANSPORT_H_
