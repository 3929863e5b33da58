/*
 * Answers the fake server's picture routes from picture files drawn at build time, each read from
 * disk once and then kept. pictureReply resolves a path in order: the fixed paths first, then the
 * folders that serve one file for any id, then /p/ and /c/, where servePicture turns a numeric id
 * into a design and a side. installPictureRoutes puts pictureReply behind both prefixes and holds
 * only the slow path at a ReplyGate. The other helpers build the paths and URLs that tests
 * request, and swap the fixture host for the server's own.
 */
#include "testing/picture_fixtures.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "testing/platform_fixtures.h"

namespace quoba::testing {
namespace {

// Where the build put the drawn pictures (testing/CMakeLists.txt).
constexpr char kPictureFolder[] = KIT_FIXTURE_PICTURES_DIR;
// The side index advances only once every design has been used, so a single id chooses both the
// design and the side.
constexpr std::array<int, 3> kSides = {96, 160, 320};
constexpr std::array<const char*, 8> kProfileDesigns = {"face0", "face1", "face2",     "face3",
                                                        "face4", "face5", "initials0", "initials1"};
constexpr int kTileDesigns = 4;

// The bytes of a drawn picture file, read once and kept.
std::optional<std::string> pictureFile(const std::string& name) {
  static std::mutex mutex;
  // The map is never freed, so it stays valid during static destruction. The mutex guards it
  // because routes run on the server's threads.
  static auto* const files = new std::map<std::string, std::string>;
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = files->find(name); it != files->end()) return it->second;
  std::ifstream in(std::string(kPictureFolder) + "/" + name, std::ios::binary);
  // A missing file is not remembered, so a later call tries to read it again.
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return files->emplace(name, bytes.str()).first->second;
}

// "<id>.png" or "<id>.jpg" split into the id and the ending.
std::optional<std::pair<std::int64_t, std::string>> idAndEnding(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string ending = name.substr(dot + 1);
  if (ending != "png" && ending != "jpg") return std::nullopt;
  const std::string digits = name.substr(0, dot);
  // Only digits may come before the dot, so "-1.png", "a.png" and "1.gif" get no id and end as
  // 404s.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> id = integerValue(digits);
  if (!id) return std::nullopt;
  return std::make_pair(*id, ending);
}

ServerReply notFound() { return errorReply(404, -404, "no such picture"); }

ServerReply picture(const std::string& file, const std::string& ending) {
  const std::optional<std::string> bytes = pictureFile(file + "." + ending);
  if (!bytes) return errorReply(500, -500, "picture file missing");
  return ServerReply{200, *bytes, ending == "png" ? "image/png" : "image/jpeg"};
}

// The picture of `name` under a folder whose designs are `design(id)`,
// each of `designCount` designs at the three sides in turn.
template <class DesignName>
ServerReply servePicture(const std::string& name, int designCount, DesignName design) {
  const auto parsed = idAndEnding(name);
  if (!parsed) return notFound();
  const auto [id, ending] = *parsed;
  // For "1001.png" under /p/ with 8 designs: the design is 1001 % 8 = 1, giving "face1", and the
  // side is (1001 / 8) % 3 = 125 % 3 = 2, giving 320, so the file is "face1-320.png".
  const int side = kSides[static_cast<std::size_t>((id / designCount) % kSides.size())];
  return picture(design(id % designCount) + "-" + std::to_string(side), ending);
}

}  // namespace

void ReplyGate::open() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
  }
  // pass() checks open_ under the same lock, so a pass() that comes after open() returns at once
  // instead of waiting for a notify it missed.
  opened_.notify_all();
}

void ReplyGate::pass() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The timeout's result is ignored: after kMaxHold the reply goes out even though the gate is
  // still shut.
  opened_.wait_for(lock, kMaxHold, [this] { return open_; });
}

ServerReply pictureReply(const std::string& path) {
  if (path == kBrokenPicturePath) return ServerReply{200, "this is not a picture", "image/png"};
  // These fixed paths are checked before the /p/ folder because their names have no numeric id and
  // would otherwise be 404s. The slow picture is not held here.
  if (path == kSlowPicturePath) return picture("face0-96", "png");
  if (path == kManyScanPicturePath) return picture("many-scans-4096", "jpg");
  if (path == kRepeatedScanPicturePath) return picture("repeated-scans-4096", "jpg");
  // One picture for any id, in the endings it comes in.
  const std::pair<const char*, std::map<std::string, const char*>> families[] = {
      {kLargePictures, {{"png", "large-4096"}, {"jpg", "progressive-4096"}}},
      {kWidePictures, {{"png", "wide-16777216x1"}}},
      {kTrailingDataPictures, {{"png", "trailing-data"}}},
  };
  for (const auto& [folder, files] : families) {
    // The first folder whose prefix matches decides the reply. An ending that folder lacks, such
    // as "/p/wide/1.jpg", is a 404 rather than a fall-through to /p/.
    if (!path.starts_with(folder)) continue;
    const auto parsed = idAndEnding(path.substr(std::string_view(folder).size()));
    const auto file = parsed ? files.find(parsed->second) : files.end();
    if (file == files.end()) return notFound();
    return picture(file->second, parsed->second);
  }
  if (path.starts_with("/p/")) {
    return servePicture(path.substr(3), static_cast<int>(kProfileDesigns.size()),
                        [](std::int64_t design) { return std::string(kProfileDesigns[design]); });
  }
  if (path.starts_with("/c/")) {
    return servePicture(path.substr(3), kTileDesigns,
                        [](std::int64_t design) { return "tile" + std::to_string(design); });
  }
  return notFound();
}

void installPictureRoutes(FakePlatformServer& server, std::shared_ptr<ReplyGate> slowGate) {
  // The lambda keeps its own share of the gate, so the gate lives as long as the routes do.
  auto serve = [slowGate](const ReceivedRequest& request) {
    if (request.path == kSlowPicturePath) slowGate->pass();
    return pictureReply(request.path);
  };
  server.routePrefix("GET", "/p/", serve);
  server.routePrefix("GET", "/c/", serve);
}

std::string pictureUrl(const FakePlatformServer& server, const std::string& path) {
  return "http://" + server.host() + path;
}

std::string picturePathFor(const char* folder, std::int64_t id, const char* ending) {
  return folder + std::to_string(id) + "." + ending;
}

std::string fixtureProfilePicture(std::int64_t id) {
  // Every third id, 0 included, is a JPEG: 6 gives ".../p/6.jpg" and 7 gives ".../p/7.png".
  return std::string(kFixturePictureHost) + "/p/" + std::to_string(id) +
         (id % 3 == 0 ? ".jpg" : ".png");
}

std::string servedPictureUrls(std::string text, const FakePlatformServer& server) {
  const std::string from = kFixturePictureHost;
  const std::string to = pictureUrl(server, "");
  // The next search starts after the inserted text, so a replacement that itself contains the
  // fixture host is not replaced again and again.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace quoba::testing
