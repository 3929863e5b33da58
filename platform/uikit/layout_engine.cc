#include "platform/uikit/layout_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/uikit/layout_solver.h"
#include "platform/uikit/view.h"

namespace uikit {
namespace {

// An inequality counts as violated beyond this many points.
constexpr double kViolationEpsilon = 1e-6;

enum Variable { kX = 0, kY = 1, kWidth = 2, kHeight = 3 };
const char* const kVariableNames[] = {"x", "y", "width", "height"};

LayoutLogHook& logHook() {
  static LayoutLogHook hook;
  return hook;
}

std::uint64_t nextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

struct Row {
  LinearExpression expression;  // expression (relation) 0
  NSLayoutRelation relation = NSLayoutRelation::equal;
  float priority = 1000;
  bool intrinsic = false;
  // What the row came from, for log lines.
  const NSLayoutConstraint* constraint = nullptr;
  const UIView* view = nullptr;
  int variable = 0;
};

}  // namespace

class LayoutEngine::Pass {
 public:
  Pass(UIView& root, bool fitting) : root_(root), fitting_(fitting) {}

  // Collects views and rows; the root's size rows come from the caller.
  void build(const CGSize& rootTarget, UILayoutPriority horizontal, UILayoutPriority vertical);
  void solve();
  void apply();
  CGSize rootSize() const { return {value(0, kWidth), value(0, kHeight)}; }

 private:
  void collect(UIView& view);
  int indexOf(UIView* view) const {
    return view && view->layoutSerial_ == serial_ ? view->layoutIndex_ : -1;
  }
  std::optional<LinearExpression> attribute(LayoutItem* item, NSLayoutAttribute attribute) const;
  void addConstraintRow(const NSLayoutConstraint& constraint);
  void addIntrinsicRows(UIView& view, int index);
  void addFixed(int index, int variable, double value, float priority, const UIView* view);
  double value(int index, int variable) const { return system_->value(4 * index + variable); }
  bool violated(const Row& row) const;

