// The SDK core's per-request costs outside the network: main-queue hops,
// decoding a reply body into records, and reading a failure body.
//
// Memory: this program replaces the global operator new and delete. While a
// benchmark measures memory it counts the bytes live through them (by the
// allocator's usable size) and keeps their peak; otherwise the count is off
// and costs one flag test. simdjson allocates through operator new too, so
// its buffers are counted as allocated, whether or not their pages are ever
// touched; it sizes them for the worst case of the body's length. The
// touched figure, the resident pages of those buffers while a parsed body is
// held, shows what they actually cost.
//
// Counters (per decode, against the body's size):
//   peak_extra_bytes     the most bytes allocated at once beyond the body
//   peak_per_body        the same as a multiple of the body's size
//   index_touched_per_body     what the parser's stage-one index touches,
//                              as a multiple of the body's size (freed once
//                              the body is parsed)
//   document_touched_per_body  what the parsed document (tape and texts)
//                              touches while it is held
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_users.h"
#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/json_document.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "testing/hostile_replies.h"
#include "testing/picker_fixtures.h"

namespace allocation {

std::atomic<bool> counting{false};
std::atomic<std::int64_t> live{0};
std::atomic<std::int64_t> peak{0};

void* counted(void* block) {
  if (block == nullptr || !counting.load(std::memory_order_relaxed)) return block;
  const auto bytes = static_cast<std::int64_t>(malloc_usable_size(block));
  const std::int64_t now = live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::int64_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return block;
}

void release(void* block) {
  if (block == nullptr) return;
  if (counting.load(std::memory_order_relaxed)) {
    live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
  }
  std::free(block);
}

void* allocate(std::size_t size) { return counted(std::malloc(size == 0 ? 1 : size)); }

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  void* block = nullptr;
  const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  if (posix_memalign(&block, align, size == 0 ? 1 : size) != 0) return nullptr;
  return counted(block);
}

// Counts from zero until the returned peak is read. Blocks freed while
// counting that were allocated before it started drive the count below zero;
// the peak is still the most that was live at once beyond the start.
struct Scope {
  Scope() {
    live = 0;
    peak = 0;
    counting = true;
  }
  ~Scope() { counting = false; }
  std::int64_t peakBytes() const { return peak.load(); }
};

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

using quoba::dudaruv::PickerUsers;

struct Friend {
  std::string uuid;
  std::optional<std::int64_t> id;
  std::optional<std::string> profileNickname;
  std::optional<std::string> profileThumbnailImage;
  std::optional<bool> favorite;

  static std::optional<Friend> decode(quoba::KeyedReader& in) {
    Friend out;
    in.required("uuid", out.uuid);
    in.lenient("id", out.id);
    in.lenient("profileNickname", out.profileNickname);
    in.lenient("profileThumbnailImage", out.profileThumbnailImage);
    in.lenient("favorite", out.favorite);
    return in.result(std::move(out));
  }
};

foundation::Data friendsBody(int count) {
  foundation::Json list = foundation::Json::array();
  for (int i = 0; i < count; ++i) {
    list.push_back({{"uuid", "uuid-" + std::to_string(i)},
                    {"id", 1000 + i},
                    {"profile_nickname", "친구 " + std::to_string(i)},
                    {"profile_thumbnail_image", "https://img.quoba.example/" + std::to_string(i)},
                    {"favorite", i % 7 == 0}});
  }
  return list.dump();
}

// The picker's friends reply for `count` generated friends, as the server
// sends it.
foundation::Data pickerFriendsBody(int count) {
  return quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(count, 7)).dump();
}

void reportPeak(benchmark::State& state, std::int64_t peak, std::size_t bodySize) {
  state.counters["peak_extra_bytes"] = static_cast<double>(peak);
  state.counters["peak_per_body"] = static_cast<double>(peak) / static_cast<double>(bodySize);
}

