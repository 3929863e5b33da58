// UIImage: a decoded bitmap with a scale, a rendering mode and cap insets. A
// value whose pixels are shared between copies and never change; safe on any
// thread.
//
// Cap insets make an image stretchable as a nine-slice: drawn into a
// rectangle of another size, its four corners keep their size, the top and
// bottom edges stretch across, the left and right edges stretch down, and
// the middle stretches both ways. A rectangle smaller than the caps shrinks
// the caps of that axis evenly. Without cap insets the whole image is scaled.
//
// Decoding takes PNG (libpng) and JPEG (libjpeg) only, within kMaxBytes of
// input and kMaxPixels of output, so a hostile file cannot exhaust memory;
// anything else yields no image, never an exception or a crash. The work is
// bounded too, so a small hostile file cannot hold a thread for long:
//   - JPEG: at most kMaxJpegScans scans (a real picture has ten or so),
//     going over at most kMaxJpegScanBlocks blocks of 8 x 8 in all (the
//     work of 24 full scans of the largest picture), and decoding ends at
//     the first place where the data runs out. Arithmetic coding, whose
//     decoder would read missing data as zeros, is refused;
//   - PNG: the pixel cap bounds the rows and the interlace passes (seven
//     at most) go over each pixel once; decoding ends at the first damage,
//     and compressed image data that runs on for more than
//     kMaxPngTrailingBytes after the last row is damage, refused unread.
// So is memory while decoding:
//   - PNG: at most kMaxPngSide pixels a side, so that a row, which libpng
//     keeps twice at up to 8 bytes a pixel, stays within 128 KiB;
//   - JPEG: libjpeg holds a side to 65,500 pixels. A file of several scans
//     (progressive) keeps the whole picture's coefficients while it
//     decodes (up to about 100 MiB), so such decodes reserve them first
//     from one budget for the process (128 MiB) and wait for each other
//     beyond it: a decode may block while others run.
// decodeFitting() also bounds what the picture takes once decoded.
//
// named() is the lookup of an image by name in a bundle. It keeps what it
// decoded: process-wide, per bundle and name, at most kMaxNamedImages, the
// least recently used going first. So a name looked up again gives an image
// that shares the first one's pixels. A name the bundle lacks is looked for
// again on each call and adds nothing. Any thread.
#ifndef PLATFORM_UIKIT_IMAGE_H_
#define PLATFORM_UIKIT_IMAGE_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/bundle.h"
#include "platform/foundation/data.h"
#include "platform/uikit/color.h"
#include "platform/uikit/geometry.h"

namespace uikit {

// How a view draws the image: as it is, or as a mask filled with the tint
// colour. `automatic` draws as it is.
enum class UIImageRenderingMode { automatic, alwaysOriginal, alwaysTemplate };

class UIImage {
 public:
  static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
  static constexpr std::int64_t kMaxPixels = 4096 * 4096;
  static constexpr std::uint32_t kMaxPngSide = 16384;
  static constexpr std::size_t kMaxPngTrailingBytes = 4096;
  static constexpr std::size_t kMaxNamedImages = 64;
  static constexpr int kMaxJpegScans = 100;
  static constexpr std::int64_t kMaxJpegScanBlocks = 24 * (kMaxPixels / 64);

  // PNG or JPEG bytes at `scale` pixels per point; none for any other
  // format, a damaged or truncated file, a file past the work limits, or a
  // scale that is not positive.
  static std::optional<UIImage> decode(const foundation::Data& bytes, double scale = 1);
  // As decode(), for a picture shown at most `maxSide` pixels a side (below
  // 1 counts as 1): a wider or taller picture is decoded scaled down,
  // keeping its aspect ratio, until its longer side is maxSide, so it never
  // takes more than maxSide x maxSide x 4 bytes. JPEG is scaled by libjpeg
  // (n/8 of its size, while that still covers the result) and then, like
  // PNG, by averaging areas as the rows come, without ever holding the
  // picture at its full size. The pixels per point stay `scale`.
  static std::optional<UIImage> decodeFitting(const foundation::Data& bytes, int maxSide,
                                              double scale = 1);
  // A PNG or JPEG file; the scale comes from an "@2x" or "@3x" suffix of the
  // file's base name ("icon@2x.png"), else 1. A file larger than kMaxBytes
  // is refused before any of it is read; a smaller one takes only its own
  // size in memory.
  static std::optional<UIImage> contentsOfFile(const std::string& path);
  // The PNG image `name` in the "images" folder of `bundle`, in automatic
  // rendering mode: "<name>@3x.png", else "<name>@2x.png", else
  // "<name>.png", the first that decodes (the sharpest artwork present).
  // None when there is no such image or `name` is not a plain file name
  // (Bundle::isResourceName()).
  static std::optional<UIImage> named(std::string_view name, const foundation::Bundle& bundle);
  // An image of `size` points filled with `color` (resolved for the light
  // appearance when dynamic). Each side is at least one and at most 4096
  // pixels; a scale that is not positive counts as 1.
  static UIImage filled(const UIColor& color, CGSize size = {1, 1}, double scale = 1);

  CGSize size() const;  // in points: pixels / scale
  double scale() const { return scale_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
  const std::vector<std::uint8_t>& rgba() const { return *pixels_; }

  UIImageRenderingMode renderingMode() const { return renderingMode_; }
  UIImage withRenderingMode(UIImageRenderingMode mode) const;

  // In points; all zero unless set by resizableImage().
  const UIEdgeInsets& capInsets() const { return capInsets_; }
  bool isResizable() const { return capInsets_ != UIEdgeInsets(); }
  // A copy with `capInsets`. An inset that is negative or not finite counts
  // as 0, and two opposite insets that add up to more than the image's side
  // are shrunk in proportion to fit it.
  UIImage resizableImage(const UIEdgeInsets& capInsets) const;

  // True when both share the same decoded pixels and draw alike.
  bool operator==(const UIImage& other) const {
    return pixels_ == other.pixels_ && scale_ == other.scale_ &&
           renderingMode_ == other.renderingMode_ && capInsets_ == other.capInsets_;
  }

 private:
  UIImage(int width, int height, std::shared_ptr<const std::vector<std::uint8_t>> pixels,
          double scale);

  int width_;
  int height_;
  std::shared_ptr<const std::vector<std::uint8_t>> pixels_;
  double scale_;
  UIImageRenderingMode renderingMode_ = UIImageRenderingMode::automatic;
  UIEdgeInsets capInsets_;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_IMAGE_H_
