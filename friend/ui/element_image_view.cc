#include "friend/ui/element_image_view.h"

#include <optional>

#include "friend/ui/squircle.h"

namespace quoba::dudaruv {

std::shared_ptr<ElementImageView> ElementImageView::create(const uikit::CGRect& frame) {
  return std::shared_ptr<ElementImageView>(new ElementImageView(frame));
}

void ElementImageView::setClipsToOwnFace(bool clips) {
  clipsToOwnFace_ = clips;
  setNeedsLayout();
}

void ElementImageView::layoutSubviews() {
  UIImageView::layoutSubviews();
  // Keeps the mask while the width stays; a new width renews it.
  if (clipsToOwnFace_) makeSquircleShapeWithPath(*this, 1, false, std::nullopt, 0);
}

}  // namespace quoba::dudaruv
