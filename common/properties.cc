/*
 * Reads, writes and removes the stored phase in the standard user defaults, converting with
 * rawValue and phaseFromRawValue.
 */
#include "common/properties.h"

#include <string>

#include "platform/foundation/user_defaults.h"

namespace quoba::dudaruv {

std::optional<Phase> phase() {
  const std::optional<std::string> stored = foundation::UserDefaults::standard().string(PhaseKey());
  // A missing entry and an unrecognised text both end as none, so callers cannot tell them apart.
  if (!stored) return std::nullopt;
  return phaseFromRawValue(*stored);
}

void setPhase(Phase phase) {
  foundation::UserDefaults& defaults = foundation::UserDefaults::standard();
  defaults.set(rawValue(phase), PhaseKey());
  defaults.synchronize();
}

void deletePhase() { foundation::UserDefaults::standard().removeObject(PhaseKey()); }

}  // namespace quoba::dudaruv
