// UIView: a node of the view tree. A view owns its subviews (std::shared_ptr),
// knows its superview weakly, and carries its geometry and look in its layer.
// Views are made by create(): a constructor sets fields only, and subclasses
// do their set-up in their own create() after construction, never calling
// overridable members from a constructor.
//
// Layout: constraints and intrinsic sizes are solved by the layout engine in
// one pass per layout root (a view without a superview, or one marked with
// setLayoutRoot(true) because its superview places it, as a stack view does
// with its arranged views; a root keeps the engine's tableau from pass to
// pass). layoutIfNeeded() on any view runs that pass when
// something asked for it: updateConstraints() bottom-up where requested, the
// solve, then layoutSubviews() top-down on views that asked for layout or
// changed size. Constraint changes made inside layoutSubviews() lead to
// another pass; a tree that does not settle in kMaxLayoutPasses is logged.
//
// Coordinates: a view's frame is in its superview's bounds coordinates;
// convertTo/convertFrom and touches account for bounds origins and
// transforms. The layout engine lays out untransformed frames and does not
// read bounds origins (a scrolled view's content stays where its constraints
// put it, in content coordinates).
//
// Setters follow the platform's selector names (`setHidden` for `isHidden`).
// Main thread only.
#ifndef PLATFORM_UIKIT_VIEW_H_
#define PLATFORM_UIKIT_VIEW_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/color.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/layer.h"
#include "platform/uikit/layout_anchor.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/layout_guide.h"
#include "platform/uikit/layout_item.h"
#include "platform/uikit/trait_collection.h"

namespace uikit {

class CGContext;
class LayoutEngine;
class UITouch;
using UITouchSet = std::set<std::shared_ptr<UITouch>>;

enum class UIViewContentMode {
  scaleToFill,
  scaleAspectFit,
  scaleAspectFill,
  redraw,
  center,
  top,
  bottom,
  left,
  right,
  topLeft,
  topRight,
  bottomLeft,
  bottomRight,
};

// What an element is to assistive technology; combine with |.
struct UIAccessibilityTraits {
  std::uint64_t rawValue = 0;

  static const UIAccessibilityTraits none;
  static const UIAccessibilityTraits button;
  static const UIAccessibilityTraits link;
  static const UIAccessibilityTraits image;
  static const UIAccessibilityTraits selected;
  static const UIAccessibilityTraits staticText;
  static const UIAccessibilityTraits header;
  static const UIAccessibilityTraits notEnabled;
  static const UIAccessibilityTraits adjustable;

  bool contains(UIAccessibilityTraits other) const {
    return (rawValue & other.rawValue) == other.rawValue;
  }
  UIAccessibilityTraits operator|(UIAccessibilityTraits other) const {
    return {rawValue | other.rawValue};
  }
  bool operator==(const UIAccessibilityTraits&) const = default;
};

inline constexpr UIAccessibilityTraits UIAccessibilityTraits::none{0};
inline constexpr UIAccessibilityTraits UIAccessibilityTraits::button{1u << 0};
inline constexpr UIAccessibilityTraits UIAccessibilityTraits::link{1u << 1};
inline constexpr UIAccessibilityTraits UIAccessibilityTraits::image{1u << 2};
inline constexpr UIAccessibilityTraits UIAccessibilityTraits::selected{1u << 3};
inline constexpr UIAccessibilityTraits UIAccessibilityTraits::staticText{1u << 4};
inline constexpr UIAccessibilityTraits UIAccessibilityTraits::header{1u << 5};
inline constexpr UIAccessibilityTraits UIAccessibilityTraits::notEnabled{1u << 6};
inline constexpr UIAccessibilityTraits UIAccessibilityTraits::adjustable{1u << 7};

class UIView : public LayoutItem {
 public:
  // A dimension of intrinsicContentSize() that the view does not have.
  static constexpr double noIntrinsicMetric = -1;
  static constexpr CGSize layoutFittingCompressedSize{0, 0};
  static constexpr int kMaxLayoutPasses = 10;

  static std::shared_ptr<UIView> create(const CGRect& frame = CGRect());
  ~UIView() override;

  std::shared_ptr<UIView> shared() { return std::static_pointer_cast<UIView>(shared_from_this()); }

  // Geometry.
  CGRect frame() const { return layer_->frame(); }
  void setFrame(const CGRect& frame);
  CGRect bounds() const { return layer_->bounds(); }
  void setBounds(const CGRect& bounds);
  CGPoint center() const { return layer_->position(); }
  void setCenter(CGPoint center);
  CGAffineTransform transform() const { return layer_->affineTransform(); }
  void setTransform(const CGAffineTransform& transform);

