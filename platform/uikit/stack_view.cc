/*
 * Lays out a UIStackView's arranged subviews by setting their frames directly rather than through
 * constraints. Every change to the arranged list, to a setting, or to an arranged view's hidden
 * flag goes through arrangementChanged, which asks for both a new layout pass and a new intrinsic
 * size. layoutSubviews collects the shown views and their compressed fitting sizes and lets
 * axisLengths decide each length along the axis. It then derives start positions from the
 * distribution and places every arranged view, hidden ones included, with the alignment deciding
 * the cross-axis position.
 */
#include "platform/uikit/stack_view.h"

#include <algorithm>
#include <numeric>

namespace uikit {
namespace {

// Component of a size along the stack's axis; across() returns the other component.
double along(CGSize size, UILayoutConstraintAxis axis) {
  return axis == UILayoutConstraintAxis::horizontal ? size.width : size.height;
}

double across(CGSize size, UILayoutConstraintAxis axis) {
  return axis == UILayoutConstraintAxis::horizontal ? size.height : size.width;
}

// Takes `deficit` from `lengths`, least compression-resistant views first.
void shrink(std::vector<double>& lengths, const std::vector<UIView*>& shown, double deficit,
            UILayoutConstraintAxis axis) {
  // Visits views from the lowest compression resistance up, taking from the later view first on
  // ties (a > b), and takes from each until the deficit is gone. Example: lengths 40, 20, 40 with
  // resistances 750, 700, 750 and a deficit of 30: view 1 gives all 20, then view 2 gives 10,
  // leaving 40, 0, 30.
  std::vector<std::size_t> order(shown.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const auto pa = shown[a]->contentCompressionResistancePriority(axis);
    const auto pb = shown[b]->contentCompressionResistancePriority(axis);
    return pa != pb ? pa < pb : a > b;
  });
  for (std::size_t i : order) {
    // A length never goes below zero; once every length is zero, whatever deficit remains is
    // simply left.
    if (deficit <= 0) break;
    const double take = std::min(deficit, lengths[i]);
    lengths[i] -= take;
    deficit -= take;
  }
}

}  // namespace

std::shared_ptr<UIStackView> UIStackView::create(
    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews) {
  // The constructor is protected, so std::make_shared cannot reach it.
  std::shared_ptr<UIStackView> stack(new UIStackView());
  for (const auto& view : arrangedSubviews) stack->addArrangedSubview(view);
  return stack;
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
  insertArrangedSubview(view, arranged_.size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
  // Null views and the stack itself are ignored.
  if (!view || view.get() == this) return;
  // A view already arranged is taken out first, so inserting it again moves it, and the index then
  // counts positions without it.
  auto it = std::find(arranged_.begin(), arranged_.end(), view);
  if (it != arranged_.end()) arranged_.erase(it);
  // Only views not yet in this stack are added, so an existing subview keeps its place in the
  // subview order.
  if (view->superview().get() != this) addSubview(view);
  if (view->superview().get() != this) return;  // refused (it contains the stack)
  // The index is clamped to the current size, so any larger index appends.
  arranged_.insert(
      arranged_.begin() + static_cast<std::ptrdiff_t>(std::min(index, arranged_.size())), view);
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  // setLayoutRoot is undone when the view leaves the arranged list;
  // translatesAutoresizingMaskIntoConstraints stays false.
  view->setLayoutRoot(true);
  arrangementChanged();
}

// Does nothing for views that are not arranged. The view stays a subview and keeps its last frame.
void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
  auto it = std::find(arranged_.begin(), arranged_.end(), view);
  if (it == arranged_.end()) return;
  arranged_.erase(it);
  view->setLayoutRoot(false);
  arrangementChanged();
}

