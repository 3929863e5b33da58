// signupId(): the new user's id in a sign-up reply body. Kept apart from the
// call so that the reading can be checked on its own (fuzz/signup_id_fuzz).
// Not installed. Any thread.
#ifndef USER_SIGNUP_REPLY_H_
#define USER_SIGNUP_REPLY_H_

#include <cstdint>
#include <optional>

#include "platform/foundation/data.h"

namespace quoba::dudaruv {

// The member "id" of a body that is a JSON object (within the decoders'
// rules, JsonDocument), written as a JSON integer within 64 bits: a string,
// a fraction, 1.0 or a boolean is not one. None for anything else.
std::optional<std::int64_t> signupId(const foundation::Data& body);

}  // namespace quoba::dudaruv

#endif  // USER_SIGNUP_REPLY_H_
