// Demo pictures of the profile badge: ProfileImageView composites whose
// pictures come over HTTP from the embedded fake server, through the kit's
// loader and memory cache, and composites with the default pictures, each
// in the light and the dark appearance:
//   profile_rows_light.png, profile_rows_dark.png
//       a friend and chat list: one to four tiles beside the row's name
//   profile_composites_light.png, profile_composites_dark.png
//       large composites of one to four tiles, loaded and default
// Text is measured and drawn with the Pango measurer, which this installs
// as the current one.
//
// Main thread only; runs the main queue (real time) until every tile has
// its picture.
#ifndef DEMO_DEMO_PROFILE_PICTURES_H_
#define DEMO_DEMO_PROFILE_PICTURES_H_

#include <optional>
#include <string>
#include <vector>

#include "testing/fake_platform_server.h"

namespace dudaruv_demo {

// Writes the pictures into `directory`, loading from `server` (started, with
// the platform routes installed); the paths written, or none when the fonts
// are missing, a picture did not arrive or a file could not be written.
std::optional<std::vector<std::string>> writeProfilePictures(
    const std::string& directory, const quoba::testing::FakePlatformServer& server);

}  // namespace dudaruv_demo

#endif  // DEMO_DEMO_PROFILE_PICTURES_H_