// Runs whenever any subview leaves. It matches by raw pointer because only a reference is at hand,
// and an arranged view is dropped from the list as well.
void UIStackView::willRemoveSubview(UIView& subview) {
  UIView::willRemoveSubview(subview);
  auto it = std::find_if(arranged_.begin(), arranged_.end(),
                         [&](const auto& v) { return v.get() == &subview; });
  if (it == arranged_.end()) return;
  arranged_.erase(it);
  subview.setLayoutRoot(false);
  arrangementChanged();
}

// Only hidden changes of arranged views re-lay out the stack; other subviews are left to the base
// class.
void UIStackView::subviewHiddenDidChange(UIView& subview) {
  UIView::subviewHiddenDidChange(subview);
  if (std::any_of(arranged_.begin(), arranged_.end(),
                  [&](const auto& v) { return v.get() == &subview; })) {
    arrangementChanged();
  }
}

void UIStackView::setAxis(UILayoutConstraintAxis axis) {
  axis_ = axis;
  arrangementChanged();
}

void UIStackView::setDistribution(UIStackViewDistribution distribution) {
  distribution_ = distribution;
  arrangementChanged();
}

void UIStackView::setAlignment(UIStackViewAlignment alignment) {
  alignment_ = alignment;
  arrangementChanged();
}

void UIStackView::setSpacing(double spacing) {
  spacing_ = spacing;
  arrangementChanged();
}

// Both are needed: the frames inside depend on the arranged views, and the stack's own size in its
// superview depends on intrinsicContentSize.
void UIStackView::arrangementChanged() {
  setNeedsLayout();
  invalidateIntrinsicContentSize();
}

// Example: horizontal, fitting sizes 30×10 and 50×20, spacing 5: length 30 + 50 + 5 = 85, breadth
// 20, giving 85×20.
CGSize UIStackView::intrinsicContentSize() const {
  double length = 0, breadth = 0;
  int shown = 0;
  for (const auto& view : arranged_) {
    if (view->isHidden()) continue;
    const CGSize size = view->systemLayoutSizeFitting(layoutFittingCompressedSize);
    length += along(size, axis_);
    breadth = std::max(breadth, across(size, axis_));
    ++shown;
  }
  // Spacing only counts between shown views, so one shown view or none adds no spacing.
  if (shown > 1) length += spacing_ * (shown - 1);
  return axis_ == UILayoutConstraintAxis::horizontal ? CGSize{length, breadth}
                                                     : CGSize{breadth, length};
}

std::vector<double> UIStackView::axisLengths(const std::vector<UIView*>& shown,
                                             const std::vector<CGSize>& sizes,
                                             double length) const {
  const std::size_t n = shown.size();
  std::vector<double> lengths(n);
  // A single shown view gets the full length, whatever its fitting size or the distribution.
  if (n == 1) {
    lengths[0] = length;
    return lengths;
  }
  const double gaps = spacing_ * static_cast<double>(n - 1);
  if (distribution_ == UIStackViewDistribution::fillEqually) {
    // Example: length 200, spacing 10, three views: (200 - 20) / 3 = 60 each; the result is never
    // negative.
    std::fill(lengths.begin(), lengths.end(), std::max(0.0, (length - gaps) / n));
    return lengths;
  }
  for (std::size_t i = 0; i < n; ++i) lengths[i] = along(sizes[i], axis_);
  // equalCentering keeps the fitting lengths unchanged, even when they don't fit.
  if (distribution_ == UIStackViewDistribution::equalCentering) return lengths;
  // room is what is left after fitting sizes and gaps. For fill and equalSpacing a shortfall
  // shrinks views, but only fill hands out a surplus, while equalSpacing widens its gaps instead.
  // Example: length 200, spacing 10, sizes 40, 20, 40: room is 80.
  const double room = length - gaps - std::accumulate(lengths.begin(), lengths.end(), 0.0);
  if (room < 0) {
    shrink(lengths, shown, -room, axis_);
  } else if (room > 0 && distribution_ == UIStackViewDistribution::fill) {
    std::size_t loosest = 0;
    for (std::size_t i = 1; i < n; ++i) {
      // The <= makes the last of equally low huggers the one that grows: with equal priorities the
      // third view becomes 40 + 80 = 120.
      if (shown[i]->contentHuggingPriority(axis_) <=
          shown[loosest]->contentHuggingPriority(axis_)) {
        loosest = i;
      }
    }
    lengths[loosest] += room;
  }
  return lengths;
}

