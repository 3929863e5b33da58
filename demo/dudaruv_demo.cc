// The demo host app. It does what a partner app does, against the fake
// platform server embedded in the process (127.0.0.1, ephemeral port):
// starts the SDK with an app key, a token and a host set pointing at that
// server, reads and stores the server phase, prints the host set of each
// phase, and makes one real request, printing the decoded reply. Then it
// runs the scripted session (entry_point_session.h): every picker entry
// point opened, searched, picked from and confirmed, each outcome printed
// as one JSON line, a picture of each screen it showed, and index.html
// (picture_index.h) that shows them by entry point and, below them, every
// other picture the demo draws. It also draws a few of the picker's views
// into PNG files (demo_pictures.h), among them profile badges and friend
// picker rows whose pictures it loads from that server
// (demo_profile_pictures.h, row_pictures.h), friend picker states beyond
// the session's (picker_pictures.h), the chat picker on that server's
// chats (chat_picker_pictures.h) and tab picker states beyond the
// session's (tab_picker_pictures.h).
//
//   dudaruv-demo [--output-dir DIR] [--pictures-dir DIR]
//
// Everything it writes goes into those two folders: the session's pictures
// and index into the pictures folder, by default the folder "pictures"
// beside the program; the other pictures, and the stored phase in
// "demo-defaults.json" unless QUOBA_DEFAULTS_PATH names another file, into
// the output folder, by default "output" beside the program (both inside
// the build tree), so the demo never touches the user's own settings.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/dudaruv_paths.h"
#include "common/hosts_for_phase.h"
#include "common/phase.h"
#include "common/properties.h"
#include "demo/chat_picker_pictures.h"
#include "demo/demo_pictures.h"
#include "demo/demo_profile_pictures.h"
#include "demo/entry_point_session.h"
#include "demo/picker_pictures.h"
#include "demo/picture_index.h"
#include "demo/row_pictures.h"
#include "demo/tab_picker_pictures.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/json.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/api.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/sdk/common/record_reply.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/sdk_json_decoder.h"
#include "platform/sdk/common/sdk_log.h"
#include "platform/sdk/common/urls.h"
#include "testing/fake_platform_server.h"
#include "testing/platform_fixtures.h"

// Fontconfig's process-wide default configuration, which Pango loads when
// the pictures' text is measured and drawn, is never freed; it is not ours to
// free, so the leak checker of sanitizer builds is told to pass over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using quoba::dudaruv::Phase;

// One entry of the picked users' consent reply.
struct UserScope {
  std::int64_t id = 0;
  bool profileNickname = false;
  bool profileImage = false;

  static std::optional<UserScope> decode(quoba::KeyedReader& in) {
    UserScope out;
    in.required("id", out.id);
    in.required("profileNickname", out.profileNickname);
    in.required("profileImage", out.profileImage);
    return in.result(std::move(out));
  }
};

void printHosts(Phase phase) {
  const quoba::Hosts hosts = quoba::dudaruv::hostsForPhase(phase);
  std::cout << "  " << quoba::dudaruv::rawValue(phase) << ": qapi=" << hosts.qapi
            << " vapi=" << hosts.vapi << " auth=" << hosts.auth << " qauth=" << hosts.qauth
            << " channel=" << hosts.channel << " sharer=" << hosts.sharerSharo
            << " schemes=" << hosts.peltoAuth << "," << hosts.peltoSharo << ","
            << hosts.peltoSharoVersion << "\n";
}

std::string storedPhaseText() {
  const std::optional<Phase> phase = quoba::dudaruv::phase();
  return phase ? quoba::dudaruv::rawValue(*phase) : "(none)";
}

// The folders the demo writes into.
struct Folders {
  std::filesystem::path output;
  std::filesystem::path pictures;
};

