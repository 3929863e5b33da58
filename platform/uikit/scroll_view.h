// UIScrollView: a view whose bounds origin is its content offset, so its
// subviews, placed in content coordinates, move as it scrolls. The content
// has a size and insets; adjustedContentInset adds the safe-area insets unless
// the adjustment behaviour is `never`. Scroll indicators are stored and not
// drawn. Like the platform's, a scroll view clips to its bounds.
//
// Offsets: setContentOffset() (programmatic) takes any offset, as the
// platform does; a drag keeps the offset within
//   [-adjustedInset.left, contentWidth + adjustedInset.right - boundsWidth]
// (and the same vertically; the upper end never below the lower), with no
// bounce. A finger moving down drags the content down, so the offset drops.
// Every change of the offset calls the delegate's scrollViewDidScroll and
// asks for a layout pass (a table or collection view re-tiles there).
//
// Dragging comes two ways. Touches that reach the scroll view (the default
// passes touches from non-control subviews up) begin a drag once the finger
// has moved more than kDragSlop points; a touch that ends without dragging
// is a tap, handed to touchTapped() for subclasses (a table selects a row).
// simulateDrag() skips touch delivery and calls the same drag steps
// directly: will-begin-dragging, then the translation in steps of at most
// half the bounds (each step sets the offset, reports did-scroll and runs
// the pending layout, as a frame would), then did-end-dragging (never
// decelerating). While the scroll is disabled, neither way scrolls.
//
// The delegate is held weakly. The delegate protocols of table and
// collection views derive virtually from UIScrollViewDelegate, so one object
// can serve several scroll views of different kinds. Main thread only.
#ifndef PLATFORM_UIKIT_SCROLL_VIEW_H_
#define PLATFORM_UIKIT_SCROLL_VIEW_H_

#include <memory>

#include "platform/uikit/view.h"

namespace uikit {

class UIScrollView;

// All callbacks are optional; the defaults do nothing.
class UIScrollViewDelegate {
 public:
  virtual ~UIScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(UIScrollView& scrollView);
  virtual void scrollViewWillBeginDragging(UIScrollView& scrollView);
  virtual void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate);
};

enum class UIScrollViewContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };

enum class UIScrollViewKeyboardDismissMode { none, onDrag, interactive };

class UIScrollView : public UIView {
 public:
  // Points a touch moves before it becomes a drag.
  static constexpr double kDragSlop = 10;

  static std::shared_ptr<UIScrollView> create(const CGRect& frame = CGRect());

  std::shared_ptr<UIScrollViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<UIScrollViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  CGSize contentSize() const { return contentSize_; }
  void setContentSize(CGSize size);
  CGPoint contentOffset() const { return bounds().origin; }
  void setContentOffset(CGPoint offset);
  // Animations complete at once here (see animation.h), so `animated` moves
  // the offset immediately as well.
  void setContentOffset(CGPoint offset, bool animated);
  UIEdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(const UIEdgeInsets& inset);
  UIEdgeInsets adjustedContentInset() const;
  UIScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const {
    return adjustmentBehavior_;
  }
  void setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior behavior) {
    adjustmentBehavior_ = behavior;
  }
  // Scrolls the least distance that shows `rect` (content coordinates),
  // within the drag limits.
  void scrollRectToVisible(const CGRect& rect, bool animated);

  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  bool isDragging() const { return dragging_; }
  bool isTracking() const { return tracking_; }
  bool isDecelerating() const { return false; }
  UIScrollViewKeyboardDismissMode keyboardDismissMode() const { return keyboardDismissMode_; }
  void setKeyboardDismissMode(UIScrollViewKeyboardDismissMode mode) { keyboardDismissMode_ = mode; }
  bool showsVerticalScrollIndicator() const { return showsVertical_; }
  void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
  bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }

  // Drags the content by `translation` (the finger's movement) as described
  // above; ignored while the scroll is disabled.
  void simulateDrag(CGPoint translation);

  void touchesBegan(const UITouchSet& touches) override;
  void touchesMoved(const UITouchSet& touches) override;
  void touchesEnded(const UITouchSet& touches) override;
  void touchesCancelled(const UITouchSet& touches) override;

  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  explicit UIScrollView(const CGRect& frame);

  // A touch ended without dragging, at `point` in this view's (content)
  // coordinates. The base does nothing.
  virtual void touchTapped(CGPoint point);
  // `offset` brought within the drag limits.
  CGPoint clampedOffset(CGPoint offset) const;

 private:
  void beginDragging();
  // Moves the offset against `translation`, clamped to the drag limits.
  void dragBy(CGPoint translation);
  void endDragging();

  std::weak_ptr<UIScrollViewDelegate> delegate_;
  CGSize contentSize_;
  UIEdgeInsets contentInset_;
  UIScrollViewContentInsetAdjustmentBehavior adjustmentBehavior_ =
      UIScrollViewContentInsetAdjustmentBehavior::automatic;
  UIScrollViewKeyboardDismissMode keyboardDismissMode_ = UIScrollViewKeyboardDismissMode::none;
  bool scrollEnabled_ = true;
  bool dragging_ = false;
  bool tracking_ = false;
  bool showsVertical_ = true;
  bool showsHorizontal_ = true;
  // Where the current touch began and last was, in the top-level view.
  CGPoint touchStart_;
  CGPoint touchLast_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_SCROLL_VIEW_H_
