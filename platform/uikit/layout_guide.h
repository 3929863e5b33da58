// UILayoutGuide: a rectangle of a view that constraints can tie to without
// being a view: the safe-area guide (bounds inset by safeAreaInsets) and the
// layout-margins guide (bounds inset by safeAreaInsets plus layoutMargins).
// Owned by its view (made on first use, one of each kind); refers to the view
// weakly. Main thread only.
#ifndef PLATFORM_UIKIT_LAYOUT_GUIDE_H_
#define PLATFORM_UIKIT_LAYOUT_GUIDE_H_

#include <memory>

#include "platform/uikit/layout_item.h"

namespace uikit {

class UILayoutGuide : public LayoutItem {
 public:
  enum class Kind { safeArea, layoutMargins };

  static std::shared_ptr<UILayoutGuide> create(const std::shared_ptr<UIView>& owningView,
                                               Kind kind);

  std::shared_ptr<UIView> owningView() const { return owningView_.lock(); }
  Kind kind() const { return kind_; }
  // The guide's rectangle in the owning view's bounds coordinates.
  CGRect layoutFrame() const;

  UIView* layoutOwningView() override { return owningView_.lock().get(); }
  UIEdgeInsets layoutInsets() const override;
  std::string layoutDescription() const override;

 private:
  UILayoutGuide(std::weak_ptr<UIView> owningView, Kind kind)
      : owningView_(std::move(owningView)), kind_(kind) {}

  std::weak_ptr<UIView> owningView_;
  Kind kind_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYOUT_GUIDE_H_
