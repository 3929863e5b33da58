// LayoutItem: something whose edges constraints can tie: a view, or a layout
// guide of a view. Its edges are the owning view's rectangle narrowed by
// `layoutInsets()`, so the layout engine needs no variables beyond the
// views'. Held by std::shared_ptr; anchors refer to it weakly. Main thread only.
#ifndef PLATFORM_UIKIT_LAYOUT_ITEM_H_
#define PLATFORM_UIKIT_LAYOUT_ITEM_H_

#include <memory>
#include <string>

#include "platform/uikit/geometry.h"

namespace uikit {

class UIView;
class NSLayoutXAxisAnchor;
class NSLayoutYAxisAnchor;
class NSLayoutDimension;

class LayoutItem : public std::enable_shared_from_this<LayoutItem> {
 public:
  virtual ~LayoutItem() = default;
  LayoutItem(const LayoutItem&) = delete;
  LayoutItem& operator=(const LayoutItem&) = delete;

  NSLayoutXAxisAnchor leadingAnchor();
  NSLayoutXAxisAnchor trailingAnchor();
  NSLayoutXAxisAnchor leftAnchor();
  NSLayoutXAxisAnchor rightAnchor();
  NSLayoutXAxisAnchor centerXAnchor();
  NSLayoutYAxisAnchor topAnchor();
  NSLayoutYAxisAnchor bottomAnchor();
  NSLayoutYAxisAnchor centerYAnchor();
  NSLayoutDimension widthAnchor();
  NSLayoutDimension heightAnchor();

  // The view whose frame this item's edges follow (itself for a view); null
  // once that view is gone.
  virtual UIView* layoutOwningView() = 0;
  // This item's rectangle inside the owning view's bounds, as insets.
  virtual UIEdgeInsets layoutInsets() const = 0;
  // A name for log lines.
  virtual std::string layoutDescription() const = 0;

 protected:
  LayoutItem() = default;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYOUT_ITEM_H_
