// The picker data provider's costs outside the network: a friends reply
// decoded and turned into sections, sorted and indexed; one search
// keystroke over a large list; and the consent masking of many picks. The
// fake transport answers at once, so the figures are the client's own work.
// The load's peak memory is measured apart, in picker_load_memory_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/picker_bench_setup.h"
#include "friend/data/data_provider.h"
#include "friend/data/search_index.h"
#include "friend/data/search_key.h"
#include "friend/data/search_query.h"
#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "testing/fake_http_transport.h"
#include "testing/picker_fixtures.h"

namespace {

using quoba::Error;
using quoba::dudaruv::DataProvider;
using quoba::dudaruv::PickerFriendRequestParams;
using quoba::dudaruv::PickerUserScopeGroup;
using quoba::dudaruv::PickerUserViewModel;
using quoba::dudaruv::SelectedUsers;
using quoba::dudaruv::UsersBySection;
using quoba::testing::FakeHttpTransport;
using quoba::testing::FakeReply;

using bench::answerWith;
using bench::otherWork;
using bench::setUpSdk;

// The reply of `count` generated friends, the same in every benchmark.
FakeReply friendsReply(int count) {
  return FakeReply::json(
      quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(count, 7)));
}

// Loads the friends through the installed transport and waits for them.
void loadFriends(DataProvider& provider) {
  bool done = false;
  provider.requestPickerFriends(
      [&done](const std::optional<UsersBySection>&, Error) { done = true; });
  foundation::MainQueue::shared().runUntil([&done] { return done; });
}

std::shared_ptr<DataProvider> loadedProvider(int count) {
  auto transport = answerWith(friendsReply(count), 1);
  auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
  loadFriends(*provider);
  return provider;
}

