// FakeURLSession: a recording foundation::URLSession for unit tests. No
// network, no threads.
//
// Every data task is recorded and held until the test answers it, by index
// in start order, with a picture's bytes, a status with a body, or an
// error. The completion then runs on the test's thread, inside answer(),
// which stands for the session's worker: tests decide the order in which
// loads finish, so a slow load is simply one answered later. Tasks never
// answered are dropped with the fake.
//
// Every member is safe on any thread; completions run outside the lock.
// Install it with foundation::URLSession::setShared(fake).
#ifndef TESTING_FAKE_URL_SESSION_H_
#define TESTING_FAKE_URL_SESSION_H_

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/url_session.h"

namespace quoba::testing {

class FakeURLSession final : public foundation::URLSession {
 public:
  void dataTask(const foundation::URL& url, CompletionHandler completion) override;

  // The URLs of every task started so far, in start order.
  std::vector<std::string> requestedUrls() const;
  // Tasks started and not answered yet.
  std::size_t pendingCount() const;

  // Answers task `index` (start order). Each task is answered once; a
  // second answer, or an index never started, is a test error.
  void answer(std::size_t index, int statusCode, foundation::Data body);
  void fail(std::size_t index, std::string message);

 private:
  struct Task {
    std::string url;
    CompletionHandler completion;  // empty once answered
  };

  void complete(std::size_t index, foundation::URLTaskResult result);

  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace quoba::testing

#endif  // TESTING_FAKE_URL_SESSION_H_
