/*
 * Computes a layout guide's insets, rectangle and log name from its owning view. The view is held
 * weakly, so once it is gone the guide yields empty insets, an empty frame and "(gone)". The
 * safe-area kind uses the view's safeAreaInsets, and the margins kind adds layoutMargins to them
 * side by side.
 */
#include "platform/uikit/layout_guide.h"

#include "platform/uikit/view.h"

namespace uikit {

std::shared_ptr<UILayoutGuide> UILayoutGuide::create(const std::shared_ptr<UIView>& owningView,
                                                     Kind kind) {
  // The constructor is private, so std::make_shared cannot reach it and the guide is built with
  // new.
  return std::shared_ptr<UILayoutGuide>(new UILayoutGuide(owningView, kind));
}

UIEdgeInsets UILayoutGuide::layoutInsets() const {
  const std::shared_ptr<UIView> view = owningView_.lock();
  if (!view) return {};
  UIEdgeInsets insets = view->safeAreaInsets();
  // Margins stack on the safe area: a safe top of 20 and a margin top of 8 give a top inset of 28.
  if (kind_ == Kind::layoutMargins) {
    const UIEdgeInsets margins = view->layoutMargins();
    insets.top += margins.top;
    insets.left += margins.left;
    insets.bottom += margins.bottom;
    insets.right += margins.right;
  }
  return insets;
}

CGRect UILayoutGuide::layoutFrame() const {
  const std::shared_ptr<UIView> view = owningView_.lock();
  if (!view) return CGRect();
  const CGRect b = view->bounds();
  return inset(CGRect(b.origin.x, b.origin.y, b.size.width, b.size.height), layoutInsets());
}

std::string UILayoutGuide::layoutDescription() const {
  const std::shared_ptr<UIView> view = owningView_.lock();
  return (view ? view->layoutDescription() : std::string("(gone)")) +
         (kind_ == Kind::safeArea ? ".safeAreaLayoutGuide" : ".layoutMarginsGuide");
}

}  // namespace uikit
