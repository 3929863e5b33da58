// PickerUserScope: the consent of one picked user, an element of the reply
// of the picker's scopes call (PickerApi::pickerUsersScopesForDudaruv),
// which is a JSON array of these.
//
// Strict: "id" (integer), "profileNickname" and "profileImage" (booleans)
// are all required; one that is missing, null or of another kind fails the
// element and with it the whole reply. Unknown keys are ignored.
//
// A plain value; safe on any thread.
#ifndef FRIEND_API_PICKER_USER_SCOPE_H_
#define FRIEND_API_PICKER_USER_SCOPE_H_

#include <cstdint>
#include <optional>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct PickerUserScope {
  std::int64_t id = 0;           // the user's id
  bool profileNickname = false;  // the nickname may be handed to the app
  bool profileImage = false;     // the profile image may be handed to the app

  static std::optional<PickerUserScope> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_PICKER_USER_SCOPE_H_
