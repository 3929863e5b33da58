/*
 * Turns a view tree's constraints, autoresizing frames and intrinsic sizes into rows for
 * LayoutSolver and writes the solved frames back. solve runs a pass on a root's kept engine and
 * applies the frames; fittingSize runs a throwaway fitting pass and reads the root's size. Each
 * pass collects the views, gives each a slot of four variables, compares every row with the
 * previous pass and only removes, re-constants or queues what differs, then adds the queued rows
 * strongest first. When the solver fails, or a kept engine cannot add a required row or has
 * earlier drops and sees changes, the engine is reset and the pass is rerun once from scratch.
 */
#include "platform/uikit/layout_engine.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "platform/uikit/view.h"

namespace uikit {
namespace {

// The indexes of a slot's four variables. kX and kY hold positions in the root's space; frame rows
// and apply() subtract the parent's position.
enum Variable { kX = 0, kY = 1, kWidth = 2, kHeight = 3 };
// Names for log messages, in the same order as Variable.
const char* const kVariableNames[] = {"x", "y", "width", "height"};
// ViewSlot::frameParent of a view without frame rows.
constexpr int kNoFrame = -2;
// Multipliers beyond this size are left out: rows that mix such scales
// cannot be told apart from rounding noise.
constexpr double kMaxMultiplier = 1e6;

// A function-local static, so the hook is built on first use.
LayoutLogHook& logHook() {
  static LayoutLogHook hook;
  return hook;
}

// Serials start at 1, so a constraint whose layoutEngine_ is 0 names no engine.
std::uint64_t nextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

// A priority as the solver takes it: 1 to 1000 (required); anything else,
// not a number included, is brought into that range.
float strength(UILayoutPriority priority) {
  // For example, 2000 becomes 1000, 0.5 becomes 1, and NaN becomes 1 because both comparisons
  // fail.
  const float p = priority.rawValue;
  return p >= UILayoutPriority::required.rawValue ? UILayoutPriority::required.rawValue
         : p >= 1                                 ? p
                                                  : 1;
}

// The part of an attribute's expression that comes from the item's insets.
double attributeConstant(const UIEdgeInsets& in, NSLayoutAttribute attribute) {
  // Insets move an attribute inwards. With a left inset of 4 and a right inset of 6, leading gains
  // 4, trailing loses 6, centerX moves -1 and width shrinks by 10.
  switch (attribute) {
    case NSLayoutAttribute::left:
    case NSLayoutAttribute::leading:
      return in.left;
    case NSLayoutAttribute::right:
    case NSLayoutAttribute::trailing:
      return -in.right;
    case NSLayoutAttribute::centerX:
      return (in.left - in.right) / 2;
    case NSLayoutAttribute::width:
      return -in.left - in.right;
    case NSLayoutAttribute::top:
      return in.top;
    case NSLayoutAttribute::bottom:
      return -in.bottom;
    case NSLayoutAttribute::centerY:
      return (in.top - in.bottom) / 2;
    case NSLayoutAttribute::height:
      return -in.top - in.bottom;
    case NSLayoutAttribute::notAnAttribute:
      break;
  }
  return 0;
}

// Adds `scale` times the attribute's terms over the view's variables.
void addAttributeTerms(const int (&variable)[4], NSLayoutAttribute attribute, double scale,
                       LinearExpression& e) {
  // Each attribute is expressed over x, y, width and height: right is x + width, centerX is x +
  // width/2, and leading and trailing count as left and right.
  switch (attribute) {
    case NSLayoutAttribute::left:
    case NSLayoutAttribute::leading:
      e.add(variable[kX], scale);
      break;
    case NSLayoutAttribute::right:
    case NSLayoutAttribute::trailing:
      e.add(variable[kX], scale);
      e.add(variable[kWidth], scale);
      break;
    case NSLayoutAttribute::centerX:
      e.add(variable[kX], scale);
      e.add(variable[kWidth], scale / 2);
      break;
    case NSLayoutAttribute::width:
      e.add(variable[kWidth], scale);
      break;
    case NSLayoutAttribute::top:
      e.add(variable[kY], scale);
      break;
    case NSLayoutAttribute::bottom:
      e.add(variable[kY], scale);
      e.add(variable[kHeight], scale);
      break;
    case NSLayoutAttribute::centerY:
      e.add(variable[kY], scale);
      e.add(variable[kHeight], scale / 2);
      break;
    case NSLayoutAttribute::height:
      e.add(variable[kHeight], scale);
      break;
    case NSLayoutAttribute::notAnAttribute:
      break;
  }
}

}  // namespace

LayoutLogHook setLayoutLogHook(LayoutLogHook hook) {
  // The earlier hook is moved out and returned, so a caller can restore it later.
  LayoutLogHook previous = std::move(logHook());
  logHook() = std::move(hook);
  return previous;
}

void logLayoutWarning(const std::string& message) {
  // Without a hook, warnings go to standard error with a "[layout]" prefix.
  if (logHook()) {
    logHook()(message);
  } else {
    std::cerr << "[layout] " << message << '\n';
  }
}

// Engine ids and pass serials come from the same counter, so they never collide.
LayoutEngine::LayoutEngine(bool fitting) : fitting_(fitting), id_(nextSerial()) {}

LayoutEngine::~LayoutEngine() = default;

void LayoutEngine::solve(UIView& root) {
  // Held here during the pass, so that whatever the pass calls cannot free it.
  std::unique_ptr<LayoutEngine> engine = std::move(root.layoutEngine_);
  // There is no kept engine on the first call, or when the root is not a layout root.
  if (!engine) engine.reset(new LayoutEngine(false));
  const CGSize size = root.bounds().size;
  // A non-finite size skips the pass and the apply. The warning is logged once, until a finite
  // size is seen again.
  if (std::isfinite(size.width) && std::isfinite(size.height)) {
    engine->nonFiniteSize_ = false;
    engine->pass(root, size, UILayoutPriority::required, UILayoutPriority::required);
    engine->apply();
  } else if (!engine->nonFiniteSize_) {
    engine->nonFiniteSize_ = true;
    logLayoutWarning("Layout of " + root.layoutDescription() +
                     " skipped: its size is not a finite number");
  }
  engine->views_.clear();  // holds no view between passes
  // Only a layout root keeps its engine; otherwise it is destroyed here and the next solve starts
  // fresh.
  if (root.isLayoutRoot()) root.layoutEngine_ = std::move(engine);
}

CGSize LayoutEngine::fittingSize(UIView& view, CGSize target, UILayoutPriority horizontal,
                                 UILayoutPriority vertical) {
  // The engine is local, so every fitting call builds all its rows from scratch and keeps nothing.
  LayoutEngine engine(true);
  engine.pass(view, target, horizontal, vertical);
  // The root always gets a slot, because keepPlacedViews never skips index 0.
  const int root = engine.slotOf_.at(view.layoutId_);
  return {engine.value(root, kWidth), engine.value(root, kHeight)};
}

void LayoutEngine::pass(UIView& root, CGSize target, UILayoutPriority horizontal,
                        UILayoutPriority vertical) {
  // A solver that failed in an earlier pass is replaced before running.
  if (solver_.failed()) reset();
  run(root, target, horizontal, vertical);
  // Only a non-fresh run asks for a rebuild, and the run after reset() is fresh, so pass reruns at
  // most once.
  if (rebuild_) {
    reset();
    run(root, target, horizontal, vertical);
  }
  // Fitting passes do not log this.
  if (solver_.failed() && !fitting_) {
    logLayoutWarning("Layout of " + root.layoutDescription() +
                     " could not be solved to the end; its frames may be off");
  }
}

void LayoutEngine::reset() {
  solver_ = LayoutSolver();
  slots_.clear();
  freeSlots_.clear();
  slotOf_.clear();
  // Only the addresses of live constraints stay, once dead ones abound.
  if (edited_.size() > 2 * constraints_.size() + 64) {
    std::erase_if(edited_, [this](const NSLayoutConstraint* c) { return !constraints_.count(c); });
  }
  constraints_.clear();
  // A new id makes every constraint's cached layoutRecord_ stale, because constraintRow checks
  // layoutEngine_ against id_.
  id_ = nextSerial();  // the records the constraints name are gone
  dropped_ = 0;
}

void LayoutEngine::run(UIView& root, CGSize target, UILayoutPriority horizontal,
                       UILayoutPriority vertical) {
  serial_ = nextSerial();
  // A run on an empty engine is fresh: every row is new, so it counts as changed from the start.
  fresh_ = slotOf_.empty();
  changed_ = fresh_;
  rebuild_ = false;
  sequence_ = 0;
  seenConstraints_ = 0;
  seenSlots_ = 0;
  additions_.clear();
  changes_.clear();
  views_.clear();
  collect(root);
  // Intrinsic sizes are asked before any view is marked as this pass's:
  // answering may run other passes, or change the tree.
  sizes_.assign(views_.size(), CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric});
  for (std::size_t i = 0; i < views_.size(); ++i) {
    const UIView& view = *views_[i];
    // The root's intrinsic size is used only when fitting; other views use theirs only when they
    // do not translate the autoresizing mask.
    if (i == 0 ? fitting_ : !view.translatesMask_) sizes_[i] = view.intrinsicContentSize();
  }
  keepPlacedViews();
  // A view's own rows (its frame, the root's size) come before the rows of
  // the constraints it holds, so that a conflict gives up a constraint.
  for (std::size_t i = 0; i < views_.size(); ++i) {
    rowsOfView(i, target, horizontal, vertical);
    // A holder's constraints are queued right after its own rows, and queue numbers them in that
    // order.
    for (const auto& constraint : views_[i]->constraints_) constraintRow(*constraint);
  }
  removeUnseen();
  // All constants move at once: one at a time, the required rows could
  // contradict each other half-way.
  for (const auto& [handle, constant] : changes_) solver_.setConstant(handle, constant);
  solver_.reoptimize();
  // Drops are decided only in fresh runs, so a kept engine with dropped rows is rebuilt whenever
  // anything changes or is added.
  if (solver_.failed() || (!fresh_ && dropped_ > 0 && (changed_ || !additions_.empty()))) {
    // A fresh run never asks for a rebuild; its failure stands.
    rebuild_ = !fresh_;
    return;
  }
  addQueued();
  if (rebuild_ || solver_.failed()) {
    rebuild_ = !fresh_;
    return;
  }
  // Ambiguity is reported only when rows changed, and never when fitting.
  if (changed_ && !fitting_) reportAmbiguity();
}

