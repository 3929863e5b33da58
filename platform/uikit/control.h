// UIControl: a view that turns touches into events and sends each event to
// the actions registered for it. Its state is a bit set of highlighted,
// disabled and selected (normal when none is set).
//
// Touches: a touch that begins on an enabled control highlights it and
// sends touchDown; while the touch moves the control stays highlighted only
// while the touch is inside its bounds; a touch that ends inside sends
// touchUpInside, one that ends outside touchUpOutside, a cancelled one
// touchCancel. A disabled control takes no touches: hit testing passes over
// it and its subviews, so a touch goes to whatever lies behind. Disabling a
// control during a touch ends the touch's tracking without an event.
//
// Actions: addTarget() registers a std::function for a set of events under
// a target, which serves only to identify registrations for removeTarget()
// (null means no target); the control neither owns nor calls the target, so
// an action that needs its owner captures it (weakly, to avoid a cycle).
// Each registration fires at most once per sendActions() call, in the order
// of registration; actions added or removed while actions are being sent
// take effect from the next event. The control stays alive while its
// actions run.
//
// The state is mirrored into the accessibility traits (notEnabled,
// selected). Main thread only.
#ifndef PLATFORM_UIKIT_CONTROL_H_
#define PLATFORM_UIKIT_CONTROL_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/view.h"

namespace uikit {

class UIControl : public UIView {
 public:
  // Combine with |; `normal` is the empty set.
  struct State {
    std::uint64_t rawValue = 0;

    static const State normal;
    static const State highlighted;
    static const State disabled;
    static const State selected;

    bool contains(State other) const { return (rawValue & other.rawValue) == other.rawValue; }
    State operator|(State other) const { return {rawValue | other.rawValue}; }
    bool operator==(const State&) const = default;
  };

  // Combine with |.
  struct Event {
    std::uint64_t rawValue = 0;

    static const Event touchDown;
    static const Event touchUpInside;
    static const Event touchUpOutside;
    static const Event touchCancel;
    static const Event valueChanged;
    static const Event editingDidBegin;
    static const Event editingChanged;
    static const Event editingDidEnd;
    static const Event allEvents;

    bool intersects(Event other) const { return (rawValue & other.rawValue) != 0; }
    Event operator|(Event other) const { return {rawValue | other.rawValue}; }
    bool operator==(const Event&) const = default;
  };

  // Receives the control that sent the event.
  using Action = std::function<void(UIControl& sender)>;

  static std::shared_ptr<UIControl> create(const CGRect& frame = CGRect());

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);
  State state() const;
  // True between an accepted touchesBegan and the end of that touch.
  bool isTracking() const { return tracking_; }

  // Registers `action` for `events` (nothing happens for an empty action or
  // no events).
  void addTarget(const void* target, Action action, Event events);
  // Takes `events` from the registrations of `target`, or of every target
  // when `target` is null; a registration left with no event is dropped.
  void removeTarget(const void* target, Event events = Event::allEvents);
  // Runs the actions registered for any of `events`.
  void sendActions(Event events);

  // Taps the middle of the control as a finger would: a touch begins at
  // that point on the top-level view (hit testing decides who gets it, so a
  // covered, hidden, disabled or empty control gets nothing) and ends there.
  // True when the touch began on this control or inside it.
  bool simulateTap();

  std::shared_ptr<UIView> hitTest(CGPoint point) override;
  void touchesBegan(const UITouchSet& touches) override;
  void touchesMoved(const UITouchSet& touches) override;
  void touchesEnded(const UITouchSet& touches) override;
  void touchesCancelled(const UITouchSet& touches) override;

  // enabled="false", selected="true" and highlighted="true", each only when so.
  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  explicit UIControl(const CGRect& frame);

  // Called after the state changed. Overrides must call the base.
  virtual void stateDidChange();

 private:
  struct Registration {
    const void* target;
    Event events;
    Action action;
  };

  void updateAccessibilityTraits();
  bool isInside(const UITouchSet& touches) const;

  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  std::vector<Registration> registrations_;
};

inline constexpr UIControl::State UIControl::State::normal{0};
inline constexpr UIControl::State UIControl::State::highlighted{1u << 0};
inline constexpr UIControl::State UIControl::State::disabled{1u << 1};
inline constexpr UIControl::State UIControl::State::selected{1u << 2};

inline constexpr UIControl::Event UIControl::Event::touchDown{1u << 0};
inline constexpr UIControl::Event UIControl::Event::touchUpInside{1u << 6};
inline constexpr UIControl::Event UIControl::Event::touchUpOutside{1u << 7};
inline constexpr UIControl::Event UIControl::Event::touchCancel{1u << 8};
inline constexpr UIControl::Event UIControl::Event::valueChanged{1u << 12};
inline constexpr UIControl::Event UIControl::Event::editingDidBegin{1u << 16};
inline constexpr UIControl::Event UIControl::Event::editingChanged{1u << 17};
inline constexpr UIControl::Event UIControl::Event::editingDidEnd{1u << 18};
inline constexpr UIControl::Event UIControl::Event::allEvents{0xFFFFFFFFu};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_CONTROL_H_
