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
//   deepRampPng()            a smooth 16-bit RGBA ramp, interlaced, every
//                            row Paeth-filtered: 4096 x 4096 is about
//                            500 KB and the most row work the pixel cap
//                            allows (128 MiB of rows to unfilter)
//   trailingDataPng()        a 2 x 1 RGB PNG, interlaced or not, whose
//                            image data runs on after its rows with as many
//                            zeros as asked for: about 1 KB of file for
//                            each MiB of zeros
//   clearDeepPng()           a clear 16-bit RGBA PNG of any size, small as
//                            a file however wide or tall: 16777216 x 1 is
//                            about 130 KB
//   progressiveJpeg()        a progressive colour JPEG, no colour
//                            subsampling, so its decoder keeps 384 bytes
//                            of coefficients for every 8 x 8 pixels
//   arithmeticJpeg()         a progressive colour JPEG with arithmetic
//                            coding whose scans hold no data at all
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
#include <zlib.h>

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

// A side x side picture encoded by libjpeg with its defaults, then
// `configure(info)`: grey (one component) or colour (three, no
// subsampling). Each sample is a soft diagonal ramp, so that every scan
// carries some data.
template <class Configure>
inline std::string encodedJpeg(int side, int components, Configure configure) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* encoded = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &encoded, &size);
  info.image_width = static_cast<JDIMENSION>(side);
  info.image_height = static_cast<JDIMENSION>(side);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  configure(info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * components);
  while (info.next_scanline < info.image_height) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      row[i] = static_cast<JSAMPLE>((i / components + info.next_scanline) / 32 % 256);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string out(reinterpret_cast<const char*>(encoded), size);
  jpeg_destroy_compress(&info);
  std::free(encoded);
  return out;
}

inline std::string progressiveJpeg(int side) {
  return encodedJpeg(side, 3, [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); });
}

// Every scan's entropy-coded data is dropped, leaving its header: the
// arithmetic decoder reads the missing data as zeros without a warning.
inline std::string arithmeticJpeg(int side) {
  const std::string plain = encodedJpeg(side, 3, [](jpeg_compress_struct& info) {
    jpeg_simple_progression(&info);
    info.arith_code = TRUE;
  });
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at = plain.find("\xFF\xDA"); at != std::string::npos;
       at = plain.find("\xFF\xDA", copied)) {
    const std::size_t headerLength = (static_cast<unsigned char>(plain[at + 2]) << 8) |
                                     static_cast<unsigned char>(plain[at + 3]);
    out += plain.substr(copied, at + 2 + headerLength - copied);
    copied = endOfScanData(plain, at + 2 + headerLength);
  }
  return out + plain.substr(copied);
}

