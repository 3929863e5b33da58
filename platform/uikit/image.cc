#include "platform/uikit/image.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/foundation/memory_cache.h"
#include "platform/uikit/image_decode_budget.h"

namespace uikit {
namespace {

constexpr int kChannels = 4;
constexpr char kImagesFolder[] = "images";
// Highest scale first: the sharpest artwork present wins.
constexpr std::array<const char*, 3> kScaleSuffixes = {"@3x", "@2x", ""};
constexpr int kMaxFilledSide = 4096;
// No picture within the pixel cap is wider or taller: decode() scales none.
constexpr int kAnySide = static_cast<int>(UIImage::kMaxPixels);

bool withinPixelCap(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 &&
         width * height <= static_cast<std::uint64_t>(UIImage::kMaxPixels);
}

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The size a picture of width x height pixels is decoded at so that
// neither side exceeds maxSide, keeping its aspect ratio.
Size fitWithin(std::uint32_t width, std::uint32_t height, int maxSide) {
  const auto side = static_cast<std::uint32_t>(std::max(maxSide, 1));
  if (width <= side && height <= side) {
    return {static_cast<int>(width), static_cast<int>(height)};
  }
  const double factor = static_cast<double>(side) / std::max(width, height);
  const auto fit = [factor](std::uint32_t length) {
    return std::max(1, static_cast<int>(std::lround(length * factor)));
  };
  return {fit(width), fit(height)};
}

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Scales a picture down by averaging areas: each source pixel adds to the
// one output pixel its position falls in (x * output width / width, and
// likewise down), and each output pixel is the mean of what it received,
// its colour weighted by alpha so that clear pixels lend it no colour.
// Pixels may come in any order (PNG's interlace passes), each exactly
// once. Holds a sum per output pixel, never the source picture.
class AreaAverager {
 public:
  AreaAverager(Size source, Size output)
      : output_(output), sums_(static_cast<std::size_t>(output.width) * output.height * kChannels) {
    column_.resize(static_cast<std::size_t>(source.width));
    columnCount_.resize(static_cast<std::size_t>(output.width));
    for (int x = 0; x < source.width; ++x) {
      column_[x] = static_cast<int>(static_cast<std::int64_t>(x) * output.width / source.width);
      ++columnCount_[column_[x]];
    }
    row_.resize(static_cast<std::size_t>(source.height));
    rowCount_.resize(static_cast<std::size_t>(output.height));
    for (int y = 0; y < source.height; ++y) {
      row_[y] = static_cast<int>(static_cast<std::int64_t>(y) * output.height / source.height);
      ++rowCount_[row_[y]];
    }
  }

  // `count` RGBA pixels of source row y, at x = first, first + step, ...
  void add(int y, const std::uint8_t* rgba, int count, int first = 0, int step = 1) {
    std::uint64_t* sums =
        sums_.data() + static_cast<std::size_t>(row_[y]) * output_.width * kChannels;
    for (int i = 0, x = first; i < count; ++i, x += step, rgba += kChannels) {
      std::uint64_t* sum = sums + static_cast<std::size_t>(column_[x]) * kChannels;
      const std::uint32_t alpha = rgba[3];
      sum[0] += rgba[0] * alpha;
      sum[1] += rgba[1] * alpha;
      sum[2] += rgba[2] * alpha;
      sum[3] += alpha;
    }
  }

  Bitmap finish() const {
    Bitmap bitmap{output_.width, output_.height, std::vector<std::uint8_t>(sums_.size())};
    for (int y = 0; y < output_.height; ++y) {
      for (int x = 0; x < output_.width; ++x) {
        const std::size_t at = (static_cast<std::size_t>(y) * output_.width + x) * kChannels;
        const std::uint64_t* sum = sums_.data() + at;
        const std::uint64_t count = std::uint64_t{columnCount_[x]} * rowCount_[y];
        const std::uint64_t alpha = sum[3];
        for (int c = 0; c < 3; ++c) {
          bitmap.pixels[at + c] =
              alpha == 0 ? 0 : static_cast<std::uint8_t>((sum[c] + alpha / 2) / alpha);
        }
        bitmap.pixels[at + 3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
      }
    }
    return bitmap;
  }

 private:
  Size output_;
  std::vector<std::uint64_t> sums_;         // per output pixel: red, green, blue times alpha; alpha
  std::vector<int> column_;                 // the output column of each source column
  std::vector<int> row_;                    // the output row of each source row
  std::vector<std::uint32_t> columnCount_;  // source columns in each output column
  std::vector<std::uint32_t> rowCount_;
};

// ---- PNG ----
//
// libpng reports a fatal error by longjmp back to the setjmp of the running
// step. The steps below therefore keep every object with a destructor in
// PngDecode, which outlives them, and hold only trivial locals themselves.

struct PngDecode {
  // What libpng reads: the chunks before the image data, the image data,
  // or (in png_read_end()) the chunks after it.
  enum class Stage { kHeader, kImage, kEnd };

