// Picker pictures: the friend picker as a partner app opens it, in the
// Korean interface, against the embedded fake server. Each picture opens a
// picker through PickerApi::shared() on a made-up app screen in a key
// window of a notched phone, drives it with taps, typing and rotation as a
// user would, waits until the rows' pictures have arrived over HTTP, and
// draws the window:
//   picker_full_light.png, picker_full_dark.png   the full-screen list
//   picker_popup_portrait.png                     the popup card
//   picker_popup_landscape.png                    the same, turned
//   picker_search_initial.png                     a search for "ㄱ"
//   picker_search_empty.png                       a search that finds nothing
//   picker_three_picks.png                        three picks: chips and count
//   picker_limit_alert.png                        a fourth pick refused
//   picker_single.png                             the single picker, one pick
//   picker_members.png                            a chat's members, all picked
//   picker_no_friend.png                          nobody to show
// Text is measured and drawn with whatever TextMeasurer is current (the
// caller installs the Pango one).
//
// Main thread only; runs the main queue in real time. Leaves the main
// screen, the device and the application as it found them (their defaults).
#ifndef DEMO_PICKER_PICTURES_H_
#define DEMO_PICKER_PICTURES_H_

#include <string>
#include <vector>

namespace dudaruv_demo {

// Writes the pictures into `directory` and appends the paths written to
// `written`; false when a picker did not show or a file could not be
// written. The SDK must be signed in against the fake server, which runs
// with the platform routes installed.
bool writePickerPictures(const std::string& directory, std::vector<std::string>& written);

}  // namespace dudaruv_demo

#endif  // DEMO_PICKER_PICTURES_H_