void UIStackView::layoutSubviews() {
  UIView::layoutSubviews();
  const CGSize size = bounds().size;
  const double length = along(size, axis_);
  const double breadth = across(size, axis_);
  std::vector<UIView*> shown;
  std::vector<CGSize> sizes;
  for (const auto& view : arranged_) {
    if (view->isHidden()) continue;
    shown.push_back(view.get());
    sizes.push_back(view->systemLayoutSizeFitting(layoutFittingCompressedSize));
  }
  // shown and sizes share indices in arranged order, which the placement loop below relies on.
  const std::vector<double> lengths = axisLengths(shown, sizes, length);
  const std::size_t n = shown.size();

  // Start of each shown view along the axis.
  std::vector<double> starts(n, 0);
  // Centres run in equal steps from half the first view's length to the stack length minus half
  // the last's. Example: length 200, lengths 40, 20, 40: first centre 20, step (200 - 20 - 20) / 2
  // = 80, centres 20, 100, 180, starts 0, 90, 160.
  if (distribution_ == UIStackViewDistribution::equalCentering && n > 1) {
    const double first = lengths[0] / 2;
    const double step = (length - lengths[n - 1] / 2 - first) / static_cast<double>(n - 1);
    for (std::size_t i = 0; i < n; ++i) starts[i] = first + step * i - lengths[i] / 2;
  } else {
    double gap = spacing_;
    // The gap spreads the unused length evenly but never goes below spacing. Example: (200 - 100)
    // / 2 = 50, starts 0, 90, 160. After shrinking, used equals the length minus the gaps, so the
    // gap stays at spacing.
    if (distribution_ == UIStackViewDistribution::equalSpacing && n > 1) {
      const double used = std::accumulate(lengths.begin(), lengths.end(), 0.0);
      gap = std::max(spacing_, (length - used) / static_cast<double>(n - 1));
    }
    double cursor = 0;
    for (std::size_t i = 0; i < n; ++i) {
      starts[i] = cursor;
      cursor += lengths[i] + gap;
    }
  }

  // Across the axis a view gets its fitting breadth capped at the stack's, and fill overrides that
  // with the full breadth. Example: breadth 30, fitting 16: center starts at 7, trailing at 14.
  auto place = [&](UIView& view, double start, double len, double fitBreadth) {
    double crossLength = std::min(fitBreadth, breadth);
    double crossStart = 0;
    switch (alignment_) {
      case UIStackViewAlignment::fill:
        crossLength = breadth;
        break;
      case UIStackViewAlignment::leading:
        break;
      case UIStackViewAlignment::center:
        crossStart = (breadth - crossLength) / 2;
        break;
      case UIStackViewAlignment::trailing:
        crossStart = breadth - crossLength;
        break;
    }
    view.setFrame(axis_ == UILayoutConstraintAxis::horizontal
                      ? CGRect(start, crossStart, len, crossLength)
                      : CGRect(crossStart, start, crossLength, len));
  };

  // Walks the arranged list again so hidden views keep their place. next indexes the shown arrays,
  // and each hidden view gets zero length at lineEnd, where the last shown view ended, or at 0 if
  // none came before.
  std::size_t next = 0;
  double lineEnd = 0;
  for (const auto& view : arranged_) {
    if (view->isHidden()) {
      place(*view, lineEnd, 0,
            across(view->systemLayoutSizeFitting(layoutFittingCompressedSize), axis_));
      continue;
    }
    place(*view, starts[next], lengths[next], across(sizes[next], axis_));
    lineEnd = starts[next] + lengths[next];
    ++next;
  }
}

}  // namespace uikit
