// Squircle outlines and the helpers that put them on a view: a clipping mask
// of one to four super-ellipse faces, a thin border stroked along the same
// outline, and the operations that take them off again.
//
// The helpers keep no state of their own. What they install lives in the
// view's layer and is recognised later by its name:
//   mask    "squircle-<count>-<frame width>"     (the layer's mask)
//   border  "borderLayer-<count>-<frame width>"  (a sublayer, from the mask helper)
//   border  "borderLayer"                        (a sublayer, from makeSquircleBorder)
// where the frame width is written as the shortest decimal that reads back
// to the same double, with at least one digit after the point ("48.0").
// Equal names mean the installed layer is current, so the mask helper may be
// called on every layout pass and builds nothing while nothing changed.
//
// Outlines are drawn in a 384 x 384 design box (origin top left, y down) and
// scaled uniformly about the origin to the view's width, so they sit at the
// view's top left and stay square on a view that is not.
//
// Main thread only, like the views and layers they touch.
#ifndef FRIEND_UI_SQUIRCLE_H_
#define FRIEND_UI_SQUIRCLE_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/uikit/bezier_path.h"
#include "platform/uikit/color.h"
#include "platform/uikit/view.h"

namespace quoba::dudaruv {

// Side of the square design box the outlines are drawn in.
inline constexpr double kSquircleDesignSize = 384;
// Name of the border that makeSquircleBorder adds, and the prefix of every
// border name.
inline constexpr char kSquircleBorderLayerName[] = "borderLayer";

// A new path with the outline for `count` faces in the design box, unscaled.
// Counts 2, 3 and 4 have outlines of their own; every other count gives the
// one-face outline.
uikit::UIBezierPath getSquirclePath(std::int64_t count = 1);

// Clips `view` to the outline for `count` faces scaled to its width and, when
// `needBorder`, strokes the same outline on top with `borderColor` (no
// stroke when absent) at `borderWidth`. Does nothing while the view's bounds
// width is not positive, its transform has no horizontal scale, or `count`
// lies outside 1...4. A mask whose name is current is kept unless `refresh`;
// a border whose name is current is kept even then; a stale or unwanted
// border (the first sublayer named "borderLayer...") is removed.
void makeSquircleShapeWithPath(uikit::UIView& view, std::int64_t count, bool needBorder,
                               std::optional<uikit::UIColor> borderColor, double borderWidth = 1.0,
                               bool refresh = false);
// The same with every argument at its default: a gray 1-point border, no
// forced refresh.
void makeSquircleShapeWithPath(uikit::UIView& view, std::int64_t count = 1);
// The two-argument form: a gray 1-point border and `refresh` on, so the mask
// is rebuilt at every call.
void makeSquircleShapeWithPath(uikit::UIView& view, std::int64_t count, bool needBorder);

// Adds one more border layer named "borderLayer" along the outline for
// `count` faces scaled to the view's frame width; masks nothing and never
// replaces an earlier border.
void makeSquircleBorder(uikit::UIView& view, double width, const uikit::UIColor& color,
                        std::int64_t count = 1);

// Removes the mask, turns clipping off and removes the layers that
// makeSquircleBorder added (named exactly "borderLayer"); the borders of the
// mask helper stay.
void removeSquircleShape(uikit::UIView& view);

// Removes every sublayer whose name begins with "borderLayer"; the mask and
// unnamed sublayers stay.
void removeSquircleBorder(uikit::UIView& view);

// "squircle-<count>-<width>" and "borderLayer-<count>-<width>" as the mask
// helper names its layers.
std::string squircleMaskName(std::int64_t count, double frameWidth);
std::string squircleBorderName(std::int64_t count, double frameWidth);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_SQUIRCLE_H_
