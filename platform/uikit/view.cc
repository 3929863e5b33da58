/*
 * Implements the view tree. Insertion and removal keep subviews_ and the layer's sublayers in
 * step, traits flow down from the top-level view, and geometry or constraint changes set flags
 * that markLayoutPending() carries up to the layout root. layoutIfNeeded() finds that root, which
 * repeats constraint updates, the engine's solve and top-down layoutSubviews() until nothing is
 * pending or kMaxLayoutPasses is hit. Coordinate conversion and hit testing walk the same
 * superview chain through each view's bounds, centre and transform.
 */
#include "platform/uikit/view.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/uikit/layout_engine.h"
#include "platform/uikit/touch.h"

namespace uikit {
namespace {

// The platform's default tint (system blue).
const UIColor kDefaultTint = UIColor::rgb255(0, 122, 255);

// Falls back to the mangled name when demangling fails; std::free of a null result does nothing.
std::string typeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

// Corners (0,0), (10,0), (0,5) and (10,5) give (0, 0, 10, 5); after a rotation the box is larger
// than the rectangle.
CGRect boundingBox(const CGPoint (&corners)[4]) {
  double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const CGPoint& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return CGRect(x0, y0, x1 - x0, y1 - y0);
}

std::uint64_t nextLayoutId() {
  static std::uint64_t id = 0;
  return ++id;
}

int axisIndex(UILayoutConstraintAxis axis) {
  return axis == UILayoutConstraintAxis::horizontal ? 0 : 1;
}

}  // namespace

std::shared_ptr<UIView> UIView::create(const CGRect& frame) {
  return std::shared_ptr<UIView>(new UIView(frame));
}

UIView::UIView(const CGRect& frame) : layer_(CALayer::create()), layoutId_(nextLayoutId()) {
  // The layer is shared and can outlive the view, so the destructor clears this back pointer.
  layer_->owner_ = this;
  layer_->setFrame(frame);
}

UIView::~UIView() { layer_->owner_ = nullptr; }

// Geometry.

void UIView::setFrame(const CGRect& frame) {
  // Compares before and after: a resize asks for layoutSubviews(), while a move with the same size
  // only reports the move.
  const CGSize oldSize = bounds().size;
  const CGPoint oldCenter = center();
  layer_->setFrame(frame);
  if (!(bounds().size == oldSize)) {
    geometryChanged(true);
  } else if (!(center() == oldCenter)) {
    geometryChanged(false);
  }
}

void UIView::setBounds(const CGRect& bounds) {
  const CGSize oldSize = this->bounds().size;
  layer_->setBounds(bounds);
  // A new bounds origin alone, as when scrolling, triggers no layout.
  if (!(bounds.size == oldSize)) geometryChanged(true);
}

void UIView::setCenter(CGPoint center) {
  if (center == this->center()) return;
  layer_->setPosition(center);
  geometryChanged(false);
}

void UIView::setTransform(const CGAffineTransform& transform) {
  layer_->setAffineTransform(transform);
}

// Keeps the bounds origin and centres the layer on the frame, e.g. frame (10, 20, 100, 40) gives
// position (60, 40). It skips geometryChanged(), so frames the engine sets do not start another
// pass.
void UIView::applyLayoutFrame(const CGRect& frame) {
  CGRect bounds = layer_->bounds();
  const bool sizeChanged = !(bounds.size == frame.size);
  bounds.size = frame.size;
  layer_->setBounds(bounds);
  layer_->setPosition({frame.midX(), frame.midY()});
  if (sizeChanged) needsLayout_ = true;
}

void UIView::geometryChanged(bool sizeChanged) {
  if (sizeChanged) {
    needsLayout_ = true;
    markLayoutPending();
  } else if (translatesMask_ && !isLayoutRoot()) {
    markLayoutPending();
  }
}

// Look.

void UIView::setHidden(bool hidden) {
  if (hidden == isHidden()) return;
  layer_->setHidden(hidden);
  if (auto parent = superview()) parent->subviewHiddenDidChange(*this);
}

UIColor UIView::tintColor() const {
  // The nearest view, starting with this one, that has its own tint wins.
  for (const UIView* v = this; v; v = v->superview_.lock().get()) {
    if (v->tintColor_) return *v->tintColor_;
  }
  return kDefaultTint;
}

std::shared_ptr<UIView> UIView::viewWithTag(std::int64_t tag) {
  // Checks this view before its subviews; tags default to 0, so viewWithTag(0) returns any
  // untagged view it starts from.
  if (tag_ == tag) return shared();
  for (const auto& child : subviews_) {
    if (auto found = child->viewWithTag(tag)) return found;
  }
  return nullptr;
}

// Tree.

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
  insertSubview(view, subviews_.size());
}

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
  // isDescendant() is true when this view is `view` or lies inside it.
  if (!view || isDescendant(*view)) return;  // would make a cycle
  const std::shared_ptr<UIView> keep = view;
  // Re-ordering within this view skips the notifications. Erasing shifts later indices down by
  // one: moving A in [A, B, C] to index 3 attaches it at 2, giving [B, C, A].
  if (view->superview_.lock().get() == this) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    const auto at = static_cast<std::size_t>(it - subviews_.begin());
    subviews_.erase(it);
    view->layer_->removeFromSuperlayer();
    attachSubview(view, at < index ? index - 1 : index);
    return;
  }
  view->removeFromSuperview();
  attachSubview(view, index);
  view->superview_ = shared();
  // A view not marked as a layout root is now laid out by its new root's engine, so its own engine
  // is dropped.
  if (!view->layoutRoot_) view->layoutEngine_.reset();  // its new root lays it out
  view->refreshTraits(traits_);
  view->markLayoutPending();
  didAddSubview(*view);
  view->didMoveToSuperview();
}

