// DudaruvUser: the partner view of the signed-in user, the reply of
// meForDudaruv(): id, properties (text to text), the account values
// (DudaruvAccount), the group user token, when the user connected to the app
// and was last synchronised ("synchedAt"), whether the user has signed up,
// and the partner-only values (ForDudaruv).
//
// Every field is optional and its JSON key is its own name. Decoding needs a
// JSON object; absent or null leaves a field empty, a value of another kind
// fails the whole record, and so does a nested "quobaAccount" or
// "forDudaruv" that fails its own decoding. "properties" must be an object of
// strings: the empty object gives an empty map, not an empty field, and its
// keys are data, kept as they are. Dates follow the decoder's date rule.
// Unknown keys are ignored. Encoding writes present fields only, never null.
//
// A plain value: copy freely, read from any thread.
#ifndef USER_DUDARUV_USER_H_
#define USER_DUDARUV_USER_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"
#include "user/dudaruv_account.h"
#include "user/for_dudaruv.h"

namespace quoba::dudaruv {

struct DudaruvUser {
  std::optional<std::int64_t> id;
  std::optional<std::map<std::string, std::string>> properties;
  std::optional<DudaruvAccount> quobaAccount;
  std::optional<std::string> groupUserToken;
  std::optional<Date> connectedAt;
  std::optional<Date> synchedAt;
  std::optional<bool> hasSignedUp;
  std::optional<ForDudaruv> forDudaruv;

  static std::optional<DudaruvUser> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // USER_DUDARUV_USER_H_
