// URLSession: plain downloads by URL, the session that profile pictures come
// through. It stands apart from the SDK's request layer: it sends no
// credentials and none of the SDK's headers, only what the HTTP client
// itself puts on a GET.
//
// A data task is one GET of an http or https URL. Any other scheme is
// refused without touching the network. The default session follows up to
// five redirects (picture hosts often answer with one), to http and https
// only: a sixth, or a redirect to another scheme, fails the task. A
// redirect to another host or port gets nothing the first request did not
// get from the HTTP client alone. The default session caps the body at
// 16 MiB and the time at a 10 s connect and 30 s total timeout; a transfer
// that breaks a limit fails.
//
// Threads: dataTask() may be called on any thread and returns at once; the
// completion runs exactly once, on a worker thread of the session (never
// inside dataTask(), also for a refused URL). Callers move the result to
// the queue they need.
//
// shared() is the process-wide session, made on first use (CurlURLSession
// with its default limits); setShared() puts another in its place, such as
// a fake in unit tests, and setShared(nullptr) goes back to the default.
// Tasks already started keep the session they started on.
#ifndef PLATFORM_FOUNDATION_URL_SESSION_H_
#define PLATFORM_FOUNDATION_URL_SESSION_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/curl_worker_pool.h"
#include "platform/foundation/json.h"
#include "platform/foundation/url.h"

namespace foundation {

struct HTTPURLResponse {
  int statusCode = 0;
  HttpHeaders headers;  // lower-cased names
  std::string url;      // the URL the task asked for
};

// The outcome of one data task: a reply at the HTTP level (any status) or
// an error, never both.
struct URLTaskResult {
  std::optional<HTTPURLResponse> response;  // absent exactly when error is set
  Data body;
  std::optional<std::string> error;  // never quotes the URL
};

class URLSession {
 public:
  using CompletionHandler = std::function<void(URLTaskResult)>;

  static constexpr char kRefusedSchemeMessage[] = "Only http and https URLs are loaded.";

  virtual ~URLSession() = default;

  // Any thread.
  static std::shared_ptr<URLSession> shared();
  static void setShared(std::shared_ptr<URLSession> session);

  // Starts a GET of `url`; see the thread contract above.
  virtual void dataTask(const URL& url, CompletionHandler completion) = 0;

  // True for the schemes a session loads: "http" and "https".
  static bool isLoadableScheme(const URL& url);
};

// The production session: libcurl on a small pool of workers of its own.
class CurlURLSession final : public URLSession {
 public:
  static constexpr CurlLimits kDefaultLimits{
      std::chrono::milliseconds(10'000), std::chrono::milliseconds(30'000), 16 * 1024 * 1024, 5};
  static constexpr std::size_t kDefaultWorkerCount = 4;

  explicit CurlURLSession(CurlLimits limits = kDefaultLimits,
                          std::size_t workerCount = kDefaultWorkerCount);

  void dataTask(const URL& url, CompletionHandler completion) override;

 private:
  CurlWorkerPool pool_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_URL_SESSION_H_