void UIView::attachSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
  // The layer goes before the layer of the subview now at `index`, found by search, so sublayer
  // order follows subview order.
  index = std::min(index, subviews_.size());
  if (index < subviews_.size()) {
    const auto& sublayers = layer_->sublayers_;
    const auto at = std::find(sublayers.begin(), sublayers.end(), subviews_[index]->layer_);
    layer_->insertSublayer(view->layer_, static_cast<std::size_t>(at - sublayers.begin()));
  } else {
    layer_->addSublayer(view->layer_);
  }
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
  needsLayout_ = true;
  markLayoutPending();
}

void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view) {
  if (view && view->superview_.lock().get() == this) insertSubview(view, subviews_.size());
}

void UIView::sendSubviewToBack(const std::shared_ptr<UIView>& view) {
  if (!view || view->superview_.lock().get() != this) return;
  subviews_.erase(std::find(subviews_.begin(), subviews_.end(), view));
  subviews_.insert(subviews_.begin(), view);
  layer_->insertSublayer(view->layer_, 0);
}

void UIView::removeFromSuperview() {
  const std::shared_ptr<UIView> parent = superview();
  if (!parent) return;
  // Keeps this view alive after the parent's list, perhaps its last owner, lets go of it.
  const std::shared_ptr<UIView> keep = shared();
  parent->willRemoveSubview(*this);
  // Any ancestor may hold a constraint reaching into this subtree, so each drops those before the
  // link is cut.
  for (UIView* ancestor = parent.get(); ancestor; ancestor = ancestor->superview_.lock().get()) {
    ancestor->dropConstraintsLeaving(*this);
  }
  auto& siblings = parent->subviews_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), keep));
  layer_->removeFromSuperlayer();
  superview_.reset();
  parent->needsLayout_ = true;
  parent->markLayoutPending();
  refreshTraits(baseTraits_);
  markLayoutPending();
  didMoveToSuperview();
}

void UIView::dropConstraintsLeaving(const UIView& subtree) {
  // Iterates a copy, since deactivating may change constraints_. One item whose owning view lies
  // in `subtree` is enough to drop a constraint.
  const auto held = constraints_;
  for (const auto& constraint : held) {
    for (const auto& item : {constraint->firstItem(), constraint->secondItem()}) {
      UIView* owner = item ? item->layoutOwningView() : nullptr;
      if (owner && owner->isDescendant(subtree)) {
        constraint->setActive(false);
        break;
      }
    }
  }
}

bool UIView::isDescendant(const UIView& of) const {
  for (const UIView* v = this; v; v = v->superview_.lock().get()) {
    if (v == &of) return true;
  }
  return false;
}