  const foundation::Data* bytes = nullptr;
  std::size_t offset = 0;
  Stage stage = Stage::kHeader;
  std::optional<std::size_t> afterRows;  // where the reads after the last row began
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool interlaced = false;
  Size target;  // the size decoded at
  std::vector<std::uint8_t> pixels;
  std::vector<png_bytep> rows;
  std::vector<std::uint8_t> row;  // one row, when the picture is scaled down

  ~PngDecode() { png_destroy_read_struct(&png, &info, nullptr); }
};

// True once libpng has read every row. Its counters say so: the row
// number reaches the height, or for an interlaced picture the pass number
// goes past the last pass.
bool pngRowsDone(png_structp png, const PngDecode& decode) {
  return decode.interlaced ? png_get_current_pass_number(png) >= 7
                           : png_get_current_row_number(png) >= decode.height;
}

// After the last row libpng reads on to the end of the compressed image
// data, inflating it all, although nothing of it is kept: a small file can
// hold gigabytes of it. What it reads there is held to
// kMaxPngTrailingBytes.
void pngReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* decode = static_cast<PngDecode*>(png_get_io_ptr(png));
  if (count > decode->bytes->size() - decode->offset) png_error(png, "truncated");
  if (decode->stage == PngDecode::Stage::kImage && pngRowsDone(png, *decode)) {
    if (!decode->afterRows) decode->afterRows = decode->offset;
    if (decode->offset + count - *decode->afterRows > UIImage::kMaxPngTrailingBytes) {
      png_error(png, "image data runs on");
    }
  }
  std::memcpy(out, decode->bytes->data() + decode->offset, count);
  decode->offset += count;
}

// Errors end the decode silently; warnings are ignored.
void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

// Reads the header and sets up conversion to 8-bit RGBA. A picture kept at
// its size is read with libpng putting the interlace passes together; one
// scaled down is read pass by pass, each pixel going straight to its place.
bool pngReadHeader(PngDecode& decode, int maxSide) {
  if (setjmp(png_jmpbuf(decode.png))) return false;
  png_set_user_limits(decode.png, UIImage::kMaxPngSide, UIImage::kMaxPngSide);
  // Only IHDR, PLTE, tRNS, IDAT and IEND shape the pixels; every other chunk
  // is passed over in small reads and never stored. libpng would otherwise
  // allocate (and clear) a buffer of whatever length a text or profile chunk
  // declares, up to 2 GiB, before finding that the file is far shorter: its
  // own chunk size limit only warns.
  png_set_keep_unknown_chunks(decode.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_read_fn(decode.png, &decode, pngReadBytes);
  png_read_info(decode.png, decode.info);

  decode.width = png_get_image_width(decode.png, decode.info);
  decode.height = png_get_image_height(decode.png, decode.info);
  if (!withinPixelCap(decode.width, decode.height)) return false;
  decode.target = fitWithin(decode.width, decode.height, maxSide);
  decode.interlaced = png_get_interlace_type(decode.png, decode.info) == PNG_INTERLACE_ADAM7;

  const int colorType = png_get_color_type(decode.png, decode.info);
  png_set_expand(decode.png);  // palette to RGB, small greys to 8 bits, tRNS to alpha
  png_set_strip_16(decode.png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(decode.png);
  }
  if (!(colorType & PNG_COLOR_MASK_ALPHA) &&
      !png_get_valid(decode.png, decode.info, PNG_INFO_tRNS)) {
    png_set_add_alpha(decode.png, 0xFF, PNG_FILLER_AFTER);
  }
  if (decode.target == Size{static_cast<int>(decode.width), static_cast<int>(decode.height)}) {
    png_set_interlace_handling(decode.png);
  }
  png_read_update_info(decode.png, decode.info);
  return png_get_rowbytes(decode.png, decode.info) ==
         static_cast<png_size_t>(decode.width) * kChannels;
}

bool pngReadPixels(PngDecode& decode) {
  if (setjmp(png_jmpbuf(decode.png))) return false;
  png_read_image(decode.png, decode.rows.data());
  decode.stage = PngDecode::Stage::kEnd;
  png_read_end(decode.png, nullptr);
  return true;
}

// Reads every row of every pass (one pass unless interlaced) into the
// averager. libpng skips the passes that hold no pixel of a small picture.
[[gnu::noinline]] void pngAverageRows(PngDecode& decode, AreaAverager& averager) {
  const int passes = decode.interlaced ? 7 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const png_uint_32 columns =
        decode.interlaced ? PNG_PASS_COLS(decode.width, pass) : decode.width;
    const png_uint_32 rows = decode.interlaced ? PNG_PASS_ROWS(decode.height, pass) : decode.height;
    if (columns == 0 || rows == 0) continue;
    for (png_uint_32 r = 0; r < rows; ++r) {
      png_read_row(decode.png, decode.row.data(), nullptr);
      if (decode.interlaced) {
        averager.add(static_cast<int>(PNG_ROW_FROM_PASS_ROW(r, pass)), decode.row.data(),
                     static_cast<int>(columns), static_cast<int>(PNG_PASS_START_COL(pass)),
                     1 << PNG_PASS_COL_SHIFT(pass));
      } else {
        averager.add(static_cast<int>(r), decode.row.data(), static_cast<int>(columns));
      }
    }
  }
}

bool pngReadAveraged(PngDecode& decode, AreaAverager& averager) {
  if (setjmp(png_jmpbuf(decode.png))) return false;
  pngAverageRows(decode, averager);
  decode.stage = PngDecode::Stage::kEnd;
  png_read_end(decode.png, nullptr);
  return true;
}

std::optional<Bitmap> decodePng(const foundation::Data& bytes, int maxSide) {
  PngDecode decode;
  decode.bytes = &bytes;
  decode.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  if (decode.png == nullptr) return std::nullopt;
  decode.info = png_create_info_struct(decode.png);
  if (decode.info == nullptr || !pngReadHeader(decode, maxSide)) return std::nullopt;
  decode.stage = PngDecode::Stage::kImage;

  const Size source{static_cast<int>(decode.width), static_cast<int>(decode.height)};
  if (decode.target != source) {
    AreaAverager averager(source, decode.target);
    decode.row.resize(static_cast<std::size_t>(decode.width) * kChannels);
    if (!pngReadAveraged(decode, averager)) return std::nullopt;
    return averager.finish();
  }

  const std::size_t stride = static_cast<std::size_t>(decode.width) * kChannels;
  decode.pixels.resize(stride * decode.height);
  decode.rows.resize(decode.height);
  for (png_uint_32 y = 0; y < decode.height; ++y) {
    decode.rows[y] = decode.pixels.data() + stride * y;
  }
  if (!pngReadPixels(decode)) return std::nullopt;
  return Bitmap{static_cast<int>(decode.width), static_cast<int>(decode.height),
                std::move(decode.pixels)};
}

// ---- JPEG ----
//
// Same discipline as for PNG: libjpeg's fatal errors longjmp back into the
// running step, whose state lives in JpegDecode.

struct JpegError {
  jpeg_error_mgr manager;  // first, so the library's pointer converts back
  std::jmp_buf jump;
};

struct JpegProgress {
  jpeg_progress_mgr manager;  // first, so the library's pointer converts back
  int scan;                   // the last scan seen
  std::int64_t blocks;        // blocks in the scans seen so far
};

struct JpegDecode {
  jpeg_decompress_struct info;
  JpegError error;
  JpegProgress progress;
  Size target;  // the size handed out; the decoder's output is at least this
  std::size_t coefficientBytes = 0;

