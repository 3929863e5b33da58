/*
 * Tests the process-wide QuobaSDK: an app key read as absent when empty, settings replaced on
 * every initSDK(), and the choice between an installed transport and the default one. All tests
 * share the one instance, so each sets what it later reads.
 */
#include "platform/sdk/common/quoba_sdk.h"

#include <gtest/gtest.h>

#include <memory>

#include "testing/fake_http_transport.h"

namespace quoba {
namespace {

TEST(QuobaSdkTest, AppKeyIsAbsentWhenEmptyAndReplacedOnReinit) {
  QuobaSDK& sdk = QuobaSDK::shared();
  // An empty key is stored but reads back as absent.
  sdk.initSDK("");
  EXPECT_FALSE(sdk.appKey().has_value());
  sdk.initSDK("first-key");
  EXPECT_EQ(sdk.appKey(), "first-key");
  sdk.initSDK("second-key");
  EXPECT_EQ(sdk.appKey(), "second-key");
}

TEST(QuobaSdkTest, HostsDefaultToProductionAndFollowEachInit) {
  QuobaSDK& sdk = QuobaSDK::shared();
  Hosts local("127.0.0.1:8080");
  ApprovalType approval{"individual"};
  sdk.initSDK("key", local, approval);
  EXPECT_EQ(sdk.hosts(), local);
  EXPECT_EQ(sdk.approvalType(), approval);
  // Omitting hosts and approval type resets them to the defaults instead of keeping the previous
  // values.
  sdk.initSDK("key");
  EXPECT_EQ(sdk.hosts(), Hosts());
  EXPECT_EQ(sdk.approvalType(), ApprovalType());
}

TEST(QuobaSdkTest, SetTransportInstallsAndNullRestoresTheDefault) {
  QuobaSDK& sdk = QuobaSDK::shared();
  auto fake = std::make_shared<quoba::testing::FakeHttpTransport>();
  sdk.setTransport(fake);
  EXPECT_EQ(sdk.transport(), fake);
  // Null clears the installed transport, so transport() falls back to the default one.
  sdk.setTransport(nullptr);
  const auto fallback = sdk.transport();
  ASSERT_NE(fallback, nullptr);
  EXPECT_NE(fallback, fake);
  // The default is created on first use and the same object is returned afterwards.
  EXPECT_EQ(sdk.transport(), fallback);  // made once, then kept
}

}  // namespace
}  // namespace quoba
