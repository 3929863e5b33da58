#include "friend/api/sdk_resource.h"

#include <atomic>
#include <string>

#include "platform/foundation/bundle.h"
#include "platform/sdk/common/sdk_log.h"

namespace quoba::dudaruv {
namespace {

using foundation::Bundle;

// Without its bundle the picker shows keys for texts and nothing for
// colours and images, and an app has no other way to learn why: the first
// lookup that finds no bundle says so, once per process, with the path
// that was looked for.
void reportMissingBundle(const std::string& path) {
  static std::atomic<bool> reported = false;
  if (reported.exchange(true)) return;
  SdkLog::e("no resource bundle at " + path +
            ": the picker's texts, colours and images will not load");
}

// An object of this library; its address tells which file the library was
// loaded from.
const char kLibraryAnchor = 0;

// The resource bundle beside the library; the library's own folder when
// there is none; the program's folder when the bundle is there but cannot
// be opened or the library's file cannot be found.
Bundle resourceBundle() {
  const std::optional<Bundle> library = Bundle::forLibraryContaining(&kLibraryAnchor);
  if (!library) return Bundle::mainBundle();
  const std::optional<std::string> path =
      library->pathForResource(SdkResource::kBundleName, SdkResource::kBundleType);
  if (!path) {
    reportMissingBundle(library->bundlePath() + "/" + SdkResource::kBundleName + "." +
                        SdkResource::kBundleType);
    return *library;
  }
  if (std::optional<Bundle> bundle = Bundle::atPath(*path)) return *std::move(bundle);
  reportMissingBundle(*path);
  return Bundle::mainBundle();
}

}  // namespace

std::optional<uikit::UIImage> SdkResource::UIImage(std::string_view name,
                                                   uikit::UIImageRenderingMode renderingMode) {
  const std::optional<uikit::UIImage> image = uikit::UIImage::named(name, resourceBundle());
  if (!image) return std::nullopt;
  return image->withRenderingMode(renderingMode);
}

std::optional<uikit::UIColor> SdkResource::UIColor(std::string_view name) {
  if (!Bundle::isResourceName(name)) return std::nullopt;
  return uikit::UIColor::named(name, resourceBundle());
}

std::optional<std::string> SdkResource::LocalizedString(std::string_view key) {
  if (!Bundle::isResourceName(key)) return std::string(key);
  return resourceBundle().localizedString(key, kStringsTable);
}

}  // namespace quoba::dudaruv
