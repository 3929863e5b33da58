#include "friend/ui/squircle.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/uikit/layer.h"

namespace quoba::dudaruv {
namespace {

using uikit::CGPoint;

// One cubic segment: end point, first and second control point.
struct Segment {
  CGPoint to;
  CGPoint control1;
  CGPoint control2;
};

// One closed face: its start point and its segments in drawing order; the
// last segment ends on the start point.
struct Face {
  CGPoint start;
  std::span<const Segment> segments;
};

// A squircle filling the whole design box.
constexpr Segment kOneFace[] = {
    {{192, 384}, {384, 333.33}, {333.33, 384}},
    {{0, 192}, {50.67, 384}, {0, 333.33}},
    {{192, 0}, {0, 56}, {50.67, 0}},
    {{384, 192}, {333.33, 0}, {384, 50.67}},
};

// Two faces: a top-left squircle cut away where the bottom-right one sits.
constexpr Segment kTwoFaces1[] = {
    {{128.96, 239.89}, {168.96, 134.99}, {134.93, 169.51}},
    {{120, 240}, {126.04, 239.96}, {123.06, 240}},
    {{0, 120}, {31.67, 240}, {0, 208.33}},
    {{120, 0}, {0, 35}, {31.67, 0}},
    {{240, 120}, {208.33, 0}, {240, 31.67}},
    {{239.89, 128.97}, {240, 123.06}, {239.96, 126.04}},
};
constexpr Segment kTwoFaces2[] = {
    {{264, 384}, {384, 352.33}, {352.33, 384}},
    {{144, 264}, {175.67, 384}, {144, 352.33}},
    {{264, 144}, {144, 179}, {175.67, 144}},
    {{384, 264}, {352.33, 144}, {384, 175.67}},
};

// Three faces: bottom right and bottom left, both cut where the top-centre
// one sits.
constexpr Segment kThreeFaces1[] = {
    {{285.4, 184}, {240.09, 214.84}, {268.04, 204.89}},
    {{384, 284}, {357.95, 184.34}, {384, 210.86}},
    {{284, 384}, {384, 357.61}, {357.61, 384}},
    {{184, 284}, {210.39, 384}, {184, 357.61}},
    {{199.49, 215.9}, {184, 254.27}, {188.65, 231.88}},
};
constexpr Segment kThreeFaces2[] = {
    {{181.09, 215.79}, {115.47, 204.3}, {142.33, 214.27}},
    {{168, 284}, {172.19, 233.31}, {168, 255.9}},
    {{182.48, 356.07}, {168, 314.42}, {172.57, 338.19}},
    {{100, 384}, {167.15, 375.88}, {140.84, 384}},
    {{0, 284}, {26.39, 384}, {0, 357.61}},
    {{98.6, 184}, {0, 213.62}, {26.05, 184.37}},
};
constexpr Segment kThreeFaces3[] = {
    {{192, 200}, {292, 173.61}, {265.61, 200}},
    {{92, 100}, {118.39, 200}, {92, 173.61}},
    {{192, 0}, {92, 29.17}, {118.39, 0}},
    {{292, 100}, {265.61, 0}, {292, 26.39}},
};

// Four faces in a two-by-two grid: top left, bottom left, top right, bottom
// right.
constexpr Segment kFourFaces1[] = {
    {{92, 184}, {184, 159.72}, {159.72, 184}},
    {{0, 92}, {24.28, 184}, {0, 159.72}},
    {{92, 0}, {0, 26.83}, {24.28, 0}},
    {{184, 92}, {159.72, 0}, {184, 24.28}},
};
constexpr Segment kFourFaces2[] = {
    {{92, 384}, {184, 359.72}, {159.72, 384}},
    {{0, 292}, {24.28, 384}, {0, 359.72}},
    {{92, 200}, {0, 226.83}, {24.28, 200}},
    {{184, 292}, {159.72, 200}, {184, 224.28}},
};
constexpr Segment kFourFaces3[] = {
    {{292, 184}, {384, 159.72}, {359.72, 184}},
    {{200, 92}, {224.28, 184}, {200, 159.72}},
    {{292, 0}, {200, 26.83}, {224.28, 0}},
    {{384, 92}, {359.72, 0}, {384, 24.28}},
};
constexpr Segment kFourFaces4[] = {
    {{292, 384}, {384, 359.72}, {359.72, 384}},
    {{200, 292}, {224.28, 384}, {200, 359.72}},
    {{292, 200}, {200, 226.83}, {224.28, 200}},
    {{384, 292}, {359.72, 200}, {384, 224.28}},
};

std::vector<Face> facesFor(std::int64_t count) {
  switch (count) {
    case 2:
      return {{{239.89, 128.97}, kTwoFaces1}, {{384, 264}, kTwoFaces2}};
    case 3:
      return {
          {{199.49, 215.9}, kThreeFaces1}, {{98.6, 184}, kThreeFaces2}, {{292, 100}, kThreeFaces3}};
    case 4:
      return {{{184, 92}, kFourFaces1},
              {{184, 292}, kFourFaces2},
              {{384, 92}, kFourFaces3},
              {{384, 292}, kFourFaces4}};
    default:
      return {{{384, 192}, kOneFace}};
  }
}

// The outline for `count` scaled uniformly about the origin so that its
// bounding box is `width` wide.
uikit::UIBezierPath outlineScaledToWidth(std::int64_t count, double width) {
  uikit::UIBezierPath path = getSquirclePath(count);
  const double pathWidth = path.bounds().size.width;
  const double factor = pathWidth > 0 ? width / pathWidth : 0;
  path.apply(uikit::CGAffineTransform::scale(factor, factor));
  return path;
}

// The horizontal scale of the view's transform, sqrt(a^2 + c^2) computed in
// single precision; none when it is not positive (a transform that flattens
// the view horizontally gives no width to scale the outline to).
std::optional<double> horizontalScale(const uikit::UIView& view) {
  const uikit::CGAffineTransform t = view.transform();
  const float a = static_cast<float>(t.a);
  const float c = static_cast<float>(t.c);
  const double scale = static_cast<double>(std::sqrt(a * a + c * c));
  if (!(scale > 0) || !std::isfinite(scale)) return std::nullopt;
  return scale;
}

bool hasBorderPrefix(const std::optional<std::string>& name) {
  return name && std::string_view(*name).starts_with(kSquircleBorderLayerName);
}

// A double in its shortest round-trip form, with ".0" added to a whole number.
std::string widthText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  return text;
}

std::shared_ptr<uikit::CAShapeLayer> borderLayer(const uikit::UIBezierPath& path,
                                                 std::optional<uikit::UIColor> color, double width,
                                                 std::string name) {
  auto layer = uikit::CAShapeLayer::create();
  layer->setPath(path);
  layer->setFillColor(uikit::UIColor::clear());
  layer->setLineWidth(width);
  layer->setStrokeColor(std::move(color));
  layer->setName(std::move(name));
  return layer;
}

}  // namespace

