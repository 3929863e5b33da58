/*
 * Implements the recording fake: send() records each request under the mutex, takes the oldest
 * scripted reply or else the responder's, turns it into an HttpResult with resultFor, and then
 * delivers it in the chosen mode. Held answers wait in held_ until release() moves one out under
 * the lock and runs its callback outside it. Worker threads wait in threads_ until the destructor
 * joins them. parameters() is a static decoder that tests use to read back what was sent.
 */
#include "testing/fake_http_transport.h"

#include <utility>

#include "platform/foundation/data_padding.h"
#include "platform/foundation/url.h"

namespace quoba::testing {

namespace {

// The answer when neither a scripted reply nor a responder exists; tests compare against this
// exact text.
constexpr char kNoScriptedReply[] = "No scripted reply.";

// A transport error wins over any status, headers or body set on the same reply.
quoba::HttpResult resultFor(const FakeReply& reply, const std::string& url) {
  if (reply.transportError) return quoba::HttpResult::failure(*reply.transportError);
  // A copy with the padding the real transport leaves (data_padding.h).
  std::optional<foundation::Data> body;
  // An absent body stays absent, so a reply without a body stays distinct from one with an empty
  // body.
  if (reply.body) {
    body.emplace();
    foundation::reserveWithPadding(*body, reply.body->size());
    body->append(*reply.body);
  }
  // The response's url is always the request's URL, since FakeReply carries none.
  return quoba::HttpResult::reply(quoba::HttpResponse{reply.statusCode, reply.headers, url},
                                  std::move(body));
}

}  // namespace

FakeReply FakeReply::status(int statusCode, std::optional<foundation::Data> body,
                            quoba::Headers headers) {
  FakeReply reply;
  reply.statusCode = statusCode;
  reply.body = std::move(body);
  reply.headers = std::move(headers);
  return reply;
}

FakeReply FakeReply::json(const foundation::Json& body, int statusCode) {
  return status(statusCode, body.dump(), {{"content-type", "application/json"}});
}

FakeReply FakeReply::failure(std::string message) {
  FakeReply reply;
  reply.transportError = std::move(message);
  return reply;
}

// The threads are moved out under the lock and joined after it is released, so a worker's callback
// that calls a member of the fake can still take the lock.
FakeHttpTransport::~FakeHttpTransport() {
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    threads.swap(threads_);
  }
  for (auto& thread : threads) thread.join();
}

void FakeHttpTransport::send(quoba::HttpRequest request,
                             std::function<void(quoba::HttpResult)> done) {
  // The request is recorded before any reply is chosen, so it is counted even when it gets the
  // no-reply error.
  std::unique_lock<std::mutex> lock(mutex_);
  requests_.push_back(request);
  quoba::HttpResult result = quoba::HttpResult::failure(kNoScriptedReply);
  if (!replies_.empty()) {
    result = resultFor(replies_.front(), request.url);
    replies_.pop_front();
  } else if (responder_) {
    // Outside the lock, so the responder may look at the fake.
    const Responder responder = responder_;
    // A copy of the responder is called, so a setResponder call made from inside it does not
    // destroy the function while it runs.
    lock.unlock();
    result = resultFor(responder(request), request.url);
    lock.lock();
  }
  switch (delivery_) {
    case Delivery::Immediate:
      // The lock is released before done runs, so the completion may send another request or query
      // the fake.
      lock.unlock();
      done(std::move(result));
      return;
    case Delivery::Held:
      held_.push_back(Held{std::move(result), std::move(done)});
      return;
    case Delivery::WorkerThread:
      threads_.emplace_back([result = std::move(result), done = std::move(done)]() mutable {
        done(std::move(result));
      });
      return;
  }
}

void FakeHttpTransport::enqueue(FakeReply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  replies_.push_back(std::move(reply));
}

void FakeHttpTransport::setResponder(Responder responder) {
  std::lock_guard<std::mutex> lock(mutex_);
  responder_ = std::move(responder);
}

void FakeHttpTransport::setDelivery(Delivery delivery) {
  std::lock_guard<std::mutex> lock(mutex_);
  delivery_ = delivery;
}

std::vector<quoba::HttpRequest> FakeHttpTransport::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::size_t FakeHttpTransport::requestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.size();
}

quoba::HttpRequest FakeHttpTransport::lastRequest() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.empty() ? quoba::HttpRequest() : requests_.back();
}

std::size_t FakeHttpTransport::heldCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return held_.size();
}

bool FakeHttpTransport::release(std::size_t index) {
  Held held;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (index >= held_.size()) return false;
    held = std::move(held_[index]);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // The callback runs outside the lock, so it may send or release further requests. Later indices
  // shift down by one after each release.
  held.done(std::move(held.result));
  return true;
}

void FakeHttpTransport::releaseAll() {
  // Repeats release(0) until it fails, so requests held by callbacks during the loop are answered
  // as well.
  while (release(0)) {
  }
}

// A GET whose URL does not parse gives an empty map. In a body, a field without '=' gets the value
// "", a field that fails to decode is dropped, and emplace keeps the first of duplicate names; for
// example "a=1&a=2&flag" gives {a: "1", flag: ""}.
std::map<std::string, std::string> FakeHttpTransport::parameters(
    const quoba::HttpRequest& request) {
  std::map<std::string, std::string> fields;
  if (request.method == quoba::HttpMethod::GET) {
    if (const auto url = foundation::URL::parse(request.url)) {
      for (auto& [name, value] : url->queryItems()) fields.emplace(name, value);
    }
    return fields;
  }
  std::string_view body = request.body;
  while (!body.empty()) {
    const auto end = body.find('&');
    const std::string_view field = body.substr(0, end);
    const auto equals = field.find('=');
    const auto name = foundation::percentDecode(field.substr(0, equals), /*plusAsSpace=*/true);
    const auto value = equals == std::string_view::npos
                           ? std::optional<std::string>("")
                           : foundation::percentDecode(field.substr(equals + 1), true);
    if (name && value) fields.emplace(*name, *value);
    if (end == std::string_view::npos) break;
    body.remove_prefix(end + 1);
  }
  return fields;
}

}  // namespace quoba::testing
