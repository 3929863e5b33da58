// LayoutEngine: computes the frames of a layout root's views from their
// constraints, autoresizing frames and intrinsic sizes. Called by UIView's
// layout pass (and by systemLayoutSizeFitting); main thread only.
//
// What it solves:
// - Every view laid out by the root (its subtree, minus the subtrees of nested
//   layout roots, which their superview places) has four variables: x, y,
//   width and height of its untransformed frame in the root's coordinates.
//   Each attribute is a linear expression of them (right = x + width, a
//   guide's edge adds the guide's inset, ...). The root's own variables are
//   held to (0, 0, bounds size).
// - Rows: every active constraint at its priority; for each view translating
//   its autoresizing mask, its current frame as four required equalities; for
//   each other view with an intrinsic size, per axis size <= intrinsic at the
//   content-hugging priority and size >= intrinsic at the
//   compression-resistance priority.
// - The rows go into a LayoutSolver (a simplex tableau): required rows hold
//   whenever they can hold together; among the rest a higher priority is
//   never given up for any amount of lower ones, and within one priority the
//   total miss is least.
//
// Between passes: each root keeps its engine, and with it the tableau. A
// pass walks the tree, compares every row with the one it added before, and
// hands the solver only the differences: a changed constant (a constraint's
// constant, a guide inset, an intrinsic size, an autoresizing frame, the
// root's size) moves the solution by the dual simplex; an activated,
// deactivated or re-prioritised row is added or removed.
// A required equality from a constraint goes in as fixed (the solver folds
// its constant into the rows: no dummy, so that long chains stay short)
// until the constraint changes or leaves a layout after it was solved; that
// pass builds the tableau afresh, and the constraint's row is editable from
// then on in this engine. Frames and the root's size are always editable.
//
// Bad input never stops a pass:
// - A required row that cannot hold with the required rows before it
//   (required rows first, in tree order, a view's own frame rows before the
//   constraints it holds, so the root's size is never the row given up) is
//   dropped and logged "Unable to satisfy ...". Such a conflict, and any
//   change while one stands, makes the pass build the tableau afresh, so the
//   same rows are dropped whatever the order of the changes was.
// - Variables that no row fixes are ambiguous: logged per view and read as 0.
// - A constraint naming a view that this layout does not place, or whose
//   constant is not finite or multiplier beyond +-1e6, is logged and left
//   out.
// - A root whose size is not finite is not laid out: logged once, its views
//   keep the last layout. Autoresizing frames that are not finite pull on
//   nothing.
// - A view that leaves the tree while the pass asks for intrinsic sizes is
//   left out of that pass. The pass holds its views until it ends.
// Warnings come from passes that changed something, once per such pass; they
// go to the layout log hook (stderr unless replaced).
#ifndef PLATFORM_UIKIT_LAYOUT_ENGINE_H_
#define PLATFORM_UIKIT_LAYOUT_ENGINE_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/uikit/geometry.h"
#include "platform/uikit/layout_constraint.h"
#include "platform/uikit/layout_solver.h"

namespace uikit {

class LayoutItem;
class UIView;

using LayoutLogHook = std::function<void(const std::string& message)>;

// Replaces the hook that receives layout warnings; returns the previous one.
// A null hook restores the default (stderr).
LayoutLogHook setLayoutLogHook(LayoutLogHook hook);
void logLayoutWarning(const std::string& message);

class LayoutEngine {
 public:
  // Solves the views laid out by `root` and applies their frames (views that
  // translate their autoresizing mask keep theirs). The root keeps the
  // engine for its next pass while it stays a layout root.
  static void solve(UIView& root);
  // The size `view` takes from its own subtree when its width and height are
  // pulled towards `target` at the given priorities. Changes no frame and
  // logs nothing.
  static CGSize fittingSize(UIView& view, CGSize target, UILayoutPriority horizontal,
                            UILayoutPriority vertical);

  LayoutEngine(const LayoutEngine&) = delete;
  LayoutEngine& operator=(const LayoutEngine&) = delete;
  ~LayoutEngine();

