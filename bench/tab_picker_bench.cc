// The tab picker screen's costs on a large friend list, outside the
// network: one search keystroke (the filter over the friend tab and the
// list's reload and re-tiling), a tab switch and back, and a pick with its
// unpick (provider, strip, marks, first header). The provider is loaded
// through a fake transport that answers at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "bench/picker_bench_setup.h"
#include "friend/data/data_provider.h"
#include "friend/screens/tab/tab_picker_view_controller.h"
#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "testing/fake_http_transport.h"
#include "testing/picker_fixtures.h"

namespace {

using quoba::Error;
using quoba::dudaruv::DataProvider;
using quoba::dudaruv::PickerChatViewModel;
using quoba::dudaruv::PickerTab;
using quoba::dudaruv::PickerTabRequestParams;
using quoba::dudaruv::TabPickerViewController;
using quoba::dudaruv::UsersBySection;
using quoba::testing::FakeReply;

// A tab picker over `count` generated friends and the fixture chats, its
// view built and laid out on a 375 x 812 screen.
std::shared_ptr<TabPickerViewController> loadedScreen(int count) {
  bench::setUpSdk();
  auto provider = DataProvider::create(PickerTabRequestParams::create({}, {}, {}));
  auto& queue = foundation::MainQueue::shared();
  bool done = false;
  auto friends = bench::answerWith(FakeReply::json(quoba::testing::pickerFriendsReply(
                                       quoba::testing::generatedFriends(count, 7))),
                                   1);
  provider->requestPickerFriends(
      [&done](const std::optional<UsersBySection>&, Error) { done = true; });
  queue.runUntil([&done] { return done; });
  done = false;
  auto chats = bench::answerWith(
      FakeReply::json({{"total_count", 8}, {"elements", quoba::testing::pickerChatFixtures()}}), 1);
  provider->requestPickerChats(
      [&done](const std::optional<std::vector<PickerChatViewModel>>&, Error) { done = true; });
  queue.runUntil([&done] { return done; });
  auto screen =
      TabPickerViewController::create(provider, std::nullopt, std::nullopt, std::nullopt, {});
  screen->view()->setFrame(uikit::CGRect(0, 0, 375, 812));
  screen->view()->layoutIfNeeded();
  return screen;
}

void BM_TabSearchKeystroke(benchmark::State& state) {
  auto screen = loadedScreen(static_cast<int>(state.range(0)));
  auto& field = *screen->friendSearchTextField();
  screen->textFieldDidBeginEditing(field);
  const char* const queries[] = {"ㄱ", "ㄱㅁ", "김", "a"};
  std::size_t next = 0;
  for (auto _ : state) {
    field.setText(queries[next++ % 4]);
    screen->textFieldDidChange();
    screen->view()->layoutIfNeeded();
  }
}
BENCHMARK(BM_TabSearchKeystroke)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TabSwitchThereAndBack(benchmark::State& state) {
  auto screen = loadedScreen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    screen->didSelectTab(PickerTab::Chat);
    screen->view()->layoutIfNeeded();
    screen->didSelectTab(PickerTab::Friend);
    screen->view()->layoutIfNeeded();
    foundation::MainQueue::shared().runUntilIdle();
  }
}
BENCHMARK(BM_TabSwitchThereAndBack)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TabPickAndUnpick(benchmark::State& state) {
  auto screen = loadedScreen(static_cast<int>(state.range(0)));
  auto& table = *screen->tableView();
  const uikit::IndexPath row = uikit::IndexPath::forRow(1, 2);
  for (auto _ : state) {
    screen->didSelectRowAt(table, row);
    screen->view()->layoutIfNeeded();
    screen->didSelectRowAt(table, row);
    screen->view()->layoutIfNeeded();
    foundation::MainQueue::shared().runUntilIdle();
  }
}
BENCHMARK(BM_TabPickAndUnpick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
