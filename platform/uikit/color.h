// UIColor: a colour of the UI layer. Either fixed RGBA components (0...1) or
// dynamic: one colour for the light and one for the dark appearance,
// resolved against a trait collection. A value; safe on any thread.
//
// named() is the lookup of a colour by name in a bundle: its "colors.json"
// is one JSON object, colour name -> {"light": "#RRGGBBAA", "dark":
// "#RRGGBBAA"} ("#RRGGBB" is opaque). The colours of a bundle are read once
// and kept process-wide by bundle path (a few bundles, the least recently
// used going first); a name the bundle lacks adds nothing.
#ifndef PLATFORM_UIKIT_COLOR_H_
#define PLATFORM_UIKIT_COLOR_H_

#include <memory>
#include <optional>
#include <string_view>

#include "platform/foundation/bundle.h"
#include "platform/uikit/trait_collection.h"

namespace uikit {

class UIColor {
 public:
  // Components in 0...1; values outside are clamped.
  UIColor(double red, double green, double blue, double alpha = 1);
  // From 0...255 components, as colour tables give them.
  static UIColor rgb255(int red, int green, int blue, double alpha = 1);
  // A colour that depends on the appearance; `unspecified` resolves as light.
  static UIColor dynamic(const UIColor& light, const UIColor& dark);
  // The colour `name` of `bundle`: dynamic when the entry has a "dark"
  // value, fixed otherwise. None when the bundle has no colours file, the
  // entry is missing, or a value is not a colour. Any thread.
  static std::optional<UIColor> named(std::string_view name, const foundation::Bundle& bundle);

  static UIColor black() { return UIColor(0, 0, 0); }
  static UIColor white() { return UIColor(1, 1, 1); }
  static UIColor clear() { return UIColor(0, 0, 0, 0); }
  // The platform's plain gray, half of each component.
  static UIColor gray() { return UIColor(0.5, 0.5, 0.5); }

  bool isDynamic() const { return dark_ != nullptr; }
  // The fixed colour for `traits` (itself when not dynamic).
  UIColor resolvedColor(const UITraitCollection& traits) const;
  UIColor withAlphaComponent(double alpha) const;

  // Components of the colour as resolved for the light appearance.
  double red() const { return red_; }
  double green() const { return green_; }
  double blue() const { return blue_; }
  double alpha() const { return alpha_; }

  bool operator==(const UIColor& other) const;

 private:
  double red_, green_, blue_, alpha_;
  std::shared_ptr<const UIColor> dark_;  // set only for dynamic colours
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_COLOR_H_
