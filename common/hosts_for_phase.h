// Host sets per server phase, and the approval-type factory. Offered to the
// host app, which hands the result to the SDK itself; nothing in the kit calls
// them. Pure values; safe on any thread.
#ifndef COMMON_HOSTS_FOR_PHASE_H_
#define COMMON_HOSTS_FOR_PHASE_H_

#include <string>

#include "common/phase.h"
#include "platform/sdk/common/approval_type.h"
#include "platform/sdk/common/hosts.h"

namespace quoba::dudaruv {

// The nine hosts and URL schemes of a phase. Dev and Sandbox use the
// development ("alpha") URL schemes, Cbt the production ones; the sharer hosts
// of the three non-production phases are on the development network.
// Production is exactly quoba::Hosts(), the SDK's defaults.
quoba::Hosts hostsForPhase(Phase phase);

// An approval type whose type is the given text (an empty text stays empty,
// not absent).
quoba::ApprovalType approvalTypeWithType(std::string type);

}  // namespace quoba::dudaruv

#endif  // COMMON_HOSTS_FOR_PHASE_H_
