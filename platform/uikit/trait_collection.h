// UITraitCollection: the environment a view is drawn in; here the interface
// style (light or dark). A value; safe on any thread.
#ifndef PLATFORM_UIKIT_TRAIT_COLLECTION_H_
#define PLATFORM_UIKIT_TRAIT_COLLECTION_H_

namespace uikit {

enum class UIUserInterfaceStyle { unspecified, light, dark };

struct UITraitCollection {
  UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::unspecified;
  bool operator==(const UITraitCollection&) const = default;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_TRAIT_COLLECTION_H_
