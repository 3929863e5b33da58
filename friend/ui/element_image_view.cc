#include "friend/ui/element_image_view.h"

namespace quoba::dudaruv {

std::shared_ptr<ElementImageView> ElementImageView::create(const uikit::CGRect& frame) {
  return std::shared_ptr<ElementImageView>(new ElementImageView(frame));
}

}  // namespace quoba::dudaruv