void UIView::didAddSubview(UIView&) {}
void UIView::willRemoveSubview(UIView&) {}
void UIView::subviewHiddenDidChange(UIView&) {}

// Traits.

void UIView::setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) {
  overrideStyle_ = style;
  const auto parent = superview();
  refreshTraits(parent ? parent->traits_ : baseTraits_);
}

void UIView::setBaseTraitCollection(const UITraitCollection& traits) {
  baseTraits_ = traits;
  // Under a superview the inherited traits win; the base is only stored for when the view is
  // top-level.
  if (superview_.expired()) refreshTraits(traits);
}

void UIView::refreshTraits(const UITraitCollection& inherited) {
  UITraitCollection traits = inherited;
  if (overrideStyle_ != UIUserInterfaceStyle::unspecified) {
    traits.userInterfaceStyle = overrideStyle_;
  }
  // Equal traits also end the walk down, so a subtree under an unchanged view is not visited.
  if (traits == traits_) return;
  const UITraitCollection previous = traits_;
  traits_ = traits;
  traitCollectionDidChange(previous);
  for (std::size_t i = 0; i < subviews_.size(); ++i) {
    // Re-reads the size and holds each child, since traitCollectionDidChange() overrides may
    // change subviews_.
    const std::shared_ptr<UIView> child = subviews_[i];
    child->refreshTraits(traits_);
  }
}

void UIView::traitCollectionDidChange(const UITraitCollection&) {}

// Layout.

void UIView::setNeedsLayout() {
  needsLayout_ = true;
  markLayoutPending();
}

void UIView::markLayoutPending() {
  // For a view X marked with setLayoutRoot(true) under a stack view S: X is marked, S gets
  // needsLayout_ and is marked, and the walk goes on from S to the top.
  UIView* v = this;
  for (;;) {
    v->layoutPending_ = true;
    UIView* parent = v->superview_.lock().get();
    if (!parent) return;
    if (v->layoutRoot_) {
      // The superview places this root. While it is doing so right now, the
      // walk of the running pass reaches this root next anyway.
      if (parent->placingSubviews_) return;
      parent->needsLayout_ = true;
    }
    v = parent;
  }
}

UIView* UIView::layoutRootView() {
  UIView* v = this;
  while (!v->isLayoutRoot()) v = v->superview_.lock().get();
  return v;
}

void UIView::layoutIfNeeded() {
  UIView* root = layoutRootView();
  // Calls made during the root's own pass, e.g. from layoutSubviews(), return at once; the running
  // loop sees what they marked.
  if (root->inLayoutPass_ || !root->layoutPending_) return;
  root->runLayoutPasses();
}

void UIView::runLayoutPasses() {
  const std::shared_ptr<UIView> keep = shared();
  inLayoutPass_ = true;
  for (int pass = 0; pass < kMaxLayoutPasses && layoutPending_; ++pass) {
    updateConstraintsBottomUp(false);
    // Cleared before the solve and layoutSubviews(), so anything they mark sets it again and
    // forces another pass.
    clearLayoutPending(*this);
    LayoutEngine::solve(*this);
    layoutTopDown(*this);
  }
  inLayoutPass_ = false;
  if (layoutPending_) {
    logLayoutWarning("Layout of " + layoutDescription() + " did not settle after " +
                     std::to_string(kMaxLayoutPasses) + " passes");
    clearLayoutPending(*this);
  }
}

void UIView::clearLayoutPending(UIView& root) {
  // Nested layout roots keep their own flag for their own passes.
  layoutPending_ = false;
  for (const auto& child : subviews_) {
    if (!child->layoutRoot_) child->clearLayoutPending(root);
  }
}

void UIView::layoutTopDown(UIView& root) {
  // A nested root runs its own passes instead of being walked here; setting layoutPending_ makes
  // its loop run when only needsLayout_ was set.
  if (this != &root && layoutRoot_) {
    if (layoutPending_ || needsLayout_) {
      layoutPending_ = true;
      runLayoutPasses();
    }
    return;
  }
  if (needsLayout_) {
    needsLayout_ = false;
    placingSubviews_ = true;
    layoutSubviews();
    placingSubviews_ = false;
  }
  for (std::size_t i = 0; i < subviews_.size(); ++i) {
    // Re-reads the size and holds each child, since layoutSubviews() may change subviews_.
    const std::shared_ptr<UIView> child = subviews_[i];
    child->layoutTopDown(root);
  }
}

