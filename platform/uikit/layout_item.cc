/*
 * Builds each anchor of a layout item as a pair of a weak reference to the item and the edge or
 * dimension it names. Because weak_from_this is used, anchors never keep the item alive. An item
 * not held by a std::shared_ptr yields an empty reference.
 */
#include "platform/uikit/layout_item.h"

#include "platform/uikit/layout_anchor.h"

namespace uikit {

NSLayoutXAxisAnchor LayoutItem::leadingAnchor() {
  return {weak_from_this(), NSLayoutAttribute::leading};
}
NSLayoutXAxisAnchor LayoutItem::trailingAnchor() {
  return {weak_from_this(), NSLayoutAttribute::trailing};
}
NSLayoutXAxisAnchor LayoutItem::leftAnchor() { return {weak_from_this(), NSLayoutAttribute::left}; }
NSLayoutXAxisAnchor LayoutItem::rightAnchor() {
  return {weak_from_this(), NSLayoutAttribute::right};
}
NSLayoutXAxisAnchor LayoutItem::centerXAnchor() {
  return {weak_from_this(), NSLayoutAttribute::centerX};
}
NSLayoutYAxisAnchor LayoutItem::topAnchor() { return {weak_from_this(), NSLayoutAttribute::top}; }
NSLayoutYAxisAnchor LayoutItem::bottomAnchor() {
  return {weak_from_this(), NSLayoutAttribute::bottom};
}
NSLayoutYAxisAnchor LayoutItem::centerYAnchor() {
  return {weak_from_this(), NSLayoutAttribute::centerY};
}
// Width and height return NSLayoutDimension rather than an axis anchor, so sizes are kept apart
// from positions.
NSLayoutDimension LayoutItem::widthAnchor() { return {weak_from_this(), NSLayoutAttribute::width}; }
NSLayoutDimension LayoutItem::heightAnchor() {
  return {weak_from_this(), NSLayoutAttribute::height};
}

}  // namespace uikit
