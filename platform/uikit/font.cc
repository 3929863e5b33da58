/*
 * Builds UIFont values, turning invalid point sizes into 0.
 */
#include "platform/uikit/font.h"

#include <cmath>

namespace uikit {

UIFont UIFont::systemFont(double size, UIFontWeight weight) {
  return UIFont(std::isfinite(size) && size > 0 ? size : 0, weight);
}

}  // namespace uikit
