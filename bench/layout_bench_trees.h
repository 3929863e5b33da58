// The view trees the layout benchmarks lay out, each in one layout root:
// - a screen: 30 rows, each a container holding 9 fixed-size, label-like
//   views (300 constrained views);
// - a list of `rows` rows of image, label and mark (about 11 constraints a
//   row, with inequalities and intrinsic sizes);
// - a nested tree of `views` views: each container stacks up to three
//   subtrees of about equal size inside its margins; the leaves are labels;
// - a chain of `depth` views, each inside the one before and tied to it by
//   equalities only.
// Each comes with one required constraint whose constant the benchmarks
// change. For benchmark programs only; main thread.
#ifndef BENCH_LAYOUT_BENCH_TREES_H_
#define BENCH_LAYOUT_BENCH_TREES_H_

#include <memory>
#include <vector>

#include "platform/uikit/view.h"

namespace bench {

// A view with a fixed intrinsic size, as a label or an image has.
class Label : public uikit::UIView {
 public:
  static std::shared_ptr<Label> create(uikit::CGSize size) {
    std::shared_ptr<Label> label(new Label(size));
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
  }
  uikit::CGSize intrinsicContentSize() const override { return size_; }

 private:
  explicit Label(uikit::CGSize size) : UIView(uikit::CGRect()), size_(size) {}
  uikit::CGSize size_;
};

struct LayoutTree {
  std::shared_ptr<uikit::UIView> root;
  // Required; its constant moves every view below the first one.
  std::shared_ptr<uikit::NSLayoutConstraint> firstTop;
};

inline std::shared_ptr<uikit::UIView> constrainedView(
    const std::shared_ptr<uikit::UIView>& parent) {
  auto view = uikit::UIView::create();
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent->addSubview(view);
  return view;
}

inline LayoutTree makeScreen() {
  using uikit::NSLayoutConstraint;
  LayoutTree screen;
  screen.root = uikit::UIView::create(uikit::CGRect(0, 0, 375, 2000));
  std::shared_ptr<uikit::UIView> previous;
  for (int r = 0; r < 30; ++r) {
    auto row = constrainedView(screen.root);
    auto top = previous
                   ? row->topAnchor().constraint(previous->bottomAnchor(), 4)
                   : row->topAnchor().constraint(screen.root->safeAreaLayoutGuide()->topAnchor());
    if (!previous) screen.firstTop = top;
    NSLayoutConstraint::activate({top,
                                  row->leadingAnchor().constraint(screen.root->leadingAnchor()),
                                  row->trailingAnchor().constraint(screen.root->trailingAnchor())});
    std::shared_ptr<uikit::UIView> left;
    for (int i = 0; i < 9; ++i) {
      auto label = Label::create({30.0 + i % 3, 17});
      row->addSubview(label);
      if (left) {
        NSLayoutConstraint::activate({label->leadingAnchor().constraint(left->trailingAnchor(), 4),
                                      label->centerYAnchor().constraint(left->centerYAnchor())});
      } else {
        NSLayoutConstraint::activate({label->leadingAnchor().constraint(row->leadingAnchor(), 8),
                                      label->topAnchor().constraint(row->topAnchor(), 6),
                                      label->bottomAnchor().constraint(row->bottomAnchor(), -6)});
      }
      left = label;
    }
    left->trailingAnchor().constraintLessThanOrEqualTo(row->trailingAnchor(), -8)->setActive(true);
    previous = row;
  }
  return screen;
}

// Each row: a 40-point image, a label whose text may not fit, and a
// 22-point mark at the trailing edge; at least 56 high.
inline LayoutTree makeList(int rows) {
  using uikit::NSLayoutConstraint;
  using uikit::UILayoutConstraintAxis;
  LayoutTree list;
  list.root = uikit::UIView::create(uikit::CGRect(0, 0, 375, 60.0 * rows));
  std::shared_ptr<uikit::UIView> previous;
  for (int r = 0; r < rows; ++r) {
    auto row = constrainedView(list.root);
    auto image = Label::create({40, 40});
    auto label = Label::create({120.0 + (r * 37) % 240, 20});
    auto mark = Label::create({22, 22});
    label->setContentCompressionResistancePriority(749, UILayoutConstraintAxis::horizontal);
    mark->setContentHuggingPriority(251, UILayoutConstraintAxis::horizontal);
    for (const auto& view : {image, label, mark}) row->addSubview(view);
    auto top = previous ? row->topAnchor().constraint(previous->bottomAnchor())
                        : row->topAnchor().constraint(list.root->topAnchor());
    if (!previous) list.firstTop = top;
    NSLayoutConstraint::activate({
        top,
        row->leadingAnchor().constraint(list.root->leadingAnchor()),
        row->trailingAnchor().constraint(list.root->trailingAnchor()),
        row->heightAnchor().constraintGreaterThanOrEqualToConstant(56),
        image->leadingAnchor().constraint(row->leadingAnchor(), 16),
        image->centerYAnchor().constraint(row->centerYAnchor()),
        label->leadingAnchor().constraint(image->trailingAnchor(), 12),
        label->centerYAnchor().constraint(row->centerYAnchor()),
        mark->leadingAnchor().constraintGreaterThanOrEqualTo(label->trailingAnchor(), 8),
        mark->trailingAnchor().constraint(row->trailingAnchor(), -16),
        mark->centerYAnchor().constraint(row->centerYAnchor()),
    });
    previous = row;
  }
  return list;
}

// Adds `views` views inside `parent`: up to three subtrees of about equal
// size, stacked top to bottom 4 points apart inside 4-point margins. A
// subtree of one view is a label as wide as its text allows.
inline void addNestedTree(const std::shared_ptr<uikit::UIView>& parent, int views, int& leaves,
                          std::vector<std::shared_ptr<uikit::NSLayoutConstraint>>& made) {
  std::shared_ptr<uikit::UIView> previous;
  for (int i = 0; i < 3; ++i) {
    const int share = views / 3 + (i < views % 3 ? 1 : 0);
    if (share == 0) break;
    std::shared_ptr<uikit::UIView> child;
    if (share == 1) {
      child = Label::create({40.0 + (leaves++ * 13) % 200, 17});
      parent->addSubview(child);
      made.push_back(
          child->trailingAnchor().constraintLessThanOrEqualTo(parent->trailingAnchor(), -4));
    } else {
      child = constrainedView(parent);
      made.push_back(child->trailingAnchor().constraint(parent->trailingAnchor(), -4));
      addNestedTree(child, share - 1, leaves, made);
    }
    made.push_back(previous ? child->topAnchor().constraint(previous->bottomAnchor(), 4)
                            : child->topAnchor().constraint(parent->topAnchor(), 4));
    made.push_back(child->leadingAnchor().constraint(parent->leadingAnchor(), 4));
    previous = child;
  }
  if (previous) made.push_back(previous->bottomAnchor().constraint(parent->bottomAnchor(), -4));
}

inline LayoutTree makeTree(int views) {
  LayoutTree tree;
  tree.root = uikit::UIView::create(uikit::CGRect(0, 0, 375, 667));
  auto top = constrainedView(tree.root);
  std::vector<std::shared_ptr<uikit::NSLayoutConstraint>> made;
  tree.firstTop = top->topAnchor().constraint(tree.root->topAnchor());
  made.push_back(tree.firstTop);
  made.push_back(top->leadingAnchor().constraint(tree.root->leadingAnchor()));
  made.push_back(top->widthAnchor().constraint(tree.root->widthAnchor()));
  int leaves = 0;
  addNestedTree(top, views - 1, leaves, made);
  uikit::NSLayoutConstraint::activate(made);
  return tree;
}

inline LayoutTree makeChain(int depth) {
  using uikit::NSLayoutConstraint;
  LayoutTree chain;
  chain.root = uikit::UIView::create(uikit::CGRect(0, 0, 375, 2.0 * depth + 100));
  std::shared_ptr<uikit::UIView> parent = chain.root;
  for (int i = 0; i < depth; ++i) {
    auto view = constrainedView(parent);
    auto top = view->topAnchor().constraint(parent->topAnchor(), 1);
    if (i == 0) chain.firstTop = top;
    NSLayoutConstraint::activate({top, view->leadingAnchor().constraint(parent->leadingAnchor()),
                                  view->trailingAnchor().constraint(parent->trailingAnchor()),
                                  view->bottomAnchor().constraint(parent->bottomAnchor(), -1)});
    parent = view;
  }
  return chain;
}

}  // namespace bench

#endif  // BENCH_LAYOUT_BENCH_TREES_H_
