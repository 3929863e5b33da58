/*
 * Implements UIControl's state flags, its target-action registry and its touch tracking. The
 * setters change one flag and then call stateDidChange, which mirrors the enabled and selected
 * flags into the accessibility traits. Touch callbacks drive tracking_ and highlighted_ and then
 * call sendActions with the matching event, which copies the matching actions in registration
 * order before running them.
 */
#include "platform/uikit/control.h"

#include <algorithm>

#include "platform/uikit/touch.h"

namespace uikit {

std::shared_ptr<UIControl> UIControl::create(const CGRect& frame) {
  // Uses new rather than make_shared because the constructor is protected.
  return std::shared_ptr<UIControl>(new UIControl(frame));
}

UIControl::UIControl(const CGRect& frame) : UIView(frame) {}

void UIControl::setEnabled(bool enabled) {
  // Setting an unchanged value returns early, so stateDidChange runs only on real changes.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Clearing tracking_ makes the later touch callbacks return early, so the current touch sends no
  // event.
  if (!enabled) {
    tracking_ = false;
    highlighted_ = false;
  }
  stateDidChange();
}

void UIControl::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  stateDidChange();
}

UIControl::State UIControl::state() const {
  // For example, a control that is disabled and selected gives rawValue 0b110 = 6.
  State state = State::normal;
  if (highlighted_) state = state | State::highlighted;
  if (!enabled_) state = state | State::disabled;
  if (selected_) state = state | State::selected;
  return state;
}

void UIControl::stateDidChange() { updateAccessibilityTraits(); }

void UIControl::updateAccessibilityTraits() {
  constexpr std::uint64_t kStateTraits =
      UIAccessibilityTraits::notEnabled.rawValue | UIAccessibilityTraits::selected.rawValue;
  // Only the two state traits are cleared, which keeps any other traits set on the view, and then
  // the ones that apply are added back.
  UIAccessibilityTraits traits{accessibilityTraits().rawValue & ~kStateTraits};
  if (!enabled_) traits = traits | UIAccessibilityTraits::notEnabled;
  if (selected_) traits = traits | UIAccessibilityTraits::selected;
  setAccessibilityTraits(traits);
}

void UIControl::addTarget(const void* target, Action action, Event events) {
  if (!action || events.rawValue == 0) return;
  registrations_.push_back({target, events, std::move(action)});
}

void UIControl::removeTarget(const void* target, Event events) {
  for (Registration& registration : registrations_) {
    // A null target matches every registration; one target may hold several registrations, and
    // each of them loses the events.
    if (target == nullptr || registration.target == target) {
      registration.events.rawValue &= ~events.rawValue;
    }
  }
  // For example, a registration for touchDown|touchUpInside keeps touchUpInside after
  // removeTarget(t, touchDown), and is erased once that event is removed too.
  std::erase_if(registrations_, [](const Registration& r) { return r.events.rawValue == 0; });
}

void UIControl::sendActions(Event events) {
  // Holds a strong reference so the control outlives actions that release its last other owner.
  const std::shared_ptr<UIView> keep = shared();
  // Actions are copied first, so actions that add or remove registrations cannot disturb this
  // loop.
  std::vector<Action> actions;
  for (const Registration& registration : registrations_) {
    if (registration.events.intersects(events)) actions.push_back(registration.action);
  }
  for (const Action& action : actions) action(*this);
}

bool UIControl::simulateTap() {
  // Walks up to the top-level view so that hit testing starts where a real touch would.
  std::shared_ptr<UIView> root = shared();
  while (auto parent = root->superview()) root = std::move(parent);
  const CGRect b = bounds();
  const CGPoint point = convertTo(CGPoint{b.midX(), b.midY()}, nullptr);
  const std::shared_ptr<UITouch> touch = UITouch::begin(root, point);
  // Null when no view accepts the touch at that point.
  if (!touch) return false;
  // True for this control or any of its subviews; the touch is ended in both cases.
  const bool reached = touch->view()->isDescendant(*this);
  touch->end();
  return reached;
}

std::shared_ptr<UIView> UIControl::hitTest(CGPoint point) {
  if (!enabled_) return nullptr;
  return UIView::hitTest(point);
}

bool UIControl::isInside(const UITouchSet& touches) const {
  if (touches.empty()) return false;
  // Only the first touch of the set is checked against the bounds.
  return bounds().contains((*touches.begin())->location(this));
}

void UIControl::touchesBegan(const UITouchSet&) {
  if (!enabled_) return;
  const std::shared_ptr<UIView> keep = shared();
  tracking_ = true;
  setHighlighted(true);
  sendActions(Event::touchDown);
}

void UIControl::touchesMoved(const UITouchSet& touches) {
  if (!tracking_) return;
  setHighlighted(isInside(touches));
}

void UIControl::touchesEnded(const UITouchSet& touches) {
  if (!tracking_) return;
  const std::shared_ptr<UIView> keep = shared();
  // Cleared before the actions run, so isTracking() is already false inside touchUp actions.
  tracking_ = false;
  const bool inside = isInside(touches);
  setHighlighted(false);
  sendActions(inside ? Event::touchUpInside : Event::touchUpOutside);
}

void UIControl::touchesCancelled(const UITouchSet&) {
  if (!tracking_) return;
  const std::shared_ptr<UIView> keep = shared();
  tracking_ = false;
  setHighlighted(false);
  sendActions(Event::touchCancel);
}

void UIControl::describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const {
  UIView::describeAttributes(out);
  if (!enabled_) out.emplace_back("enabled", "false");
  if (selected_) out.emplace_back("selected", "true");
  if (highlighted_) out.emplace_back("highlighted", "true");
}

}  // namespace uikit
