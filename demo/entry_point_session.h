// The scripted session of the demo: every picker entry point of
// PickerApi::shared() opened as a partner app opens it and used as its user
// would, against the embedded fake server, in the Korean interface. For each
// entry point the session opens the picker on a PickerStage, runs the entry
// point's script (a search, then picks), taps OK and waits for what the
// app's completion receives. It does so twice, with the picker and the
// app's screen light and then dark, and draws the window after the picker
// has opened and after each step of the script:
//   <entry point>_<light|dark>_<n>_<step>.png, e.g. selectFriends_dark_2_search.png
// Each entry point's outcome (the light run's; the dark run must end the
// same) is printed as one JSON object on a line of its own, keys in
// alphabetical order, the characters that could drive the terminal written
// as \u escapes (terminal_json.h):
//   {"entryPoint":"selectFriend","outcome":"picked","presentation":"fullScreen",
//    "users":{"totalCount":1,"users":[{"favorite":true,"id":1002,...}]}}
//   {"chat":{"id":703,"memberCount":4,...,"type":"regular"},"entryPoint":"selectChat",
//    "outcome":"picked","presentation":"fullScreen"}
//   {"entryPoint":...,"error":{"kind":"ClientFailed","message":"User cancelled.",
//    "reason":"Cancelled"},"outcome":"error",...}
// Users and chats carry the fields the app gets; an absent field is left
// out.
//
// Main thread only; runs the main queue in real time. The SDK must be
// signed in against the fake server with the platform routes installed, and
// the caller installs the Pango text measurer.
#ifndef DEMO_ENTRY_POINT_SESSION_H_
#define DEMO_ENTRY_POINT_SESSION_H_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/foundation/json.h"

namespace dudaruv_demo {

// One picture the session drew.
struct SessionPicture {
  std::string appearance;  // "light" or "dark"
  std::string step;        // "open", then the script's steps
  std::string file;        // the file name, in the session's folder
};

// One entry point as the session ran it.
struct EntryPointRun {
  std::string entryPoint;    // "selectFriends"
  std::string presentation;  // "fullScreen" or "popup"
  foundation::Json outcome;  // the printed object
  std::vector<SessionPicture> pictures;
};

// Runs the session, draws its pictures into `directory` and prints the
// outcomes on `out`. None when a picker did not show, a step found nothing
// to act on, no outcome came, the dark run ended otherwise than the light
// one, or a picture could not be written; the reason goes to `errors`.
std::optional<std::vector<EntryPointRun>> runEntryPointSession(const std::string& directory,
                                                               std::ostream& out,
                                                               std::ostream& errors);

}  // namespace dudaruv_demo

#endif  // DEMO_ENTRY_POINT_SESSION_H_
