// Geometry values of the UI layer: points, sizes, rectangles, edge insets and
// affine transforms, in points (double). Pure values; safe on any thread.
#ifndef PLATFORM_UIKIT_GEOMETRY_H_
#define PLATFORM_UIKIT_GEOMETRY_H_

#include <algorithm>
#include <cmath>

namespace uikit {

struct CGPoint {
  double x = 0;
  double y = 0;
  bool operator==(const CGPoint&) const = default;
};

struct CGSize {
  double width = 0;
  double height = 0;
  bool operator==(const CGSize&) const = default;
};

// The size may be negative; origin and size keep the raw values, while the min/max accessors and
// width()/height() normalise them.
struct CGRect {
  CGPoint origin;
  CGSize size;

  CGRect() = default;
  CGRect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}
  CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}

  // With origin.x 5 and width -10, minX is -5 and maxX is 5.
  double minX() const { return std::min(origin.x, origin.x + size.width); }
  double maxX() const { return std::max(origin.x, origin.x + size.width); }
  double minY() const { return std::min(origin.y, origin.y + size.height); }
  double maxY() const { return std::max(origin.y, origin.y + size.height); }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  double width() const { return std::abs(size.width); }
  double height() const { return std::abs(size.height); }
  // Tests the raw size, so a negative side is not empty; only a zero side is.
  bool isEmpty() const { return size.width == 0 || size.height == 0; }

  bool contains(CGPoint p) const {
    // Half-open: a point on the max edges is outside, so two rectangles sharing an edge never both
    // contain a point on it.
    return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
  }
  CGRect offsetBy(double dx, double dy) const {
    return CGRect(origin.x + dx, origin.y + dy, size.width, size.height);
  }
  // Works on the normalised rectangle: inset 1,1 turns (0,0,10,4) into (1,1,8,2), and a negative
  // inset grows it.
  CGRect insetBy(double dx, double dy) const {
    return CGRect(minX() + dx, minY() + dy, width() - 2 * dx, height() - 2 * dy);
  }
  // The overlap of two rectangles; an empty rectangle at the origin when
  // they do not meet.
  CGRect intersection(const CGRect& other) const {
    const double x0 = std::max(minX(), other.minX());
    const double y0 = std::max(minY(), other.minY());
    const double x1 = std::min(maxX(), other.maxX());
    const double y1 = std::min(maxY(), other.maxY());
    // Edges that only touch give zero overlap and count as not meeting.
    if (x1 <= x0 || y1 <= y0) return CGRect();
    return CGRect(x0, y0, x1 - x0, y1 - y0);
  }
  bool intersects(const CGRect& other) const { return !intersection(other).isEmpty(); }

  bool operator==(const CGRect&) const = default;
};

struct UIEdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  bool operator==(const UIEdgeInsets&) const = default;
};

// Like insetBy but per side; insets larger than the size leave a negative width or height.
inline CGRect inset(const CGRect& rect, const UIEdgeInsets& insets) {
  return CGRect(rect.minX() + insets.left, rect.minY() + insets.top,
                rect.width() - insets.left - insets.right,
                rect.height() - insets.top - insets.bottom);
}

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct CGAffineTransform {
  // The default values form the identity.
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static CGAffineTransform identity() { return {}; }
  static CGAffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static CGAffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

  bool isIdentity() const { return *this == CGAffineTransform{}; }
  // This transform followed by `next`.
  CGAffineTransform concatenating(const CGAffineTransform& next) const {
    // Applies this transform first, then next: scale(2,2) concatenating translation(3,0) maps
    // (1,0) to (5,0).
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            tx * next.a + ty * next.c + next.tx,
            tx * next.b + ty * next.d + next.ty};
  }
  CGPoint apply(CGPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  bool operator==(const CGAffineTransform&) const = default;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_GEOMETRY_H_
