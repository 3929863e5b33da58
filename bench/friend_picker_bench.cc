// The friend picker screen's costs as a user meets them, on 10,000 friends:
//   BM_OpenFriendPicker   selectFriends() to the first drawn screen: the load
//                         (decoded from a reply the fake transport hands
//                         over at once), the screen, its presentation in a
//                         key window with the first layout of the visible
//                         rows, and the window drawn into a bitmap;
//   BM_SearchKeystroke    one keystroke in the search field: the filter over
//                         the whole list, the table's reload and the layout
//                         of the rows it then shows.
// Profile pictures go to a fake URL session that never answers, so no
// network is touched and rows show no picture; text is measured with the
// Pango measurer that programs use.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "bench/picker_bench_setup.h"
#include "friend/api/picker_api.h"
#include "friend/screens/friend/friend_picker_view_controller.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/url_session.h"
#include "platform/uikit/application.h"
#include "platform/uikit/pango_text_measurer.h"
#include "platform/uikit/renderer.h"
#include "platform/uikit/window.h"
#include "testing/fake_http_transport.h"
#include "testing/fake_url_session.h"
#include "testing/notched_phone.h"
#include "testing/picker_fixtures.h"

namespace {

using quoba::Error;
using quoba::dudaruv::FriendPickerViewController;
using quoba::dudaruv::PickerApi;
using quoba::dudaruv::PickerFriendRequestParams;
using quoba::dudaruv::SelectedUsers;
using quoba::testing::FakeReply;

constexpr int kFriends = 10000;

// A key window with an app screen to present on, pictures that never
// arrive, and the Pango measurer.
class Stage {
 public:
  Stage() {
    bench::setUpSdk();
    uikit::TextMeasurer::setCurrent(uikit::PangoTextMeasurer::create());
    foundation::URLSession::setShared(std::make_shared<quoba::testing::FakeURLSession>());
    root_ = uikit::UIViewController::create();
    window_ = uikit::UIWindow::create();
    window_->setSafeAreaInsets(quoba::testing::kPortraitSafeArea);
    window_->setRootViewController(root_);
    window_->makeKeyAndVisible();
  }
  ~Stage() {
    window_->setRootViewController(nullptr);
    uikit::UIApplication::shared().reset();
    foundation::URLSession::setShared(nullptr);
  }

  // selectFriends() until the picker is shown (the presentation lays the
  // window out) and drawn.
  std::shared_ptr<FriendPickerViewController> open() {
    PickerApi::shared().selectFriends(PickerFriendRequestParams::create({}),
                                      [](std::optional<SelectedUsers>, Error) {});
    foundation::MainQueue::shared().runUntil([this] { return screen() != nullptr; });
    auto drawn = uikit::render(*window_, 0);
    benchmark::DoNotOptimize(drawn);
    return screen();
  }

  // Lets the presentation end, then takes the picker off without
  // animation.
  void close() {
    foundation::MainQueue::shared().advance(std::chrono::milliseconds(350));
    root_->dismiss(/*animated=*/false);
    foundation::MainQueue::shared().runUntil([this] { return screen() == nullptr; });
  }

  std::shared_ptr<FriendPickerViewController> screen() const {
    return std::dynamic_pointer_cast<FriendPickerViewController>(root_->presentedViewController());
  }
  uikit::UIWindow& window() { return *window_; }

 private:
  std::shared_ptr<uikit::UIViewController> root_;
  std::shared_ptr<uikit::UIWindow> window_;
};

FakeReply friendsReply() {
  return FakeReply::json(
      quoba::testing::pickerFriendsReply(quoba::testing::generatedFriends(kFriends, 7)));
}

void BM_OpenFriendPicker(benchmark::State& state) {
  Stage stage;
  const FakeReply reply = friendsReply();
  std::int64_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto transport = bench::answerWith(reply, 1);
    state.ResumeTiming();
    auto shown = stage.open();
    state.PauseTiming();
    if (!shown) {
      state.SkipWithError("the picker was not shown");
      break;
    }
    rows = shown->tableView()->numberOfRows(shown->tableView()->numberOfSections() - 1);
    stage.close();
    state.ResumeTiming();
  }
  state.counters["friend_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_OpenFriendPicker)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state) {
  Stage stage;
  auto transport = bench::answerWith(friendsReply(), 1);
  auto shown = stage.open();
  if (!shown) {
    state.SkipWithError("the picker was not shown");
    return;
  }
  uikit::UITextField& field = *shown->friendSearchTextField();
  // The search pool's index is built at the first keystroke of a screen.
  field.simulateTyping("ㅈ");
  field.simulateDeleteBackward();
  stage.window().layoutIfNeeded();
  std::size_t matches = 0;
  for (auto _ : state) {
    field.simulateTyping("ㅈ");
    stage.window().layoutIfNeeded();
    state.PauseTiming();
    matches = shown->dataProvider()->filteredFriends->size();
    field.simulateDeleteBackward();
    stage.window().layoutIfNeeded();
    state.ResumeTiming();
  }
  state.counters["matches"] = static_cast<double>(matches);
  stage.close();
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
