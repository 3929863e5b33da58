/*
 * Implements CALayer's factories, its frame geometry and its sublayer tree. The frame is derived
 * on each call from the position (the centre), the bounds size and the transform, and setting it
 * only moves the centre and resizes. Insertion and removal keep the parent's strong list and the
 * child's weak superlayer link in step. Name lookup walks the tree depth first.
 */
#include "platform/uikit/layer.h"

#include <algorithm>

#include "platform/uikit/view.h"

namespace uikit {

// The constructors are not public, so create() uses new inside a shared_ptr instead of
// make_shared.
std::shared_ptr<CALayer> CALayer::create() { return std::shared_ptr<CALayer>(new CALayer()); }

std::shared_ptr<CAShapeLayer> CAShapeLayer::create() {
  return std::shared_ptr<CAShapeLayer>(new CAShapeLayer());
}

// owner_ is a raw pointer that the owning view sets and clears; a free layer has none.
std::shared_ptr<UIView> CALayer::owningView() const { return owner_ ? owner_->shared() : nullptr; }

CGRect CALayer::frame() const {
  const double w = bounds_.size.width;
  const double h = bounds_.size.height;
  if (transform_.isIdentity()) {
    return CGRect(position_.x - w / 2, position_.y - h / 2, w, h);
  }
  // The corners are taken relative to the centre, because the transform applies about the centre.
  const CGPoint corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}};
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    // Only the linear part turns or scales the corners; tx and ty are added once at the end. For
    // example, frame (10,20,40,20) gives centre (30,30); a scale of 2 by 0.5 gives corners at ±40
    // and ±5, so the frame is (-10,25,80,10).
    CGAffineTransform linear = transform_;
    linear.tx = linear.ty = 0;
    const CGPoint p = linear.apply(corners[i]);
    // The first corner seeds the minimum and maximum.
    x0 = i == 0 ? p.x : std::min(x0, p.x);
    x1 = i == 0 ? p.x : std::max(x1, p.x);
    y0 = i == 0 ? p.y : std::min(y0, p.y);
    y1 = i == 0 ? p.y : std::max(y1, p.y);
  }
  return CGRect(position_.x + transform_.tx + x0, position_.y + transform_.ty + y0, x1 - x0,
                y1 - y0);
}

void CALayer::setFrame(const CGRect& frame) {
  position_ = {frame.midX(), frame.midY()};
  // The bounds origin is left as it was.
  bounds_.size = frame.size;
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) {
  insertSublayer(layer, sublayers_.size());
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) {
  if (!layer || layer.get() == this) return;
  // The local copy keeps the layer alive while removeFromSuperlayer erases the old parent's
  // reference, even when `layer` refers to that very element.
  const std::shared_ptr<CALayer> keep = layer;
  keep->removeFromSuperlayer();
  // The index is clamped after the removal, because moving a layer within the same parent shortens
  // the list by one.
  index = std::min(index, sublayers_.size());
  sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->superlayer_ = weak_from_this();
}

void CALayer::removeFromSuperlayer() {
  const std::shared_ptr<CALayer> parent = superlayer_.lock();
  // If the parent held the only strong reference, the erase can destroy this layer, so nothing
  // after it touches the members.
  superlayer_.reset();
  if (!parent) return;
  auto& list = parent->sublayers_;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const std::shared_ptr<CALayer>& l) { return l.get() == this; }),
             list.end());
}

std::shared_ptr<CALayer> CALayer::sublayerNamed(const std::string& name) const {
  // A child's own subtree is searched before its later siblings; an unnamed layer never matches.
  for (const auto& layer : sublayers_) {
    if (layer->name_ == name) return layer;
    if (auto found = layer->sublayerNamed(name)) return found;
  }
  return nullptr;
}

}  // namespace uikit
