// Bar pictures: the picker's bars and section views drawn with the renderer
// in the Korean interface, written as PNG files into a folder:
//   index_bar_portrait_full.png        a friend list with every key shown
//   index_bar_portrait_thinned.png     a long key list thinned to dots
//   index_bar_landscape_full.png       the same in a landscape interface
//   index_bar_landscape_thinned.png
//   index_bar_touched_light.png        a finger on the bar: the letter bubble
//   index_bar_touched_dark.png
//   navi_bar_light.png, navi_bar_dark.png          a long title and a count
//   tab_bar_friend_light.png, tab_bar_chat_light.png, and _dark
//   section_headers_light.png, section_headers_dark.png  with and without line
//
// Turns the interface for the landscape pictures and back to portrait after
// them. Text is measured with whatever TextMeasurer is current (the caller
// installs the Pango one). Main thread only.
#ifndef DEMO_BAR_PICTURES_H_
#define DEMO_BAR_PICTURES_H_

#include <string>
#include <vector>

namespace dudaruv_demo {

// Appends the paths written to `written`; false when a file could not be
// written.
bool writeBarPictures(const std::string& directory, std::vector<std::string>& written);

}  // namespace dudaruv_demo

#endif  // DEMO_BAR_PICTURES_H_
