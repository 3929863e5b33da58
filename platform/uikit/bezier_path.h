// UIBezierPath: a vector outline made of sub-paths (move, line, cubic curve,
// close), in points. A value: copies are independent. Main thread in practice,
// but it holds no shared state and is safe to use on any one thread.
//
// `bounds()` is the box of every point the path names, control points
// included (as a path's bounding box is defined on the platform); the curves
// of a well-formed outline lie inside it.
#ifndef PLATFORM_UIKIT_BEZIER_PATH_H_
#define PLATFORM_UIKIT_BEZIER_PATH_H_

#include <vector>

#include "platform/uikit/geometry.h"

namespace uikit {

class UIBezierPath {
 public:
  enum class ElementType { moveTo, lineTo, curveTo, closePath };

  // One drawing step. `points` holds what the type uses: moveTo and lineTo the
  // end point in [0]; curveTo control point 1, control point 2 and the end
  // point in [0], [1], [2]; closePath nothing.
  struct Element {
    ElementType type;
    CGPoint points[3];
    bool operator==(const Element& other) const;
  };

  UIBezierPath() = default;
  // The rectangle as one closed sub-path, clockwise from its top-left corner.
  static UIBezierPath rect(const CGRect& rect);
  // The ellipse inscribed in `rect`, as four cubic quarter arcs.
  static UIBezierPath ovalIn(const CGRect& rect);
  // The rectangle with quarter-ellipse corners of `cornerRadius`, limited to
  // half the shorter side.
  static UIBezierPath roundedRect(const CGRect& rect, double cornerRadius);
  // The radius of each corner; 0 leaves a corner square.
  struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
  };
  // The rectangle with a quarter-circle corner of its own radius at each
  // corner, each limited to half the shorter side (so neighbouring corners
  // never overlap); clockwise from the top edge. Four equal radii give the
  // same path as roundedRect(rect, radius).
  static UIBezierPath roundedRect(const CGRect& rect, const CornerRadii& radii);

  void move(CGPoint to);
  // A line from the current point; starts a sub-path at `to` when there is
  // no current point.
  void addLine(CGPoint to);
  void addCurve(CGPoint to, CGPoint controlPoint1, CGPoint controlPoint2);
  void close();
  // Maps every point of the path through `transform`.
  void apply(const CGAffineTransform& transform);

  bool isEmpty() const { return elements_.empty(); }
  // The point the next segment starts from; the origin when there is none.
  CGPoint currentPoint() const { return current_; }
  CGRect bounds() const;
  const std::vector<Element>& elements() const { return elements_; }

  bool operator==(const UIBezierPath&) const = default;

 private:
  // The rectangle with quarter-ellipse corners of radii `rx` and `ry`.
  static UIBezierPath withCorners(const CGRect& rect, double rx, double ry);

  std::vector<Element> elements_;
  CGPoint current_;
  CGPoint subpathStart_;
  bool hasCurrent_ = false;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_BEZIER_PATH_H_
