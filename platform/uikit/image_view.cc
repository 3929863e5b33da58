/*
 * Implements an image view that holds a normal image, an optional highlighted image and a
 * highlighted flag. displayedImage() chooses between them, and sizing, placement, drawing and
 * description all read through it. The setters return early on an unchanged value. The
 * highlighted-image and flag setters invalidate the intrinsic size only when the change can alter
 * which image is shown. contentRectForImage() maps the content mode to a rect in bounds
 * coordinates, and draw() passes that rect to the context, adding a tint only for template images.
 */
#include "platform/uikit/image_view.h"

#include <algorithm>

#include "platform/uikit/describe.h"
#include "platform/uikit/graphics_context.h"

namespace uikit {
namespace {

// Used by describeAttributes; a value outside the listed cases falls through to the trailing
// "automatic".
const char* renderingModeName(UIImageRenderingMode mode) {
  switch (mode) {
    case UIImageRenderingMode::automatic:
      return "automatic";
    case UIImageRenderingMode::alwaysOriginal:
      return "alwaysOriginal";
    case UIImageRenderingMode::alwaysTemplate:
      return "alwaysTemplate";
  }
  return "automatic";
}

// `size` scaled by `scale` and centred in `bounds`.
CGRect centred(const CGRect& bounds, CGSize size, double scale) {
  // Example: a 20 x 10 size at scale 4 in bounds 0,0,80,80 becomes 80 x 40, centred at (0, 20).
  const double w = size.width * scale;
  const double h = size.height * scale;
  return CGRect(bounds.midX() - w / 2, bounds.midY() - h / 2, w, h);
}

}  // namespace

std::shared_ptr<UIImageView> UIImageView::create(const CGRect& frame) {
  return std::shared_ptr<UIImageView>(new UIImageView(frame));
}

// Turned off so a new image view takes no touches until a caller enables it.
UIImageView::UIImageView(const CGRect& frame) : UIView(frame) { setUserInteractionEnabled(false); }

void UIImageView::setImage(std::optional<UIImage> image) {
  // Equal values, including both none, change nothing and request no layout pass.
  if (image == image_) return;
  image_ = std::move(image);
  invalidateIntrinsicContentSize();
}

void UIImageView::setHighlightedImage(std::optional<UIImage> image) {
  if (image == highlightedImage_) return;
  highlightedImage_ = std::move(image);
  // While not highlighted the normal image is shown, so a new highlighted image cannot change the
  // size yet.
  if (highlighted_) invalidateIntrinsicContentSize();
}

void UIImageView::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  // Without a highlighted image both states show the normal image, so toggling cannot change the
  // size.
  if (highlightedImage_) invalidateIntrinsicContentSize();
}

const std::optional<UIImage>& UIImageView::displayedImage() const {
  // When highlighted but without a highlighted image, this falls back to image_. The reference is
  // to a member, so its value follows later setter calls.
  return highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
}

CGSize UIImageView::intrinsicContentSize() const {
  const auto& image = displayedImage();
  // No image gives no intrinsic metric in either axis, which leaves width and height to
  // constraints.
  if (!image) return {noIntrinsicMetric, noIntrinsicMetric};
  return image->size();
}

std::optional<CGRect> UIImageView::contentRectForImage() const {
  const auto& image = displayedImage();
  if (!image) return std::nullopt;
  const CGRect b = bounds();
  const CGSize size = image->size();  // never empty: an image has pixels
  // These are the ratios of the bounds to the image. Aspect-fit takes the smaller so the whole
  // image fits, and aspect-fill takes the larger so it covers. With 80 x 80 bounds and a 20 x 10
  // image the ratios are 4 and 8: fit gives 80 x 40 at (0, 20), and fill gives 160 x 80 at (-40,
  // 0).
  const double widthRatio = b.width() / size.width;
  const double heightRatio = b.height() / size.height;
  const double left = b.minX();
  // Right and bottom fall before the bounds' origin when the image is larger than the bounds.
  const double right = b.maxX() - size.width;
  const double top = b.minY();
  const double bottom = b.maxY() - size.height;
  const double midX = b.midX() - size.width / 2;
  const double midY = b.midY() - size.height / 2;
  switch (contentMode()) {
    case UIViewContentMode::scaleToFill:
    case UIViewContentMode::redraw:
      // Stretches to the bounds exactly, ignoring the image's aspect ratio.
      return CGRect(b.minX(), b.minY(), b.width(), b.height());
    case UIViewContentMode::scaleAspectFit:
      return centred(b, size, std::min(widthRatio, heightRatio));
    case UIViewContentMode::scaleAspectFill:
      return centred(b, size, std::max(widthRatio, heightRatio));
    case UIViewContentMode::center:
      return CGRect(CGPoint{midX, midY}, size);
    case UIViewContentMode::top:
      return CGRect(CGPoint{midX, top}, size);
    case UIViewContentMode::bottom:
      return CGRect(CGPoint{midX, bottom}, size);
    case UIViewContentMode::left:
      return CGRect(CGPoint{left, midY}, size);
    case UIViewContentMode::right:
      return CGRect(CGPoint{right, midY}, size);
    case UIViewContentMode::topLeft:
      return CGRect(CGPoint{left, top}, size);
    case UIViewContentMode::topRight:
      return CGRect(CGPoint{right, top}, size);
    case UIViewContentMode::bottomLeft:
      return CGRect(CGPoint{left, bottom}, size);
    case UIViewContentMode::bottomRight:
      return CGRect(CGPoint{right, bottom}, size);
  }
  // Reached only for a content mode outside the listed cases.
  return std::nullopt;
}

void UIImageView::draw(CGContext& context, const CGRect&) const {
  const auto& image = displayedImage();
  const auto rect = contentRectForImage();
  // The rect check also covers a content mode outside the listed cases.
  if (!image || !rect) return;
  std::optional<UIColor> tint;
  // The tint is resolved against this view's trait collection, so a dynamic tint picks the current
  // variant. Other modes draw in the image's own colours.
  if (image->renderingMode() == UIImageRenderingMode::alwaysTemplate) {
    tint = tintColor().resolvedColor(traitCollection());
  }
  context.drawImage(*image, *rect, tint);
}

void UIImageView::describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const {
  UIView::describeAttributes(out);
  const auto& image = displayedImage();
  if (!image) {
    out.emplace_back("image", "none");
  } else {
    const CGSize size = image->size();
    // Size in points, e.g. "24x12.5". Cap insets follow in the order top, left, bottom, right.
    out.emplace_back("image", describeNumber(size.width) + "x" + describeNumber(size.height));
    out.emplace_back("renderingMode", renderingModeName(image->renderingMode()));
    if (image->isResizable()) {
      const UIEdgeInsets caps = image->capInsets();
      out.emplace_back("capInsets", describeNumber(caps.top) + "," + describeNumber(caps.left) +
                                        "," + describeNumber(caps.bottom) + "," +
                                        describeNumber(caps.right));
    }
  }
  // Reported whenever the flag is set, even when there is no highlighted image and the normal
  // image is described.
  if (highlighted_) out.emplace_back("highlighted", "true");
}

}  // namespace uikit
