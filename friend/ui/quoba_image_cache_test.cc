/*
 * Tests of the quoba() wrapper's two setImage forms, run against a fake URL session and the main
 * queue. A test starts a load, answers its request through `session_` by the request's index in
 * order of sending, then drains the main queue, and only then checks the view and the results that
 * `recordInto` logged. The cases cover a memory hit, each kind of download outcome, text that is
 * no URL, latest-request-wins and how long a pending load holds its view.
 */
#include "friend/ui/quoba_image_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/ui/image_cache.h"
#include "platform/foundation/main_queue.h"
#include "testing/picture_test_support.h"

namespace quoba::dudaruv {
namespace {

using uikit::UIImageView;
using Results = std::vector<QuobaImageCacheResult>;

class QuobaImageCacheTest : public FakeSessionTest {
 protected:
  // A laid-out image view, so a later setNeedsLayout() shows.
  static std::shared_ptr<UIImageView> imageView() {
    auto view = UIImageView::create(uikit::CGRect(0, 0, 48, 48));
    view->layoutIfNeeded();
    return view;
  }

  // The handler also checks that delivery happens on the main thread. It captures `results` by
  // reference, so each test drains the queue before its vector goes out of scope.
  QuobaImageCacheHandler recordInto(Results& results) {
    return [&results](QuobaImageCacheResult result) {
      EXPECT_TRUE(foundation::MainQueue::isMainThread());
      results.push_back(result);
    };
  }

