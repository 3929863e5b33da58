// The server phase a partner app runs against, and the user-defaults key under
// which the chosen phase is stored (see properties.h).
//
// Pure values and constants; safe on any thread.
#ifndef COMMON_PHASE_H_
#define COMMON_PHASE_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

// Raw values are the case names: "Dev", "Sandbox", "Cbt" (closed beta, on the
// beta hosts), "Production".
enum class Phase { Dev, Sandbox, Cbt, Production };

std::string rawValue(Phase phase);

// The phase whose raw value equals text exactly (case-sensitive); none for
// any other text, "" and "cbt" included.
std::optional<Phase> phaseFromRawValue(std::string_view text);

// "com.quoba.sdk.dudaruv.phase". Initialised once on first use; the same
// string object on every call.
const std::string& PhaseKey();

}  // namespace quoba::dudaruv

#endif  // COMMON_PHASE_H_
