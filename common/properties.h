// The stored server phase: the partner app's choice of phase, kept across
// launches as the phase's raw value under PhaseKey() in
// foundation::UserDefaults::standard(). No entry means no phase chosen.
//
// Nothing in the kit calls these; they are offered to the host app, which
// turns a phase into a host set with hostsForPhase(). Any thread; the user
// defaults do the locking.
#ifndef COMMON_PROPERTIES_H_
#define COMMON_PROPERTIES_H_

#include <optional>

#include "common/phase.h"

namespace quoba::dudaruv {

// The stored phase; none when nothing is stored or the stored text is not
// exactly one of the four raw values.
std::optional<Phase> phase();

// Stores the phase's raw value, then asks the user defaults to write to disk.
void setPhase(Phase phase);

// Removes the stored phase. Requests no extra write (the user defaults write
// every change anyway).
void deletePhase();

}  // namespace quoba::dudaruv

#endif  // COMMON_PROPERTIES_H_
