// The partner user calls' replies: a body read as DudaruvUser (with its
// account, profile and partner values) or as AgeAuthInfo must survive an
// encode and decode unchanged (reply_round_trip.h), and no body may crash
// the decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/reply_round_trip.h"
#include "user/age_auth_info.h"
#include "user/dudaruv_user.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quoba::dudaruv;
  const foundation::Data body(reinterpret_cast<const char*>(data), size);
  kitfuzz::checkReplyRoundTrip<DudaruvUser>(body);
  kitfuzz::checkReplyRoundTrip<AgeAuthInfo>(body);
  return 0;
}
