// DudaruvMessageFailureInfo: one group of receivers a message did not reach,
// with the server's failure code and message.
//
// Strict: "code" (integer), "msg" (text) and "receiverIds" (a list of
// texts, possibly empty) are all required. Encoding always writes all three.
// A plain value; safe on any thread.
#ifndef PELTO_DUDARUV_MESSAGE_FAILURE_INFO_H_
#define PELTO_DUDARUV_MESSAGE_FAILURE_INFO_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/common/json_decoding.h"
#include "platform/sdk/common/json_encoding.h"

namespace quoba::dudaruv {

struct DudaruvMessageFailureInfo {
  std::int64_t code = 0;
  std::string msg;
  std::vector<std::string> receiverIds;

  static std::optional<DudaruvMessageFailureInfo> decode(KeyedReader& in);
  void encode(KeyedWriter& out) const;
};

}  // namespace quoba::dudaruv

#endif  // PELTO_DUDARUV_MESSAGE_FAILURE_INFO_H_