void BM_DecodeFriends(benchmark::State& state) {
  const foundation::Data body = friendsBody(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto friends = quoba::SdkJSONDecoder::custom().decode<std::vector<Friend>>(body);
    benchmark::DoNotOptimize(friends);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
  allocation::Scope scope;
  auto friends = quoba::SdkJSONDecoder::custom().decode<std::vector<Friend>>(body);
  reportPeak(state, scope.peakBytes(), body.size());
}
BENCHMARK(BM_DecodeFriends)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The picker's friends reply decoded into PickerUsers, as its reader does on
// the transport's worker: the body is handed over and released once parsed.
void BM_DecodePickerFriends(benchmark::State& state) {
  const foundation::Data body = pickerFriendsBody(static_cast<int>(state.range(0)));
  std::size_t friends = 0;
  for (auto _ : state) {
    state.PauseTiming();
    foundation::Data copy = body;
    state.ResumeTiming();
    auto users = quoba::SdkJSONDecoder::custom().decode<PickerUsers>(std::move(copy));
    friends = users ? users->friends->elements->size() : 0;
    benchmark::DoNotOptimize(users);
  }
  if (friends != static_cast<std::size_t>(state.range(0))) state.SkipWithError("did not decode");
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
  state.counters["body_bytes"] = static_cast<double>(body.size());

  foundation::Data copy = body;
  {
    allocation::Scope scope;
    // The peak beyond what was live before, the body included.
    auto users = quoba::SdkJSONDecoder::custom().decode<PickerUsers>(std::move(copy));
    reportPeak(state, scope.peakBytes(), body.size());
  }
}
BENCHMARK(BM_DecodePickerFriends)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A failure body of almost 8 MB nested as deep as it goes, and a small one:
// what reading "code" and "msg" costs.
void BM_ReadErrorBody(benchmark::State& state) {
  const foundation::Data body =
      quoba::testing::deeplyNestedErrorReply(500, static_cast<std::size_t>(state.range(0))).body;
  for (auto _ : state) {
    auto error = quoba::SdkError::apiFailedReply(500, body);
    benchmark::DoNotOptimize(error);
  }
  allocation::Scope scope;
  auto error = quoba::SdkError::apiFailedReply(500, body);
  reportPeak(state, scope.peakBytes(), body.size());
}
BENCHMARK(BM_ReadErrorBody)->Arg(1000)->Arg(8 * 1024 * 1024 - 1024)->Unit(benchmark::kMicrosecond);

// Bytes of [data, data + size) whose pages are resident.
std::int64_t residentIn(const void* data, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(data) + size;
  std::vector<unsigned char> pages((end - begin + page - 1) / page);
  if (mincore(reinterpret_cast<void*>(begin), end - begin, pages.data()) != 0) return -1;
  std::int64_t resident = 0;
  for (unsigned char flags : pages) resident += (flags & 1) ? static_cast<std::int64_t>(page) : 0;
  return resident;
}

// What the parser's buffers touch for the picker's friends reply: the
// resident pages of its stage-one index, and of the document's tape and
// string buffer. The parse is JsonDocument's (same capacity and depth
// limit), made here directly to reach the buffers. Large blocks are mapped
// afresh from here on (free heap memory given back first), so this runs
// last.
void BM_ParsedBodyResidentMemory(benchmark::State& state) {
  const foundation::Data body = pickerFriendsBody(static_cast<int>(state.range(0)));
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  std::int64_t index = 0;
  std::int64_t document = 0;
  for (auto _ : state) {
    malloc_trim(0);
    simdjson::dom::parser parser;
    if (parser.allocate(body.size(), quoba::JsonDocument::kMaxDepth + 1) != simdjson::SUCCESS ||
        parser.parse(body).error() != simdjson::SUCCESS) {
      state.SkipWithError("did not parse");
      return;
    }
    const std::size_t length = body.size();
    index = residentIn(parser.implementation->structural_indexes.get(), 4 * (length + 72));
    document = residentIn(parser.doc.tape.get(), 8 * (length + 67)) +
               residentIn(parser.doc.string_buf.get(), 5 * length / 3 + 128);
  }
  const auto perBody = [&](std::int64_t bytes) {
    return static_cast<double>(bytes) / static_cast<double>(body.size());
  };
  state.counters["index_touched_per_body"] = perBody(index);
  state.counters["document_touched_per_body"] = perBody(document);
}

void BM_MainQueueHops(benchmark::State& state) {
  auto& queue = foundation::MainQueue::shared();
  queue.useVirtualClock();
  int ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) queue.async([&ran] { ++ran; });
    queue.runUntilIdle();
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MainQueueHops);
BENCHMARK(BM_ParsedBodyResidentMemory)->Arg(10000)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
