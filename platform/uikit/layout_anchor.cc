/*
 * Builds an inactive constraint from this anchor and an optional second anchor; without one, the
 * second item is null and its attribute is notAnAttribute, so the relation is to the constant
 * alone.
 */
#include "platform/uikit/layout_anchor.h"

namespace uikit {

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::make(NSLayoutRelation relation,
                                                         const NSLayoutAnchor* other,
                                                         double multiplier, double constant) const {
  return NSLayoutConstraint::create(item(), attribute_, relation, other ? other->item() : nullptr,
                                    other ? other->attribute_ : NSLayoutAttribute::notAnAttribute,
                                    multiplier, constant);
}

}  // namespace uikit