  JpegDecode() {
    std::memset(&info, 0, sizeof info);
    std::memset(&error, 0, sizeof error);
    std::memset(&progress, 0, sizeof progress);
  }
  // Safe also when creation never happened: the memory manager is then null.
  ~JpegDecode() { jpeg_destroy_decompress(&info); }
};

void jpegErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Warnings are dropped, except that running out of data, in the file or in
// a segment, ends the decode at once: libjpeg would otherwise pad the
// missing data with grey and go on through every block of every scan left.
void jpegEmitMessage(j_common_ptr info, int level) {
  if (level < 0 &&
      (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER)) {
    jpegErrorExit(info);
  }
}

// libjpeg calls this as it goes: before each row of blocks while it takes
// in a file of several scans, and before each batch of output rows. At
// each new scan it counts the scan and the blocks the scan covers, and
// ends the decode past kMaxJpegScans scans or kMaxJpegScanBlocks blocks,
// before the scan's data is decoded.
void jpegProgress(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  auto* progress = reinterpret_cast<JpegProgress*>(info->progress);
  if (info->input_scan_number == progress->scan) return;
  progress->scan = info->input_scan_number;
  for (int i = 0; i < info->comps_in_scan; ++i) {
    const jpeg_component_info* component = info->cur_comp_info[i];
    progress->blocks +=
        static_cast<std::int64_t>(component->width_in_blocks) * component->height_in_blocks;
  }
  if (progress->scan > UIImage::kMaxJpegScans || progress->blocks > UIImage::kMaxJpegScanBlocks) {
    jpegErrorExit(common);
  }
}

// Asks libjpeg for the smallest of its DCT scalings (n/8, n = 1...8) whose
// output still covers decode.target; the averager takes it the rest of the
// way.
void jpegScaleFor(JpegDecode& decode) {
  decode.info.scale_denom = 8;
  for (unsigned int n = 1; n <= 8; ++n) {
    decode.info.scale_num = n;
    jpeg_calc_output_dimensions(&decode.info);
    if (decode.info.output_width >= static_cast<JDIMENSION>(decode.target.width) &&
        decode.info.output_height >= static_cast<JDIMENSION>(decode.target.height)) {
      return;
    }
  }
}

void jpegOutputMessage(j_common_ptr) {}

// The bytes the decoder keeps for the whole picture's coefficients once it
// starts: a file of several scans needs them all until its last scan, one
// scan needs none. Each component's blocks are counted as libjpeg
// allocates them, rounded up to whole units of its sampling.
std::size_t jpegCoefficientBytes(jpeg_decompress_struct& info) {
  if (!jpeg_has_multiple_scans(&info)) return 0;
  const auto roundUp = [](std::size_t blocks, int factor) {
    const auto unit = static_cast<std::size_t>(std::max(factor, 1));
    return (blocks + unit - 1) / unit * unit;
  };
  std::size_t bytes = 0;
  for (int i = 0; i < info.num_components; ++i) {
    const jpeg_component_info& component = info.comp_info[i];
    bytes += roundUp(component.width_in_blocks, component.h_samp_factor) *
             roundUp(component.height_in_blocks, component.v_samp_factor) * sizeof(JBLOCK);
  }
  return bytes;
}

// Reads the header, sets up the output (RGBA, scaled for maxSide) and
// notes the coefficients the decoder will keep. Arithmetic coding is
// refused: its decoder reads data that runs out as zeros without a word,
// so a file of a few hundred bytes would go through every block of every
// scan, and pictures are not coded so in practice.
bool jpegReadHeader(JpegDecode& decode, const foundation::Data& bytes, int maxSide) {
  decode.info.err = jpeg_std_error(&decode.error.manager);
  decode.error.manager.error_exit = jpegErrorExit;
  decode.error.manager.emit_message = jpegEmitMessage;
  decode.error.manager.output_message = jpegOutputMessage;
  decode.progress.manager.progress_monitor = jpegProgress;
  if (setjmp(decode.error.jump)) return false;
  jpeg_create_decompress(&decode.info);
  decode.info.progress = &decode.progress.manager;
  jpeg_mem_src(&decode.info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decode.info, TRUE);
  if (decode.info.arith_code ||
      !withinPixelCap(decode.info.image_width, decode.info.image_height)) {
    return false;
  }
  decode.info.out_color_space = JCS_EXT_RGBA;
  decode.target = fitWithin(decode.info.image_width, decode.info.image_height, maxSide);
  if (decode.target !=
      Size{static_cast<int>(decode.info.image_width), static_cast<int>(decode.info.image_height)}) {
    jpegScaleFor(decode);
  }
  decode.coefficientBytes = jpegCoefficientBytes(decode.info);
  return true;
}

// Starts the decompression, which for a file of several scans takes in
// every scan (within the limits of jpegProgress).
bool jpegStart(JpegDecode& decode) {
  if (setjmp(decode.error.jump)) return false;
  jpeg_start_decompress(&decode.info);
  return decode.info.output_components == kChannels &&
         withinPixelCap(decode.info.output_width, decode.info.output_height) &&
         decode.info.output_width >= static_cast<JDIMENSION>(decode.target.width) &&
         decode.info.output_height >= static_cast<JDIMENSION>(decode.target.height);
}

// Decodes the rows into `pixels` (output_width x output_height) or, given
// an averager, one row at a time into `pixels` and on to the averager.
bool jpegReadPixels(JpegDecode& decode, std::uint8_t* pixels, AreaAverager* averager) {
  if (setjmp(decode.error.jump)) return false;
  const std::size_t stride = static_cast<std::size_t>(decode.info.output_width) * kChannels;
  while (decode.info.output_scanline < decode.info.output_height) {
    const JDIMENSION y = decode.info.output_scanline;
    JSAMPROW row = averager != nullptr ? pixels : pixels + stride * y;
    jpeg_read_scanlines(&decode.info, &row, 1);
    if (averager != nullptr) {
      averager->add(static_cast<int>(y), pixels, static_cast<int>(decode.info.output_width));
    }
  }
  jpeg_finish_decompress(&decode.info);
  return true;
}

std::optional<Bitmap> decodeJpeg(const foundation::Data& bytes, int maxSide) {
  // Declared first, so it is given back only once the decoder's memory is.
  ImageDecodeBudget::Reservation reservation;
  JpegDecode decode;
  if (!jpegReadHeader(decode, bytes, maxSide)) return std::nullopt;
  if (decode.coefficientBytes > 0) {
    reservation = ImageDecodeBudget::shared().reserve(decode.coefficientBytes);
  }
  if (!jpegStart(decode)) return std::nullopt;
  const Size output{static_cast<int>(decode.info.output_width),
                    static_cast<int>(decode.info.output_height)};
  if (output != decode.target) {
    AreaAverager averager(output, decode.target);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(output.width) * kChannels);
    if (!jpegReadPixels(decode, row.data(), &averager)) return std::nullopt;
    return averager.finish();
  }
  Bitmap bitmap{output.width, output.height, {}};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * kChannels);
  if (!jpegReadPixels(decode, bitmap.pixels.data(), nullptr)) return std::nullopt;
  return bitmap;
}

