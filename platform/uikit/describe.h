// describe(): a deterministic text dump of a view tree, for tests that
// check what a screen shows. One line per view, depth first in subview
// order, indented two spaces per level:
//
//   UIView frame=(0,0,375,812) background=#FFFFFFFF
//     UILabel frame=(16,8,343,44) text="Friends"
//
// Each line holds the type name (without namespaces), the frame, then only
// what differs from a plain view: hidden, alpha, tag, the background colour
// (resolved for the view's traits, as #RRGGBBAA), the layer's masked
// corners when not all four, the accessibility label (as the view answers
// it when asked), traits and element flag, and last the view's own
// describeAttributes()
// pairs as "name=value". Numbers are rounded to 1/1000 and printed without
// trailing zeros, so the dump is the same on every run and machine.
//
// Main thread only; reads the tree and changes nothing (no layout pass).
#ifndef PLATFORM_UIKIT_DESCRIBE_H_
#define PLATFORM_UIKIT_DESCRIBE_H_

#include <string>
#include <string_view>

#include "platform/uikit/color.h"
#include "platform/uikit/view.h"

namespace uikit {

std::string describe(const UIView& view);

// Helpers for describeAttributes() overrides, so every view writes values
// alike: a number as the frame's numbers are written ("16", "0.5"), a text
// in double quotes with backslash, quote and control characters escaped, a
// colour as #RRGGBBAA.
std::string describeNumber(double value);
std::string describeQuoted(std::string_view text);
std::string describeColor(const UIColor& color, const UITraitCollection& traits);

}  // namespace uikit

#endif  // PLATFORM_UIKIT_DESCRIBE_H_