  UIView& root_;
  bool fitting_;
  std::uint64_t serial_ = nextSerial();
  std::vector<UIView*> views_;
  std::vector<Row> rows_;
  std::optional<LinearSystem> system_;
};

void LayoutEngine::Pass::collect(UIView& view) {
  view.layoutSerial_ = serial_;
  view.layoutIndex_ = static_cast<int>(views_.size());
  views_.push_back(&view);
  for (const auto& child : view.subviews_) {
    if (!child->layoutRoot_) collect(*child);
  }
}

std::optional<LinearExpression> LayoutEngine::Pass::attribute(LayoutItem* item,
                                                              NSLayoutAttribute attribute) const {
  const int index = item ? indexOf(item->layoutOwningView()) : -1;
  if (index < 0) return std::nullopt;
  const UIEdgeInsets in = item->layoutInsets();
  const int base = 4 * index;
  LinearExpression e;
  switch (attribute) {
    case NSLayoutAttribute::left:
    case NSLayoutAttribute::leading:
      e.add(base + kX, 1);
      e.constant = in.left;
      break;
    case NSLayoutAttribute::right:
    case NSLayoutAttribute::trailing:
      e.add(base + kX, 1);
      e.add(base + kWidth, 1);
      e.constant = -in.right;
      break;
    case NSLayoutAttribute::centerX:
      e.add(base + kX, 1);
      e.add(base + kWidth, 0.5);
      e.constant = (in.left - in.right) / 2;
      break;
    case NSLayoutAttribute::width:
      e.add(base + kWidth, 1);
      e.constant = -in.left - in.right;
      break;
    case NSLayoutAttribute::top:
      e.add(base + kY, 1);
      e.constant = in.top;
      break;
    case NSLayoutAttribute::bottom:
      e.add(base + kY, 1);
      e.add(base + kHeight, 1);
      e.constant = -in.bottom;
      break;
    case NSLayoutAttribute::centerY:
      e.add(base + kY, 1);
      e.add(base + kHeight, 0.5);
      e.constant = (in.top - in.bottom) / 2;
      break;
    case NSLayoutAttribute::height:
      e.add(base + kHeight, 1);
      e.constant = -in.top - in.bottom;
      break;
    case NSLayoutAttribute::notAnAttribute:
      return std::nullopt;
  }
  return e;
}

void LayoutEngine::Pass::addConstraintRow(const NSLayoutConstraint& constraint) {
  const std::shared_ptr<LayoutItem> first = constraint.firstItem();
  const std::shared_ptr<LayoutItem> second = constraint.secondItem();
  std::optional<LinearExpression> expression = attribute(first.get(), constraint.firstAttribute());
  if (expression && constraint.secondAttribute() != NSLayoutAttribute::notAnAttribute) {
    const std::optional<LinearExpression> other =
        attribute(second.get(), constraint.secondAttribute());
    if (other) {
      expression->addScaled(*other, -constraint.multiplier());
    } else {
      expression.reset();
    }
  }
  if (!expression) {
    if (!fitting_) {
      logLayoutWarning("Constraint ignored: it names a view that this layout does not place: " +
                       constraint.description());
    }
    return;
  }
  expression->constant -= constraint.constant();
  Row row;
  row.expression = std::move(*expression);
  row.relation = constraint.relation();
  row.priority = constraint.priority().rawValue;
  row.constraint = &constraint;
  rows_.push_back(std::move(row));
}

void LayoutEngine::Pass::addFixed(int index, int variable, double value, float priority,
                                  const UIView* view) {
  Row row;
  row.expression.add(4 * index + variable, 1);
  row.expression.constant = -value;
  row.priority = priority;
  row.view = view;
  row.variable = variable;
  rows_.push_back(std::move(row));
}

void LayoutEngine::Pass::addIntrinsicRows(UIView& view, int index) {
  const CGSize size = view.intrinsicContentSize();
  const double values[2] = {size.width, size.height};
  for (int axis = 0; axis < 2; ++axis) {
    if (values[axis] < 0) continue;
    const int variable = axis == 0 ? kWidth : kHeight;
    Row hug;
    hug.expression.add(4 * index + variable, 1);
    hug.expression.constant = -values[axis];
    hug.priority = view.hugging_[axis].rawValue;
    hug.intrinsic = true;
    hug.view = &view;
    hug.variable = variable;
    Row resist = hug;
    resist.relation = NSLayoutRelation::greaterThanOrEqual;
    resist.priority = view.compression_[axis].rawValue;
    rows_.push_back(std::move(hug));
    rows_.push_back(std::move(resist));
  }
}

void LayoutEngine::Pass::build(const CGSize& rootTarget, UILayoutPriority horizontal,
                               UILayoutPriority vertical) {
  collect(root_);
  addFixed(0, kX, 0, UILayoutPriority::required.rawValue, &root_);
  addFixed(0, kY, 0, UILayoutPriority::required.rawValue, &root_);
  addFixed(0, kWidth, rootTarget.width, horizontal.rawValue, &root_);
  addFixed(0, kHeight, rootTarget.height, vertical.rawValue, &root_);
  if (fitting_) addIntrinsicRows(root_, 0);
  for (std::size_t i = 0; i < views_.size(); ++i) {
    UIView& view = *views_[i];
    for (const auto& constraint : view.constraints_) addConstraintRow(*constraint);
    if (i == 0) continue;
    const int index = static_cast<int>(i);
    if (view.translatesMask_) {
      const int parent = indexOf(view.superview_.lock().get());
      const CGSize size = view.layer_->bounds().size;
      const double x = view.center().x - size.width / 2;
      const double y = view.center().y - size.height / 2;
      for (int v = 0; v < 4; ++v) {
        Row row;
        row.expression.add(4 * index + v, 1);
        if (v < 2) row.expression.add(4 * parent + v, -1);
        row.expression.constant = -(v == kX       ? x
                                    : v == kY     ? y
                                    : v == kWidth ? size.width
                                                  : size.height);
        row.view = &view;
        row.variable = v;
        rows_.push_back(std::move(row));
      }
    } else {
      addIntrinsicRows(view, index);
    }
  }
}

bool LayoutEngine::Pass::violated(const Row& row) const {
  double v = row.expression.constant;
  for (const auto& [variable, coefficient] : row.expression.terms) {
    v += coefficient * system_->value(variable);
  }
  return row.relation == NSLayoutRelation::greaterThanOrEqual ? v < -kViolationEpsilon
                                                              : v > kViolationEpsilon;
}

void LayoutEngine::Pass::solve() {
  std::vector<std::size_t> order(rows_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    if (rows_[a].priority != rows_[b].priority) return rows_[a].priority > rows_[b].priority;
    return !rows_[a].intrinsic && rows_[b].intrinsic;
  });
  std::vector<bool> converted(rows_.size(), false);
  std::vector<std::size_t> conflicts;
  for (;;) {
    system_.emplace(static_cast<int>(4 * views_.size()));
    conflicts.clear();
    for (std::size_t i : order) {
      const Row& row = rows_[i];
      if (row.relation != NSLayoutRelation::equal && !converted[i]) continue;
      if (system_->addEquality(row.expression) == LinearSystem::AddResult::contradiction &&
          row.priority >= UILayoutPriority::required.rawValue) {
        conflicts.push_back(i);
      }
    }
    bool convertedAny = false;
    for (std::size_t i : order) {
      const Row& row = rows_[i];
      if (row.relation == NSLayoutRelation::equal || converted[i] || !violated(row)) continue;
      converted[i] = true;
      convertedAny = true;
    }
    if (!convertedAny) break;
  }
  if (fitting_) return;
  for (std::size_t i : conflicts) {
    const Row& row = rows_[i];
    logLayoutWarning("Unable to satisfy a required constraint; dropped: " +
                     (row.constraint ? row.constraint->description()
                                     : row.view->layoutDescription() + " autoresizing " +
                                           kVariableNames[row.variable]));
  }
  for (std::size_t i = 0; i < views_.size(); ++i) {
    std::string missing;
    for (int v = 0; v < 4; ++v) {
      if (system_->isSolved(static_cast<int>(4 * i) + v)) continue;
      if (!missing.empty()) missing += ", ";
      missing += kVariableNames[v];
    }
    if (!missing.empty()) {
      logLayoutWarning("Ambiguous layout: " + views_[i]->layoutDescription() + " has no " +
                       missing + "; set to 0");
    }
  }
}

