// Set-up shared by the picker benchmarks: the SDK with a virtual main-queue
// clock, a signed-in user and user-interface language "ko", answered by a
// fake transport, so that the figures are the client's own work.
// For benchmark programs only; main thread.
#ifndef BENCH_PICKER_BENCH_SETUP_H_
#define BENCH_PICKER_BENCH_SETUP_H_

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/locale.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "testing/fake_http_transport.h"

namespace bench {

inline void setUpSdk() {
  foundation::MainQueue::shared().useVirtualClock();
  quoba::QuobaSDK::shared().initSDK("bench-app-key", quoba::Hosts("127.0.0.1:9"));
  quoba::TokenManager::manager().setToken(quoba::OAuthToken{.accessToken = "bench-token"});
  foundation::Locale::setPreferredLanguagesForTesting(std::vector<std::string>{"ko"});
}

// Installs a fake transport that answers the next `count` requests with
// `reply`.
inline std::shared_ptr<quoba::testing::FakeHttpTransport> answerWith(
    const quoba::testing::FakeReply& reply, std::size_t count) {
  auto transport = std::make_shared<quoba::testing::FakeHttpTransport>();
  for (std::size_t i = 0; i < count; ++i) transport->enqueue(reply);
  quoba::QuobaSDK::shared().setTransport(transport);
  return transport;
}

// Allocates, touches and frees blocks the way other work of the app does
// between two loads (pictures, other screens), then hands the freed memory
// back to the system as the allocator does with large blocks over time, so
// that what a load touches next is fresh memory.
inline void otherWork() {
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 48; ++i) {
    blocks.emplace_back(new char[kBlock]);
    std::fill_n(blocks.back().get(), kBlock, static_cast<char>(i));
  }
  benchmark::DoNotOptimize(blocks);
  blocks.clear();
  malloc_trim(0);
}

}  // namespace bench

#endif  // BENCH_PICKER_BENCH_SETUP_H_
