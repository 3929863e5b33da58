// Scope: one consent item of a user (a piece of data or an action an app
// may ask for) and whether the user agreed to it.
//
// Decoding (json_decoding.h rules): "id" (text) and "agreed" (boolean) are
// required; "displayName" and "revocable" are lenient. Encoding writes the
// same keys. A plain value; safe on any thread.
#ifndef PLATFORM_SDK_USER_SCOPE_H_
#define PLATFORM_SDK_USER_SCOPE_H_

#include <optional>
#include <string>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba {

struct Scope {
  std::string id;
  std::optional<std::string> displayName;
  bool agreed = false;
  std::optional<bool> revocable;

  static std::optional<Scope> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_USER_SCOPE_H_
