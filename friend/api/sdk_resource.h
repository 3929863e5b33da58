// SdkResource: finds the picker library's images, named colours and texts in
// its resource bundle, the folder "QuobaDudaruvSDKFriendResources.bundle"
// placed beside the built library (located at run time from the library's
// own file, so the lookup works wherever the library is installed). Without
// that folder, the lookups search the folder of the library itself, and the
// first lookup that finds no bundle logs one error naming the path it
// looked for.
//
// This class caches nothing: each call resolves the bundle again and asks
// the platform (uikit's named image and colour lookups, the bundle's strings
// table), which keeps what it has read and decoded. A name that holds a path
// separator or ".." is refused (no result; for texts, the key). Any thread.
#ifndef FRIEND_API_SDK_RESOURCE_H_
#define FRIEND_API_SDK_RESOURCE_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/uikit/color.h"
#include "platform/uikit/image.h"

namespace quoba::dudaruv {

class SdkResource {
 public:
  static constexpr char kBundleName[] = "QuobaDudaruvSDKFriendResources";
  static constexpr char kBundleType[] = "bundle";
  static constexpr char kStringsTable[] = "QuobaDudaruvSDKFriendLocalizable";

  // The image of that name, converted to `renderingMode`; none when the
  // bundle has no such image.
  static std::optional<uikit::UIImage> UIImage(
      std::string_view name,
      uikit::UIImageRenderingMode renderingMode = uikit::UIImageRenderingMode::alwaysTemplate);

  // The named colour (dynamic: light and dark values); none when not found.
  static std::optional<uikit::UIColor> UIColor(std::string_view name);

  // The translation of `key` for the preferred language; the key itself
  // when the table has no entry for it. Always holds a text.
  static std::optional<std::string> LocalizedString(std::string_view key);
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_SDK_RESOURCE_H_
