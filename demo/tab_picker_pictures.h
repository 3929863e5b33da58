// Tab picker pictures: tab picker states beyond the scripted session's
// (entry_point_session.h: the friend tab searched and picked from, full
// screen; the chat tab searched and picked from, as a popup), in the Korean
// interface, against the embedded fake server. Each picture opens the tab
// picker on a PickerStage through select() or selectPopup(), drives it as a
// user would and draws the window:
//   tab_chat_light.png, tab_chat_dark.png   the chat tab, full screen
//   tab_search_no_result.png                a search that finds nothing, as
//                                           a dark popup
//   tab_chat_members.png                    chat-member mode: a chat picked
//                                           and its members shown by "다음"
//   tab_consent_login.png                   opened after the user logged in
//                                           to give a missing consent
// Text is measured and drawn with whatever TextMeasurer is current (the
// caller installs the Pango one).
//
// Main thread only; runs the main queue in real time. Leaves the main
// screen, the device and the application as it found them (their defaults).
#ifndef DEMO_TAB_PICKER_PICTURES_H_
#define DEMO_TAB_PICKER_PICTURES_H_

#include <string>
#include <vector>

#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

namespace dudaruv_demo {

// Writes the pictures into `directory`, loading from `server` (started, with
// the platform routes installed for `credentials`, which the SDK is signed
// in with), and appends the paths written to `written`; false when a picker
// did not show, a step found nothing to act on or a file could not be
// written.
bool writeTabPickerPictures(const std::string& directory,
                            quoba::testing::FakePlatformServer& server,
                            const quoba::testing::FakeCredentials& credentials,
                            std::vector<std::string>& written);

}  // namespace dudaruv_demo

#endif  // DEMO_TAB_PICKER_PICTURES_H_
