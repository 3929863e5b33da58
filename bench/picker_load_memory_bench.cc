// The most memory a friends load holds at once, from the transport's reply
// to the completion, and the memory it touches for the first time, against
// the size of the reply body; and the part of it that decoding the reply
// holds. Touched memory is counted in minor page faults, which see every
// allocation, malloc's and the parser's too.
//
// This program counts allocations (allocation_counter.h), which slows every
// one of them, so the load's time is measured in picker_data_bench, not here.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/picker_bench_setup.h"
#include "friend/api/picker_users.h"
#include "friend/data/data_provider.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "testing/picker_fixtures.h"

namespace {

using quoba::Error;
using quoba::dudaruv::DataProvider;
using quoba::dudaruv::PickerFriendRequestParams;
using quoba::dudaruv::UsersBySection;
using quoba::testing::FakeHttpTransport;
using quoba::testing::FakeReply;

// Bytes of memory the process touched for the first time since `before`:
// its minor page faults, a page each.
std::int64_t touchedSince(const rusage& before) {
  rusage now{};
  getrusage(RUSAGE_SELF, &now);
  return static_cast<std::int64_t>(now.ru_minflt - before.ru_minflt) * sysconf(_SC_PAGESIZE);
}

// The most bytes live at once while a load of 10,000 friends runs from the
// transport's reply to the completion, and the memory it touches, against
// the size of the reply body. The transport hands over a copy of its queued
// reply and drops the queued one, so the body is live once throughout and
// is counted once.
//
// fresh:1: every load arrives on a new transport worker after other work
// (an app's first load on a worker); fresh:0: loads follow one another on
// one thread (a worker's later loads). The counters give the first load of
// 10,000 friends ("first_") and the most of the loads after it. A small load
// first sets up what a process sets up once (collation, locale data), so
// that it is not counted.
void BM_LoadFriendsPeakMemory(benchmark::State& state) {
  bench::setUpSdk();
  const bool fresh = state.range(1) != 0;
  const int count = static_cast<int>(state.range(0));
  const FakeReply reply = FakeReply::json(
      quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(count, 7)));
  const auto bodyBytes = static_cast<std::int64_t>(reply.body->size());
  auto& queue = foundation::MainQueue::shared();
  const auto load = [&queue](const FakeReply& answer, bool onNewWorker) {
    auto transport = bench::answerWith(answer, 1);
    if (onNewWorker) transport->setDelivery(FakeHttpTransport::Delivery::WorkerThread);
    auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
    bool done = false;
    provider->requestPickerFriends(
        [&done](const std::optional<UsersBySection>&, Error) { done = true; });
    queue.runUntil([&done] { return done; });
    return provider;
  };
  load(
      FakeReply::json(quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(100, 7))),
      fresh);
  // The first load of this size, and the most of the loads after it.
  std::int64_t peak[2] = {0, 0};
  std::int64_t touched[2] = {0, 0};
  int loads = 0;
  for (auto _ : state) {
    if (fresh) bench::otherWork();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    // The queued body is live before the load; the load's own copy replaces it.
    const std::int64_t baseline = allocation::resetPeak() - bodyBytes;
    auto provider = load(reply, fresh);
    const int later = loads++ == 0 ? 0 : 1;
    peak[later] = std::max(peak[later], allocation::peak.load() - baseline);
    touched[later] = std::max(touched[later], touchedSince(before));
  }
  const auto perBody = [bodyBytes](std::int64_t bytes) {
    return static_cast<double>(bytes) / static_cast<double>(bodyBytes);
  };
  state.counters["body_MB"] = static_cast<double>(bodyBytes) / 1e6;
  state.counters["first_peak_per_body"] = perBody(peak[0]);
  state.counters["first_touched_per_body"] = perBody(touched[0]);
  state.counters["peak_per_body"] = perBody(peak[1]);
  state.counters["touched_per_body"] = perBody(touched[1]);
}
BENCHMARK(BM_LoadFriendsPeakMemory)
    ->ArgNames({"friends", "fresh"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The decoding's share of the load: the most bytes it holds at once beside
// the body (its document and the records it builds), and the records that
// it hands on.
void BM_DecodeFriendsPeakMemory(benchmark::State& state) {
  const foundation::Data body =
      quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(10000, 7)).dump();
  for (auto _ : state) {
    const std::int64_t before = allocation::resetPeak();
    auto reply = quoba::SdkJSONDecoder::custom().decode<quoba::dudaruv::PickerUsers>(body);
    state.counters["decode_peak_MB"] = static_cast<double>(allocation::peak.load() - before) / 1e6;
    state.counters["records_MB"] = static_cast<double>(allocation::live.load() - before) / 1e6;
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_DecodeFriendsPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
