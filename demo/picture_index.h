// The page that shows the scripted session's pictures: index.html in the
// pictures' folder, one block per entry point (its name, full screen or
// popup, and the outcome the app received), with the light run's pictures
// in one row and the dark run's below, step by step from left to right.
// Blocks stand side by side as the page's width allows, each full-screen
// entry point beside its popup twin. A second section shows the demo's
// other pictures (views, bars, rows and picker states drawn apart from the
// session), each under its file name, linked relative to the page.
//
// Pure apart from writing the file; any thread.
#ifndef DEMO_PICTURE_INDEX_H_
#define DEMO_PICTURE_INDEX_H_

#include <string>
#include <vector>

#include "demo/entry_point_session.h"

namespace dudaruv_demo {

// Writes `directory`/index.html for `runs` and `otherPictures` (paths of
// PNG files, in the order shown); its path, or an empty text when the file
// could not be written.
std::string writePictureIndex(const std::string& directory, const std::vector<EntryPointRun>& runs,
                              const std::vector<std::string>& otherPictures);

}  // namespace dudaruv_demo

#endif  // DEMO_PICTURE_INDEX_H_