  // Look.
  bool isHidden() const { return layer_->isHidden(); }
  void setHidden(bool hidden);
  double alpha() const { return layer_->opacity(); }
  void setAlpha(double alpha) { layer_->setOpacity(alpha); }
  const std::optional<UIColor>& backgroundColor() const { return layer_->backgroundColor(); }
  void setBackgroundColor(std::optional<UIColor> color) {
    layer_->setBackgroundColor(std::move(color));
  }
  // The own tint colour, else the nearest ancestor's, else the system blue.
  UIColor tintColor() const;
  void setTintColor(std::optional<UIColor> color) { tintColor_ = std::move(color); }
  UIViewContentMode contentMode() const { return contentMode_; }
  virtual void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }
  bool clipsToBounds() const { return layer_->masksToBounds(); }
  void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
  const std::shared_ptr<CALayer>& layer() const { return layer_; }

  std::int64_t tag() const { return tag_; }
  void setTag(std::int64_t tag) { tag_ = tag; }
  // This view or the first descendant (depth first) with `tag`.
  std::shared_ptr<UIView> viewWithTag(std::int64_t tag);

  // Tree. Adding a view first takes it from its earlier superview.
  std::shared_ptr<UIView> superview() const { return superview_.lock(); }
  const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
  void addSubview(const std::shared_ptr<UIView>& view);
  void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
  void bringSubviewToFront(const std::shared_ptr<UIView>& view);
  void sendSubviewToBack(const std::shared_ptr<UIView>& view);
  void removeFromSuperview();
  bool isDescendant(const UIView& of) const;

