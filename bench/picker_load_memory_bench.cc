// The most memory a friends load holds at once, from the transport's reply
// to the completion, against the size of the reply body; and the part of it
// that decoding the reply holds.
//
// This program replaces the global operator new and delete to count the
// bytes live at any moment (by the allocator's usable size, so every delete
// form subtracts what its new added). Allocations that ICU and the C
// library make with malloc are not seen. The counting slows every
// allocation, so the load's time is measured in picker_data_bench, not here.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "bench/picker_bench_setup.h"
#include "friend/api/picker_users.h"
#include "friend/data/data_provider.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "testing/picker_fixtures.h"

// Live and peak bytes of everything allocated through operator new, by the
// allocator's usable size so that every delete form subtracts what its new
// added.
namespace allocation {

std::atomic<std::int64_t> live{0};
std::atomic<std::int64_t> peak{0};

void* counted(void* block) {
  if (block == nullptr) return nullptr;
  const auto bytes = static_cast<std::int64_t>(malloc_usable_size(block));
  const std::int64_t now = live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::int64_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return block;
}

// Not inlined into operator delete, where the compiler would take free()
// for the wrong partner of operator new.
[[gnu::noinline]] void release(void* block) {
  if (block == nullptr) return;
  live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}

void* allocate(std::size_t size) { return counted(std::malloc(size == 0 ? 1 : size)); }

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  void* block = nullptr;
  const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  if (posix_memalign(&block, align, size == 0 ? 1 : size) != 0) return nullptr;
  return counted(block);
}

// Starts a new peak from what is live now; returns that baseline.
std::int64_t resetPeak() {
  const std::int64_t now = live.load(std::memory_order_relaxed);
  peak.store(now, std::memory_order_relaxed);
  return now;
}

}  // namespace allocation

void* operator new(std::size_t size) {
  if (void* block = allocation::allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocation::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocation::allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* block = allocation::allocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocation::allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocation::allocateAligned(size, alignment);
}
void operator delete(void* block) noexcept { allocation::release(block); }
void operator delete[](void* block) noexcept { allocation::release(block); }
void operator delete(void* block, std::size_t) noexcept { allocation::release(block); }
void operator delete[](void* block, std::size_t) noexcept { allocation::release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { allocation::release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { allocation::release(block); }
void operator delete(void* block, std::align_val_t) noexcept { allocation::release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { allocation::release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  allocation::release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  allocation::release(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  allocation::release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  allocation::release(block);
}

namespace {

using quoba::Error;
using quoba::dudaruv::DataProvider;
using quoba::dudaruv::PickerFriendRequestParams;
using quoba::dudaruv::UsersBySection;
using quoba::testing::FakeReply;

// The most bytes live at once while a load of 10,000 friends runs from the
// transport's reply to the completion, against the size of the reply body.
// The transport hands over a copy of its queued reply and drops the queued
// one, so the body is live once throughout and is counted once.
void BM_LoadFriendsPeakMemory(benchmark::State& state) {
  bench::setUpSdk();
  const int count = static_cast<int>(state.range(0));
  const FakeReply reply = FakeReply::json(
      quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(count, 7)));
  const auto bodyBytes = static_cast<std::int64_t>(reply.body->size());
  auto& queue = foundation::MainQueue::shared();
  std::int64_t peak = 0;
  for (auto _ : state) {
    auto transport = bench::answerWith(reply, 1);
    auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
    // The queued body is live before the load; the load's own copy replaces it.
    const std::int64_t before = allocation::resetPeak() - bodyBytes;
    bool done = false;
    provider->requestPickerFriends(
        [&done](const std::optional<UsersBySection>&, Error) { done = true; });
    queue.runUntil([&done] { return done; });
    peak = std::max(peak, allocation::peak.load() - before);
  }
  state.counters["body_MB"] = static_cast<double>(bodyBytes) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_per_body"] = static_cast<double>(peak) / static_cast<double>(bodyBytes);
}
BENCHMARK(BM_LoadFriendsPeakMemory)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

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
