// LineView: the pickers' hairline separator. A strip painted in the card
// colour of its variant that carries, centred vertically, a line 0.5 pt high
// inset 16 pt from both sides. The strip has no size of its own: whoever
// places it gives it width and height with constraints (and turns off its
// autoresizing-mask translation). The line starts hidden and shows after
// showLine().
//
// Colours come from the resource bundle: the strip "pelto_white000s"
// (full screen) or "pelto_gray001s" (popup), chosen once at creation; the
// line "pelto_gray150a". A colour missing from the bundle leaves that
// background clear.
//
// The strip owns its line. Main thread only.
#ifndef FRIEND_UI_LINE_VIEW_H_
#define FRIEND_UI_LINE_VIEW_H_

#include <memory>
#include <optional>

#include "platform/uikit/geometry.h"
#include "platform/uikit/view.h"

namespace quoba::dudaruv {

class LineView : public uikit::UIView {
 public:
  static constexpr double kLineHeight = 0.5;
  static constexpr double kLineInset = 16;
  // The priority at which the section views tie the strip's leading and
  // trailing edges: one below required, so a content view narrower than the
  // line's insets squeezes the strip instead of breaking the layout.
  static constexpr uikit::UILayoutPriority kSectionEdgePriority{999};

  static std::shared_ptr<LineView> create(const uikit::CGRect& frame, bool isPopupPicker = false);

  // The variant given at creation. Writing it later changes no colour.
  std::optional<bool> isPopupPicker() const { return isPopupPicker_; }
  void setIsPopupPicker(std::optional<bool> isPopupPicker) { isPopupPicker_ = isPopupPicker; }
  // The hairline subview; present from creation on and never replaced.
  const std::shared_ptr<uikit::UIView>& line() const { return line_; }

  // Builds and activates the line's four constraints; creation calls it once.
  virtual void addSubviewsConstraint();
  // Called at every layout pass; the strip has nothing to update.
  virtual void updateSubviewsConstraint();
  // Show or hide the line only: no animation, no layout request.
  virtual void showLine();
  virtual void hideLine();

 protected:
  explicit LineView(const uikit::CGRect& frame) : UIView(frame) {}

  void layoutSubviews() override;

 private:
  std::optional<bool> isPopupPicker_;
  std::shared_ptr<uikit::UIView> line_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_LINE_VIEW_H_
