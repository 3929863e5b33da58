// Test helper for the rule that every public call takes an empty completion:
// the call does its work as usual (sends its request, or refuses it) and the
// outcome is dropped, with nothing left behind on the main queue. Each call
// runs against a FakeHttpTransport answering at once, so the check is
// deterministic. For test binaries only (uses GoogleTest assertions).
#ifndef TESTING_EMPTY_COMPLETIONS_H_
#define TESTING_EMPTY_COMPLETIONS_H_

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/fake_http_transport.h"

namespace quoba::testing {

struct EmptyCompletionCall {
  const char* name;
  // Makes the call with an empty completion.
  std::function<void()> start;
  // Whether the call sends a request (else it refuses before sending).
  bool sends = true;
};

// Runs each call through a fake transport installed for the duration, which
// answers `reply`, and checks that it sent what it should and left no work.
inline void expectEmptyCompletionsAreHarmless(const std::vector<EmptyCompletionCall>& calls,
                                              const FakeReply& reply = FakeReply::status(200,
                                                                                         "{}")) {
  auto transport = std::make_shared<FakeHttpTransport>();
  QuobaSDK::shared().setTransport(transport);
  auto& queue = foundation::MainQueue::shared();
  for (const EmptyCompletionCall& call : calls) {
    SCOPED_TRACE(call.name);
    const std::size_t before = transport->requestCount();
    if (call.sends) transport->enqueue(reply);
    call.start();
    queue.runUntilIdle();
    EXPECT_EQ(transport->requestCount() - before, call.sends ? 1u : 0u);
    EXPECT_EQ(queue.pendingCount(), 0u);
  }
  QuobaSDK::shared().setTransport(nullptr);
}

}  // namespace quoba::testing

#endif  // TESTING_EMPTY_COMPLETIONS_H_
