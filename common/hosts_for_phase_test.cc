/*
 * Checks that hostsForPhase returns the expected full set for each phase and that every host name
 * parses as an https URL. It also checks that Production equals the SDK defaults and shares Cbt's
 * schemes, and that the non-production sharer hosts sit on the development network. A last test
 * checks that approvalTypeWithType keeps an empty text as present.
 */
#include "common/hosts_for_phase.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/foundation/url.h"

namespace quoba::dudaruv {
namespace {

TEST(HostsForPhaseTest, EachPhaseHasItsHostsAndSchemes) {
  struct Case {
    Phase phase;
    quoba::Hosts expected;
  };
  // The expected sets repeat the texts as literals instead of using the source's constants, so a
  // changed constant fails here.
  const Case cases[] = {
      {Phase::Dev,
       quoba::Hosts("api.dev.quoba.example", "vapi.dev.quoba.example", "accounts.dev.quoba.example",
                    "oauth.dev.quoba.example", "alphatrellumauth", "channel.dev.quoba.example",
                    "alphasharo", "alphapelto-5.9.7", "sharer.dev.quoba.example")},
      {Phase::Sandbox,
       quoba::Hosts("api.sandbox.quoba.example", "vapi.sandbox.quoba.example",
                    "accounts.sandbox.quoba.example", "oauth.sandbox.quoba.example",
                    "alphatrellumauth", "channel.sandbox.quoba.example", "alphasharo",
                    "alphapelto-5.9.7", "sharer.sandbox.dev.quoba.example")},
      {Phase::Cbt, quoba::Hosts("api.beta.quoba.example", "vapi.beta.quoba.example",
                                "accounts.beta.quoba.example", "oauth.beta.quoba.example",
                                "quobatrellumauth", "channel.beta.quoba.example", "quobasharo",
                                "quobapelto-5.9.7", "sharer.beta.dev.quoba.example")},
      {Phase::Production, quoba::Hosts()},
  };
  for (const Case& c : cases) {
    // Labels any failure inside the loop with the phase's raw value, e.g. "Sandbox".
    SCOPED_TRACE(rawValue(c.phase));
    const quoba::Hosts hosts = hostsForPhase(c.phase);
    EXPECT_EQ(hosts, c.expected);
    // Every host name makes a valid https URL under the reserved domain.
    for (const std::string* host : {&hosts.qapi, &hosts.vapi, &hosts.auth, &hosts.qauth,
                                    &hosts.channel, &hosts.sharerSharo}) {
      // ASSERT_TRUE ends the test on a failed parse, before url is dereferenced on the next line.
      const std::optional<foundation::URL> url = foundation::URL::parse("https://" + *host + "/");
      ASSERT_TRUE(url.has_value()) << *host;
      EXPECT_TRUE(url->host().ends_with(".quoba.example")) << *host;
    }
  }
}

TEST(HostsForPhaseTest, ProductionIsTheSdkDefaultsAndSharesCbtSchemes) {
  const quoba::Hosts production = hostsForPhase(Phase::Production);
  EXPECT_EQ(production, quoba::Hosts());
  // Pins one concrete default, so a change in the SDK's own defaults shows up here and not only
  // through equality.
  EXPECT_EQ(production.qapi, "api.quoba.example");
  const quoba::Hosts cbt = hostsForPhase(Phase::Cbt);
  EXPECT_EQ(cbt.peltoAuth, production.peltoAuth);
  EXPECT_EQ(cbt.peltoSharo, production.peltoSharo);
  EXPECT_EQ(cbt.peltoSharoVersion, production.peltoSharoVersion);
}

TEST(HostsForPhaseTest, NonProductionSharersAreOnTheDevelopmentNetwork) {
  // Production is left out because its sharer host comes from the SDK defaults, not from this
  // file.
  for (Phase phase : {Phase::Dev, Phase::Sandbox, Phase::Cbt}) {
    EXPECT_TRUE(hostsForPhase(phase).sharerSharo.ends_with(".dev.quoba.example"))
        << rawValue(phase);
  }
}

TEST(ApprovalTypeTest, KeepsTheGivenTextEvenWhenEmpty) {
  EXPECT_EQ(approvalTypeWithType("individual").type, "individual");
  const quoba::ApprovalType empty = approvalTypeWithType("");
  // has_value is checked first, so nullopt is caught here before the dereference below.
  ASSERT_TRUE(empty.type.has_value());
  EXPECT_EQ(*empty.type, "");
  EXPECT_NE(empty, quoba::ApprovalType());
}

}  // namespace
}  // namespace quoba::dudaruv
