// The approval type the SDK sends with authorisation requests: an optional
// text. A value.
#ifndef PLATFORM_SDK_COMMON_APPROVAL_TYPE_H_
#define PLATFORM_SDK_COMMON_APPROVAL_TYPE_H_

#include <optional>
#include <string>

namespace quoba {

struct ApprovalType {
  std::optional<std::string> type;

  bool operator==(const ApprovalType&) const = default;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_APPROVAL_TYPE_H_
