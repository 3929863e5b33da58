/*
 * Scrolling here means moving the bounds origin. setContentOffset() writes it, requests layout,
 * and notifies the delegate. Drags run beginDragging(), one or more dragBy() steps, then
 * endDragging(), driven either by the touch callbacks or by simulateDrag(). tracking_ is set from
 * touch-down to touch-up. dragging_ is set only once a drag has begun, and the touch methods use
 * both flags to tell a drag from a tap. Drags and scrollRectToVisible() clamp the offset, but a
 * direct setContentOffset() does not.
 */
#include "platform/uikit/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/describe.h"
#include "platform/uikit/touch.h"

namespace uikit {

void UIScrollViewDelegate::scrollViewDidScroll(UIScrollView&) {}
void UIScrollViewDelegate::scrollViewWillBeginDragging(UIScrollView&) {}
void UIScrollViewDelegate::scrollViewDidEndDragging(UIScrollView&, bool) {}

std::shared_ptr<UIScrollView> UIScrollView::create(const CGRect& frame) {
  return std::shared_ptr<UIScrollView>(new UIScrollView(frame));
}

// Clipping is turned on at construction so content outside the visible bounds is not drawn.
UIScrollView::UIScrollView(const CGRect& frame) : UIView(frame) { setClipsToBounds(true); }

void UIScrollView::setContentSize(CGSize size) { contentSize_ = size; }

void UIScrollView::setContentOffset(CGPoint offset) {
  // When the offset does not change, nothing happens. A drag held at a limit therefore sends no
  // further did-scroll calls and requests no layout.
  if (offset == contentOffset()) return;
  CGRect b = bounds();
  b.origin = offset;
  setBounds(b);
  setNeedsLayout();
  if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void UIScrollView::setContentOffset(CGPoint offset, bool) { setContentOffset(offset); }

void UIScrollView::setContentInset(const UIEdgeInsets& inset) { contentInset_ = inset; }

UIEdgeInsets UIScrollView::adjustedContentInset() const {
  // Only `never` leaves out the safe area. automatic, scrollableAxes and always all add it on
  // every side.
  if (adjustmentBehavior_ == UIScrollViewContentInsetAdjustmentBehavior::never) {
    return contentInset_;
  }
  const UIEdgeInsets safe = safeAreaInsets();
  return {contentInset_.top + safe.top, contentInset_.left + safe.left,
          contentInset_.bottom + safe.bottom, contentInset_.right + safe.right};
}

CGPoint UIScrollView::clampedOffset(CGPoint offset) const {
  const UIEdgeInsets inset = adjustedContentInset();
  const CGSize size = bounds().size;
  const double minX = -inset.left;
  const double minY = -inset.top;
  // std::max keeps the upper limit from dropping below the lower one. For example, 300 points of
  // content in a 500-point view with no insets gives maxY = max(0, -200) = 0, so short content
  // cannot scroll.
  const double maxX = std::max(minX, contentSize_.width + inset.right - size.width);
  const double maxY = std::max(minY, contentSize_.height + inset.bottom - size.height);
  return {std::clamp(offset.x, minX, maxX), std::clamp(offset.y, minY, maxY)};
}

void UIScrollView::scrollRectToVisible(const CGRect& rect, bool animated) {
  const CGRect visible = bounds();
  CGPoint offset = visible.origin;
  // Each axis: bring the far edge in, then the near edge (which wins when
  // the rect is larger than the view).
  if (rect.maxX() > visible.maxX()) offset.x = rect.maxX() - visible.width();
  if (rect.minX() < offset.x) offset.x = rect.minX();
  if (rect.maxY() > visible.maxY()) offset.y = rect.maxY() - visible.height();
  if (rect.minY() < offset.y) offset.y = rect.minY();
  // Example: a view 100 wide at offset 0 with a rect spanning x 150 to 180 gets offset 80. The
  // result is then clamped to the drag limits.
  setContentOffset(clampedOffset(offset), animated);
}

// Dragging.

void UIScrollView::beginDragging() {
  dragging_ = true;
  if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
}

void UIScrollView::dragBy(CGPoint translation) {
  const CGPoint offset = contentOffset();
  // The offset moves against the finger: dragging down by 30 lowers offset y by 30.
  setContentOffset(clampedOffset({offset.x - translation.x, offset.y - translation.y}));
  layoutIfNeeded();
}

void UIScrollView::endDragging() {
  dragging_ = false;
  if (auto d = delegate()) d->scrollViewDidEndDragging(*this, false);
}

void UIScrollView::simulateDrag(CGPoint translation) {
  if (!scrollEnabled_) return;
  // Holding a reference keeps the view alive through the delegate callbacks, even if one of them
  // drops the view's last other owner.
  const std::shared_ptr<UIView> keep = shared();
  tracking_ = true;
  beginDragging();
  const CGSize size = bounds().size;
  // Each step is at most half the bounds. With bounds 320 x 480 and a translation of (0, -1000),
  // stepY is 240, so the drag takes ceil(1000 / 240) = 5 steps of -200. The floor of 1 avoids
  // dividing by zero for empty bounds. A zero translation still takes one step and sends both drag
  // callbacks.
  const double stepX = std::max(1.0, size.width / 2);
  const double stepY = std::max(1.0, size.height / 2);
  const double steps = std::max({1.0, std::ceil(std::abs(translation.x) / stepX),
                                 std::ceil(std::abs(translation.y) / stepY)});
  const int count = static_cast<int>(steps);
  for (int i = 0; i < count; ++i) {
    dragBy({translation.x / steps, translation.y / steps});
  }
  tracking_ = false;
  endDragging();
}

void UIScrollView::touchesBegan(const UITouchSet& touches) {
  if (touches.empty()) return;
  tracking_ = true;
  // location(nullptr) gives top-level coordinates, which stay fixed while the content scrolls
  // beneath the finger.
  touchStart_ = touchLast_ = (*touches.begin())->location(nullptr);
}

void UIScrollView::touchesMoved(const UITouchSet& touches) {
  if (touches.empty() || !tracking_) return;
  const CGPoint at = (*touches.begin())->location(nullptr);
  if (!dragging_) {
    // Slop is measured from where the touch began. A touch that never moves more than 10 points,
    // or any touch while scrolling is disabled, never becomes a drag, so touchesEnded() treats it
    // as a tap.
    if (!scrollEnabled_ || std::hypot(at.x - touchStart_.x, at.y - touchStart_.y) <= kDragSlop) {
      return;
    }
    beginDragging();
  }
  // On the first drag step touchLast_ is still the start point, so the movement made inside the
  // slop is applied as well.
  dragBy({at.x - touchLast_.x, at.y - touchLast_.y});
  touchLast_ = at;
}

void UIScrollView::touchesEnded(const UITouchSet& touches) {
  if (!tracking_) return;
  tracking_ = false;
  if (dragging_) {
    endDragging();
  } else if (!touches.empty()) {
    // The tap point is converted into this view's coordinates, which include the bounds origin, so
    // it is in content coordinates.
    touchTapped((*touches.begin())->location(this));
  }
}

void UIScrollView::touchesCancelled(const UITouchSet&) {
  // A cancelled touch ends any drag but is never reported as a tap.
  tracking_ = false;
  if (dragging_) endDragging();
}

void UIScrollView::touchTapped(CGPoint) {}

// Appends contentSize and contentOffset, each formatted as "(x,y)" with describeNumber().
void UIScrollView::describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const {
  const CGPoint offset = contentOffset();
  out.emplace_back("contentSize", "(" + describeNumber(contentSize_.width) + "," +
                                      describeNumber(contentSize_.height) + ")");
  out.emplace_back("contentOffset",
                   "(" + describeNumber(offset.x) + "," + describeNumber(offset.y) + ")");
}

}  // namespace uikit
