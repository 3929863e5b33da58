// The SDK core's per-request costs outside the network: main-queue hops,
// decoding a reply body into records, and reading a failure body; and what
// the parser's buffers touch. (The bytes decoding allocates at its peak are
// counted in picker_load_memory_bench, whose counting allocator would slow
// the timings here.)
//
// simdjson sizes its buffers for the worst case of a body's length (about
// 15 times it, allocated); what a parse touches is far less. Counters:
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

#include <cstdint>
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

void BM_DecodeFriends(benchmark::State& state) {
  const foundation::Data body = friendsBody(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto friends = quoba::SdkJSONDecoder::custom().decode<std::vector<Friend>>(body);
    benchmark::DoNotOptimize(friends);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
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
