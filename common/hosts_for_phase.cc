/*
 * Maps each non-production phase to a host set spelled out in literals, and wraps a text into an
 * approval type. hostsForPhase builds a new quoba::Hosts by value on every call. Production leaves
 * the switch and gets the Hosts() defaults.
 */
#include "common/hosts_for_phase.h"

#include <utility>

namespace quoba::dudaruv {
namespace {

// URL schemes of the development builds of the messenger app.
constexpr char kAlphaPeltoAuth[] = "alphatrellumauth";
// Dev and Sandbox share these three scheme constants; only the host names differ between them.
constexpr char kAlphaPeltoSharo[] = "alphasharo";
constexpr char kAlphaPeltoSharoVersion[] = "alphapelto-5.9.7";
// URL schemes of the released messenger app.
constexpr char kQuobaPeltoAuth[] = "quobatrellumauth";
constexpr char kQuobaPeltoSharo[] = "quobasharo";
constexpr char kQuobaPeltoSharoVersion[] = "quobapelto-5.9.7";

}  // namespace

quoba::Hosts hostsForPhase(Phase phase) {
  switch (phase) {
    case Phase::Dev:
      return quoba::Hosts("api.dev.quoba.example", "vapi.dev.quoba.example",
                          "accounts.dev.quoba.example", "oauth.dev.quoba.example", kAlphaPeltoAuth,
                          "channel.dev.quoba.example", kAlphaPeltoSharo, kAlphaPeltoSharoVersion,
                          "sharer.dev.quoba.example");
    case Phase::Sandbox:
      return quoba::Hosts("api.sandbox.quoba.example", "vapi.sandbox.quoba.example",
                          "accounts.sandbox.quoba.example", "oauth.sandbox.quoba.example",
                          kAlphaPeltoAuth, "channel.sandbox.quoba.example", kAlphaPeltoSharo,
                          kAlphaPeltoSharoVersion, "sharer.sandbox.dev.quoba.example");
    case Phase::Cbt:
      return quoba::Hosts("api.beta.quoba.example", "vapi.beta.quoba.example",
                          "accounts.beta.quoba.example", "oauth.beta.quoba.example",
                          kQuobaPeltoAuth, "channel.beta.quoba.example", kQuobaPeltoSharo,
                          kQuobaPeltoSharoVersion, "sharer.beta.dev.quoba.example");
    case Phase::Production:
      // Break rather than return, so Production and any value no case matches both reach the
      // default return below.
      break;
  }
  return quoba::Hosts();
}

quoba::ApprovalType approvalTypeWithType(std::string type) {
  quoba::ApprovalType approvalType;
  // Assigning always engages the optional field, even for "". That is why an empty text gives a
  // result that compares unequal to ApprovalType().
  approvalType.type = std::move(type);
  return approvalType;
}

}  // namespace quoba::dudaruv
