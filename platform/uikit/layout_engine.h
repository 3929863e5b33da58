// LayoutEngine: computes the frames of a layout root's views from their
// constraints, autoresizing frames and intrinsic sizes. Called by UIView's
// layout pass (and by systemLayoutSizeFitting); main thread only. It keeps no
// state between passes: each pass builds its rows from the tree afresh.
//
// How a pass solves:
// - Every view laid out by the root (its subtree, minus the subtrees of nested
//   layout roots, which their superview places) has four variables: x, y,
//   width and height of its untransformed frame in the root's coordinates.
//   Each attribute is a linear expression of them (right = x + width, a
//   guide's edge adds the guide's inset, ...). The root's own variables are
//   held to (0, 0, bounds size).
// - Rows: every active constraint; for each view translating its
//   autoresizing mask, its current frame as four required equalities; for
//   each other view with an intrinsic size, per axis the equality
//   size == intrinsic at the content-hugging priority and the inequality
//   size >= intrinsic at the compression-resistance priority.
// - Equalities enter the sparse substitution solver in priority order
//   (intrinsic rows after constraints of the same priority, then in tree
//   order). An implied row is skipped; a required row that contradicts the
//   rows before it is logged and dropped; a lower one is dropped silently.
// - Inequalities: an inequality that the solution of the equalities
//   satisfies is left out. Each one it violates becomes an equality at its own
//   priority and the equalities are solved again; this repeats until no
//   further inequality is violated (each one converts at most once). So a
//   lower-priority equality yields to a violated higher inequality, and an
//   inequality that holds anyway never pins anything.
// - Variables still free afterwards are ambiguous: logged per view and read
//   as 0.
// Log lines go to the layout log hook (stderr unless replaced).
#ifndef PLATFORM_UIKIT_LAYOUT_ENGINE_H_
#define PLATFORM_UIKIT_LAYOUT_ENGINE_H_

#include <functional>
#include <string>

#include "platform/uikit/geometry.h"
#include "platform/uikit/layout_constraint.h"

namespace uikit {

class UIView;

using LayoutLogHook = std::function<void(const std::string& message)>;

// Replaces the hook that receives layout warnings; returns the previous one.
// A null hook restores the default (stderr).
LayoutLogHook setLayoutLogHook(LayoutLogHook hook);
void logLayoutWarning(const std::string& message);

class LayoutEngine {
 public:
  // Solves the views laid out by `root` and applies their frames (views that
  // translate their autoresizing mask keep theirs).
  static void solve(UIView& root);
  // The size `view` takes from its own subtree when its width and height are
  // pulled towards `target` at the given priorities. Changes no frame and
  // logs nothing.
  static CGSize fittingSize(UIView& view, CGSize target, UILayoutPriority horizontal,
                            UILayoutPriority vertical);

 private:
  class Pass;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYOUT_ENGINE_H_