// The folders "--output-dir DIR" and "--pictures-dir DIR" name, each by
// default beside the program; none for any other command line.
std::optional<Folders> folders(const std::vector<std::string>& args) {
  const std::filesystem::path beside(foundation::Bundle::mainBundle().bundlePath());
  Folders out{beside / "output", beside / "pictures"};
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 == args.size() || args[i + 1].empty()) return std::nullopt;
    if (args[i] == "--output-dir") {
      out.output = args[i + 1];
    } else if (args[i] == "--pictures-dir") {
      out.pictures = args[i + 1];
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Folders> where = folders(std::vector<std::string>(argv + 1, argv + argc));
  if (!where) {
    std::cerr << "usage: dudaruv-demo [--output-dir DIR] [--pictures-dir DIR]\n";
    return 2;
  }
  const std::filesystem::path& output = where->output;
  for (const std::filesystem::path& folder : {where->output, where->pictures}) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
      std::cerr << "demo: cannot make " << folder.string() << ": " << made.message() << "\n";
      return 1;
    }
  }
  ::setenv("QUOBA_DEFAULTS_PATH", (output / "demo-defaults.json").c_str(), /*overwrite=*/0);
  // Request lines (method, path, status, parameter names) are debug lines.
  quoba::SdkLog::setMinimumLevel(quoba::LogLevel::d);

  quoba::testing::FakePlatformServer server;
  const quoba::testing::FakeCredentials credentials;
  if (!server.start()) {
    std::cerr << "demo: could not start the fake platform server\n";
    return 1;
  }
  quoba::testing::installPlatformRoutes(server, credentials);
  std::cout << "fake platform server on " << server.host() << "\n";

  quoba::QuobaSDK::shared().initSDK(credentials.appKey, quoba::Hosts(server.host()));
  quoba::TokenManager::manager().setToken(
      quoba::OAuthToken{.accessToken = credentials.accessToken});

  std::cout << "stored phase: " << storedPhaseText() << "\n";
  quoba::dudaruv::setPhase(Phase::Sandbox);
  std::cout << "stored phase after setPhase(Sandbox): " << storedPhaseText() << "\n";
  std::cout << "host sets:\n";
  for (Phase phase : {Phase::Dev, Phase::Sandbox, Phase::Cbt, Phase::Production}) {
    printHosts(phase);
  }

  const std::string url = quoba::Urls::compose(quoba::dudaruv::DudaruvPaths::userScpoes());
  std::cout << "GET " << url << "\n";
  bool done = false;
  int status = 1;
  quoba::API::appKeyResponseData(
      quoba::HttpMethod::GET, url,
      foundation::Json{{"scope_group", "friend"}, {"target_ids", "[1001,1002,1003]"}}, std::nullopt,
      quoba::ApiType::QApi, true,
      quoba::recordReply<std::vector<UserScope>>(
          quoba::SdkJSONDecoder::custom(),
          [&](std::optional<std::vector<UserScope>> scopes, quoba::Error error) {
            done = true;
            if (error) {
              std::cerr << "request failed: " << error->describe() << "\n";
              return;
            }
            if (!scopes) {
              std::cerr << "the reply did not decode\n";
              return;
            }
            for (const UserScope& scope : *scopes) {
              std::cout << "  user " << scope.id << ": nickname "
                        << (scope.profileNickname ? "shared" : "not shared") << ", image "
                        << (scope.profileImage ? "shared" : "not shared") << "\n";
            }
            status = 0;
          }));
  if (!foundation::MainQueue::shared().runUntil([&] { return done; })) {
    std::cerr << "demo: no reply in time\n";
  }
  // Profile pictures load over HTTP, so they are drawn while the server runs.
  const auto profilePictures = dudaruv_demo::writeProfilePictures(output.string(), server);
  std::vector<std::string> rowPictures;
  const bool rowsDrawn =
      dudaruv_demo::writeRowPictures(output.string(), server, rowPictures) &&
      dudaruv_demo::writeChatPickerPictures(output.string(), server, credentials, rowPictures);
  std::cout << "picker entry points, scripted:\n";
  const auto session =
      dudaruv_demo::runEntryPointSession(where->pictures.string(), std::cout, std::cerr);
  std::vector<std::string> pickerPictures;
  const bool pickersDrawn = dudaruv_demo::writePickerPictures(output.string(), pickerPictures);
  std::vector<std::string> tabPickerPictures;
  const bool tabPickerDrawn =
      dudaruv_demo::writeTabPickerPictures(output.string(), server, credentials, tabPickerPictures);
  server.stop();

  const auto pictures = dudaruv_demo::writeDemoPictures(output.string());
  if (!pictures || !profilePictures || !rowsDrawn || !pickersDrawn || !tabPickerDrawn || !session) {
    std::cerr << "demo: could not draw the pictures\n";
    return 1;
  }
  std::vector<std::string> otherPictures;
  for (const auto* list : std::initializer_list<const std::vector<std::string>*>{
           &*pictures, &*profilePictures, &rowPictures, &pickerPictures, &tabPickerPictures}) {
    otherPictures.insert(otherPictures.end(), list->begin(), list->end());
  }
  const std::string index =
      dudaruv_demo::writePictureIndex(where->pictures.string(), *session, otherPictures);
  if (index.empty()) {
    std::cerr << "demo: could not write the pictures' index\n";
    return 1;
  }
  std::cout << "wrote " << index << " with the session's pictures and the other pictures\n";
  for (const std::string& path : otherPictures) std::cout << "wrote " << path << "\n";
  return status;
}
