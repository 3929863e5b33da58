// The chat picker's screen costs with 10,000 rooms, outside the network:
// opening (view tree, constraints, the first layout with the shown rows)
// and one search keystroke on the screen (the search index at the first
// keystroke, then the refilter, the reload and the layout of the shown
// rows). The fake transport answers the chat list at once; the rooms have
// no picture URLs, so every picture is a default one and nothing loads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/picker_bench_setup.h"
#include "friend/api/picker_chat_request_params.h"
#include "friend/data/data_provider.h"
#include "friend/screens/chat/chat_picker_view_controller.h"
#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/window.h"
#include "testing/fake_http_transport.h"

namespace {

using quoba::dudaruv::ChatPickerViewController;
using quoba::dudaruv::DataProvider;
using quoba::dudaruv::PickerChatRequestParams;
using quoba::dudaruv::PickerChatSelectionType;

constexpr int kChats = 10000;

// `count` rooms with Korean and Latin titles of varied length (every word
// of the list in use), 2 to 41 members, one in ten an open chat; the same
// on every run.
foundation::Json generatedChats(int count) {
  const char* words[] = {"가족",    "모임", "스터디", "여행", "Team", "주말", "축구",
                         "Project", "동기", "회사",   "점심", "Book", "club", "여름"};
  const int wordCount = static_cast<int>(std::size(words));
  foundation::Json elements = foundation::Json::array();
  for (int i = 0; i < count; ++i) {
    std::string title;
    for (int w = 0; w <= i % 3; ++w) {
      if (w > 0) title += " ";
      title += words[(i * 5 + w * 3) % wordCount];
    }
    title += " " + std::to_string(i);
    elements.push_back({{"id", 100000 + i},
                        {"title", title},
                        {"member_count", 2 + i % 40},
                        {"chat_type", i % 10 == 0 ? "open" : "regular"},
                        {"title_source", "custom"}});
  }
  return {{"total_count", count}, {"elements", elements}};
}

// A chat picker over `kChats` rooms, presented full screen in a key window
// and laid out.
struct OpenPicker {
  std::shared_ptr<uikit::UIWindow> window;
  std::shared_ptr<ChatPickerViewController> screen;
};

std::shared_ptr<DataProvider> loadedProvider() {
  bench::answerWith(quoba::testing::FakeReply::json(generatedChats(kChats)), 1);
  auto provider =
      DataProvider::create(PickerChatRequestParams::create(PickerChatSelectionType::chat, {}));
  bool done = false;
  provider->requestPickerChats(
      [&done](const std::optional<std::vector<quoba::dudaruv::PickerChatViewModel>>&,
              quoba::Error) { done = true; });
  foundation::MainQueue::shared().runUntil([&done] { return done; });
  return provider;
}

OpenPicker present(const std::shared_ptr<DataProvider>& provider) {
  OpenPicker open;
  open.window = uikit::UIWindow::create();
  auto root = uikit::UIViewController::create();
  open.window->setRootViewController(root);
  open.window->makeKeyAndVisible();
  open.screen = ChatPickerViewController::create(provider, false, {});
  open.screen->setModalPresentationStyle(uikit::UIModalPresentationStyle::fullScreen);
  root->present(open.screen, false);
  foundation::MainQueue::shared().runUntilIdle();
  open.window->layoutIfNeeded();
  return open;
}

void BM_OpenChatPicker(benchmark::State& state) {
  bench::setUpSdk();
  auto provider = loadedProvider();
  for (auto _ : state) {
    OpenPicker open = present(provider);
    benchmark::DoNotOptimize(open.screen->tableView()->visibleCells().size());
    state.PauseTiming();
    open.window->setRootViewController(nullptr);
    open = {};
    foundation::MainQueue::shared().runUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenChatPicker)->Unit(benchmark::kMillisecond);

// One keystroke typed into the search field and the screen laid out again;
// the field is emptied (and the full list laid out) outside the timing.
void BM_ChatSearchKeystroke(benchmark::State& state, const char* text) {
  bench::setUpSdk();
  OpenPicker open = present(loadedProvider());
  auto& field = *open.screen->chatSearchTextField();
  std::int64_t shown = 0;
  for (auto _ : state) {
    field.simulateTyping(text);
    open.window->layoutIfNeeded();
    shown = open.screen->tableView()->numberOfRows(0);
    state.PauseTiming();
    field.simulateDeleteBackward();
    open.window->layoutIfNeeded();
    state.ResumeTiming();
  }
  state.counters["matched"] = static_cast<double>(shown);
  state.SetItemsProcessed(state.iterations() * kChats);
}
BENCHMARK_CAPTURE(BM_ChatSearchKeystroke, consonant, "ㄱ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChatSearchKeystroke, syllable, "모")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChatSearchKeystroke, latin, "t")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
