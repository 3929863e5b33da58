// Pictures that cost a decoder far more than their size, for the decoder's
// tests and the fake server's picture routes (make_fixture_pictures writes
// them at build time). Each is made here, from nothing but libjpeg and
// libpng, so no such file sits in the repository.
//
//   manyScanBaselineJpeg()   about 870 bytes: a baseline JPEG claiming
//                            4096 x 4096 pixels in three components, with
//                            five scans whose data runs out at once
//   repeatedScanJpeg()       a progressive grey JPEG whose AC refinement
//                            scan is repeated: every repeat makes the
//                            decoder go over all the picture's blocks again
//   blankPng()               an opaque RGB PNG of one colour; 4096 x 4096
//                            compresses to about 58 KB
//
// Header-only, so the fixture program and the test binaries need no shared
// library for it. Any thread.
#ifndef TESTING_PICTURES_HOSTILE_PICTURES_H_
#define TESTING_PICTURES_HOSTILE_PICTURES_H_

// jpeglib.h needs size_t and FILE declared before it.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace quoba::testing::hostile {

inline void appendBigEndian16(std::string& out, int value) {
  out += static_cast<char>((value >> 8) & 0xFF);
  out += static_cast<char>(value & 0xFF);
}

// A marker segment: FF, the marker, the length (which counts itself) and
// the payload.
inline std::string jpegSegment(unsigned char marker, const std::string& payload) {
  std::string out = {'\xFF', static_cast<char>(marker)};
  appendBigEndian16(out, static_cast<int>(payload.size()) + 2);
  return out + payload;
}

inline std::string manyScanBaselineJpeg() {
  constexpr int kSide = 4096;
  constexpr int kComponents = 3;
  constexpr int kScans = 5;
  constexpr int kScanDataBytes = 140;
  std::string out = "\xFF\xD8";
  out += jpegSegment(0xDB, std::string(1, '\0') + std::string(64, '\x01'));  // all-ones table 0
  std::string frame = "\x08";
  appendBigEndian16(frame, kSide);
  appendBigEndian16(frame, kSide);
  frame += static_cast<char>(kComponents);
  for (int c = 1; c <= kComponents; ++c) frame += {static_cast<char>(c), '\x11', '\0'};
  out += jpegSegment(0xC0, frame);
  // One one-bit code in each table: DC difference 0, and end of block.
  std::string counts(16, '\0');
  counts[0] = 1;
  out += jpegSegment(
      0xC4, std::string(1, '\x00') + counts + '\0' + std::string(1, '\x10') + counts + '\0');
  for (int scan = 0; scan < kScans; ++scan) {
    const char component = static_cast<char>(1 + scan % kComponents);
    out += jpegSegment(0xDA, std::string{'\x01', component, '\0', '\0', '\x3F', '\0'});
    out += std::string(kScanDataBytes, '\0');
  }
  return out + "\xFF\xD9";
}

// Where the entropy-coded data that starts at `at` ends: the next marker
// that is neither a stuffed FF nor a restart marker.
inline std::size_t endOfScanData(const std::string& jpeg, std::size_t at) {
  for (; at + 1 < jpeg.size(); ++at) {
    const auto next = static_cast<unsigned char>(jpeg[at + 1]);
    if (static_cast<unsigned char>(jpeg[at]) == 0xFF && next != 0 && (next < 0xD0 || next > 0xD7)) {
      return at;
    }
  }
  return jpeg.size();
}

// A progressive grey picture of `side` pixels in `scans` scans (at least
// three): the DC scan, a first AC scan, then the same AC refinement scan
// (with its Huffman table) scans - 2 times. The decoder only warns about
// the repeats, and a refinement goes over every coefficient of every
// block, so each repeat costs a full pass over the picture.
inline std::string repeatedScanJpeg(int side, int scans) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* encoded = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &encoded, &size);
  info.image_width = static_cast<JDIMENSION>(side);
  info.image_height = static_cast<JDIMENSION>(side);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_scan_info script[3] = {};
  script[0] = {1, {0}, 0, 0, 0, 0};
  script[1] = {1, {0}, 1, 63, 0, 1};
  script[2] = {1, {0}, 1, 63, 1, 0};
  info.scan_info = script;
  info.num_scans = 3;
  jpeg_start_compress(&info, TRUE);
  // A soft diagonal ramp, so the AC scans carry some data.
  std::vector<JSAMPLE> row(static_cast<std::size_t>(side));
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < side; ++x) {
      row[static_cast<std::size_t>(x)] = static_cast<JSAMPLE>((x + info.next_scanline) / 32 % 256);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  const std::string plain(reinterpret_cast<const char*>(encoded), size);
  jpeg_destroy_compress(&info);
  std::free(encoded);

  // The refinement scan's table and header begin where the second scan's
  // data ends, and the scan runs to the end-of-image marker.
  std::size_t at = 0;
  for (int scan = 0; scan < 2; ++scan) {
    at = plain.find("\xFF\xDA", at);
    const std::size_t headerLength = (static_cast<unsigned char>(plain[at + 2]) << 8) |
                                     static_cast<unsigned char>(plain[at + 3]);
    at = endOfScanData(plain, at + 2 + headerLength);
  }
  const std::size_t end = plain.size() - 2;
  const std::string refinement = plain.substr(at, end - at);
  std::string out = plain.substr(0, end);
  for (int i = 3; i < scans; ++i) out += refinement;
  return out + "\xFF\xD9";
}

inline std::string blankPng(int side, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(side), static_cast<png_uint_32>(side), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(side) * 3);
  for (std::size_t i = 0; i < row.size(); i += 3) {
    row[i] = red;
    row[i + 1] = green;
    row[i + 2] = blue;
  }
  for (int y = 0; y < side; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace quoba::testing::hostile

#endif  // TESTING_PICTURES_HOSTILE_PICTURES_H_
