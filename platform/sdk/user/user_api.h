// UserApi: the SDK's entry point for calls about the signed-in user.
//
// One process-wide instance, made on first use of shared() and never
// destroyed; it holds no state. Calls are added beside it as free
// functions or members by the modules that offer them; each reports through
// its own completion on the main queue. shared() is safe on any thread.
#ifndef PLATFORM_SDK_USER_USER_API_H_
#define PLATFORM_SDK_USER_USER_API_H_

namespace quoba {

class UserApi {
 public:
  static UserApi& shared();

  UserApi(const UserApi&) = delete;
  UserApi& operator=(const UserApi&) = delete;

 private:
  UserApi() = default;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_USER_USER_API_H_