  // Traits: the nearest override of the interface style on the way up, else
  // the base traits of the top-level view (set by whoever shows it).
  const UITraitCollection& traitCollection() const { return traits_; }
  UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideStyle_; }
  void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style);
  void setBaseTraitCollection(const UITraitCollection& traits);

  // Layout.
  void setNeedsLayout();
  bool needsLayout() const { return needsLayout_; }
  void layoutIfNeeded();
  void setNeedsUpdateConstraints();
  bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
  // Runs updateConstraints() bottom-up on this subtree where it was asked for.
  void updateConstraintsIfNeeded();
  bool isLayoutRoot() const { return layoutRoot_ || superview_.expired(); }
  void setLayoutRoot(bool root);

  bool translatesAutoresizingMaskIntoConstraints() const { return translatesMask_; }
  void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
  const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const {
    return constraints_;
  }

  virtual CGSize intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
  void invalidateIntrinsicContentSize();
  UILayoutPriority contentHuggingPriority(UILayoutConstraintAxis axis) const;
  void setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
  UILayoutPriority contentCompressionResistancePriority(UILayoutConstraintAxis axis) const;
  void setContentCompressionResistancePriority(UILayoutPriority priority,
                                               UILayoutConstraintAxis axis);
  // The size this view's constraints and intrinsic sizes give it when it is
  // pulled towards `targetSize` at the given priorities (fittingSizeLevel:
  // as small as its content allows). Frames are not changed.
  CGSize systemLayoutSizeFitting(CGSize targetSize,
                                 UILayoutPriority horizontal = UILayoutPriority::fittingSizeLevel,
                                 UILayoutPriority vertical = UILayoutPriority::fittingSizeLevel);
  virtual CGSize sizeThatFits(CGSize size) const;
  void sizeToFit();

  const std::shared_ptr<UILayoutGuide>& safeAreaLayoutGuide();
  const std::shared_ptr<UILayoutGuide>& layoutMarginsGuide();
  // Set by whoever shows the view (window, presentation); not derived from
  // ancestors.
  UIEdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
  void setSafeAreaInsets(const UIEdgeInsets& insets);
  UIEdgeInsets layoutMargins() const { return layoutMargins_; }
  void setLayoutMargins(const UIEdgeInsets& margins);

  // Coordinate conversion; a null view means the top-level view's space.
  CGPoint convertTo(CGPoint point, const UIView* view) const;
  CGPoint convertFrom(CGPoint point, const UIView* view) const;
  CGRect convertTo(const CGRect& rect, const UIView* view) const;
  CGRect convertFrom(const CGRect& rect, const UIView* view) const;

  // Touch targeting: the deepest visible, interactive view (alpha 0.01 or
  // more) containing `point` (in this view's coordinates), front to back.
  virtual std::shared_ptr<UIView> hitTest(CGPoint point);
  virtual bool pointInside(CGPoint point) const;
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

  // Touch delivery to the hit view; the default passes them to the superview.
  virtual void touchesBegan(const UITouchSet& touches);
  virtual void touchesMoved(const UITouchSet& touches);
  virtual void touchesEnded(const UITouchSet& touches);
  virtual void touchesCancelled(const UITouchSet& touches);

  // What assistive technology reads for the view. The base gives the label
  // last set with setAccessibilityLabel(); a subclass may compute it when
  // read instead (a row composed of its labels' current texts), and then
  // need not consult the set value. describe() reads it through here.
  virtual std::optional<std::string> accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::optional<std::string> label) {
    accessibilityLabel_ = std::move(label);
  }
  UIAccessibilityTraits accessibilityTraits() const { return accessibilityTraits_; }
  void setAccessibilityTraits(UIAccessibilityTraits traits) { accessibilityTraits_ = traits; }
  bool isAccessibilityElement() const { return isAccessibilityElement_; }
  void setIsAccessibilityElement(bool element) { isAccessibilityElement_ = element; }

  // Drawing and description (renderer.h, describe.h). draw() paints the
  // view's own content (text, image) within `rect`, its bounds, after the
  // renderer has painted the background and before the subviews; the
  // border is drawn last, above everything the view holds. The base draws
  // nothing. describeAttributes() adds this view's
  // own "name=value" pairs to its line of the tree dump; the base adds none.
  virtual void draw(CGContext& context, const CGRect& rect) const;
  virtual void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const;

  // LayoutItem.
  UIView* layoutOwningView() override { return this; }
  UIEdgeInsets layoutInsets() const override { return {}; }
  std::string layoutDescription() const override;

 protected:
  explicit UIView(const CGRect& frame);

  // Overrides must call the base implementation.
  virtual void layoutSubviews() {}
  virtual void updateConstraints() {}
  virtual void traitCollectionDidChange(const UITraitCollection& previousTraitCollection);
  virtual void didMoveToSuperview() {}
  virtual void didAddSubview(UIView& subview);
  virtual void willRemoveSubview(UIView& subview);
  virtual void subviewHiddenDidChange(UIView& subview);

 private:
  friend class LayoutEngine;
  friend class NSLayoutConstraint;

  void attachSubview(const std::shared_ptr<UIView>& view, std::size_t index);
  void geometryChanged(bool sizeChanged);
  // Marks this view and every ancestor as wanting a layout pass; each
  // layout root on the way tells its superview, which places it.
  void markLayoutPending();
  UIView* layoutRootView();
  void runLayoutPasses();
  void layoutTopDown(UIView& root);
  void clearLayoutPending(UIView& root);
  void updateConstraintsBottomUp(bool intoNestedRoots);
  void refreshTraits(const UITraitCollection& inherited);
  void dropConstraintsLeaving(const UIView& subtree);
  CGPoint toSuperview(CGPoint p) const;
  CGPoint fromSuperview(CGPoint p) const;
  // Sets the frame found by the engine; marks the view for layoutSubviews()
  // when its size changed.
  void applyLayoutFrame(const CGRect& frame);

  std::shared_ptr<CALayer> layer_;
  std::weak_ptr<UIView> superview_;
  std::vector<std::shared_ptr<UIView>> subviews_;
  std::int64_t tag_ = 0;
  UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
  bool userInteractionEnabled_ = true;
  std::optional<UIColor> tintColor_;
  UIUserInterfaceStyle overrideStyle_ = UIUserInterfaceStyle::unspecified;
  UITraitCollection baseTraits_;
  UITraitCollection traits_;

  bool translatesMask_ = true;
  std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
  UILayoutPriority hugging_[2] = {UILayoutPriority::defaultLow, UILayoutPriority::defaultLow};
  UILayoutPriority compression_[2] = {UILayoutPriority::defaultHigh, UILayoutPriority::defaultHigh};
  UIEdgeInsets safeAreaInsets_;
  UIEdgeInsets layoutMargins_{8, 8, 8, 8};
  std::shared_ptr<UILayoutGuide> safeAreaGuide_;
  std::shared_ptr<UILayoutGuide> marginsGuide_;

  bool needsLayout_ = true;
  bool layoutPending_ = true;
  bool needsUpdateConstraints_ = true;
  bool layoutRoot_ = false;
  bool inLayoutPass_ = false;
  bool placingSubviews_ = false;

  // For the layout engine: a number no other view has; the view's slot in
  // the pass numbered `layoutSerial_`; and, while this view is a layout
  // root, the engine that keeps its tableau between passes.
  const std::uint64_t layoutId_;
  std::uint64_t layoutSerial_ = 0;
  int layoutIndex_ = -1;
  std::unique_ptr<LayoutEngine> layoutEngine_;

  std::optional<std::string> accessibilityLabel_;
  UIAccessibilityTraits accessibilityTraits_;
  bool isAccessibilityElement_ = false;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_VIEW_H_
