/*
 * Implements creating, activating and describing constraints. Activation walks up from the first
 * item's view to the nearest view that also contains the second item's view, appends the
 * constraint to that view's list and marks it for layout; deactivation removes it from the same
 * view and marks it again. Changing the constant or the priority marks the holder only while the
 * constraint is active. description() builds a log text from the items' own descriptions.
 */
#include "platform/uikit/layout_constraint.h"

#include <algorithm>
#include <cstdio>

#include "platform/uikit/layout_engine.h"
#include "platform/uikit/layout_item.h"
#include "platform/uikit/view.h"

namespace uikit {
namespace {

std::string number(double value) {
  char text[32];
  // %g keeps numbers short: 8 becomes "8" and 0.5 becomes "0.5".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string side(const std::shared_ptr<LayoutItem>& item, NSLayoutAttribute attribute) {
  // An item freed since the constraint was made shows as "(gone)".
  return (item ? item->layoutDescription() : std::string("(gone)")) + "." + rawValue(attribute);
}

}  // namespace

const char* rawValue(NSLayoutAttribute attribute) {
  switch (attribute) {
    case NSLayoutAttribute::notAnAttribute:
      return "notAnAttribute";
    case NSLayoutAttribute::left:
      return "left";
    case NSLayoutAttribute::right:
      return "right";
    case NSLayoutAttribute::top:
      return "top";
    case NSLayoutAttribute::bottom:
      return "bottom";
    case NSLayoutAttribute::leading:
      return "leading";
    case NSLayoutAttribute::trailing:
      return "trailing";
    case NSLayoutAttribute::width:
      return "width";
    case NSLayoutAttribute::height:
      return "height";
    case NSLayoutAttribute::centerX:
      return "centerX";
    case NSLayoutAttribute::centerY:
      return "centerY";
  }
  // This is reached only for values outside the enum's listed cases.
  return "notAnAttribute";
}

std::shared_ptr<NSLayoutConstraint> NSLayoutConstraint::create(
    const std::shared_ptr<LayoutItem>& firstItem, NSLayoutAttribute firstAttribute,
    NSLayoutRelation relation, const std::shared_ptr<LayoutItem>& secondItem,
    NSLayoutAttribute secondAttribute, double multiplier, double constant) {
  std::shared_ptr<NSLayoutConstraint> c(new NSLayoutConstraint());
  c->firstItem_ = firstItem;
  c->firstAttribute_ = firstAttribute;
  c->relation_ = relation;
  c->secondItem_ = secondItem;
  // A constraint without a second item always has notAnAttribute here; setActive and description
  // rely on this to tell a relation to a constant from one to an item.
  c->secondAttribute_ = secondItem ? secondAttribute : NSLayoutAttribute::notAnAttribute;
  c->multiplier_ = multiplier;
  c->constant_ = constant;
  return c;
}

void NSLayoutConstraint::activate(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
  for (const auto& c : constraints) {
    if (c) c->setActive(true);
  }
}

void NSLayoutConstraint::deactivate(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
  for (const auto& c : constraints) {
    if (c) c->setActive(false);
  }
}

void NSLayoutConstraint::setActive(bool active) {
  // Repeated calls do nothing, so a constraint never appears twice in a holder's list.
  if (active == isActive()) return;
  if (!active) {
    // isActive() has just seen holder_ alive, so holder is not null here.
    const std::shared_ptr<UIView> holder = holder_.lock();
    holder_.reset();
    auto& list = holder->constraints_;
    list.erase(std::find(list.begin(), list.end(), shared_from_this()));
    holder->markLayoutPending();
    return;
  }
  const std::shared_ptr<LayoutItem> first = firstItem();
  const std::shared_ptr<LayoutItem> second = secondItem();
  UIView* a = first ? first->layoutOwningView() : nullptr;
  UIView* b = second ? second->layoutOwningView() : nullptr;
  const bool needsSecond = secondAttribute_ != NSLayoutAttribute::notAnAttribute;
  UIView* holder = nullptr;
  // A constraint with a second attribute needs a live second view; one without needs only the
  // first.
  if (a && (b || !needsSecond)) {
    // Starting with a itself, the first view that b->isDescendant accepts becomes the holder;
    // without b, a holds the constraint.
    for (UIView* v = a; v && !holder; v = v->superview_.lock().get()) {
      if (!b || b->isDescendant(*v)) holder = v;
    }
  }
  // The constraint is only logged; no list changes and it stays inactive.
  if (!holder) {
    logLayoutWarning("Constraint not activated: its items have no common ancestor: " +
                     description());
    return;
  }
  holder->constraints_.push_back(shared_from_this());
  // holder_ is weak, so if the holder view is freed, the constraint reads as inactive.
  holder_ = holder->shared();
  holder->markLayoutPending();
}

void NSLayoutConstraint::changed() {
  // An inactive constraint has no holder, so nothing is marked.
  if (const auto holder = holder_.lock()) holder->markLayoutPending();
}

void NSLayoutConstraint::setConstant(double constant) {
  // An equal value triggers no new layout pass.
  if (constant == constant_) return;
  constant_ = constant;
  changed();
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
  if (priority == priority_) return;
  priority_ = priority;
  changed();
}

std::string NSLayoutConstraint::description() const {
  const char* relation = relation_ == NSLayoutRelation::equal                ? " == "
                         : relation_ == NSLayoutRelation::greaterThanOrEqual ? " >= "
                                                                             : " <= ";
  std::string text = side(firstItem(), firstAttribute_) + relation;
  if (secondAttribute_ != NSLayoutAttribute::notAnAttribute) {
    // For example, a multiplier of 2 and a constant of -8 read "… == 2*b.height - 8".
    if (multiplier_ != 1) text += number(multiplier_) + "*";
    text += side(secondItem(), secondAttribute_);
    if (constant_ != 0) text += (constant_ > 0 ? " + " : " - ") + number(std::abs(constant_));
  } else {
    // With no second item, for example "a.width == 40".
    text += number(constant_);
  }
  // Only priorities below required are shown, for example " @750".
  if (priority_ != UILayoutPriority::required) text += " @" + number(priority_.rawValue);
  return text;
}

}  // namespace uikit