void LayoutEngine::collect(UIView& view) {
  // The pass holds strong references to its views; solve clears them afterwards.
  views_.push_back(view.shared());
  for (const auto& child : view.subviews_) {
    // A subview that is a layout root is laid out by its own engine, so neither it nor its subtree
    // is collected.
    if (!child->layoutRoot_) collect(*child);
  }
}

void LayoutEngine::keepPlacedViews() {
  // Views come in tree order, so a view's superview is settled before it.
  std::size_t kept = 0;
  parents_.clear();
  for (std::size_t i = 0; i < views_.size(); ++i) {
    UIView& view = *views_[i];
    int parent = -1;
    if (i > 0) {
      const std::shared_ptr<UIView> superview = view.superview_.lock();
      // A view is dropped when its superview is gone or was not kept in this pass, or when it is a
      // layout root; because views come in tree order, its descendants drop too.
      if (!superview || superview->layoutSerial_ != serial_ || view.layoutRoot_) continue;
      // The parent is the superview's slot index, not its position in views_.
      parent = superview->layoutIndex_;
    }
    view.layoutSerial_ = serial_;
    view.layoutIndex_ = slotFor(view);
    parents_.push_back(parent);
    // views_ and sizes_ are compacted in place while parents_ grows only for kept views, so the
    // three stay aligned.
    sizes_[kept] = sizes_[i];
    views_[kept++] = std::move(views_[i]);
  }
  views_.resize(kept);
  sizes_.resize(kept);
}

