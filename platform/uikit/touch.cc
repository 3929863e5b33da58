/*
 * Drives one touch through its phases. begin() hit tests the top-level view once to pick the
 * receiving view, and each later phase updates the stored locations and phase before calling that
 * same view. Locations stay in top-level coordinates and are converted only when read.
 */
#include "platform/uikit/touch.h"

#include "platform/uikit/view.h"

namespace uikit {

std::shared_ptr<UITouch> UITouch::begin(const std::shared_ptr<UIView>& root, CGPoint point) {
  if (!root) return nullptr;
  std::shared_ptr<UIView> view = root->hitTest(point);
  if (!view) return nullptr;
  // The private constructor rules out make_shared, and shared ownership is needed because later
  // phases pass shared_from_this().
  std::shared_ptr<UITouch> touch(new UITouch());
  touch->root_ = root;
  touch->view_ = std::move(view);
  touch->location_ = touch->previous_ = point;
  touch->view_->touchesBegan({touch});
  return touch;
}

void UITouch::move(CGPoint point) {
  if (phase_ == UITouchPhase::ended || phase_ == UITouchPhase::cancelled) return;
  previous_ = location_;
  location_ = point;
  phase_ = UITouchPhase::moved;
  view_->touchesMoved({shared_from_this()});
}

void UITouch::end() {
  if (phase_ == UITouchPhase::ended || phase_ == UITouchPhase::cancelled) return;
  phase_ = UITouchPhase::ended;
  view_->touchesEnded({shared_from_this()});
}

void UITouch::cancel() {
  if (phase_ == UITouchPhase::ended || phase_ == UITouchPhase::cancelled) return;
  phase_ = UITouchPhase::cancelled;
  view_->touchesCancelled({shared_from_this()});
}

CGPoint UITouch::convert(CGPoint point, const UIView* in) const {
  // A null view returns the stored top-level point unchanged.
  return in ? in->convertFrom(point, root_.get()) : point;
}

CGPoint UITouch::location(const UIView* in) const { return convert(location_, in); }

CGPoint UITouch::previousLocation(const UIView* in) const { return convert(previous_, in); }

}  // namespace uikit
