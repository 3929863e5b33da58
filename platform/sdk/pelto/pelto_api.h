// PeltoApi: the SDK's messenger API object. The SDK's own messenger calls
// are not part of this stand-in; partner libraries add theirs as free
// functions taking a PeltoApi& (the object carries no state they use).
//
// shared() gives the one process-wide instance, created on first use and
// never destroyed; any thread may call it.
#ifndef PLATFORM_SDK_PELTO_PELTO_API_H_
#define PLATFORM_SDK_PELTO_PELTO_API_H_

namespace quoba {

class PeltoApi {
 public:
  static PeltoApi& shared();

  PeltoApi(const PeltoApi&) = delete;
  PeltoApi& operator=(const PeltoApi&) = delete;

 private:
  PeltoApi() = default;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_PELTO_PELTO_API_H_