int LayoutEngine::slotFor(UIView& view) {
  // Slots are keyed by layoutId_; a new view reuses a freed slot index when one is available.
  auto [it, inserted] = slotOf_.try_emplace(view.layoutId_, 0);
  if (inserted) {
    if (!freeSlots_.empty()) {
      it->second = freeSlots_.back();
      freeSlots_.pop_back();
    } else {
      it->second = static_cast<int>(slots_.size());
      slots_.emplace_back();
    }
    ViewSlot& slot = slots_[it->second];
    // The slot is reset before reuse, so no row state carries over from the view that held it
    // before.
    slot = ViewSlot();
    slot.id = view.layoutId_;
    // kNoFrame marks "no frame rows yet", so the first frameRows call sees a new shape.
    slot.frameParent = kNoFrame;
    for (int& variable : slot.variable) variable = solver_.newVariable();
  }
  ViewSlot& slot = slots_[it->second];
  slot.view = &view;
  // Each slot is counted once per pass, which lets removeUnseen stop early.
  if (slot.seen != serial_) ++seenSlots_;
  slot.seen = serial_;
  return it->second;
}

int LayoutEngine::slotOfItem(LayoutItem* item) const {
  const UIView* view = item ? item->layoutOwningView() : nullptr;
  // This is -1 for a null item or a view that this pass does not place.
  return view && view->layoutSerial_ == serial_ ? view->layoutIndex_ : -1;
}