void UIView::updateConstraintsBottomUp(bool intoNestedRoots) {
  // Children go first, so a view's updateConstraints() runs after its subtree's. Within a pass,
  // nested roots are left to their own passes.
  for (std::size_t i = 0; i < subviews_.size(); ++i) {
    const std::shared_ptr<UIView> child = subviews_[i];
    if (intoNestedRoots || !child->layoutRoot_) child->updateConstraintsBottomUp(intoNestedRoots);
  }
  if (needsUpdateConstraints_) {
    needsUpdateConstraints_ = false;
    updateConstraints();
  }
}

void UIView::updateConstraintsIfNeeded() { updateConstraintsBottomUp(true); }

void UIView::setNeedsUpdateConstraints() {
  needsUpdateConstraints_ = true;
  markLayoutPending();
}

void UIView::setLayoutRoot(bool root) {
  if (root == layoutRoot_) return;
  layoutRoot_ = root;
  // Clearing the flag drops the engine unless the view is top-level and so still a root.
  if (!isLayoutRoot()) layoutEngine_.reset();
  needsLayout_ = true;
  markLayoutPending();
  if (auto parent = superview()) parent->setNeedsLayout();
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
  if (translates == translatesMask_) return;
  translatesMask_ = translates;
  markLayoutPending();
}

void UIView::invalidateIntrinsicContentSize() { markLayoutPending(); }

UILayoutPriority UIView::contentHuggingPriority(UILayoutConstraintAxis axis) const {
  return hugging_[axisIndex(axis)];
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
  hugging_[axisIndex(axis)] = priority;
  markLayoutPending();
}

UILayoutPriority UIView::contentCompressionResistancePriority(UILayoutConstraintAxis axis) const {
  return compression_[axisIndex(axis)];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority,
                                                     UILayoutConstraintAxis axis) {
  compression_[axisIndex(axis)] = priority;
  markLayoutPending();
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontal,
                                       UILayoutPriority vertical) {
  // Runs pending updateConstraints() through nested roots too, so the engine sizes the view with
  // current constraints.
  updateConstraintsIfNeeded();
  return LayoutEngine::fittingSize(*this, targetSize, horizontal, vertical);
}

// The base fits its current size, so sizeToFit() leaves a plain view unchanged.
CGSize UIView::sizeThatFits(CGSize) const { return bounds().size; }

void UIView::sizeToFit() {
  CGRect b = bounds();
  b.size = sizeThatFits(b.size);
  setBounds(b);
}

const std::shared_ptr<UILayoutGuide>& UIView::safeAreaLayoutGuide() {
  // Made on first request; shared() needs the view to be owned by a shared_ptr, as create()
  // ensures.
  if (!safeAreaGuide_)
    safeAreaGuide_ = UILayoutGuide::create(shared(), UILayoutGuide::Kind::safeArea);
  return safeAreaGuide_;
}

const std::shared_ptr<UILayoutGuide>& UIView::layoutMarginsGuide() {
  if (!marginsGuide_) {
    marginsGuide_ = UILayoutGuide::create(shared(), UILayoutGuide::Kind::layoutMargins);
  }
  return marginsGuide_;
}

void UIView::setSafeAreaInsets(const UIEdgeInsets& insets) {
  if (insets == safeAreaInsets_) return;
  safeAreaInsets_ = insets;
  setNeedsLayout();
}

void UIView::setLayoutMargins(const UIEdgeInsets& margins) {
  if (margins == layoutMargins_) return;
  layoutMargins_ = margins;
  setNeedsLayout();
}

// Coordinates.

CGPoint UIView::toSuperview(CGPoint p) const {
  // Bounds (0, 0, 100, 50), centre (200, 100) and the identity transform send (0, 0) to (150, 75).
  const CGRect b = bounds();
  const CGPoint d{p.x - b.midX(), p.y - b.midY()};
  const CGPoint t = transform().apply(d);
  return {center().x + t.x, center().y + t.y};
}

