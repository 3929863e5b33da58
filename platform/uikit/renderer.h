// Renders a view tree to a bitmap: the headless stand-in for what the
// screen shows. The tree is laid out first (layoutIfNeeded()), then drawn
// depth first in drawing order:
//   - hidden views and views with alpha below 0.01 draw nothing, nor do
//     their subviews;
//   - each view is placed by its frame, bounds origin and transform, and
//     its alpha applies to it and its subviews as a whole;
//   - a layer mask clips the view (a shape layer by its path, any other
//     layer by its frame); the background is filled with the corner radius
//     on the layer's masked corners; clipsToBounds / masksToBounds clip to
//     the bounds with the same corners;
//   - the view's own draw(), then its layer's sublayers in order: the
//     layers of subviews draw their views, free layers (shape layers that
//     outline a view, say) draw their background, path fill and stroke;
//   - the border last, inside the bounds, above everything the layer holds,
//     as the platform composites it.
// Colours are resolved with each view's own traitCollection(). The tree's
// root is drawn in its own bounds coordinates (its frame origin and
// transform place it in a superview, which is not drawn).
//
// Main thread only. The caller owns the view; render() hands back the
// context it drew into.
#ifndef PLATFORM_UIKIT_RENDERER_H_
#define PLATFORM_UIKIT_RENDERER_H_

#include <memory>
#include <string>

#include "platform/uikit/graphics_context.h"
#include "platform/uikit/view.h"

namespace uikit {

// Draws `view` at `scale` pixels per point (0, or anything not positive:
// the main screen's scale) into a bitmap of its bounds size.
std::unique_ptr<CGContext> render(UIView& view, double scale);

// Renders `view` as render() does and writes it to `path` as PNG; false
// when the file cannot be written or the view has no pixels to write (an
// empty bounds size).
bool renderPNG(UIView& view, const std::string& path, double scale = 0);

}  // namespace uikit

#endif  // PLATFORM_UIKIT_RENDERER_H_
