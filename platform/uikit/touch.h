// UITouch: one finger on a view tree, and the way tests and the demo drive
// one. begin() finds the view under the point by hit testing the top-level
// view and delivers touchesBegan to it; move(), end() and cancel() deliver
// the later phases to the same view. The touch keeps its view and the
// top-level view alive until it ends. Locations are kept in the top-level
// view's coordinates and converted on request. Main thread only.
#ifndef PLATFORM_UIKIT_TOUCH_H_
#define PLATFORM_UIKIT_TOUCH_H_

#include <memory>

#include "platform/uikit/geometry.h"

namespace uikit {

class UIView;

enum class UITouchPhase { began, moved, stationary, ended, cancelled };

class UITouch : public std::enable_shared_from_this<UITouch> {
 public:
  // Touches `root` (a top-level view) at `point` in its coordinates. Null
  // when no view there takes touches.
  static std::shared_ptr<UITouch> begin(const std::shared_ptr<UIView>& root, CGPoint point);
  // Later phases; ignored once the touch has ended or been cancelled.
  void move(CGPoint point);
  void end();
  void cancel();

  UITouchPhase phase() const { return phase_; }
  // The view the touch began on.
  const std::shared_ptr<UIView>& view() const { return view_; }
  // The location in `view`'s coordinates; null means the top-level view's.
  CGPoint location(const UIView* in) const;
  CGPoint previousLocation(const UIView* in) const;

 private:
  UITouch() = default;
  CGPoint convert(CGPoint point, const UIView* in) const;

  std::shared_ptr<UIView> root_;
  std::shared_ptr<UIView> view_;
  CGPoint location_;
  CGPoint previous_;
  UITouchPhase phase_ = UITouchPhase::began;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_TOUCH_H_
