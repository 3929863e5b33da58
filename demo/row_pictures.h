// Row pictures: the friend picker's rows drawn with the renderer in the
// Korean interface, their profile pictures loaded over HTTP from the
// embedded fake server through the kit's loader:
//   rows_light.png, rows_dark.png
//       friend rows: loaded and default pictures, unpicked, picked in a
//       multi-pick and a single-pick list, a long nickname cut at the tail,
//       two disabled friends with their rules' messages; then popup rows
//   chips_light.png, chips_dark.png
//       the strip of picked friends, full screen above, popup below
//   select_all_light.png, select_all_dark.png
//       the select-all row off and on, full screen and popup
// Text is measured and drawn with whatever TextMeasurer is current (the
// caller installs the Pango one).
//
// Main thread only; runs the main queue (real time) until every picture has
// arrived.
#ifndef DEMO_ROW_PICTURES_H_
#define DEMO_ROW_PICTURES_H_

#include <string>
#include <vector>

#include "testing/fake_platform_server.h"

namespace dudaruv_demo {

// Writes the pictures into `directory`, loading from `server` (started, with
// the platform routes installed), and appends the paths written to
// `written`; false when a picture did not arrive or a file could not be
// written.
bool writeRowPictures(const std::string& directory,
                      const quoba::testing::FakePlatformServer& server,
                      std::vector<std::string>& written);

}  // namespace dudaruv_demo

#endif  // DEMO_ROW_PICTURES_H_
