// The production URL session against the fake platform server on
// 127.0.0.1: what it sends, what it refuses and where it completes.
#include "platform/foundation/url_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "testing/picture_fixtures.h"
#include "testing/platform_server_test_support.h"

namespace foundation {
namespace {

using quoba::testing::ServerReply;

struct Completed {
  URLTaskResult result;
  std::thread::id thread;
};

// The shared server fixture serves the picture routes; redirects are added:
// "/hop<n>" takes n redirects to reach a picture.
class URLSessionTest : public quoba::testing::PlatformServerTest {
 protected:
  void SetUp() override {
    WithPlatformServer::SetUp();
    if (HasFatalFailure()) return;
    for (int hops = 1; hops <= 6; ++hops) {
      const std::string next = hops == 1 ? "/p/1001.png" : "/hop" + std::to_string(hops - 1);
      server_.route("GET", "/hop" + std::to_string(hops),
                    [next](const quoba::testing::ReceivedRequest&) {
                      return ServerReply{302, "", "text/plain", {{"Location", next}}};
                    });
    }
  }

  std::string served(const std::string& path) const {
    return quoba::testing::pictureUrl(server_, path);
  }

  // Runs one task to its end (bounded wait, no sleep) and notes the thread
  // it completed on.
  static Completed run(URLSession& session, const std::string& text) {
    auto promise = std::make_shared<std::promise<Completed>>();
    std::future<Completed> done = promise->get_future();
    session.dataTask(*URL::parse(text), [promise](URLTaskResult result) {
      promise->set_value(Completed{std::move(result), std::this_thread::get_id()});
    });
    EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    Completed completed = done.get();
    EXPECT_NE(completed.thread, std::this_thread::get_id()) << "completed inside dataTask()";
    return completed;
  }

  CurlURLSession session_;
};

TEST_F(URLSessionTest, GetsThePlainUrlOnAWorker) {
  const Completed got = run(session_, served("/p/1001.png?size=large"));
  ASSERT_FALSE(got.result.error) << *got.result.error;
  ASSERT_TRUE(got.result.response);
  EXPECT_EQ(got.result.response->statusCode, 200);
  EXPECT_EQ(got.result.response->headers.at("content-type"), "image/png");
  EXPECT_EQ(got.result.body, quoba::testing::pictureReply("/p/1001.png").body);
  const auto received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].queryValue("size"), "large");
}

TEST_F(URLSessionTest, FollowsUpToFiveRedirects) {
  const Completed five = run(session_, served("/hop5?token=secret"));
  ASSERT_FALSE(five.result.error) << *five.result.error;
  EXPECT_EQ(five.result.response->statusCode, 200);
  EXPECT_EQ(five.result.body, quoba::testing::pictureReply("/p/1001.png").body);
  EXPECT_EQ(server_.received().size(), 6u);

  server_.clearReceived();
  const Completed six = run(session_, served("/hop6?token=secret"));
  ASSERT_TRUE(six.result.error);
  EXPECT_FALSE(six.result.response);
  EXPECT_EQ(six.result.error->find("secret"), std::string::npos) << *six.result.error;
  EXPECT_EQ(server_.received().size(), 6u) << "the sixth redirect is not followed";

  // A session whose limits allow none hands the redirect back as it is.
  CurlURLSession none(CurlLimits{});
  server_.clearReceived();
  const Completed back = run(none, served("/hop1"));
  ASSERT_TRUE(back.result.response);
  EXPECT_EQ(back.result.response->statusCode, 302);
  EXPECT_EQ(back.result.response->headers.at("location"), "/p/1001.png");
  EXPECT_EQ(server_.received().size(), 1u);
}

TEST_F(URLSessionTest, BodyOverTheCapFails) {
  CurlURLSession capped(
      CurlLimits{std::chrono::milliseconds(2'000), std::chrono::milliseconds(10'000), 1'000});
  const std::string url = served("/p/1001.png?secret=value");
  const Completed got = run(capped, url);
  ASSERT_TRUE(got.result.error);
  EXPECT_FALSE(got.result.response);
  EXPECT_EQ(*got.result.error, "The reply body is larger than 1000 bytes.");
  EXPECT_TRUE(got.result.body.empty());
}

TEST_F(URLSessionTest, RefusesOtherSchemesWithoutTheNetwork) {
  const std::string port = std::to_string(server_.port());
  for (const std::string& text :
       std::vector<std::string>{"ftp://127.0.0.1:" + port + "/p/1001.png",
                                "file://localhost/etc/hostname", "gopher://127.0.0.1:" + port}) {
    SCOPED_TRACE(text);
    const Completed got = run(session_, text);
    EXPECT_EQ(got.result.error, URLSession::kRefusedSchemeMessage);
    EXPECT_FALSE(got.result.response);
  }
  EXPECT_TRUE(server_.received().empty());
}

}  // namespace
}  // namespace foundation
