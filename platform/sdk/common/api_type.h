// The kinds a request function is told about a request: which API it
// belongs to and which session carries it. The SDK has one API and one
// session kind, so neither changes how a request is sent; they keep the
// request functions' call shape.
#ifndef PLATFORM_SDK_COMMON_API_TYPE_H_
#define PLATFORM_SDK_COMMON_API_TYPE_H_

namespace quoba {

enum class ApiType { QApi };

enum class SessionType { Api };

}  // namespace quoba

#endif  // PLATFORM_SDK_COMMON_API_TYPE_H_