// Rows.

bool LayoutEngine::update(RowState& row, bool sameShape, float priority, double constant) {
  // With the same shape and priority, only the constant may move: through changes_ when the solver
  // holds the row, otherwise just recorded. false means keep the row; true means it was discarded
  // and the caller must queue a new one.
  if (row.present && sameShape && row.priority == priority) {
    if (row.constant != constant) {
      row.constant = constant;
      if (row.handle >= 0) changes_.emplace_back(row.handle, constant);
      changed_ = true;
    }
    return false;
  }
  discard(row);
  return true;
}

void LayoutEngine::discard(RowState& row) {
  // A present row that goes counts as a change; dropped rows are uncounted.
  if (row.handle >= 0) solver_.remove(row.handle);
  if (row.dropped) --dropped_;
  if (row.present) changed_ = true;
  row = RowState();
}

void LayoutEngine::queue(RowState& row, LinearExpression expression, NSLayoutRelation relation,
                         float priority, bool intrinsic, bool editable,
                         const NSLayoutConstraint* constraint, const UIView* view, int variable) {
  // The row's state is recorded now; addQueued fills in the handle if the add succeeds.
  row.present = true;
  row.priority = priority;
  row.constant = expression.constant;
  row.editable = editable;
  // sequence_ keeps the queueing order, which addQueued uses as the tie-break.
  additions_.push_back({&row, std::move(expression), relation, priority, intrinsic, editable,
                        sequence_++, constraint, view, variable});
}