 private:
  // A row this engine gave the solver, as it gave it.
  struct RowState {
    int handle = -1;
    bool present = false;
    bool dropped = false;   // required, could not hold
    bool editable = false;  // the solver can change or remove it in place
    float priority = 0;
    double constant = 0;
  };
  struct ViewSlot {
    std::uint64_t id = 0;
    const UIView* view = nullptr;
    std::uint64_t seen = 0;
    int variable[4] = {-1, -1, -1, -1};  // x, y, width, height
    // The slot whose origin the frame rows follow: -1 for the root's own
    // rows, kNoFrame when there are none.
    int frameParent;
    RowState frame[4];
    RowState size[2][2];  // [width, height][hugging, compression resistance]
  };
  struct ConstraintRecord {
    std::shared_ptr<NSLayoutConstraint> constraint;  // keeps the key's address taken
    std::uint64_t seen = 0;
    bool placed = false;
    int first = -1;
    int second = -1;
    RowState row;
  };
  struct Addition {
    RowState* row;
    LinearExpression expression;
    NSLayoutRelation relation;
    float priority;
    bool intrinsic;
    bool editable;
    int sequence;
    // What the row came from, for log lines.
    const NSLayoutConstraint* constraint;
    const UIView* view;
    int variable;
  };

  explicit LayoutEngine(bool fitting);
  void pass(UIView& root, CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical);
  void run(UIView& root, CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical);
  void reset();
  void collect(UIView& view);
  // Leaves out the collected views that left the tree while their sizes
  // were asked, and gives the others their slots.
  void keepPlacedViews();
  int slotFor(UIView& view);
  int slotOfItem(LayoutItem* item) const;
  void rowsOfView(std::size_t index, CGSize target, UILayoutPriority horizontal,
                  UILayoutPriority vertical);
  void frameRows(ViewSlot& slot, int parent, const double (&values)[4],
                 const float (&priorities)[4]);
  void sizeRows(ViewSlot& slot, CGSize size, const UIView& view);
  void constraintRow(NSLayoutConstraint& constraint);
  bool update(RowState& row, bool sameShape, float priority, double constant);
  void discard(RowState& row);
  void queue(RowState& row, LinearExpression expression, NSLayoutRelation relation, float priority,
             bool intrinsic, bool editable, const NSLayoutConstraint* constraint,
             const UIView* view, int variable);
  void removeUnseen();
  void addQueued();
  void reportAmbiguity() const;
  void apply() const;
  double value(int slot, int variable) const {
    return solver_.value(slots_[slot].variable[variable]);
  }

  bool fitting_;
  // Names this engine's records on the constraints (NSLayoutConstraint's
  // hint); a new one with each fresh tableau.
  std::uint64_t id_;
  LayoutSolver solver_;
  std::vector<ViewSlot> slots_;
  std::vector<int> freeSlots_;
  std::unordered_map<std::uint64_t, int> slotOf_;
  std::unordered_map<const NSLayoutConstraint*, ConstraintRecord> constraints_;
  int dropped_ = 0;
  // Constraints that changed, or left, after their rows were solved: their
  // rows are added editable from then on. Kept across fresh tableaus.
  std::unordered_set<const NSLayoutConstraint*> edited_;
  bool nonFiniteSize_ = false;  // the root's size was not finite, and logged

  // This pass.
  std::uint64_t serial_ = 0;
  bool fresh_ = false;
  bool changed_ = false;
  bool rebuild_ = false;
  int sequence_ = 0;
  // The constraints and slots seen so far: when they are all of them,
  // nothing is left to remove.
  std::size_t seenConstraints_ = 0;
  std::size_t seenSlots_ = 0;
  // The views laid out, in tree order, held for the pass; the slot of each
  // one's superview (-1 for the root); their intrinsic sizes.
  std::vector<std::shared_ptr<UIView>> views_;
  std::vector<int> parents_;
  std::vector<CGSize> sizes_;
  std::vector<Addition> additions_;
  std::vector<std::pair<int, double>> changes_;  // handle, new constant
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYOUT_ENGINE_H_
