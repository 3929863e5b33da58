// Test support for the picture-loading tests of the picker views: a fixture
// that makes a FakeURLSession the shared session and starts and ends every
// test with an empty memory cache and the main screen's defaults (and fails
// on layout warnings), plus the fixture pictures as bytes and decoded
// images. Main thread only. For test binaries only (uses GoogleTest).
#ifndef TESTING_PICTURE_TEST_SUPPORT_H_
#define TESTING_PICTURE_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "friend/ui/image_mem_cache.h"
#include "platform/foundation/url.h"
#include "platform/foundation/url_session.h"
#include "platform/uikit/image.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/screen.h"
#include "testing/fake_url_session.h"
#include "testing/picture_fixtures.h"
#include "testing/view_test_support.h"

namespace quoba::dudaruv {

class FakeSessionTest : public LayoutCheckedTest {
 protected:
  void SetUp() override {
    LayoutCheckedTest::SetUp();
    startAfresh();
    uikit::UIScreen::main().reset();
  }
  void TearDown() override {
    foundation::URLSession::setShared(nullptr);
    ImageMemCache::shared().removeAllImages();
    uikit::UIScreen::main().reset();
    LayoutCheckedTest::TearDown();
  }

  // A new fake session and an empty memory cache, for each case of a table.
  void startAfresh() {
    session_ = std::make_shared<testing::FakeURLSession>();
    foundation::URLSession::setShared(session_);
    ImageMemCache::shared().removeAllImages();
  }

  static foundation::URL url(const std::string& text) { return *foundation::URL::parse(text); }
  // What the fake server's picture routes answer for `path` ("/p/1001.png").
  static std::string pictureBytes(const std::string& path) {
    return testing::pictureReply(path).body;
  }
  static uikit::UIImage picture(const std::string& path) {
    return *uikit::UIImage::decode(pictureBytes(path));
  }
  // True when `view` shows the picture at `path` (same pixels).
  static bool shows(const uikit::UIImageView& view, const std::string& path) {
    return view.image() && view.image()->rgba() == picture(path).rgba();
  }
  // Answers task `index` of the fake session with the picture at `path`.
  void answerWithPicture(std::size_t index, const std::string& path) {
    session_->answer(index, 200, pictureBytes(path));
  }

  std::shared_ptr<testing::FakeURLSession> session_;
};

}  // namespace quoba::dudaruv

#endif  // TESTING_PICTURE_TEST_SUPPORT_H_