void LayoutEngine::rowsOfView(std::size_t index, CGSize target, UILayoutPriority horizontal,
                              UILayoutPriority vertical) {
  UIView& view = *views_[index];
  ViewSlot& slot = slots_[view.layoutIndex_];
  auto discardSizeRows = [&] {
    for (auto& axis : slot.size) {
      for (RowState& row : axis) discard(row);
    }
  };
  // The root's x and y are pinned to 0 as required; its width and height are pulled to the target
  // at the caller's priorities. solve passes required, so the root keeps its bounds size;
  // fittingSize may pass weaker priorities, so the size can give way.
  if (index == 0) {
    const float required = UILayoutPriority::required.rawValue;
    frameRows(slot, -1, {0, 0, target.width, target.height},
              {required, required, strength(horizontal), strength(vertical)});
    if (fitting_) {
      sizeRows(slot, sizes_[0], view);
    } else {
      discardSizeRows();
    }
  } else if (view.translatesMask_) {
    discardSizeRows();
    const int parent = parents_[index];
    const CGSize size = view.layer_->bounds().size;
    const float required = UILayoutPriority::required.rawValue;
    // For example, centre (50,30) and size 40×20 give x 30 and y 20 relative to the parent.
    frameRows(slot, parent,
              {view.center().x - size.width / 2, view.center().y - size.height / 2, size.width,
               size.height},
              {required, required, required, required});
  } else {
    // A constraint-driven view gets no frame rows; kNoFrame makes a later switch back rebuild
    // them.
    for (RowState& row : slot.frame) discard(row);
    slot.frameParent = kNoFrame;
    sizeRows(slot, sizes_[index], view);
  }
}

void LayoutEngine::frameRows(ViewSlot& slot, int parent, const double (&values)[4],
                             const float (&priorities)[4]) {
  // A new parent changes the x and y expressions, so all four rows are rebuilt.
  const bool sameShape = slot.frameParent == parent;
  slot.frameParent = parent;
  for (int v = 0; v < 4; ++v) {
    if (!std::isfinite(values[v])) {  // no pull
      discard(slot.frame[v]);
      continue;
    }
    // The row reads variable - value == 0, for example width - 40 == 0.
    if (!update(slot.frame[v], sameShape, priorities[v], -values[v])) continue;
    LinearExpression e;
    e.add(slot.variable[v], 1);
    // For x and y with a parent, this is x - parent.x - value == 0.
    if (parent >= 0 && v < 2) e.add(slots_[parent].variable[v], -1);
    e.constant = -values[v];
    // Frames and the root's size change between passes.
    queue(slot.frame[v], std::move(e), NSLayoutRelation::equal, priorities[v], false, !fitting_,
          nullptr, slot.view, v);
  }
}

void LayoutEngine::sizeRows(ViewSlot& slot, CGSize size, const UIView& view) {
  const double values[2] = {size.width, size.height};
  for (int axis = 0; axis < 2; ++axis) {
    RowState(&rows)[2] = slot.size[axis];
    // Negative, NaN and infinite sizes give no rows, since the comparison fails for NaN.
    if (!(values[axis] >= 0 && std::isfinite(values[axis]))) {  // none
      discard(rows[0]);
      discard(rows[1]);
      continue;
    }
    const int variable = axis == 0 ? kWidth : kHeight;
    // Hugging caps the size at the intrinsic value and compression resistance keeps it there or
    // above. For example, a width of 30 with priorities 250 and 750 gives width <= 30 @250 and
    // width >= 30 @750.
    const float priorities[2] = {strength(view.hugging_[axis]), strength(view.compression_[axis])};
    const NSLayoutRelation relations[2] = {NSLayoutRelation::lessThanOrEqual,
                                           NSLayoutRelation::greaterThanOrEqual};
    for (int which = 0; which < 2; ++which) {
      // These rows use only the slot's own variable, so their shape never changes.
      if (!update(rows[which], true, priorities[which], -values[axis])) continue;
      LinearExpression e;
      e.add(slot.variable[variable], 1);
      e.constant = -values[axis];
      queue(rows[which], std::move(e), relations[which], priorities[which], true, false, nullptr,
            slot.view, variable);
    }
  }
}