  // `kPath` is the path part of `text_`. The memory-hit test stores its picture under this path
  // and expects the lookup for `url(text_)` to find it.
  static constexpr char kPath[] = "/p/1001.png";
  const std::string text_ = "http://127.0.0.1:1/p/1001.png";
};

TEST_F(QuobaImageCacheTest, MemoryHitOfTheUrlFormIsSetBeforeTheCallReturns) {
  ImageMemCache::shared().saveToMemory(picture(kPath), kPath);
  auto view = imageView();
  Results results;
  quoba(view).setImage(url(text_), recordInto(results));
  EXPECT_TRUE(shows(*view, kPath));
  EXPECT_TRUE(view->needsLayout());
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_TRUE(results.empty()) << "the handler is not called on a memory hit";
  // A memory hit sends no request at all.
  EXPECT_TRUE(session_->requestedUrls().empty());

  // The text form makes no memory lookup of its own: the same picture comes
  // through the main queue, with success.
  auto other = imageView();
  quoba(other).setImage(text_, recordInto(results));
  EXPECT_FALSE(other->image());
  EXPECT_TRUE(results.empty());
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_TRUE(shows(*other, kPath));
  EXPECT_EQ(results, Results{QuobaImageCacheResult::success});
  // Still no request: the text form's load was served from the cache that the first half filled,
  // only later and through the queue.
  EXPECT_TRUE(session_->requestedUrls().empty());
}

// Before each case the view already shows another picture, so a load that brings no picture is
// seen to clear it and not to leave it as it was. A 500 reply whose body is a picture still counts
// as success.
TEST_F(QuobaImageCacheTest, DownloadOutcomesReachTheViewAndTheHandler) {
  struct Case {
    const char* name;
    std::function<void(testing::FakeURLSession&)> answer;
    bool picture;
  };
  const Case cases[] = {
      {"picture", [](testing::FakeURLSession& s) { s.answer(0, 200, pictureBytes(kPath)); }, true},
      {"error status with a picture body",
       [](testing::FakeURLSession& s) { s.answer(0, 500, pictureBytes(kPath)); }, true},
      {"not a picture", [](testing::FakeURLSession& s) { s.answer(0, 200, "<html>"); }, false},
      {"empty body", [](testing::FakeURLSession& s) { s.answer(0, 204, ""); }, false},
      {"transport error", [](testing::FakeURLSession& s) { s.fail(0, "timed out"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAfresh();
    auto view = imageView();
    view->setImage(picture("/p/1002.jpg"));  // what the view showed before
    Results results;
    quoba(view).setImage(url(text_), recordInto(results));
    c.answer(*session_);
    EXPECT_TRUE(results.empty()) << "delivered on the main queue, not on the session's thread";
    foundation::MainQueue::shared().runUntilIdle();
    EXPECT_EQ(results,
              Results{c.picture ? QuobaImageCacheResult::success : QuobaImageCacheResult::fail});
    if (c.picture) {
      EXPECT_TRUE(shows(*view, kPath));
    } else {
      EXPECT_FALSE(view->image()) << "a load without a picture clears the view";
    }
    // Afterwards the cache holds the URL exactly when the load brought a picture.
    EXPECT_EQ(ImageCache::shared().loadImage(url(text_)).has_value(), c.picture);
  }
}

TEST_F(QuobaImageCacheTest, TextThatIsNoUrlFailsAtOnceAndLeavesTheView) {
  // Each of these, the data: text included, must fail to parse. `fail` is logged before any queue
  // run, and no request is sent.
  for (const char* text : {"", "not a url", "http://", "data:image/png;base64,AAAA"}) {
    SCOPED_TRACE(text);
    auto view = imageView();
    view->setImage(picture(kPath));
    Results results;
    quoba(view).setImage(std::string_view(text), recordInto(results));
    EXPECT_EQ(results, Results{QuobaImageCacheResult::fail});
    EXPECT_TRUE(shows(*view, kPath));
  }
  EXPECT_TRUE(session_->requestedUrls().empty());
}

// Deviation from first-come order: the latest request of a view wins, and
// an older load that finishes last changes nothing.
TEST_F(QuobaImageCacheTest, OlderSlowerLoadDoesNotReplaceTheNewerPicture) {
  // Worked trace: the first call gets token 1 and the second gets token 2, which overwrites the
  // view's entry. Request 1 finishes first, matches token 2, sets its picture and erases the
  // entry. Request 0 then finds no entry, so it leaves the view alone and logs `fail`.
  auto view = imageView();
  Results first;
  Results second;
  quoba(view).setImage(url("http://127.0.0.1:1/p/1001.png"), recordInto(first));
  quoba(view).setImage(std::string_view("http://127.0.0.1:1/p/1002.jpg"), recordInto(second));
  answerWithPicture(1, "/p/1002.jpg");
  foundation::MainQueue::shared().runUntilIdle();
  answerWithPicture(0, "/p/1001.png");
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_TRUE(shows(*view, "/p/1002.jpg"));
  EXPECT_EQ(second, Results{QuobaImageCacheResult::success});
  EXPECT_EQ(first, Results{QuobaImageCacheResult::fail});
}

TEST_F(QuobaImageCacheTest, LoadWithoutHandlerKeepsTheViewAliveAndSetsIt) {
  auto view = imageView();
  std::weak_ptr<UIImageView> watch = view;
  quoba(view).setImage(url(text_));
  view.reset();
  // The completion closure captures the shared_ptr, so the view outlives the caller's reference.
  // It is released once the closure has run.
  EXPECT_FALSE(watch.expired()) << "the pending load holds the view";
  answerWithPicture(0, kPath);
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_TRUE(watch.expired());

  auto kept = imageView();
  EXPECT_EQ(quoba(kept).base(), kept);
  // Each quoba() call makes a new wrapper, but every wrapper points at the same view.
  EXPECT_EQ(quoba(kept).base(), quoba(kept).base());
  quoba(kept).setImage(url("http://127.0.0.1:1/p/1002.jpg"));
  // This load is the test's second request, so it has index 1.
  answerWithPicture(1, "/p/1002.jpg");
  foundation::MainQueue::shared().runUntilIdle();
  EXPECT_TRUE(shows(*kept, "/p/1002.jpg"));
}

}  // namespace
}  // namespace quoba::dudaruv