void LayoutEngine::Pass::apply() {
  for (std::size_t i = 1; i < views_.size(); ++i) {
    UIView& view = *views_[i];
    if (view.translatesMask_) continue;
    const int index = static_cast<int>(i);
    const int parent = indexOf(view.superview_.lock().get());
    view.applyLayoutFrame(CGRect(value(index, kX) - value(parent, kX),
                                 value(index, kY) - value(parent, kY), value(index, kWidth),
                                 value(index, kHeight)));
  }
}

LayoutLogHook setLayoutLogHook(LayoutLogHook hook) {
  LayoutLogHook previous = std::move(logHook());
  logHook() = std::move(hook);
  return previous;
}

void logLayoutWarning(const std::string& message) {
  if (logHook()) {
    logHook()(message);
  } else {
    std::cerr << "[layout] " << message << '\n';
  }
}

void LayoutEngine::solve(UIView& root) {
  Pass pass(root, false);
  pass.build(root.bounds().size, UILayoutPriority::required, UILayoutPriority::required);
  pass.solve();
  pass.apply();
}

CGSize LayoutEngine::fittingSize(UIView& view, CGSize target, UILayoutPriority horizontal,
                                 UILayoutPriority vertical) {
  Pass pass(view, true);
  pass.build(target, horizontal, vertical);
  pass.solve();
  return pass.rootSize();
}

}  // namespace uikit