void LayoutEngine::constraintRow(NSLayoutConstraint& constraint) {
  bool inserted = false;
  // The cached record is used only when it was made by this engine under its current id; otherwise
  // the map is searched or extended.
  ConstraintRecord* found = constraint.layoutEngine_ == id_
                                ? static_cast<ConstraintRecord*>(constraint.layoutRecord_)
                                : nullptr;
  if (found == nullptr) {
    auto [it, added] = constraints_.try_emplace(&constraint);
    inserted = added;
    found = &it->second;
    constraint.layoutEngine_ = id_;
    constraint.layoutRecord_ = found;
  }
  ConstraintRecord& record = *found;
  // The record keeps the constraint alive until removeUnseen erases it.
  if (inserted) record.constraint = constraint.shared_from_this();
  if (record.seen != serial_) ++seenConstraints_;
  record.seen = serial_;
  const std::shared_ptr<LayoutItem> first = constraint.firstItem();
  const std::shared_ptr<LayoutItem> second = constraint.secondItem();
  const bool hasSecond = constraint.secondAttribute() != NSLayoutAttribute::notAnAttribute;
  const int a = slotOfItem(first.get());
  const int b = hasSecond ? slotOfItem(second.get()) : -1;
  // The same shape means the same slots as last time.
  const bool sameShape = record.placed && record.first == a && record.second == b;
  const bool placed = a >= 0 && (!hasSecond || b >= 0);
  double constant = 0;
  // The row is first + its insets - multiplier × (second + its insets) - constant. For a.top ==
  // b.bottom + 8 without insets, that is a.y - b.y - b.height - 8 == 0.
  if (placed) {
    constant = attributeConstant(first->layoutInsets(), constraint.firstAttribute()) -
               constraint.constant();
    if (hasSecond) {
      constant -= constraint.multiplier() *
                  attributeConstant(second->layoutInsets(), constraint.secondAttribute());
    }
  }
  // A non-finite constant or a multiplier above 1e6 in magnitude leaves the constraint out.
  const bool finite =
      std::isfinite(constant) && std::abs(constraint.multiplier()) <= kMaxMultiplier;
  const float priority = strength(constraint.priority());
  // Once a solved row changes, the constraint is added as editable from then on.
  if (record.row.present && !(placed && finite && sameShape && priority == record.row.priority &&
                              constant == record.row.constant)) {
    // Changed after it was solved: from now on its row is kept editable.
    edited_.insert(&constraint);
  }
  if (!placed || !finite) {
    // The warning is logged on first sight, or on the pass where the constraint stops being
    // placed, not on every pass.
    if ((inserted || record.placed) && !fitting_) {
      logLayoutWarning(std::string("Constraint ignored: ") +
                       (placed ? "its constant or multiplier is not a finite number in range: "
                               : "it names a view that this layout does not place: ") +
                       constraint.description());
    }
    discard(record.row);
    record.placed = false;
    return;
  }
  record.placed = true;
  record.first = a;
  record.second = b;
  // With the same shape and priority, at most the constant is updated in place.
  if (!update(record.row, sameShape, priority, constant)) return;
  LinearExpression e;
  addAttributeTerms(slots_[a].variable, constraint.firstAttribute(), 1, e);
  if (hasSecond) {
    addAttributeTerms(slots_[b].variable, constraint.secondAttribute(), -constraint.multiplier(),
                      e);
  }
  e.constant = constant;
  queue(record.row, std::move(e), constraint.relation(), priority, false,
        !fitting_ && edited_.count(&constraint) > 0, &constraint, nullptr, 0);
}