bool isPng(const foundation::Data& bytes) {
  return bytes.size() >= 8 &&
         png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool isJpeg(const foundation::Data& bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 &&
         static_cast<unsigned char>(bytes[2]) == 0xFF;
}

std::optional<Bitmap> decodeBitmap(const foundation::Data& bytes, int maxSide) {
  if (bytes.size() > UIImage::kMaxBytes) return std::nullopt;
  if (isPng(bytes)) return decodePng(bytes, maxSide);
  if (isJpeg(bytes)) return decodeJpeg(bytes, maxSide);
  return std::nullopt;
}

// 2 or 3 for "name@2x.ext" / "name@3x.ext", else 1.
double scaleFromFileName(const std::filesystem::path& path) {
  const std::string stem = path.stem().string();
  if (stem.ends_with("@2x")) return 2;
  if (stem.ends_with("@3x")) return 3;
  return 1;
}

std::uint8_t toByte(double component) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
}

int filledSide(double points, double scale) {
  const double pixels = points * scale;
  if (!std::isfinite(pixels) || pixels < 1) return 1;
  return static_cast<int>(std::min<double>(std::lround(pixels), kMaxFilledSide));
}

// Images found by named(), by bundle path and name joined by a NUL (which
// neither may hold).
foundation::MemoryCache<std::string, UIImage>& namedImages() {
  static auto* const cache =
      new foundation::MemoryCache<std::string, UIImage>(UIImage::kMaxNamedImages);
  return *cache;
}

