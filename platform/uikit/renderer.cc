#include "platform/uikit/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/screen.h"

namespace uikit {
namespace {

// Below this alpha a view is not drawn (nor touched).
constexpr double kMinimumAlpha = 0.01;

// The outline of `bounds` with `cornerRadius` on the corners in `corners`.
UIBezierPath boundsPath(const CGRect& bounds, double cornerRadius, CACornerMask corners) {
  if (!(cornerRadius > 0)) return UIBezierPath::rect(bounds);
  if (corners == CACornerMask::all) return UIBezierPath::roundedRect(bounds, cornerRadius);
  const auto radius = [&](CACornerMask corner) {
    return corners.contains(corner) ? cornerRadius : 0.0;
  };
  return UIBezierPath::roundedRect(bounds,
                                   {.topLeft = radius(CACornerMask::layerMinXMinYCorner),
                                    .topRight = radius(CACornerMask::layerMaxXMinYCorner),
                                    .bottomRight = radius(CACornerMask::layerMaxXMaxYCorner),
                                    .bottomLeft = radius(CACornerMask::layerMinXMaxYCorner)});
}

// Maps a layer's own coordinates into its superlayer's: the bounds centre
// goes to the position, turned by the transform about it.
CGAffineTransform placement(const CALayer& layer) {
  const CGRect bounds = layer.bounds();
  const CGPoint position = layer.position();
  return CGAffineTransform::translation(-bounds.midX(), -bounds.midY())
      .concatenating(layer.affineTransform())
      .concatenating(CGAffineTransform::translation(position.x, position.y));
}

void clipToMask(CGContext& context, const CALayer& mask) {
  const auto* shape = dynamic_cast<const CAShapeLayer*>(&mask);
  if (shape == nullptr) {
    context.clip(UIBezierPath::rect(mask.frame()));
    return;
  }
  // A shape mask without a path leaves nothing visible.
  UIBezierPath path = shape->path().value_or(UIBezierPath());
  path.apply(placement(mask));
  context.clip(path);
}

// Draws `layer` and what it holds. `view` is the view that owns the layer,
// or null for a free layer; `traits` resolve the colours.
void drawLayer(CGContext& context, const CALayer& layer, const UIView* view,
               const UITraitCollection& traits, bool placed) {
  const double alpha = layer.opacity();
  if (layer.isHidden() || !(alpha >= kMinimumAlpha)) return;

  context.saveGState();
  if (placed) context.concatenate(placement(layer));
  context.multiplyAlpha(alpha);

  const CGRect bounds = layer.bounds();
  const double cornerRadius = std::max(0.0, layer.cornerRadius());
  const CACornerMask corners = layer.maskedCorners();
  if (layer.mask() != nullptr) clipToMask(context, *layer.mask());
  if (layer.backgroundColor().has_value()) {
    context.fill(boundsPath(bounds, cornerRadius, corners),
                 layer.backgroundColor()->resolvedColor(traits));
  }
  if (layer.masksToBounds()) context.clip(boundsPath(bounds, cornerRadius, corners));

  if (view != nullptr) view->draw(context, bounds);
  if (const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer);
      shape != nullptr && shape->path().has_value()) {
    if (shape->fillColor().has_value()) {
      context.fill(*shape->path(), shape->fillColor()->resolvedColor(traits));
    }
    if (shape->strokeColor().has_value()) {
      context.stroke(*shape->path(), shape->strokeColor()->resolvedColor(traits),
                     shape->lineWidth());
    }
  }

  for (const std::shared_ptr<CALayer>& sublayer : layer.sublayers()) {
    if (const std::shared_ptr<UIView> subview = sublayer->owningView()) {
      drawLayer(context, *sublayer, subview.get(), subview->traitCollection(), true);
    } else {
      drawLayer(context, *sublayer, nullptr, traits, true);
    }
  }

  const double borderWidth = layer.borderWidth();
  if (borderWidth > 0 && layer.borderColor().has_value()) {
    // The border lies inside the bounds: stroke the outline inset by half
    // its width.
    const double half = std::min(borderWidth, std::min(bounds.width(), bounds.height())) / 2;
    const CGRect inner = bounds.insetBy(half, half);
    context.stroke(boundsPath(inner, std::max(0.0, cornerRadius - half), corners),
                   layer.borderColor()->resolvedColor(traits), 2 * half);
  }
  context.restoreGState();
}

}  // namespace

std::unique_ptr<CGContext> render(UIView& view, double scale) {
  view.layoutIfNeeded();
  if (!std::isfinite(scale) || !(scale > 0)) scale = UIScreen::main().scale();
  const CGRect bounds = view.bounds();
  auto context = std::make_unique<CGContext>(CGSize{bounds.width(), bounds.height()}, scale,
                                             view.traitCollection());
  // The root is drawn in its own bounds coordinates, with the bounds'
  // top-left corner at the bitmap's.
  context->translate(-bounds.minX(), -bounds.minY());
  drawLayer(*context, *view.layer(), &view, view.traitCollection(), false);
  return context;
}

bool renderPNG(UIView& view, const std::string& path, double scale) {
  const std::unique_ptr<CGContext> context = render(view, scale);
  if (context->pixelWidth() == 0 || context->pixelHeight() == 0) return false;
  return context->writePNG(path);
}

}  // namespace uikit