// (a) reply body -> records -> rows -> sections -> sorted "friends" -> index.
void BM_LoadFriends(benchmark::State& state) {
  setUpSdk();
  const int count = static_cast<int>(state.range(0));
  const FakeReply reply = friendsReply(count);
  for (auto _ : state) {
    state.PauseTiming();
    auto transport = answerWith(reply, 1);
    auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
    state.ResumeTiming();
    loadFriends(*provider);
    auto index = provider->getIndexData();
    benchmark::DoNotOptimize(index);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadFriends)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// (a) as an app meets it: the reply arrives on a transport worker that has
// not decoded a reply before (a new thread, so nothing kept on a worker
// helps), after other work, so that every buffer the load uses is fresh
// memory. CPU time of the whole process, so that the worker's part counts.
void BM_LoadFriendsFresh(benchmark::State& state) {
  setUpSdk();
  const int count = static_cast<int>(state.range(0));
  const FakeReply reply = friendsReply(count);
  for (auto _ : state) {
    state.PauseTiming();
    auto transport = answerWith(reply, 1);
    transport->setDelivery(FakeHttpTransport::Delivery::WorkerThread);
    auto provider = DataProvider::create(PickerFriendRequestParams::create({}));
    otherWork();
    state.ResumeTiming();
    loadFriends(*provider);
    auto index = provider->getIndexData();
    benchmark::DoNotOptimize(index);
    state.PauseTiming();
    provider.reset();
    transport.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadFriendsFresh)->Arg(10000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The decoding alone (reply body -> records), the part of BM_LoadFriends
// that is not the provider's: the rest of a load is BM_LoadFriends minus
// this.
void BM_DecodeFriendsReply(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const foundation::Data body =
      quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(count, 7)).dump();
  for (auto _ : state) {
    auto reply = quoba::SdkJSONDecoder::custom().decode<quoba::dudaruv::PickerUsers>(body);
    benchmark::DoNotOptimize(reply);
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["body_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_DecodeFriendsReply)->Arg(10000)->Unit(benchmark::kMillisecond);

// The search and sort keys of 10,000 nicknames.
void BM_SearchKeys(benchmark::State& state) {
  const foundation::Json friends = quoba::testing::generatedFriends(10000, 7);
  std::vector<std::optional<std::string>> names;
  for (const foundation::Json& entry : friends) {
    names.emplace_back(entry.at("profile_nickname").get<std::string>());
  }
  for (auto _ : state) {
    for (const auto& name : names) {
      std::string key = quoba::dudaruv::searchKey(name);
      benchmark::DoNotOptimize(key);
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SearchKeys)->Unit(benchmark::kMillisecond);

// The sort alone (one collation key per row, then a stable sort).
void BM_SortFriends(benchmark::State& state) {
  setUpSdk();
  auto provider = loadedProvider(static_cast<int>(state.range(0)));
  const std::vector<PickerUserViewModel> rows = provider->totalUsers->at(DataProvider::kFriends);
  for (auto _ : state) {
    state.PauseTiming();
    provider->totalUsers->at(DataProvider::kFriends) = rows;
    state.ResumeTiming();
    provider->sortLikePelto();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortFriends)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The search index of the pool the friend screen searches ("me" then
// "friends"), built once when a search begins.
quoba::dudaruv::SearchIndex searchIndexOf(const DataProvider& provider) {
  quoba::dudaruv::SearchIndex index;
  for (const char* key : {DataProvider::kMe, DataProvider::kFriends}) {
    const std::vector<PickerUserViewModel>& rows = provider.totalUsers->at(key);
    index.reserve(rows.size());
    for (const PickerUserViewModel& row : rows) index.add(row);
  }
  return index;
}

void BM_BuildSearchIndex(benchmark::State& state) {
  setUpSdk();
  auto provider = loadedProvider(10000);
  for (auto _ : state) {
    quoba::dudaruv::SearchIndex index = searchIndexOf(*provider);
    benchmark::DoNotOptimize(index);
  }
  state.SetItemsProcessed(state.iterations() * 10001);
}
BENCHMARK(BM_BuildSearchIndex)->Unit(benchmark::kMicrosecond);

// (b) one keystroke: the numbers of the pool's rows that match the query.
void BM_SearchKeystroke(benchmark::State& state, const char* text) {
  setUpSdk();
  auto provider = loadedProvider(10000);
  const quoba::dudaruv::SearchIndex index = searchIndexOf(*provider);
  std::size_t matched = 0;
  for (auto _ : state) {
    const quoba::dudaruv::SearchQuery query(text);
    const std::vector<std::uint32_t> rows = index.search(query);
    matched = rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["matched"] = static_cast<double>(matched);
  state.SetItemsProcessed(state.iterations() * 10001);
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, consonant, "ㄱ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, syllable, "김")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, latin, "e")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, mixed, "ㄱㅁ")->Unit(benchmark::kMicrosecond);

// (c) 100 picks through the consent check; half of them have an entry.
void BM_ConsentMasking(benchmark::State& state) {
  setUpSdk();
  auto provider = loadedProvider(1000);
  provider->properties = PickerFriendRequestParams::create({});
  foundation::Json entries = foundation::Json::array();
  const auto& friends = provider->totalUsers->at(DataProvider::kFriends);
  provider->selectedFriends.emplace();
  for (std::size_t i = 0; i < 100; ++i) {
    provider->selectedFriends->push_back(friends[i]);
    if (i % 2 == 0) {
      entries.push_back({{"id", *friends[i].id},
                         {"profile_nickname", i % 4 == 0},
                         {"profile_image", i % 3 == 0}});
    }
  }
  const FakeReply reply = FakeReply::json(entries);
  auto& queue = foundation::MainQueue::shared();
  for (auto _ : state) {
    state.PauseTiming();
    auto transport = answerWith(reply, 1);
    state.ResumeTiming();
    std::optional<SelectedUsers> result;
    provider->selectedUsersByScope(
        PickerUserScopeGroup::Friend,
        [&result](std::optional<SelectedUsers> users, Error) { result = std::move(users); });
    queue.runUntil([&result] { return result.has_value(); });
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ConsentMasking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