void LayoutEngine::removeUnseen() {
  // The loop stops once the remaining count equals the seen count, that is, once only seen records
  // are left.
  for (auto it = constraints_.begin(); seenConstraints_ < constraints_.size();) {
    if (it->second.seen == serial_) {
      ++it;
      continue;
    }
    // A constraint that had a row and comes back later gets an editable row.
    if (it->second.row.present) edited_.insert(it->first);
    discard(it->second.row);
    NSLayoutConstraint& constraint = *it->second.constraint;
    // The constraint's cached pointer is cleared before the record it points to is erased.
    if (constraint.layoutEngine_ == id_) constraint.layoutEngine_ = 0;
    it = constraints_.erase(it);
  }
  for (std::size_t i = 0; seenSlots_ < slotOf_.size() && i < slots_.size(); ++i) {
    ViewSlot& slot = slots_[i];
    if (slot.view == nullptr || slot.seen == serial_) continue;
    for (RowState& row : slot.frame) discard(row);
    for (auto& axis : slot.size) {
      for (RowState& row : axis) discard(row);
    }
    // Its variables and slot index become free for later views.
    for (int variable : slot.variable) solver_.freeVariable(variable);
    slotOf_.erase(slot.id);
    slot = ViewSlot();
    freeSlots_.push_back(static_cast<int>(i));
  }
}

void LayoutEngine::addQueued() {
  // Required rows first, in tree order, so a conflict drops the later row;
  // then by priority. Adding the strongest rows first also pivots least.
  std::sort(additions_.begin(), additions_.end(), [](const Addition& a, const Addition& b) {
    // Priorities above the solver's required level sort as required.
    const float pa = std::min(a.priority, LayoutSolver::kRequired);
    const float pb = std::min(b.priority, LayoutSolver::kRequired);
    if (pa != pb) return pa > pb;
    // At equal priority, constraint and frame rows come before intrinsic size rows.
    if (a.intrinsic != b.intrinsic) return b.intrinsic;
    return a.sequence < b.sequence;
  });
  solver_.reserve(3 * additions_.size(), additions_.size());
  for (Addition& addition : additions_) {
    const int handle =
        solver_.add(addition.expression, addition.relation, addition.priority, addition.editable);
    if (solver_.failed()) return;
    // A negative handle without failure means the required row could not be satisfied.
    if (handle >= 0) {
      addition.row->handle = handle;
      continue;
    }
    // A kept engine may not decide drops itself; the pass is rebuilt instead.
    if (!fresh_) {
      rebuild_ = true;  // so that the same row is dropped as in a first pass
      return;
    }
    addition.row->dropped = true;
    ++dropped_;
    // Fitting passes drop silently.
    if (fitting_) continue;
    logLayoutWarning("Unable to satisfy a required constraint; dropped: " +
                     (addition.constraint
                          ? addition.constraint->description()
                          : addition.view->layoutDescription() +
                                (addition.intrinsic ? " intrinsic " : " autoresizing ") +
                                kVariableNames[addition.variable]));
  }
}

void LayoutEngine::reportAmbiguity() const {
  for (const auto& view : views_) {
    const ViewSlot& slot = slots_[view->layoutIndex_];
    std::string missing;
    for (int v = 0; v < 4; ++v) {
      // Undetermined variables are listed, for example "has no x, width; set to 0".
      if (solver_.isDetermined(slot.variable[v])) continue;
      if (!missing.empty()) missing += ", ";
      missing += kVariableNames[v];
    }
    if (!missing.empty()) {
      logLayoutWarning("Ambiguous layout: " + view->layoutDescription() + " has no " + missing +
                       "; set to 0");
    }
  }
}

void LayoutEngine::apply() const {
  // The loop starts at 1 because layout does not set the root's frame, and autoresizing views keep
  // the frames that produced their rows. Positions are root-space, so the parent's are subtracted:
  // x 30 under a parent at x 10 gives a frame origin x of 20.
  for (std::size_t i = 1; i < views_.size(); ++i) {
    UIView& view = *views_[i];
    if (view.translatesMask_) continue;
    const int index = view.layoutIndex_;
    const int parent = parents_[i];
    view.applyLayoutFrame(CGRect(value(index, kX) - value(parent, kX),
                                 value(index, kY) - value(parent, kY), value(index, kWidth),
                                 value(index, kHeight)));
  }
}

}  // namespace uikit
