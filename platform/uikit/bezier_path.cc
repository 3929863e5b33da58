/*
 * Builds UIBezierPath outlines as a list of elements. It also tracks the current point and the
 * start of the current sub-path, which move, addLine, addCurve and close keep in step. The
 * factories build on these calls: rect makes four edges, while ovalIn and equal-radius rounded
 * rectangles go through withCorners. Per-corner rounded rectangles draw their own quarter arcs.
 * apply and bounds visit only the points each element type uses, as pointCount reports.
 */
#include "platform/uikit/bezier_path.h"

#include <algorithm>
#include <cmath>

namespace uikit {
namespace {

// Control-point distance of a cubic quarter arc of unit radius.
constexpr double kArcKappa = 0.5522847498307936;

// How many entries of Element::points the type uses; the final return covers values outside the
// enumerators.
int pointCount(UIBezierPath::ElementType type) {
  switch (type) {
    case UIBezierPath::ElementType::moveTo:
    case UIBezierPath::ElementType::lineTo:
      return 1;
    case UIBezierPath::ElementType::curveTo:
      return 3;
    case UIBezierPath::ElementType::closePath:
      return 0;
  }
  return 0;
}

}  // namespace

// Only the used points are compared, so leftover values in unused slots never make two equal steps
// differ.
bool UIBezierPath::Element::operator==(const Element& other) const {
  if (type != other.type) return false;
  for (int i = 0; i < pointCount(type); ++i) {
    if (!(points[i] == other.points[i])) return false;
  }
  return true;
}

// Five elements: a move, three lines and a close that draws the fourth edge back to the start.
UIBezierPath UIBezierPath::rect(const CGRect& r) {
  UIBezierPath path;
  path.move({r.minX(), r.minY()});
  path.addLine({r.maxX(), r.minY()});
  path.addLine({r.maxX(), r.maxY()});
  path.addLine({r.minX(), r.maxY()});
  path.close();
  return path;
}

UIBezierPath UIBezierPath::ovalIn(const CGRect& r) {
  // With radii of half the sides the straight edges between arcs have zero length: for a 384 by
  // 200 rect the path moves to (192, 0) and lines to the same point.
  return withCorners(r, r.width() / 2, r.height() / 2);
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& r, double cornerRadius) {
  // E.g. a 40 by 20 rect with radius 50 is limited to 10.
  const double radius = std::clamp(cornerRadius, 0.0, std::min(r.width(), r.height()) / 2);
  return withCorners(r, radius, radius);
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& r, const CornerRadii& radii) {
  const double limit = std::min(r.width(), r.height()) / 2;
  const auto clamped = [limit](double radius) {
    // Non-finite radii become 0, a square corner, and max keeps the upper bound from going below
    // 0.
    return std::isfinite(radius) ? std::clamp(radius, 0.0, std::max(limit, 0.0)) : 0.0;
  };
  const double tl = clamped(radii.topLeft), tr = clamped(radii.topRight);
  const double br = clamped(radii.bottomRight), bl = clamped(radii.bottomLeft);
  // Equal radii take the single-radius path, so both overloads give identical elements.
  if (tl == tr && tr == br && br == bl) return withCorners(r, tl, tl);
  const double x0 = r.minX(), x1 = r.maxX(), y0 = r.minY(), y1 = r.maxY();
  // A quarter arc from the current point to `to`; its control points lie
  // towards `corner` by kArcKappa of the radius.
  const auto arc = [](UIBezierPath& path, CGPoint corner, CGPoint to) {
    const CGPoint from = path.currentPoint();
    path.addCurve(
        to, {from.x + (corner.x - from.x) * kArcKappa, from.y + (corner.y - from.y) * kArcKappa},
        {to.x + (corner.x - to.x) * kArcKappa, to.y + (corner.y - to.y) * kArcKappa});
  };
  UIBezierPath path;
  path.move({x0 + tl, y0});
  path.addLine({x1 - tr, y0});
  // A zero radius adds no curve, only the line into the corner; e.g. 40 by 20 with bottomRight 8
  // and bottomLeft 50 (limited to 10) gives move (0,0), line (40,0), line (40,12), curve to
  // (32,20), line (10,20), curve to (0,10), line (0,0), close.
  if (tr > 0) arc(path, {x1, y0}, {x1, y0 + tr});
  path.addLine({x1, y1 - br});
  if (br > 0) arc(path, {x1, y1}, {x1 - br, y1});
  path.addLine({x0 + bl, y1});
  if (bl > 0) arc(path, {x0, y1}, {x0, y1 - bl});
  path.addLine({x0, y0 + tl});
  if (tl > 0) arc(path, {x0, y0}, {x0 + tl, y0});
  path.close();
  return path;
}

UIBezierPath UIBezierPath::withCorners(const CGRect& r, double rx, double ry) {
  // A zero radius on either axis gives the plain rectangle, with no curves.
  if (rx == 0 || ry == 0) return rect(r);
  const double kx = rx * kArcKappa;
  const double ky = ry * kArcKappa;
  const double x0 = r.minX(), x1 = r.maxX(), y0 = r.minY(), y1 = r.maxY();
  UIBezierPath path;
  path.move({x0 + rx, y0});
  path.addLine({x1 - rx, y0});
  // Each curve takes its end point first, then the control points, which sit kx or ky from the
  // arc's ends along the edges meeting at the corner.
  path.addCurve({x1, y0 + ry}, {x1 - rx + kx, y0}, {x1, y0 + ry - ky});
  path.addLine({x1, y1 - ry});
  path.addCurve({x1 - rx, y1}, {x1, y1 - ry + ky}, {x1 - rx + kx, y1});
  path.addLine({x0 + rx, y1});
  path.addCurve({x0, y1 - ry}, {x0 + rx - kx, y1}, {x0, y1 - ry + ky});
  path.addLine({x0, y0 + ry});
  path.addCurve({x0 + rx, y0}, {x0, y0 + ry - ky}, {x0 + rx - kx, y0});
  path.close();
  return path;
}

void UIBezierPath::move(CGPoint to) {
  elements_.push_back({ElementType::moveTo, {to, {}, {}}});
  // The sub-path start is where close returns the current point to.
  current_ = subpathStart_ = to;
  hasCurrent_ = true;
}

void UIBezierPath::addLine(CGPoint to) {
  if (!hasCurrent_) {
    // A line with no current point only starts a sub-path at its end point.
    move(to);
    return;
  }
  elements_.push_back({ElementType::lineTo, {to, {}, {}}});
  current_ = to;
}

void UIBezierPath::addCurve(CGPoint to, CGPoint controlPoint1, CGPoint controlPoint2) {
  // With no current point the curve starts at its first control point.
  if (!hasCurrent_) move(controlPoint1);
  elements_.push_back({ElementType::curveTo, {controlPoint1, controlPoint2, to}});
  current_ = to;
}

void UIBezierPath::close() {
  // With no current point close adds nothing; after it the current point stays set, at the
  // sub-path start.
  if (!hasCurrent_) return;
  elements_.push_back({ElementType::closePath, {}});
  current_ = subpathStart_;
}

void UIBezierPath::apply(const CGAffineTransform& transform) {
  for (Element& element : elements_) {
    for (int i = 0; i < pointCount(element.type); ++i) {
      element.points[i] = transform.apply(element.points[i]);
    }
  }
  // The current point and sub-path start are mapped too, so later segments continue from the
  // transformed position.
  current_ = transform.apply(current_);
  subpathStart_ = transform.apply(subpathStart_);
}

// Spans every used point, control points included; an empty path gives the zero rect. E.g. points
// (4,4), (4,-2), (10,2), (8,0) give (4, -2, 6, 6).
CGRect UIBezierPath::bounds() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Element& element : elements_) {
    for (int i = 0; i < pointCount(element.type); ++i) {
      const CGPoint p = element.points[i];
      // The first point seeds the box so it is not stretched to include the origin.
      if (!any) {
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      }
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  return CGRect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace uikit
