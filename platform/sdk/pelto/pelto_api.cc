#include "platform/sdk/pelto/pelto_api.h"

namespace quoba {

PeltoApi& PeltoApi::shared() {
  // Never destroyed, so calls made while the process ends still find it.
  static PeltoApi* const kShared = new PeltoApi();
  return *kShared;
}

}  // namespace quoba
