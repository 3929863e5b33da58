// CurlWorkerPool: HTTP transfers through libcurl on a small pool of worker
// threads. The SDK's transport and the picture session both run on it, each
// with a pool of its own (no handle, cookie or connection is shared between
// them).
//
// Every transfer speaks only http and https, verifies TLS peers and host
// names, and stops at the pool's limits: the connect and total timeouts, a
// cap on the reply body and one on the reply headers. A transfer that
// breaks a limit fails cleanly; failure messages never quote the URL, so
// never a query value.
//
// Redirects: a pool follows none unless its limits allow some (a 3xx reply
// is then handed back as it is). With `maxRedirects` above 0 a request that
// carries no header of its own follows up to that many, to http and https
// only, and fails past the limit or at another scheme; a request with
// headers of its own still follows none, so a redirect to another host or
// port never takes along anything but what libcurl sends on every request.
//
// submit() may be called on any thread; `done` runs exactly once, on one of
// the pool's workers (on the calling thread when the pool is already being
// destroyed). Destroying the pool stops the workers: transfers in
// flight are aborted (libcurl checks about once a second, so this may take
// that long) and queued ones are not started; each of them still completes
// once, with kShutDownMessage. The destructor waits for the workers, so it
// must not run on one of them (from inside a `done` callback).
#ifndef PLATFORM_FOUNDATION_CURL_WORKER_POOL_H_
#define PLATFORM_FOUNDATION_CURL_WORKER_POOL_H_

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/json.h"

namespace foundation {

// Header fields by name. Request headers are sent as given; reply headers
// carry lower-cased names, and repeated fields are joined with ", ".
using HttpHeaders = std::map<std::string, std::string>;

struct CurlLimits {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  std::size_t maxBodyBytes = 8 * 1024 * 1024;
  // Redirects followed by a request without headers of its own (see above).
  int maxRedirects = 0;
};

struct CurlRequest {
  bool post = false;  // GET otherwise
  std::string url;    // absolute, query included
  HttpHeaders headers;
  Data body;  // sent for POST only
};

struct CurlReply {
  // Set exactly when no reply came (connect error, timeout, TLS failure,
  // limit broken, shut down); the other fields are then empty.
  std::optional<std::string> error;
  int statusCode = 0;
  HttpHeaders headers;
  Data body;
};

class CurlWorkerPool {
 public:
  static constexpr char kShutDownMessage[] =
      "The transport was shut down before the request completed.";

  CurlWorkerPool(CurlLimits limits, std::size_t workerCount);
  ~CurlWorkerPool();

  CurlWorkerPool(const CurlWorkerPool&) = delete;
  CurlWorkerPool& operator=(const CurlWorkerPool&) = delete;

  void submit(CurlRequest request, std::function<void(CurlReply)> done);
  // Completes `done` on a worker with `message` as the error, without a
  // transfer: how a caller refuses a request yet keeps the thread contract.
  void refuse(std::string message, std::function<void(CurlReply)> done);

 private:
  struct Job {
    CurlRequest request;
    std::function<void(CurlReply)> done;
    std::optional<std::string> refusal;
  };

  void enqueue(Job job);

  void workerLoop();

  const CurlLimits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  // Read by transfers in flight, which give up when it is set.
  std::atomic<bool> aborting_{false};
  std::vector<std::thread> workers_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_CURL_WORKER_POOL_H_
