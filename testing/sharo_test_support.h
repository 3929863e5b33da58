// Test support for the partner sharing calls: PlatformServerTest (the fake
// platform server, the SDK pointed at it through the real libcurl
// transport), a SharoApi that records (and can replace) its reply
// transformation, and a helper that runs the main queue until a call's one
// completion has arrived. Main thread only. For test binaries only (uses
// GoogleTest).
#ifndef TESTING_SHARO_TEST_SUPPORT_H_
#define TESTING_SHARO_TEST_SUPPORT_H_

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/sharo/sharo_api.h"
#include "testing/await_completion.h"
#include "testing/platform_server_test_support.h"
#include "testing/sharo_fixtures.h"

namespace quoba::dudaruv {

using TextMap = std::map<std::string, std::string>;

using SharoOutcome = testing::Outcome<SharoResult>;

class RecordingSharoApi : public SharoApi {
 public:
  struct Call {
    bool hadResponse = false;
    std::optional<foundation::Data> body;
    std::string targetAppKey;
    std::optional<TextMap> serverCallbackArgs;
  };

  void transformResponseToSharoResult(const std::optional<HttpResponse>& response,
                                      const std::optional<foundation::Data>& data,
                                      const std::string& targetAppKey,
                                      const std::optional<TextMap>& serverCallbackArgs,
                                      const SharoResultCompletion& completion) override {
    calls.push_back(Call{response.has_value(), data, targetAppKey, serverCallbackArgs});
    if (replacement) {
      completion(replacement->first, replacement->second);
    } else {
      SharoApi::transformResponseToSharoResult(response, data, targetAppKey, serverCallbackArgs,
                                               completion);
    }
  }

  std::vector<Call> calls;
  // When set, reported instead of what the platform's transformation gives.
  std::optional<std::pair<std::optional<SharoResult>, Error>> replacement;
};

class SharoServerTest : public testing::PlatformServerTest {
 protected:
  SharoOutcome await(const std::function<void(SharoResultCompletion)>& start) {
    return testing::awaitCompletion<SharoResult>(start);
  }

  // The form fields of `request` as a map (their order is not part of the
  // wire contract).
  static TextMap formOf(const testing::ReceivedRequest& request) {
    return TextMap(request.form.begin(), request.form.end());
  }

  std::shared_ptr<RecordingSharoApi> api_ = std::make_shared<RecordingSharoApi>();
};

}  // namespace quoba::dudaruv

#endif  // TESTING_SHARO_TEST_SUPPORT_H_