CGPoint UIView::fromSuperview(CGPoint p) const {
  const CGAffineTransform t = transform();
  const CGRect b = bounds();
  // Inverts toSuperview(); a singular transform, e.g. scale 0, maps every point to the bounds
  // centre. With a = d = 2 (det 4) and centre (200, 100), the point (220, 100) maps to (midX + 10,
  // midY).
  const double det = t.a * t.d - t.b * t.c;
  if (det == 0) return {b.midX(), b.midY()};
  const double x = p.x - center().x - t.tx;
  const double y = p.y - center().y - t.ty;
  return {b.midX() + (t.d * x - t.c * y) / det, b.midY() + (-t.b * x + t.a * y) / det};
}

CGPoint UIView::convertTo(CGPoint point, const UIView* view) const {
  // The top-level view's own transform is never applied. If `view` is not an ancestor, the point
  // ends in top-level space and convertFrom(nullptr) brings it down.
  for (const UIView* v = this; v; v = v->superview_.lock().get()) {
    if (v == view) return point;
    if (!v->superview_.expired()) point = v->toSuperview(point);
  }
  return view ? view->convertFrom(point, nullptr) : point;
}

CGPoint UIView::convertFrom(CGPoint point, const UIView* view) const {
  // With null, collects the chain below the top-level view and applies fromSuperview() from the
  // top down.
  if (view) return view->convertTo(point, this);
  std::vector<const UIView*> chain;
  for (const UIView* v = this; v->superview_.lock(); v = v->superview_.lock().get()) {
    chain.push_back(v);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) point = (*it)->fromSuperview(point);
  return point;
}

CGRect UIView::convertTo(const CGRect& rect, const UIView* view) const {
  const CGPoint corners[4] = {convertTo(CGPoint{rect.minX(), rect.minY()}, view),
                              convertTo(CGPoint{rect.maxX(), rect.minY()}, view),
                              convertTo(CGPoint{rect.minX(), rect.maxY()}, view),
                              convertTo(CGPoint{rect.maxX(), rect.maxY()}, view)};
  return boundingBox(corners);
}

CGRect UIView::convertFrom(const CGRect& rect, const UIView* view) const {
  const CGPoint corners[4] = {convertFrom(CGPoint{rect.minX(), rect.minY()}, view),
                              convertFrom(CGPoint{rect.maxX(), rect.minY()}, view),
                              convertFrom(CGPoint{rect.minX(), rect.maxY()}, view),
                              convertFrom(CGPoint{rect.maxX(), rect.maxY()}, view)};
  return boundingBox(corners);
}

// Touches.

std::shared_ptr<UIView> UIView::hitTest(CGPoint point) {
  // A point outside this view's bounds is rejected before subviews are tried, so a subview
  // sticking out of its superview is not hit there.
  if (isHidden() || !userInteractionEnabled_ || alpha() < 0.01 || !pointInside(point)) {
    return nullptr;
  }
  // Tries the last subview first, each given the point in its own coordinates.
  for (std::size_t i = subviews_.size(); i-- > 0;) {
    const std::shared_ptr<UIView> child = subviews_[i];
    if (auto hit = child->hitTest(child->fromSuperview(point))) return hit;
  }
  return shared();
}

bool UIView::pointInside(CGPoint point) const { return bounds().contains(point); }

void UIView::touchesBegan(const UITouchSet& touches) {
  // Forwards up the chain; the top-level view drops the touches.
  if (auto parent = superview()) parent->touchesBegan(touches);
}

void UIView::touchesMoved(const UITouchSet& touches) {
  if (auto parent = superview()) parent->touchesMoved(touches);
}

void UIView::touchesEnded(const UITouchSet& touches) {
  if (auto parent = superview()) parent->touchesEnded(touches);
}

void UIView::touchesCancelled(const UITouchSet& touches) {
  if (auto parent = superview()) parent->touchesCancelled(touches);
}

std::string UIView::layoutDescription() const {
  std::string text = typeName(typeid(*this));
  if (tag_ != 0) text += " tag " + std::to_string(tag_);
  return text;
}

void UIView::draw(CGContext&, const CGRect&) const {}

void UIView::describeAttributes(std::vector<std::pair<std::string, std::string>>&) const {}

}  // namespace uikit
