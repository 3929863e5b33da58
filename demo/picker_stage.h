// PickerStage: a made-up partner app's screen in the key window of a notched
// phone in portrait, on which the demo opens pickers as an app does
// (through PickerApi::shared(), which presents on the top-most controller)
// and plays the user's part the way a finger and a keyboard would: taps on
// what reads out a label (a row, a chip, a tab), typing into the search
// field, the navigation bar's OK and close buttons, rotation. It works on
// any picker screen: what it touches is found in the shown view tree, not
// through a screen's own type. After each input it lets the main queue run
// and waits until every profile badge on screen shows its picture, so a
// drawing is what a user would see. draw() writes the window as a PNG.
//
// The stage sets the main screen's appearance (the default pictures follow
// it) and gives the app's screen the same; it puts the main screen, the
// device and the application back to their defaults when it ends.
//
// Main thread only; runs the main queue in real time and gives up on a wait
// after ten seconds. The SDK must be signed in against a server that
// answers the picker routes.
#ifndef DEMO_PICKER_STAGE_H_
#define DEMO_PICKER_STAGE_H_

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uikit/device.h"
#include "platform/uikit/trait_collection.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/window.h"

namespace dudaruv_demo {

class PickerStage {
 public:
  explicit PickerStage(uikit::UIUserInterfaceStyle style = uikit::UIUserInterfaceStyle::light);
  ~PickerStage();
  PickerStage(const PickerStage&) = delete;
  PickerStage& operator=(const PickerStage&) = delete;

  // The controller the app's screen presents, if any: the picker.
  std::shared_ptr<uikit::UIViewController> screen() const;

  // Runs `call`, which opens a picker through an entry point, and waits
  // until the picker stands with its pictures. Null when none did.
  std::shared_ptr<uikit::UIViewController> open(const std::function<void()>& call);
  // Presents `picker` on the app's screen, animated, and waits as open().
  std::shared_ptr<uikit::UIViewController> present(std::shared_ptr<uikit::UIViewController> picker);

  // A finger on the first shown element that reads out `label`. False when
  // there is none.
  bool tap(std::string_view label);
  // Typing into the shown search field, and its clear button.
  bool type(std::string_view text);
  bool clearSearch();
  // The navigation bar's right (OK) and left (close) buttons. close() also
  // waits until the picker has gone.
  bool tapOk();
  bool close();

  // Waits until the picker has presented an alert and it stands; taps the
  // alert's button titled `title` and waits until the alert has gone.
  bool awaitAlert();
  bool tapAlertAction(const std::string& title);

  // Turns the device; the window's safe area follows the notch.
  void rotate(uikit::UIDeviceOrientation orientation);

  // Lets pending work run, lays the window out as the next frame would and
  // waits for the pictures that came into view.
  bool settle();
  // Waits until `done` holds, running the main queue.
  static bool waitFor(const std::function<bool()>& done);

  // Writes the window as a PNG at `path` and appends the path to `written`.
  bool draw(const std::filesystem::path& path, std::vector<std::string>& written);

 private:
  std::shared_ptr<uikit::UIViewController> shown();

  std::shared_ptr<uikit::UIViewController> root_;
  std::shared_ptr<uikit::UIWindow> window_;
};

}  // namespace dudaruv_demo

#endif  // DEMO_PICKER_STAGE_H_
