// The SDK core's per-request costs outside the network: main-queue hops and
// decoding a reply body into records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_json_decoder.h"

namespace {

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

}  // namespace

BENCHMARK_MAIN();
