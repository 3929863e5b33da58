// UIImageView: a view that shows one image, or its highlighted image while
// highlighted (when it has one). Its intrinsic content size is the shown
// image's size in points; without an image it has no intrinsic metric.
// draw() places the image in the bounds by the content mode (see
// contentRectForImage()) and tints template images with the view's tint
// colour; an aspect-fill image reaches past the bounds unless the view clips.
//
// Like the platform's image views, it takes no touches (user interaction
// off) and is not an accessibility element until told otherwise.
//
// Main thread only.
#ifndef PLATFORM_UIKIT_IMAGE_VIEW_H_
#define PLATFORM_UIKIT_IMAGE_VIEW_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/image.h"
#include "platform/uikit/view.h"

namespace uikit {

class UIImageView : public UIView {
 public:
  static std::shared_ptr<UIImageView> create(const CGRect& frame = CGRect());

  const std::optional<UIImage>& image() const { return image_; }
  void setImage(std::optional<UIImage> image);
  const std::optional<UIImage>& highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(std::optional<UIImage> image);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);
  // The highlighted image while highlighted and set, else the image.
  const std::optional<UIImage>& displayedImage() const;

  CGSize intrinsicContentSize() const override;

  // Where draw() puts the shown image, in the view's bounds coordinates:
  // scaleToFill (and redraw) stretch it over the bounds; scaleAspectFit and
  // scaleAspectFill scale it evenly to fit inside or to cover the bounds,
  // centred; center and the edge and corner modes keep its size and pin it
  // there. None without an image.
  std::optional<CGRect> contentRectForImage() const;

  void draw(CGContext& context, const CGRect& rect) const override;
  // image="none", or image="WxH" (points) with renderingMode="automatic",
  // "alwaysOriginal" or "alwaysTemplate" and, for a resizable image,
  // capInsets="top,left,bottom,right"; highlighted="true" while so.
  void describeAttributes(std::vector<std::pair<std::string, std::string>>& out) const override;

 protected:
  explicit UIImageView(const CGRect& frame);

 private:
  std::optional<UIImage> image_;
  std::optional<UIImage> highlightedImage_;
  bool highlighted_ = false;
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_IMAGE_VIEW_H_
