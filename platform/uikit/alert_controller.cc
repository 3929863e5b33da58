#include "platform/uikit/alert_controller.h"

#include <utility>

namespace uikit {

std::shared_ptr<UIAlertController> UIAlertController::create(
    std::optional<std::string> title, std::optional<std::string> message,
    UIAlertControllerStyle preferredStyle) {
  std::shared_ptr<UIAlertController> alert(
      new UIAlertController(std::move(message), preferredStyle));
  alert->setTitle(std::move(title));
  alert->setModalPresentationStyle(UIModalPresentationStyle::custom);
  alert->setModalTransitionStyle(UIModalTransitionStyle::crossDissolve);
  return alert;
}

UIAlertController::UIAlertController(std::optional<std::string> message,
                                     UIAlertControllerStyle preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {}

bool UIAlertController::simulateTapAction(std::size_t index) {
  if (index >= actions_.size() || tapped_ || !presentingViewController() || isBeingDismissed()) {
    return false;
  }
  tapped_ = true;
  dismiss(true, [action = actions_[index]] {
    if (action.handler) action.handler(action);
  });
  return true;
}

bool UIAlertController::simulateTapAction(const std::string& title) {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].title == title) return simulateTapAction(i);
  }
  return false;
}

}  // namespace uikit
