// One lookup in the picker library's resource bundle, as rows and views do
// when they are configured and drawn (the bundle beside the built library):
//   BM_LocalizedString  a text in the preferred language (Korean);
//   BM_NamedColor       a dynamic colour with light and dark values;
//   BM_NamedImage       an icon, in the template rendering mode.
// The first lookup, outside the timed loop, reads what the lookups need.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "friend/api/sdk_resource.h"
#include "platform/foundation/locale.h"

namespace {

using quoba::dudaruv::SdkResource;

void preferKorean() { foundation::Locale::setPreferredLanguagesForTesting({{"ko"}}); }

void BM_LocalizedString(benchmark::State& state) {
  preferKorean();
  if (SdkResource::LocalizedString("select_friend") == "select_friend") {
    state.SkipWithError("no strings table");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(SdkResource::LocalizedString("select_friend"));
  }
}
BENCHMARK(BM_LocalizedString);

void BM_NamedColor(benchmark::State& state) {
  if (!SdkResource::UIColor("pelto_gray900s")) state.SkipWithError("no colour");
  for (auto _ : state) {
    benchmark::DoNotOptimize(SdkResource::UIColor("pelto_gray900s"));
  }
}
BENCHMARK(BM_NamedColor);

void BM_NamedImage(benchmark::State& state) {
  if (!SdkResource::UIImage("friendspickerBtnSelectOnCheck")) state.SkipWithError("no image");
  for (auto _ : state) {
    benchmark::DoNotOptimize(SdkResource::UIImage("friendspickerBtnSelectOnCheck"));
  }
}
BENCHMARK(BM_NamedImage);

}  // namespace

BENCHMARK_MAIN();
