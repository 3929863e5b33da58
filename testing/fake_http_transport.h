// FakeHttpTransport: a recording HttpTransport for unit tests. No network.
//
// Every request is recorded (method, URL, headers, body). Each request takes
// the next scripted reply (a status with headers and body, or a transport
// error) at the moment it is sent; with none left it takes the responder's
// reply (setResponder(), called inside send() on the sending thread), and
// without a responder the transport error "No scripted reply.". The answer
// is delivered
//   - Immediate: on the calling thread, inside send();
//   - Held: only when the test calls release() or releaseAll(), so tests can
//     answer out of order and check exactly-once delivery;
//   - WorkerThread: from a new thread of the fake's own, as production
//     transports do; the destructor joins those threads.
// Held requests still unanswered when the fake is destroyed are dropped
// without an answer. Every member is safe on any thread; answers run
// outside the fake's lock.
//
// Install it with QuobaSDK::shared().setTransport(fake).
#ifndef TESTING_FAKE_HTTP_TRANSPORT_H_
#define TESTING_FAKE_HTTP_TRANSPORT_H_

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
#include "platform/sdk/common/http_transport.h"

namespace quoba::testing {

struct FakeReply {
  // `body` absent: a reply without any body (as opposed to an empty one).
  static FakeReply status(int statusCode, std::optional<foundation::Data> body = foundation::Data(),
                          quoba::Headers headers = {});
  // The JSON text of `body` with "content-type: application/json".
  static FakeReply json(const foundation::Json& body, int statusCode = 200);
  static FakeReply failure(std::string message);

  int statusCode = 200;
  quoba::Headers headers;
  std::optional<foundation::Data> body = foundation::Data();
  std::optional<std::string> transportError;
};

class FakeHttpTransport : public quoba::HttpTransport {
 public:
  enum class Delivery { Immediate, Held, WorkerThread };

  FakeHttpTransport() = default;
  ~FakeHttpTransport() override;

  FakeHttpTransport(const FakeHttpTransport&) = delete;
  FakeHttpTransport& operator=(const FakeHttpTransport&) = delete;

  void send(quoba::HttpRequest request, std::function<void(quoba::HttpResult)> done) override;

  // Scripts the reply of a later request; replies are used in this order.
  void enqueue(FakeReply reply);
  // Answers every request that finds no scripted reply; null removes it.
  using Responder = std::function<FakeReply(const quoba::HttpRequest&)>;
  void setResponder(Responder responder);
  void setDelivery(Delivery delivery);

  std::vector<quoba::HttpRequest> requests() const;
  std::size_t requestCount() const;
  // The most recent request; a default request when there was none.
  quoba::HttpRequest lastRequest() const;

  std::size_t heldCount() const;
  // Answers the held request at `index` (0 is the oldest) on the calling
  // thread; false when there is no such request.
  bool release(std::size_t index = 0);
  // Answers every held request, oldest first.
  void releaseAll();

  // The request's fields, names and values decoded: the query of a GET, the
  // form body of a POST.
  static std::map<std::string, std::string> parameters(const quoba::HttpRequest& request);

 private:
  struct Held {
    quoba::HttpResult result;
    std::function<void(quoba::HttpResult)> done;
  };

  mutable std::mutex mutex_;
  std::vector<quoba::HttpRequest> requests_;
  std::deque<FakeReply> replies_;
  Responder responder_;
  Delivery delivery_ = Delivery::Immediate;
  std::deque<Held> held_;
  std::vector<std::thread> threads_;
};

}  // namespace quoba::testing

#endif  // TESTING_FAKE_HTTP_TRANSPORT_H_
