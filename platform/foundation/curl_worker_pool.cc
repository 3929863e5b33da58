#include "platform/foundation/curl_worker_pool.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/foundation/data_padding.h"
#include "platform/foundation/url.h"

namespace foundation {
namespace {

constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr char kSetupFailed[] = "The transport could not set up the request.";

CurlReply failure(std::string message) {
  CurlReply reply;
  reply.error = std::move(message);
  return reply;
}

// What one transfer collects; reached from libcurl's callbacks.
struct Transfer {
  std::size_t maxBodyBytes = 0;
  const std::atomic<bool>* aborting = nullptr;
  Data body;
  HttpHeaders headers;
  std::size_t headerBytes = 0;
  bool bodyTooLarge = false;
  bool headersTooLarge = false;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  if (length > transfer->maxBodyBytes - transfer->body.size()) {
    transfer->bodyTooLarge = true;
    return 0;  // anything but `length` stops the transfer
  }
  // The body keeps spare room past its end, so that its parser reads it
  // where it lies (data_padding.h).
  reserveWithPadding(transfer->body, length);
  transfer->body.append(data, length);
  return length;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                           text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  transfer->headerBytes += length;
  if (transfer->headerBytes > kMaxHeaderBytes) {
    transfer->headersTooLarge = true;
    return 0;
  }
  const std::string_view line(data, length);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new status line: an interim reply (100 Continue) came first.
    transfer->headers.clear();
    return length;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return length;
  std::string name(trim(line.substr(0, colon)));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string_view value = trim(line.substr(colon + 1));
  auto [it, inserted] = transfer->headers.emplace(name, value);
  if (!inserted) it->second.append(", ").append(value);
  return length;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->aborting->load() ? 1 : 0;
}

struct HeaderList {
  curl_slist* list = nullptr;
  ~HeaderList() { curl_slist_free_all(list); }
  bool add(const std::string& line) {
    curl_slist* next = curl_slist_append(list, line.c_str());
    if (next == nullptr) return false;
    list = next;
    return true;
  }
};

CurlReply perform(CURL* handle, const CurlRequest& request, const CurlLimits& limits,
                  const std::atomic<bool>& aborting) {
  curl_easy_reset(handle);
  Transfer transfer;
  transfer.maxBodyBytes = limits.maxBodyBytes;
  transfer.aborting = &aborting;

  HeaderList headers;
  bool ok = headers.add("Expect:");  // no 100-continue round trip
  for (const auto& [name, value] : request.headers) {
    // "Name;" is libcurl's way to send a header with an empty value.
    ok = ok && headers.add(value.empty() ? name + ";" : name + ": " + value);
  }

  const auto set = [&](CURLoption option, auto value) {
    ok = ok && curl_easy_setopt(handle, option, value) == CURLE_OK;
  };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Only a request with nothing of its own to carry follows a redirect.
  const long redirects = request.headers.empty() ? std::max(0, limits.maxRedirects) : 0;
  set(CURLOPT_FOLLOWLOCATION, redirects > 0 ? 1L : 0L);
  set(CURLOPT_MAXREDIRS, redirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  set(CURLOPT_WRITEFUNCTION, &onBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
  set(CURLOPT_HEADERFUNCTION, &onHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &onProgress);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(&transfer));
  set(CURLOPT_HTTPHEADER, headers.list);
  // A proxy named in the environment (http_proxy, all_proxy) sees a plain
  // request whole, its header values and so an access token included. The
  // SDK sends plain http only to a loopback host, which is therefore always
  // reached directly, as is a URL whose host cannot be told. Other hosts
  // keep libcurl's proxy handling: https may go through an https_proxy tunnel.
  if (const std::optional<URL> url = URL::parse(request.url); !url || url->isLoopback()) {
    set(CURLOPT_PROXY, "");
  }
  if (request.post) {
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_POSTFIELDS, request.body.data());
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  if (!ok) return failure(kSetupFailed);

  const CURLcode code = curl_easy_perform(handle);
  if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return failure("The reply body is larger than " + std::to_string(limits.maxBodyBytes) +
                   " bytes.");
  }
  if (transfer.headersTooLarge) {
    return failure("The reply headers are larger than " + std::to_string(kMaxHeaderBytes) +
                   " bytes.");
  }
  if (code == CURLE_ABORTED_BY_CALLBACK) return failure(CurlWorkerPool::kShutDownMessage);
  // libcurl's fixed text for the code; the error buffer is not used, as it
  // may quote the URL and so the query's values.
  if (code != CURLE_OK) return failure(curl_easy_strerror(code));

  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  CurlReply reply;
  reply.statusCode = static_cast<int>(status);
  reply.headers = std::move(transfer.headers);
  reply.body = std::move(transfer.body);
  return reply;
}

}  // namespace

CurlWorkerPool::CurlWorkerPool(CurlLimits limits, std::size_t workerCount) : limits_(limits) {
  static std::once_flag globalInit;
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  const std::size_t count = std::max<std::size_t>(1, workerCount);
  workers_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { workerLoop(); });
}

CurlWorkerPool::~CurlWorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  aborting_.store(true);
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
  // Workers stop taking jobs once stopping_ is set; what is left never ran.
  std::deque<Job> left;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    left.swap(queue_);
  }
  for (auto& job : left) job.done(failure(kShutDownMessage));
}

void CurlWorkerPool::submit(CurlRequest request, std::function<void(CurlReply)> done) {
  enqueue(Job{std::move(request), std::move(done), std::nullopt});
}

void CurlWorkerPool::refuse(std::string message, std::function<void(CurlReply)> done) {
  enqueue(Job{CurlRequest(), std::move(done), std::move(message)});
}

void CurlWorkerPool::enqueue(Job job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stopping_) {
      queue_.push_back(std::move(job));
      wake_.notify_one();
      return;
    }
  }
  job.done(failure(kShutDownMessage));
}

void CurlWorkerPool::workerLoop() {
  CURL* handle = curl_easy_init();
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) break;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    CurlReply reply = job.refusal         ? failure(std::move(*job.refusal))
                      : handle != nullptr ? perform(handle, job.request, limits_, aborting_)
                                          : failure(kSetupFailed);
    job.done(std::move(reply));
  }
  if (handle != nullptr) curl_easy_cleanup(handle);
}

}  // namespace foundation
