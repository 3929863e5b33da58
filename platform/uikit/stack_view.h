// UIStackView: lines up its arranged subviews along one axis. The stack
// places them itself in layoutSubviews() rather than through constraints:
// each arranged view becomes a layout root whose frame the stack sets and
// whose own subtree is then laid out inside it. The stack itself is an
// ordinary participant of its superview's layout; its intrinsic size is the
// arranged views' fitting sizes (systemLayoutSizeFitting, compressed) plus
// spacing along the axis, and the largest of them across it.
//
// Along the axis (L = the stack's length, s = fitting sizes, n views shown):
// - fill: views at their sizes, `spacing` apart; extra room goes to the view
//   with the lowest content-hugging priority, missing room is taken from the
//   views with the lowest compression resistance first (ties: the later view).
// - fillEqually: every view (L - spacing * (n - 1)) / n long.
// - equalSpacing: views at their sizes with equal gaps filling L; gaps never
//   shrink below `spacing` (views then shrink as with fill).
// - equalCentering: the first view starts at 0, the last ends at L, and the
//   centres in between are equally spaced (views keep their sizes).
// A single shown view fills the axis under every distribution. Across the
// axis `alignment` places each view: fill takes the whole breadth; leading,
// center and trailing use the fitting breadth, at most the stack's.
// Hidden arranged views take no room (zero length at their place in the line).
//
// Owns its arranged subviews as subviews; removing one from the stack keeps
// it as a subview, removing it from the superview also drops it from the
// stack. Main thread only.
#ifndef PLATFORM_UIKIT_STACK_VIEW_H_
#define PLATFORM_UIKIT_STACK_VIEW_H_

#include <memory>
#include <vector>

#include "platform/uikit/view.h"

namespace uikit {

enum class UIStackViewDistribution { fill, fillEqually, equalSpacing, equalCentering };

enum class UIStackViewAlignment {
  fill,
  leading,
  top = leading,
  center,
  trailing,
  bottom = trailing,
};

class UIStackView : public UIView {
 public:
  static std::shared_ptr<UIStackView> create(
      const std::vector<std::shared_ptr<UIView>>& arrangedSubviews = {});

  const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
  void addArrangedSubview(const std::shared_ptr<UIView>& view);
  void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
  void removeArrangedSubview(const std::shared_ptr<UIView>& view);

  UILayoutConstraintAxis axis() const { return axis_; }
  void setAxis(UILayoutConstraintAxis axis);
  UIStackViewDistribution distribution() const { return distribution_; }
  void setDistribution(UIStackViewDistribution distribution);
  UIStackViewAlignment alignment() const { return alignment_; }
  void setAlignment(UIStackViewAlignment alignment);
  double spacing() const { return spacing_; }
  void setSpacing(double spacing);

  CGSize intrinsicContentSize() const override;

 protected:
  UIStackView() : UIView(CGRect()) {}

  void layoutSubviews() override;
  void willRemoveSubview(UIView& subview) override;
  void subviewHiddenDidChange(UIView& subview) override;

 private:
  void arrangementChanged();
  // Lengths along the axis for the shown views, from their fitting sizes.
  std::vector<double> axisLengths(const std::vector<UIView*>& shown,
                                  const std::vector<CGSize>& sizes, double length) const;

  std::vector<std::shared_ptr<UIView>> arranged_;
  UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
  UIStackViewDistribution distribution_ = UIStackViewDistribution::fill;
  UIStackViewAlignment alignment_ = UIStackViewAlignment::fill;
  double spacing_ = 0;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_STACK_VIEW_H_
