#include "common/phase.h"

namespace quoba::dudaruv {

std::string rawValue(Phase phase) {
  switch (phase) {
    case Phase::Dev:
      return "Dev";
    case Phase::Sandbox:
      return "Sandbox";
    case Phase::Cbt:
      return "Cbt";
    case Phase::Production:
      return "Production";
  }
  return "";
}

std::optional<Phase> phaseFromRawValue(std::string_view text) {
  for (Phase phase : {Phase::Dev, Phase::Sandbox, Phase::Cbt, Phase::Production}) {
    if (text == rawValue(phase)) return phase;
  }
  return std::nullopt;
}

const std::string& PhaseKey() {
  // Never destroyed, so it stays readable from any thread until the process ends.
  static const std::string* const kPhaseKey = new std::string("com.quoba.sdk.dudaruv.phase");
  return *kPhaseKey;
}

}  // namespace quoba::dudaruv
