// checkImageDecoding(): the property the image harnesses check. Decoding
// any bytes gives no image or one within the caps (both sides positive, at
// most UIImage::kMaxPixels pixels) whose RGBA buffer holds exactly its
// pixels and whose size in points is its pixels over its scale. Decoding
// the same bytes again at another scale gives the same pixels. Decoded to
// fit 369 pixels a side (decodeFitting), the same bytes give an image
// exactly when they give one at all, within 369 pixels a side and of the
// same aspect, and a picture within that bound keeps its pixels.
#ifndef FUZZ_IMAGE_CHECK_H_
#define FUZZ_IMAGE_CHECK_H_

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz/fuzz_check.h"
#include "platform/foundation/json.h"
#include "platform/uikit/image.h"

namespace kitfuzz {

inline void checkImage(const uikit::UIImage& image, double scale) {
  const std::int64_t width = image.pixelWidth();
  const std::int64_t height = image.pixelHeight();
  require(width > 0 && height > 0 && width * height <= uikit::UIImage::kMaxPixels,
          "the image is within the pixel cap");
  require(image.rgba().size() == static_cast<std::size_t>(width * height * 4),
          "the pixel buffer holds four bytes a pixel");
  require(image.scale() == scale && image.size() == uikit::CGSize{width / scale, height / scale},
          "the size in points is the pixels over the scale");
}

inline void checkImageDecoding(const foundation::Data& bytes) {
  const std::optional<uikit::UIImage> image = uikit::UIImage::decode(bytes, 2);
  if (!image) return;
  checkImage(*image, 2);
  const std::optional<uikit::UIImage> again = uikit::UIImage::decode(bytes, 1);
  require(again.has_value(), "the same bytes decode again");
  checkImage(*again, 1);
  require(again->rgba() == image->rgba(), "the same bytes give the same pixels");

  constexpr int kSide = 369;
  const std::optional<uikit::UIImage> fitted = uikit::UIImage::decodeFitting(bytes, kSide, 2);
  require(fitted.has_value(), "bytes that decode also decode to fit");
  checkImage(*fitted, 2);
  const int width = image->pixelWidth();
  const int height = image->pixelHeight();
  if (width <= kSide && height <= kSide) {
    require(fitted->rgba() == image->rgba(), "a picture within the bound keeps its pixels");
  } else {
    const bool wide = width >= height;
    const int longer = wide ? fitted->pixelWidth() : fitted->pixelHeight();
    const int shorter = wide ? fitted->pixelHeight() : fitted->pixelWidth();
    require(longer == kSide, "a larger picture is scaled to the bound");
    const double exact =
        static_cast<double>(std::min(width, height)) * kSide / std::max(width, height);
    require(std::abs(shorter - exact) <= 1, "a scaled picture keeps its aspect");
  }
}

}  // namespace kitfuzz

#endif  // FUZZ_IMAGE_CHECK_H_
