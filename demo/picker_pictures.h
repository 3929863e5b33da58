// Picker pictures: friend picker states beyond the scripted session's
// open, search and pick (entry_point_session.h), in the Korean interface,
// against the embedded fake server. Each picture opens a picker on a
// PickerStage as a partner app does, drives it as a user would and draws
// the window:
//   picker_popup_landscape.png   the popup card, turned to landscape
//   picker_search_empty.png      a search that finds nothing
//   picker_limit_alert.png       a fourth pick refused at a limit of three
//   picker_members.png           a chat's members, all picked
//   picker_no_friend.png         nobody to show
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