uikit::UIBezierPath getSquirclePath(std::int64_t count) {
  uikit::UIBezierPath path;
  for (const Face& face : facesFor(count)) {
    path.move(face.start);
    for (const Segment& segment : face.segments) {
      path.addCurve(segment.to, segment.control1, segment.control2);
    }
    path.close();
  }
  return path;
}

std::string squircleMaskName(std::int64_t count, double frameWidth) {
  return "squircle-" + std::to_string(count) + "-" + widthText(frameWidth);
}

std::string squircleBorderName(std::int64_t count, double frameWidth) {
  return std::string(kSquircleBorderLayerName) + "-" + std::to_string(count) + "-" +
         widthText(frameWidth);
}

void makeSquircleShapeWithPath(uikit::UIView& view, std::int64_t count, bool needBorder,
                               std::optional<uikit::UIColor> borderColor, double borderWidth,
                               bool refresh) {
  if (!(view.bounds().size.width > 0) || count < 1 || count > 4) return;
  const std::optional<double> scale = horizontalScale(view);
  if (!scale) return;
  const double frameWidth = view.frame().size.width;
  const std::string maskName = squircleMaskName(count, frameWidth);
  const std::string borderName = squircleBorderName(count, frameWidth);
  uikit::CALayer& layer = *view.layer();

  bool renewMask = refresh;
  bool addBorder = needBorder;
  if (!layer.mask() || layer.mask()->name() != maskName) renewMask = true;

  // Only the first border of the family is examined; removing it happens
  // after the search, so the sublayer list is not changed while walked.
  std::shared_ptr<uikit::CALayer> staleBorder;
  for (const auto& sublayer : layer.sublayers()) {
    if (!hasBorderPrefix(sublayer->name())) continue;
    if (needBorder && sublayer->name() == borderName) {
      addBorder = false;
    } else {
      staleBorder = sublayer;
    }
    break;
  }
  if (staleBorder) staleBorder->removeFromSuperlayer();
  if (!renewMask && !addBorder) return;

  const uikit::UIBezierPath path = outlineScaledToWidth(count, frameWidth / *scale);

  auto mask = uikit::CAShapeLayer::create();
  mask->setPath(path);
  mask->setName(maskName);
  layer.setMask(mask);
  layer.setMasksToBounds(true);

  if (addBorder) {
    layer.addSublayer(borderLayer(path, std::move(borderColor), borderWidth, borderName));
  }
}

void makeSquircleShapeWithPath(uikit::UIView& view, std::int64_t count) {
  makeSquircleShapeWithPath(view, count, true, uikit::UIColor::gray(), 1.0, false);
}

void makeSquircleShapeWithPath(uikit::UIView& view, std::int64_t count, bool needBorder) {
  makeSquircleShapeWithPath(view, count, needBorder, uikit::UIColor::gray(), 1.0, true);
}

void makeSquircleBorder(uikit::UIView& view, double width, const uikit::UIColor& color,
                        std::int64_t count) {
  view.layer()->addSublayer(borderLayer(outlineScaledToWidth(count, view.frame().size.width), color,
                                        width, kSquircleBorderLayerName));
}

void removeSquircleShape(uikit::UIView& view) {
  uikit::CALayer& layer = *view.layer();
  layer.setMask(nullptr);
  layer.setMasksToBounds(false);
  const auto snapshot = layer.sublayers();
  for (const auto& sublayer : snapshot) {
    if (sublayer->name() == kSquircleBorderLayerName) sublayer->removeFromSuperlayer();
  }
}

void removeSquircleBorder(uikit::UIView& view) {
  const auto snapshot = view.layer()->sublayers();
  for (const auto& sublayer : snapshot) {
    if (hasBorderPrefix(sublayer->name())) sublayer->removeFromSuperlayer();
  }
}

}  // namespace quoba::dudaruv
