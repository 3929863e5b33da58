// UIDevice: the device the app runs on — its physical orientation, its idiom
// (phone or pad) and its name — and the size queries that the UI reads from
// the main screen.
//
// Main thread only. The current device is one process-wide instance, created
// on first use and never destroyed. Tests and the demo set its values;
// reset() restores the defaults (portrait, phone, "Headless Device").
// The orientation set here is the device's alone: the interface orientation
// belongs to UIApplication, which can turn both together (rotate()).
#ifndef PLATFORM_UIKIT_DEVICE_H_
#define PLATFORM_UIKIT_DEVICE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace uikit {

// Raw values 0 to 6 in this order, as the platform numbers them.
enum class UIDeviceOrientation {
  unknown,
  portrait,
  portraitUpsideDown,
  landscapeLeft,
  landscapeRight,
  faceUp,
  faceDown,
};

std::int64_t rawValue(UIDeviceOrientation orientation);
// None for a value outside 0...6.
std::optional<UIDeviceOrientation> uiDeviceOrientationFromRawValue(std::int64_t value);

// Landscape left or right.
bool UIDeviceOrientationIsLandscape(UIDeviceOrientation orientation);
// Portrait or upside down (face up, face down and unknown are neither).
bool UIDeviceOrientationIsPortrait(UIDeviceOrientation orientation);

enum class UIUserInterfaceIdiom { phone, pad };

class UIDevice {
 public:
  static UIDevice& current();

  UIDevice(const UIDevice&) = delete;
  UIDevice& operator=(const UIDevice&) = delete;

  UIDeviceOrientation orientation() const { return orientation_; }
  void setOrientation(UIDeviceOrientation orientation) { orientation_ = orientation; }

  UIUserInterfaceIdiom userInterfaceIdiom() const { return idiom_; }
  void setUserInterfaceIdiom(UIUserInterfaceIdiom idiom) { idiom_ = idiom; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  void reset();

  // The long side of the main screen in points: the larger of its bounds'
  // width and height, so the same in portrait and landscape.
  static double deviceHeight();
  // True exactly when deviceHeight() is the height of a notched phone:
  // 926, 844, 780, 896 or 812 points (exact comparison).
  static bool isNotchDisplayiPhone();

 private:
  UIDevice();

  UIDeviceOrientation orientation_ = UIDeviceOrientation::portrait;
  UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiom::phone;
  std::string name_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_DEVICE_H_
