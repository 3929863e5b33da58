#include "platform/sdk/common/curl_http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace quoba {

namespace {

constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr char kShutDown[] = "The transport was shut down before the request completed.";
constexpr char kSetupFailed[] = "The transport could not set up the request.";

std::string bodyTooLarge(std::size_t cap) {
  return "The reply body is larger than " + std::to_string(cap) + " bytes.";
}

// What one transfer collects; reached from libcurl's callbacks.
struct Transfer {
  std::size_t maxBodyBytes = 0;
  const std::atomic<bool>* aborting = nullptr;
  foundation::Data body;
  Headers headers;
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

HttpResult perform(CURL* handle, const HttpRequest& request, const CurlTransportOptions& options,
                   const std::atomic<bool>& aborting) {
  curl_easy_reset(handle);
  Transfer transfer;
  transfer.maxBodyBytes = options.maxBodyBytes;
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
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  set(CURLOPT_WRITEFUNCTION, &onBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
  set(CURLOPT_HEADERFUNCTION, &onHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &onProgress);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(&transfer));
  set(CURLOPT_HTTPHEADER, headers.list);
  if (request.method == HttpMethod::POST) {
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_POSTFIELDS, request.body.data());
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  if (!ok) return HttpResult::failure(kSetupFailed);

  const CURLcode code = curl_easy_perform(handle);
  if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return HttpResult::failure(bodyTooLarge(options.maxBodyBytes));
  }
  if (transfer.headersTooLarge) {
    return HttpResult::failure("The reply headers are larger than " +
                               std::to_string(kMaxHeaderBytes) + " bytes.");
  }
  if (code == CURLE_ABORTED_BY_CALLBACK) return HttpResult::failure(kShutDown);
  // libcurl's fixed text for the code; the error buffer is not used, as it
  // may quote the URL and so the query's values.
  if (code != CURLE_OK) return HttpResult::failure(curl_easy_strerror(code));

  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{static_cast<int>(status), std::move(transfer.headers), request.url};
  return HttpResult::reply(std::move(response), std::move(transfer.body));
}

}  // namespace

CurlHttpTransport::CurlHttpTransport(CurlTransportOptions options) : options_(options) {
  static std::once_flag globalInit;
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  const std::size_t count = std::max<std::size_t>(1, options_.workerCount);
  workers_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { workerLoop(); });
}

CurlHttpTransport::~CurlHttpTransport() {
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
  for (auto& job : left) job.done(HttpResult::failure(kShutDown));
}

void CurlHttpTransport::send(HttpRequest request, std::function<void(HttpResult)> done) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stopping_) {
      queue_.push_back(Job{std::move(request), std::move(done)});
      wake_.notify_one();
      return;
    }
  }
  done(HttpResult::failure(kShutDown));
}

void CurlHttpTransport::workerLoop() {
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
    HttpResult result = handle != nullptr ? perform(handle, job.request, options_, aborting_)
                                          : HttpResult::failure(kSetupFailed);
    job.done(std::move(result));
  }
  if (handle != nullptr) curl_easy_cleanup(handle);
}

}  // namespace quoba
