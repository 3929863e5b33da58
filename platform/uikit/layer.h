// CALayer and CAShapeLayer: the drawable side of a view tree. Every view has
// one layer that carries its geometry and look (bounds, position, transform,
// opacity, background, border, corner radius and the corners it rounds,
// clipping, mask); a layer may
// also carry free sublayers, such as shape layers that stroke an outline.
//
// Layers are held by std::shared_ptr and made by create(). A layer owns its
// sublayers and its mask; its superlayer is weak. The layer of a view lists
// the layers of the view's subviews among its sublayers, in drawing order
// (later draws above earlier), so free sublayers and subviews interleave as
// they were added; the view keeps that list in step, so change a view's
// subviews through the view. Main thread only.
#ifndef PLATFORM_UIKIT_LAYER_H_
#define PLATFORM_UIKIT_LAYER_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/bezier_path.h"
#include "platform/uikit/color.h"
#include "platform/uikit/geometry.h"

namespace uikit {

class UIView;

// Corners of a layer's bounds, as flags; combine with |. MinY is the top
// edge (y grows downwards), so layerMinXMaxYCorner is the bottom left.
struct CACornerMask {
  std::uint32_t rawValue = 0;

  static const CACornerMask layerMinXMinYCorner;
  static const CACornerMask layerMaxXMinYCorner;
  static const CACornerMask layerMinXMaxYCorner;
  static const CACornerMask layerMaxXMaxYCorner;
  static const CACornerMask all;

  bool contains(CACornerMask other) const { return (rawValue & other.rawValue) == other.rawValue; }
  CACornerMask operator|(CACornerMask other) const { return {rawValue | other.rawValue}; }
  bool operator==(const CACornerMask&) const = default;
};

inline constexpr CACornerMask CACornerMask::layerMinXMinYCorner{1u << 0};
inline constexpr CACornerMask CACornerMask::layerMaxXMinYCorner{1u << 1};
inline constexpr CACornerMask CACornerMask::layerMinXMaxYCorner{1u << 2};
inline constexpr CACornerMask CACornerMask::layerMaxXMaxYCorner{1u << 3};
inline constexpr CACornerMask CACornerMask::all{0xFu};

class CALayer : public std::enable_shared_from_this<CALayer> {
 public:
  static std::shared_ptr<CALayer> create();
  virtual ~CALayer() = default;
  CALayer(const CALayer&) = delete;
  CALayer& operator=(const CALayer&) = delete;

  // Geometry: `bounds` in the layer's own space, `position` of its centre in
  // the superlayer's space, `affineTransform` about that centre.
  CGRect bounds() const { return bounds_; }
  void setBounds(const CGRect& bounds) { bounds_ = bounds; }
  CGPoint position() const { return position_; }
  void setPosition(CGPoint position) { position_ = position; }
  CGAffineTransform affineTransform() const { return transform_; }
  void setAffineTransform(const CGAffineTransform& t) { transform_ = t; }
  // The box of the transformed bounds in the superlayer's space. Setting it
  // sets the position to its centre and the bounds size to its size.
  CGRect frame() const;
  void setFrame(const CGRect& frame);

  const std::optional<std::string>& name() const { return name_; }
  void setName(std::optional<std::string> name) { name_ = std::move(name); }

  const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
  std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
  // Adds `layer` on top, first taking it from any earlier superlayer.
  void addSublayer(const std::shared_ptr<CALayer>& layer);
  // Inserts at `index` (clamped to the sublayer count).
  void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
  void removeFromSuperlayer();
  // The first layer named `name` in this layer's sublayer tree (depth first,
  // this layer excluded); null when none.
  std::shared_ptr<CALayer> sublayerNamed(const std::string& name) const;

  // A layer whose filled shape clips this layer; it has no superlayer.
  const std::shared_ptr<CALayer>& mask() const { return mask_; }
  void setMask(std::shared_ptr<CALayer> mask) { mask_ = std::move(mask); }
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool value) { masksToBounds_ = value; }

  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius) { cornerRadius_ = radius; }
  // The corners that cornerRadius rounds, for the background, the border and
  // masksToBounds alike; the others stay square. All four unless changed.
  CACornerMask maskedCorners() const { return maskedCorners_; }
  void setMaskedCorners(CACornerMask corners) { maskedCorners_ = corners; }
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width) { borderWidth_ = width; }
  // Colours may be dynamic; whoever draws resolves them for the traits of
  // the view the layer belongs to.
  const std::optional<UIColor>& borderColor() const { return borderColor_; }
  void setBorderColor(std::optional<UIColor> color) { borderColor_ = std::move(color); }
  const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::optional<UIColor> color) { backgroundColor_ = std::move(color); }
  double opacity() const { return opacity_; }
  void setOpacity(double opacity) { opacity_ = opacity; }
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }

  // The view this layer belongs to; null for a free layer.
  std::shared_ptr<UIView> owningView() const;

 protected:
  CALayer() = default;

 private:
  friend class UIView;

  CGRect bounds_;
  CGPoint position_;
  CGAffineTransform transform_;
  std::optional<std::string> name_;
  std::vector<std::shared_ptr<CALayer>> sublayers_;
  std::weak_ptr<CALayer> superlayer_;
  std::shared_ptr<CALayer> mask_;
  bool masksToBounds_ = false;
  double cornerRadius_ = 0;
  CACornerMask maskedCorners_ = CACornerMask::all;
  double borderWidth_ = 0;
  std::optional<UIColor> borderColor_ = UIColor::black();
  std::optional<UIColor> backgroundColor_;
  double opacity_ = 1;
  bool hidden_ = false;
  UIView* owner_ = nullptr;  // set and cleared by the owning view
};

// A layer that draws a path: filled (opaque black unless changed; none when
// the fill colour is absent) and stroked (not at all until a stroke colour is
// set). As a mask, the filled path is what stays visible.
class CAShapeLayer : public CALayer {
 public:
  static std::shared_ptr<CAShapeLayer> create();

  const std::optional<UIBezierPath>& path() const { return path_; }
  void setPath(std::optional<UIBezierPath> path) { path_ = std::move(path); }
  const std::optional<UIColor>& fillColor() const { return fillColor_; }
  void setFillColor(std::optional<UIColor> color) { fillColor_ = std::move(color); }
  const std::optional<UIColor>& strokeColor() const { return strokeColor_; }
  void setStrokeColor(std::optional<UIColor> color) { strokeColor_ = std::move(color); }
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }

 private:
  CAShapeLayer() = default;

  std::optional<UIBezierPath> path_;
  std::optional<UIColor> fillColor_ = UIColor::black();
  std::optional<UIColor> strokeColor_;
  double lineWidth_ = 1;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_LAYER_H_