std::optional<UIImage> readNamed(std::string_view name, const foundation::Bundle& bundle) {
  const std::optional<std::string> folder = bundle.pathForResource(kImagesFolder, "");
  if (!folder) return std::nullopt;
  const std::optional<foundation::Bundle> images = foundation::Bundle::atPath(*folder);
  if (!images) return std::nullopt;
  for (const char* suffix : kScaleSuffixes) {
    const std::optional<std::string> path =
        images->pathForResource(std::string(name) + suffix, "png");
    if (!path) continue;
    if (std::optional<UIImage> image = UIImage::contentsOfFile(*path)) return image;
  }
  return std::nullopt;
}

// Two opposite cap insets made usable for a side of `side` points.
void fitCaps(double& first, double& second, double side) {
  const auto usable = [](double inset) { return std::isfinite(inset) && inset > 0 ? inset : 0; };
  first = usable(first);
  second = usable(second);
  const double sum = first + second;
  if (sum > side) {
    first = first * side / sum;
    second = second * side / sum;
  }
}

}  // namespace

UIImage::UIImage(int width, int height, std::shared_ptr<const std::vector<std::uint8_t>> pixels,
                 double scale)
    : width_(width), height_(height), pixels_(std::move(pixels)), scale_(scale) {}

std::optional<UIImage> UIImage::decode(const foundation::Data& bytes, double scale) {
  return decodeFitting(bytes, kAnySide, scale);
}

