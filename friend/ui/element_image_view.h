// ElementImageView: one picture tile of a ProfileImageView. An image view
// that also keeps the two size constraints the composite gives it, so the
// composite can set the tile's side on every layout pass. A tile that the
// composite draws over a neighbour clips itself to its own face (a one-face
// squircle at its current width, no border) on each of its layout passes.
//
// Main thread only. The composite owns its tiles; a pending picture load
// also keeps its tile alive until it completes.
#ifndef FRIEND_UI_ELEMENT_IMAGE_VIEW_H_
#define FRIEND_UI_ELEMENT_IMAGE_VIEW_H_

#include <memory>

#include "platform/uikit/geometry.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/layout_constraint.h"

namespace quoba::dudaruv {

class ElementImageView : public uikit::UIImageView {
 public:
  static std::shared_ptr<ElementImageView> create(const uikit::CGRect& frame = uikit::CGRect());

  // Absent until the composite makes them.
  const std::shared_ptr<uikit::NSLayoutConstraint>& widthConstraint() const {
    return widthConstraint_;
  }
  void setWidthConstraint(std::shared_ptr<uikit::NSLayoutConstraint> constraint) {
    widthConstraint_ = std::move(constraint);
  }
  const std::shared_ptr<uikit::NSLayoutConstraint>& heightConstraint() const {
    return heightConstraint_;
  }
  void setHeightConstraint(std::shared_ptr<uikit::NSLayoutConstraint> constraint) {
    heightConstraint_ = std::move(constraint);
  }

  // Off at creation; the composite sets it once.
  bool clipsToOwnFace() const { return clipsToOwnFace_; }
  void setClipsToOwnFace(bool clips);

 protected:
  explicit ElementImageView(const uikit::CGRect& frame) : UIImageView(frame) {}

  void layoutSubviews() override;

 private:
  bool clipsToOwnFace_ = false;
  std::shared_ptr<uikit::NSLayoutConstraint> widthConstraint_;
  std::shared_ptr<uikit::NSLayoutConstraint> heightConstraint_;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_ELEMENT_IMAGE_VIEW_H_
