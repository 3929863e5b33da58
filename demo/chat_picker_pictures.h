// Chat picker pictures: the chat picker opened through selectChat or
// selectChatPopup in a window of a notched phone over a stand-in of the
// partner app, in the Korean interface, its
// chat list loaded from the embedded fake server and its room pictures over
// HTTP from the same server:
//   chat_list_light.png, chat_list_dark.png            full screen
//   chat_list_popup_light.png, chat_list_popup_dark.png popup over the app
//   chat_search.png       a search by initial consonants
//   chat_picked.png       one room picked, OK enabled
//   chat_empty.png        a user without chats
//   chat_member_picker.png  chat-member mode from a popup: a room picked,
//                         "next", and the member picker over its members
// Each picture is taken on its own PickerStage (picker_stage.h). Text is
// measured and drawn with whatever TextMeasurer is current.
//
// Main thread only; runs the main queue (real time) until each screen
// stands with its pictures.
#ifndef DEMO_CHAT_PICKER_PICTURES_H_
#define DEMO_CHAT_PICKER_PICTURES_H_

#include <string>
#include <vector>

#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

namespace dudaruv_demo {

// Writes the pictures into `directory`, loading from `server` (started, with
// the platform routes for `credentials` installed and the SDK signed in to
// it), and appends the paths written to `written`; false when a screen did
// not stand in time or a file could not be written. The picker routes are
// installed afresh at the end.
bool writeChatPickerPictures(const std::string& directory,
                             quoba::testing::FakePlatformServer& server,
                             const quoba::testing::FakeCredentials& credentials,
                             std::vector<std::string>& written);

}  // namespace dudaruv_demo

#endif  // DEMO_CHAT_PICKER_PICTURES_H_