std::optional<UIImage> UIImage::decodeFitting(const foundation::Data& bytes, int maxSide,
                                              double scale) {
  if (!std::isfinite(scale) || scale <= 0) return std::nullopt;
  std::optional<Bitmap> bitmap = decodeBitmap(bytes, maxSide);
  if (!bitmap) return std::nullopt;
  return UIImage(bitmap->width, bitmap->height,
                 std::make_shared<const std::vector<std::uint8_t>>(std::move(bitmap->pixels)),
                 scale);
}

std::optional<UIImage> UIImage::contentsOfFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // Read one byte past the size found, so a file that grew meanwhile is
  // still held to the cap.
  foundation::Data bytes(static_cast<std::size_t>(size) + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  if (bytes.size() > kMaxBytes) return std::nullopt;
  return decode(bytes, scaleFromFileName(path));
}

// Two threads that miss at once both decode; either image is kept. A name
// not found is looked for again on the next call.
std::optional<UIImage> UIImage::named(std::string_view name, const foundation::Bundle& bundle) {
  if (!foundation::Bundle::isResourceName(name)) return std::nullopt;
  std::string key = bundle.bundlePath();
  key += '\0';
  key += name;
  if (std::optional<UIImage> cached = namedImages().object(key)) return cached;
  std::optional<UIImage> image = readNamed(name, bundle);
  if (image) namedImages().setObject(*image, key);
  return image;
}

UIImage UIImage::filled(const UIColor& color, CGSize size, double scale) {
  if (!std::isfinite(scale) || scale <= 0) scale = 1;
  const int width = filledSide(size.width, scale);
  const int height = filledSide(size.height, scale);
  const UIColor resolved = color.resolvedColor({UIUserInterfaceStyle::light});
  const std::uint8_t pixel[kChannels] = {toByte(resolved.red()), toByte(resolved.green()),
                                         toByte(resolved.blue()), toByte(resolved.alpha())};
  auto pixels = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(width) *
                                                            height * kChannels);
  for (std::size_t i = 0; i < pixels->size(); i += kChannels) {
    std::memcpy(pixels->data() + i, pixel, kChannels);
  }
  return UIImage(width, height, std::move(pixels), scale);
}

UIImage UIImage::resizableImage(const UIEdgeInsets& capInsets) const {
  UIImage image = *this;
  const CGSize side = size();
  image.capInsets_ = capInsets;
  fitCaps(image.capInsets_.top, image.capInsets_.bottom, side.height);
  fitCaps(image.capInsets_.left, image.capInsets_.right, side.width);
  return image;
}

CGSize UIImage::size() const { return {width_ / scale_, height_ / scale_}; }

UIImage UIImage::withRenderingMode(UIImageRenderingMode mode) const {
  UIImage image = *this;
  image.renderingMode_ = mode;
  return image;
}

}  // namespace uikit
