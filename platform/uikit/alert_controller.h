// UIAlertController: a titled message with buttons (actions), presented like
// any controller (it keeps the presenter's view shown). Tapping an action
// (simulateTapAction, or a tap on its button) dismisses the alert with
// animation and, once the dismissal has finished, calls the action's handler
// with the action, as the platform does. An alert takes one tap: later taps,
// and taps on an alert that is not presented, do nothing.
//
// Its view, built when first needed, is what the platform draws: the screen
// dimmed, and in its middle a rounded box 270 pt wide with the title (bold
// 17 pt) and the message (13 pt) centred and wrapped, a hairline, and one
// button 44 pt high per action, titled in the system blue (bold for the
// cancel style), one under the other. Light and dark looks follow the
// appearance. Actions added after the view was built get no button.
//
// The alert owns its actions and their handlers. Main thread only.
#ifndef PLATFORM_UIKIT_ALERT_CONTROLLER_H_
#define PLATFORM_UIKIT_ALERT_CONTROLLER_H_

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/view_controller.h"

namespace uikit {

enum class UIAlertControllerStyle { actionSheet = 0, alert = 1 };

enum class UIAlertActionStyle { default_ = 0, cancel = 1, destructive = 2 };

struct UIAlertAction {
  std::optional<std::string> title;
  UIAlertActionStyle style = UIAlertActionStyle::default_;
  std::function<void(const UIAlertAction&)> handler;  // may be empty
};

class UIAlertController : public UIViewController {
 public:
  static std::shared_ptr<UIAlertController> create(std::optional<std::string> title,
                                                   std::optional<std::string> message,
                                                   UIAlertControllerStyle preferredStyle);

  const std::optional<std::string>& message() const { return message_; }
  UIAlertControllerStyle preferredStyle() const { return preferredStyle_; }

  void addAction(UIAlertAction action) { actions_.push_back(std::move(action)); }
  const std::vector<UIAlertAction>& actions() const { return actions_; }

  // Taps the action at `index`, or the first one titled `title`. Returns
  // false, changing nothing, when there is no such action, the alert is not
  // presented, or an action was already tapped.
  bool simulateTapAction(std::size_t index);
  bool simulateTapAction(const std::string& title);

 protected:
  void loadView() override;

 private:
  UIAlertController(std::optional<std::string> message, UIAlertControllerStyle preferredStyle);

  std::optional<std::string> message_;
  UIAlertControllerStyle preferredStyle_;
  std::vector<UIAlertAction> actions_;
  bool tapped_ = false;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_ALERT_CONTROLLER_H_
