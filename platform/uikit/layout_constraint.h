// NSLayoutConstraint: one linear relation between two layout attributes,
//   first.attribute  (= | >= | <=)  multiplier * second.attribute + constant,
// or, without a second item, between an attribute and the constant. Held by
// std::shared_ptr (made by create() or by an anchor); refers to its items
// weakly. While active it is held by the nearest common ancestor of its
// items' views (that view's constraints()); activating items that share no
// ancestor is logged and leaves the constraint inactive. Removing a view from
// its superview deactivates every constraint that ties its subtree to the
// outside. Changing the constant, multiplier-free relation or priority of an
// active constraint marks its tree for a new layout pass. Main thread only.
//
// Setters follow the platform's selector names (`setActive` for `isActive`).
#ifndef PLATFORM_UIKIT_LAYOUT_CONSTRAINT_H_
#define PLATFORM_UIKIT_LAYOUT_CONSTRAINT_H_

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace uikit {

class LayoutItem;
class UIView;

enum class NSLayoutAttribute {
  notAnAttribute,
  left,
  right,
  top,
  bottom,
  leading,  // left: layouts run left to right
  trailing,
  width,
  height,
  centerX,
  centerY,
};

enum class NSLayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

enum class UILayoutConstraintAxis { horizontal, vertical };

// How strongly a constraint wants to hold, 1...1000; 1000 is required.
struct UILayoutPriority {
  float rawValue = 1000;

  constexpr UILayoutPriority() = default;
  constexpr UILayoutPriority(float value) : rawValue(value) {}  // NOLINT: implicit by design

  static const UILayoutPriority required;
  static const UILayoutPriority defaultHigh;
  static const UILayoutPriority defaultLow;
  static const UILayoutPriority fittingSizeLevel;

  auto operator<=>(const UILayoutPriority&) const = default;
};

inline constexpr UILayoutPriority UILayoutPriority::required{1000};
inline constexpr UILayoutPriority UILayoutPriority::defaultHigh{750};
inline constexpr UILayoutPriority UILayoutPriority::defaultLow{250};
inline constexpr UILayoutPriority UILayoutPriority::fittingSizeLevel{50};

class NSLayoutConstraint : public std::enable_shared_from_this<NSLayoutConstraint> {
 public:
  // A new inactive constraint. `secondItem` may be null (then
  // `secondAttribute` is notAnAttribute and the relation is to `constant`).
  static std::shared_ptr<NSLayoutConstraint> create(const std::shared_ptr<LayoutItem>& firstItem,
                                                    NSLayoutAttribute firstAttribute,
                                                    NSLayoutRelation relation,
                                                    const std::shared_ptr<LayoutItem>& secondItem,
                                                    NSLayoutAttribute secondAttribute,
                                                    double multiplier, double constant);

  static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
  static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

  bool isActive() const { return !holder_.expired(); }
  void setActive(bool active);

  std::shared_ptr<LayoutItem> firstItem() const { return firstItem_.lock(); }
  std::shared_ptr<LayoutItem> secondItem() const { return secondItem_.lock(); }
  NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
  NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
  NSLayoutRelation relation() const { return relation_; }
  double multiplier() const { return multiplier_; }

  double constant() const { return constant_; }
  void setConstant(double constant);
  UILayoutPriority priority() const { return priority_; }
  void setPriority(UILayoutPriority priority);

  // A short text for logs: "<first>.<attribute> == 2*<second>.<attribute> + 8 @750".
  std::string description() const;

 private:
  NSLayoutConstraint() = default;
  void changed();

  std::weak_ptr<LayoutItem> firstItem_;
  std::weak_ptr<LayoutItem> secondItem_;
  bool hasSecondItem_ = false;
  NSLayoutAttribute firstAttribute_ = NSLayoutAttribute::notAnAttribute;
  NSLayoutAttribute secondAttribute_ = NSLayoutAttribute::notAnAttribute;
  NSLayoutRelation relation_ = NSLayoutRelation::equal;
  double multiplier_ = 1;
  double constant_ = 0;
  UILayoutPriority priority_;
  std::weak_ptr<UIView> holder_;
  // The layout engine that last gave this constraint a row (its serial), and
  // its record there; so that a pass finds the record without a lookup.
  std::uint64_t layoutEngine_ = 0;
  void* layoutRecord_ = nullptr;

  friend class UIView;
  friend class LayoutEngine;
};

const char* rawValue(NSLayoutAttribute attribute);

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYOUT_CONSTRAINT_H_
