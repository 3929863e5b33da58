// UIScreen: the device's main screen. Its bounds are in points and follow the
// interface orientation (UIApplication swaps width and height when the
// interface turns between portrait and landscape); its scale is the number of
// pixels per point; its trait collection is the appearance (light or dark)
// that the app is drawn in by default.
//
// Main thread only. The main screen is one process-wide instance, created on
// first use and never destroyed. Tests and the demo set its values; reset()
// restores the defaults: bounds 375 x 812 (a notched phone in portrait),
// scale 3 and the light appearance.
#ifndef PLATFORM_UIKIT_SCREEN_H_
#define PLATFORM_UIKIT_SCREEN_H_

#include "platform/uikit/geometry.h"
#include "platform/uikit/trait_collection.h"

namespace uikit {

class UIScreen {
 public:
  static UIScreen& main();

  UIScreen(const UIScreen&) = delete;
  UIScreen& operator=(const UIScreen&) = delete;

  CGRect bounds() const { return bounds_; }
  // Stored with a non-negative width and height (a rectangle given with a
  // negative size is turned around its edges). A rectangle with a value that
  // is not finite is ignored.
  void setBounds(const CGRect& bounds);

  double scale() const { return scale_; }
  // A scale that is not a finite positive number is ignored.
  void setScale(double scale);

  const UITraitCollection& traitCollection() const { return traitCollection_; }
  void setTraitCollection(const UITraitCollection& traits) { traitCollection_ = traits; }

  void reset();

 private:
  UIScreen();

  CGRect bounds_;
  double scale_ = 0;
  UITraitCollection traitCollection_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_SCREEN_H_
