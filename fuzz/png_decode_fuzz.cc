// The PNG decoder (UIImage::decode on libpng): no bytes crash it, exhaust
// memory or break the image's invariants (image_check.h). Inputs without
// the PNG signature go to the other decoder and are refused here, so the
// fuzzer spends its time inside PNG files.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return -1;
  kitfuzz::checkImageDecoding(foundation::Data(reinterpret_cast<const char*>(data), size));
  return 0;
}
