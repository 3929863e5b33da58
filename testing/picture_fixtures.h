// The picture routes of the fake server: profile and chat pictures for the
// image loader, drawn at build time by make_fixture_pictures (made-up
// faces, initials and colour tiles; nothing is a photo of anyone).
//
// Routes (GET, no credentials wanted):
//   /p/<id>.png, /p/<id>.jpg  a profile picture, PNG or JPEG by the ending:
//                             design id % 8 (six faces, two initials), side
//                             96, 160 or 320 pixels by (id / 8) % 3
//   /c/<id>.png, /c/<id>.jpg  a chat picture: colour tile id % 4, side by
//                             (id / 4) % 3
//   /p/slow.png               a picture held back by the server until its
//                             gate opens (ReplyGate), at most kMaxHold
//   /p/broken.png             200 with "image/png" but a body that is no
//                             picture
//   /p/large/<id>.png         one PNG of 4096 x 4096 pixels (about 58 KB)
//                             for any id, so each id is a picture of its own
//                             to the memory cache
//   /p/large/<id>.jpg         likewise one progressive colour JPEG of 4096 x
//                             4096 pixels, without colour subsampling
//   /p/wide/<id>.png          likewise one clear 16-bit RGBA PNG of
//                             16777216 x 1 pixels (about 130 KB)
//   /p/trailing/<id>.png      likewise one 2 x 1 PNG whose image data runs
//                             on with 1 GiB of zeros after its rows (about
//                             1 MiB)
//   /p/many-scans.jpg         a baseline JPEG of 4096 x 4096 with five scans
//                             whose data runs out at once (about 870 bytes)
//   /p/repeated-scans.jpg     a progressive JPEG of 4096 x 4096 whose AC
//                             refinement scan comes 998 times (1000 scans)
// Anything else under /p/ or /c/ is a 404 with a JSON error body. The
// id must be a whole number from 0; its picture is the same on every run.
//
// The picker fixtures' picture URLs (kFixturePictureHost + "/p/<id>.png",
// every third id ".jpg") point at these routes once servedPictureUrls() has
// put the server's own host in their place, as the picker routes do.
//
// The routes run on the server's threads; ReplyGate is thread-safe.
#ifndef TESTING_PICTURE_FIXTURES_H_
#define TESTING_PICTURE_FIXTURES_H_

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "testing/fake_platform_server.h"

namespace quoba::testing {

// The host of the picture URLs in the fixtures, before a route serves them.
inline constexpr char kFixturePictureHost[] = "https://img.fixture.example";
inline constexpr char kSlowPicturePath[] = "/p/slow.png";
inline constexpr char kBrokenPicturePath[] = "/p/broken.png";
inline constexpr char kManyScanPicturePath[] = "/p/many-scans.jpg";
inline constexpr char kRepeatedScanPicturePath[] = "/p/repeated-scans.jpg";
// The side in pixels of the pictures under /p/large/ and of the two above.
inline constexpr int kLargePictureSide = 4096;
// The folders of the pictures served under any id.
inline constexpr char kLargePictures[] = "/p/large/";
inline constexpr char kWidePictures[] = "/p/wide/";
inline constexpr char kTrailingDataPictures[] = "/p/trailing/";

// Holds replies at a gate until the test opens it, so a test makes a reply
// slow without sleeping: the reply leaves exactly when the test says.
class ReplyGate {
 public:
  // A reply never waits longer, so a gate left shut cannot hang the server.
  static constexpr std::chrono::seconds kMaxHold{5};

  // Lets every waiting and later reply through.
  void open();
  // Server side: returns once the gate is open, or after kMaxHold.
  void pass();

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

// What the picture routes answer for `path`, without holding the slow one.
ServerReply pictureReply(const std::string& path);

// Installs the routes above; `slowGate` holds the slow picture (a new, shut
// gate when none is given). Calling it again replaces the routes.
void installPictureRoutes(FakePlatformServer& server,
                          std::shared_ptr<ReplyGate> slowGate = std::make_shared<ReplyGate>());

// "http://127.0.0.1:<port>" + path: a URL the server's picture routes answer.
std::string pictureUrl(const FakePlatformServer& server, const std::string& path);
// `folder` + "<id>." + `ending`: one of the pictures served under any id
// (kLargePictures, kWidePictures, kTrailingDataPictures), under a path of
// its own.
std::string picturePathFor(const char* folder, std::int64_t id, const char* ending = "png");
// A fixture profile picture URL as the picker fixtures write it ("/p/<id>"
// with ".jpg" for every third id, ".png" otherwise) on kFixturePictureHost.
std::string fixtureProfilePicture(std::int64_t id);
// `text` with every kFixturePictureHost replaced by the server's own base URL.
std::string servedPictureUrls(std::string text, const FakePlatformServer& server);

}  // namespace quoba::testing

#endif  // TESTING_PICTURE_FIXTURES_H_
