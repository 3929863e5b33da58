// Layout anchors: the edge, centre or size of a layout item, from which
// constraints are made. Anchors are small values referring to their item
// weakly; the constraints they make start inactive (activate them with
// NSLayoutConstraint::activate or setActive(true)). Main thread only.
//
//   view->topAnchor().constraint(other->bottomAnchor(), 8)          top == bottom + 8
//   view->widthAnchor().constraintEqualToConstant(40)                width == 40
//   view->widthAnchor().constraintWithMultiplier(other->heightAnchor(), 0.5)
#ifndef PLATFORM_UIKIT_LAYOUT_ANCHOR_H_
#define PLATFORM_UIKIT_LAYOUT_ANCHOR_H_

#include <memory>

#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/layout_item.h"

namespace uikit {

// The untyped base stores only a weak item and an attribute. The typed subclasses decide which
// anchors may be paired, and all of them build their constraints through make.
class NSLayoutAnchor {
 public:
  // The weak pointer means an anchor never keeps its item alive.
  NSLayoutAnchor(std::weak_ptr<LayoutItem> item, NSLayoutAttribute attribute)
      : item_(std::move(item)), attribute_(attribute) {}

  // This returns null once the item is gone, and make then passes a null first item to create.
  std::shared_ptr<LayoutItem> item() const { return item_.lock(); }
  NSLayoutAttribute attribute() const { return attribute_; }

 protected:
  // It is protected so that only the typed subclasses can pair anchors, which keeps the same-kind
  // rule; a null `other` gives a relation to the constant alone.
  std::shared_ptr<NSLayoutConstraint> make(NSLayoutRelation relation, const NSLayoutAnchor* other,
                                           double multiplier, double constant) const;

 private:
  std::weak_ptr<LayoutItem> item_;
  NSLayoutAttribute attribute_;
};

// Anchors of one kind relate only to anchors of the same kind.
template <class Kind>
class NSLayoutTypedAnchor : public NSLayoutAnchor {
 public:
  using NSLayoutAnchor::NSLayoutAnchor;

  // This makes first == second + constant with a multiplier of 1.
  std::shared_ptr<NSLayoutConstraint> constraint(const Kind& equalTo, double constant = 0) const {
    return make(NSLayoutRelation::equal, &equalTo, 1, constant);
  }
  std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const Kind& anchor,
                                                                     double constant = 0) const {
    return make(NSLayoutRelation::greaterThanOrEqual, &anchor, 1, constant);
  }
  std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const Kind& anchor,
                                                                  double constant = 0) const {
    return make(NSLayoutRelation::lessThanOrEqual, &anchor, 1, constant);
  }
};

// Kind is the class itself, so an X-axis anchor's methods accept only X-axis anchors; pairing one
// with a Y-axis anchor or a dimension does not compile.
class NSLayoutXAxisAnchor : public NSLayoutTypedAnchor<NSLayoutXAxisAnchor> {
 public:
  using NSLayoutTypedAnchor::NSLayoutTypedAnchor;
};

class NSLayoutYAxisAnchor : public NSLayoutTypedAnchor<NSLayoutYAxisAnchor> {
 public:
  using NSLayoutTypedAnchor::NSLayoutTypedAnchor;
};

// Only dimensions take a multiplier or a bare constant; position anchors always pair with another
// anchor at a multiplier of 1.
class NSLayoutDimension : public NSLayoutTypedAnchor<NSLayoutDimension> {
 public:
  using NSLayoutTypedAnchor::NSLayoutTypedAnchor;

  std::shared_ptr<NSLayoutConstraint> constraintWithMultiplier(const NSLayoutDimension& equalTo,
                                                               double multiplier,
                                                               double constant = 0) const {
    return make(NSLayoutRelation::equal, &equalTo, multiplier, constant);
  }
  // With no second item, for example width == 40.
  std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(double constant) const {
    return make(NSLayoutRelation::equal, nullptr, 1, constant);
  }
  std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(
      double constant) const {
    return make(NSLayoutRelation::greaterThanOrEqual, nullptr, 1, constant);
  }
  std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const {
    return make(NSLayoutRelation::lessThanOrEqual, nullptr, 1, constant);
  }
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYOUT_ANCHOR_H_
