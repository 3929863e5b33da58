// Demo pictures: draws a few of the picker's shared views with the renderer
// and writes them as PNG files into a folder, so people can see what the
// headless UI layer shows:
//   empty_view_light.png, empty_view_dark.png  the empty friend list
//   profile_tiles.png                          squircle-masked profile tiles
//   and the bars and section views of bar_pictures.h
// Text is measured and drawn with the Pango measurer, which this installs
// as the current one.
//
// Main thread only.
#ifndef DEMO_DEMO_PICTURES_H_
#define DEMO_DEMO_PICTURES_H_

#include <optional>
#include <string>
#include <vector>

namespace dudaruv_demo {

// Writes the pictures into `directory`; the paths written, or none when the
// fonts are missing or a file could not be written.
std::optional<std::vector<std::string>> writeDemoPictures(const std::string& directory);

}  // namespace dudaruv_demo

#endif  // DEMO_DEMO_PICTURES_H_
