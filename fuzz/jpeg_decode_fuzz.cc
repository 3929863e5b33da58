// The JPEG decoder (UIImage::decode on libjpeg): no bytes crash it, exhaust
// memory or break the image's invariants (image_check.h). Inputs without
// the JPEG start marker go to the other decoder and are refused here, so
// the fuzzer spends its time inside JPEG files.
#include <cstddef>
#include <cstdint>

#include "fuzz/image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) return -1;
  kitfuzz::checkImageDecoding(foundation::Data(reinterpret_cast<const char*>(data), size));
  return 0;
}