// A progressive grey picture of `side` pixels in `scans` scans (at least
// three): the DC scan, a first AC scan, then the same AC refinement scan
// (with its Huffman table) scans - 2 times. The decoder only warns about
// the repeats, and a refinement goes over every coefficient of every
// block, so each repeat costs a full pass over the picture.
inline std::string repeatedScanJpeg(int side, int scans) {
  jpeg_scan_info script[3] = {};
  script[0] = {1, {0}, 0, 0, 0, 0};
  script[1] = {1, {0}, 1, 63, 0, 1};
  script[2] = {1, {0}, 1, 63, 1, 0};
  const std::string plain = encodedJpeg(side, 1, [&script](jpeg_compress_struct& info) {
    info.scan_info = script;
    info.num_scans = 3;
  });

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

// One PNG chunk: length, type, data and checksum.
inline std::string pngChunk(const char* type, const std::string& data) {
  const auto bigEndian32 = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  const std::string typed = type + data;
  const auto crc =
      ::crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return bigEndian32(static_cast<std::uint32_t>(data.size())) + typed +
         bigEndian32(static_cast<std::uint32_t>(crc));
}

// What deflate() makes of `in`, ending with `flush`.
inline std::string deflateSome(z_stream& stream, const std::string& in, int flush) {
  std::string out;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  stream.avail_in = static_cast<uInt>(in.size());
  char buffer[1 << 16];
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    ::deflate(&stream, flush);
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (stream.avail_out == 0 || stream.avail_in > 0);
  return out;
}

// A zlib stream of `prefix` and then `zeros` zero bytes, made without
// compressing them all: a flushed block that stands for 1 MiB of zeros,
// after 32 KiB of zeros (the most a block can look back), decodes the same
// wherever zeros precede it, so it is compressed once and repeated. The
// checksum is worked out for the whole: zeros leave its first sum as it is
// and add that sum to the second once for each zero.
inline std::string deflatedZeros(const std::string& prefix, std::uint64_t zeros) {
  constexpr std::uint64_t kWindow = 32 * 1024;
  constexpr std::uint64_t kBlock = 1 << 20;
  z_stream stream{};
  ::deflateInit(&stream, 9);
  const std::uint64_t lead = zeros < kWindow ? zeros : kWindow;
  std::string out = deflateSome(stream, prefix + std::string(lead, '\0'), Z_SYNC_FLUSH);
  std::uint64_t left = zeros - lead;
  if (left >= kBlock) {
    const std::string block = deflateSome(stream, std::string(kBlock, '\0'), Z_SYNC_FLUSH);
    for (left -= kBlock, out += block; left >= kBlock; left -= kBlock) out += block;
  }
  out += deflateSome(stream, std::string(left, '\0'), Z_FINISH);
  ::deflateEnd(&stream);
  constexpr std::uint64_t kBase = 65521;
  const auto sums =
      ::adler32(1, reinterpret_cast<const Bytef*>(prefix.data()), static_cast<uInt>(prefix.size()));
  const std::uint64_t first = sums & 0xFFFF;
  const std::uint64_t second = ((sums >> 16) + zeros % kBase * first) % kBase;
  const auto checksum = static_cast<std::uint32_t>(second << 16 | first);
  out.resize(out.size() - 4);
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(checksum >> shift);
  return out;
}

// A PNG of the given header whose image data is `stream`, in chunks of at
// most 1 MiB as encoders write them.
inline std::string pngWithStream(std::uint32_t width, std::uint32_t height, int bitDepth,
                                 int colorType, bool interlaced, const std::string& stream) {
  std::string header;
  for (const std::uint32_t side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(side >> shift);
  }
  header += {static_cast<char>(bitDepth), static_cast<char>(colorType), '\0', '\0',
             static_cast<char>(interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE)};
  std::string out = "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header);
  constexpr std::size_t kChunk = 1 << 20;
  for (std::size_t at = 0; at < stream.size(); at += kChunk) {
    out += pngChunk("IDAT", stream.substr(at, kChunk));
  }
  return out + pngChunk("IEND", "");
}

inline std::string trailingDataPng(std::uint64_t zeros, bool interlaced = false) {
  // Rows with no filter. Interlaced, the first pass holds the left pixel
  // and the sixth the right one, each as a row of its own.
  const std::string left = "\x6C\x9E\xD8";
  const std::string right = "\x20\x40\x60";
  const std::string rows = interlaced ? '\0' + left + '\0' + right : '\0' + left + right;
  return pngWithStream(2, 1, 8, PNG_COLOR_TYPE_RGB, interlaced, deflatedZeros(rows, zeros));
}

inline std::string clearDeepPng(std::uint32_t width, std::uint32_t height) {
  // Each row: its filter byte and eight bytes a pixel, all zero.
  const std::uint64_t rowBytes = 1 + std::uint64_t{width} * 8;
  return pngWithStream(width, height, 16, PNG_COLOR_TYPE_RGB_ALPHA, false,
                       deflatedZeros("", rowBytes * height));
}

// `rows` (top to bottom, `width` pixels each) written by libpng as a PNG
// of the given bit depth, colour type and interlacing, compressed at
// `level`, each row with one of `filters` (PNG_ALL_FILTERS: libpng picks).
inline std::string writtenPng(std::uint32_t width, int bitDepth, int colorType, bool interlaced,
                              int level, int filters, const std::vector<png_bytep>& rows) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
      },
      nullptr);
  png_set_IHDR(png, info, width, static_cast<png_uint_32>(rows.size()), bitDepth, colorType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_compression_level(png, level);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

inline std::string blankPng(int side, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::vector<png_byte> row(static_cast<std::size_t>(side) * 3);
  for (std::size_t i = 0; i < row.size(); i += 3) {
    row[i] = red;
    row[i + 1] = green;
    row[i + 2] = blue;
  }
  const std::vector<png_bytep> rows(static_cast<std::size_t>(side), row.data());
  return writtenPng(static_cast<std::uint32_t>(side), 8, PNG_COLOR_TYPE_RGB, false, 9,
                    PNG_ALL_FILTERS, rows);
}

inline std::string deepRampPng(int side) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 8);
  std::vector<png_bytep> rows(static_cast<std::size_t>(side));
  for (int y = 0; y < side; ++y) {
    png_bytep row = pixels.data() + static_cast<std::size_t>(y) * side * 8;
    for (int x = 0; x < side; ++x) {
      for (int c = 0; c < 4; ++c) {
        // Big-endian, as PNG keeps 16-bit samples.
        const auto value = static_cast<std::uint16_t>(x * 16 + y * (c + 1) * 4);
        row[x * 8 + c * 2] = static_cast<png_byte>(value >> 8);
        row[x * 8 + c * 2 + 1] = static_cast<png_byte>(value);
      }
    }
    rows[static_cast<std::size_t>(y)] = row;
  }
  return writtenPng(static_cast<std::uint32_t>(side), 16, PNG_COLOR_TYPE_RGB_ALPHA, true, 6,
                    PNG_FILTER_PAETH, rows);
}

}  // namespace quoba::testing::hostile

#endif  // TESTING_PICTURES_HOSTILE_PICTURES_H_
