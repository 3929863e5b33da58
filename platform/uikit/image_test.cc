#include "platform/uikit/image.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/uikit/image_decode_budget.h"
#include "testing/pictures/hostile_pictures.h"

namespace uikit {
namespace {

namespace hostile = quoba::testing::hostile;

using Pixels = std::vector<std::uint8_t>;

// Encodes pixels in one of libpng's simplified formats.
foundation::Data encodePng(int width, int height, png_uint_32 format, const void* pixels,
                           const void* colormap = nullptr, int colormapEntries = 0) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  image.colormap_entries = colormapEntries;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap));
  foundation::Data bytes(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colormap));
  bytes.resize(size);
  return bytes;
}

foundation::Data encodeJpeg(int width, int height, J_COLOR_SPACE space, const Pixels& pixels) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = space == JCS_GRAYSCALE ? 1 : 3;
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  const int stride = width * info.input_components;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<std::uint8_t*>(pixels.data()) + stride * info.next_scanline;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  foundation::Data bytes(reinterpret_cast<char*>(out), size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

// A 1-bit grey PNG of any size whose rows all share one buffer, so that
// even a huge image stays a small file.
foundation::Data encodeHugeBlankPng(png_uint_32 width, png_uint_32 height) {
  Pixels row((width + 7) / 8, 0);
  const std::vector<png_bytep> rows(height, row.data());
  return hostile::writtenPng(width, 1, PNG_COLOR_TYPE_GRAY, false, Z_DEFAULT_COMPRESSION,
                             PNG_FILTER_NONE, rows);
}

const Pixels kTwoByTwo = {255, 0, 0,   255, 0,  255, 0,  128,   // red, half-clear green
                          0,   0, 255, 0,   10, 20,  30, 255};  // clear blue, dark grey

TEST(UIImageTest, PngRoundTripKeepsStraightRgba) {
  const std::optional<UIImage> image =
      UIImage::decode(encodePng(2, 2, PNG_FORMAT_RGBA, kTwoByTwo.data()), 2);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelWidth(), 2);
  EXPECT_EQ(image->pixelHeight(), 2);
  EXPECT_EQ(image->scale(), 2);
  EXPECT_EQ(image->size(), (CGSize{1, 1}));
  EXPECT_EQ(image->rgba(), kTwoByTwo);
  EXPECT_EQ(image->renderingMode(), UIImageRenderingMode::automatic);
}

TEST(UIImageTest, PngColourTypesBecomeRgba) {
  const std::uint8_t grey[] = {0, 200};
  const std::uint8_t greyAlpha[] = {90, 0, 90, 255};
  const std::uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
  const std::uint8_t indices[] = {1, 0};
  const std::uint8_t palette[] = {0, 0, 255, 250, 198, 0};
  const std::uint8_t paletteAlpha[] = {0, 0, 255, 0, 250, 198, 0, 255};
  const std::uint16_t deepGrey[] = {0xFFFF, 0};
  struct Case {
    const char* name;
    foundation::Data bytes;
    Pixels expected;
  };
  const Case cases[] = {
      {"grey", encodePng(2, 1, PNG_FORMAT_GRAY, grey), {0, 0, 0, 255, 200, 200, 200, 255}},
      {"grey+alpha", encodePng(2, 1, PNG_FORMAT_GA, greyAlpha), {90, 90, 90, 0, 90, 90, 90, 255}},
      {"rgb", encodePng(2, 1, PNG_FORMAT_RGB, rgb), {1, 2, 3, 255, 4, 5, 6, 255}},
      {"palette",
       encodePng(2, 1, PNG_FORMAT_RGB_COLORMAP, indices, palette, 2),
       {250, 198, 0, 255, 0, 0, 255, 255}},
      {"palette+alpha",
       encodePng(2, 1, PNG_FORMAT_RGBA_COLORMAP, indices, paletteAlpha, 2),
       {250, 198, 0, 255, 0, 0, 255, 0}},
      {"16-bit grey",
       encodePng(2, 1, PNG_FORMAT_LINEAR_Y, deepGrey),
       {255, 255, 255, 255, 0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<UIImage> image = UIImage::decode(c.bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgba(), c.expected);
  }
}

TEST(UIImageTest, JpegDecodesColourAndGrey) {
  const Pixels orange(8 * 8 * 3, 0);
  Pixels rgb = orange;
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = 250;
    rgb[i + 1] = 198;
  }
  const std::optional<UIImage> colour = UIImage::decode(encodeJpeg(8, 8, JCS_RGB, rgb));
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->pixelWidth(), 8);
  EXPECT_NEAR(colour->rgba()[0], 250, 4);
  EXPECT_NEAR(colour->rgba()[1], 198, 4);
  EXPECT_NEAR(colour->rgba()[2], 0, 4);
  EXPECT_EQ(colour->rgba()[3], 255);

  const std::optional<UIImage> grey =
      UIImage::decode(encodeJpeg(4, 2, JCS_GRAYSCALE, Pixels(8, 128)));
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->size(), (CGSize{4, 2}));
  EXPECT_NEAR(grey->rgba()[0], 128, 2);
  EXPECT_EQ(grey->rgba()[0], grey->rgba()[2]);
}

TEST(UIImageTest, DamagedOrForeignInputGivesNoImage) {
  const foundation::Data png = encodePng(2, 2, PNG_FORMAT_RGBA, kTwoByTwo.data());
  const foundation::Data jpeg = encodeJpeg(16, 16, JCS_GRAYSCALE, Pixels(256, 7));
  foundation::Data badCrc = png;
  badCrc[29] ^= 0x55;  // inside the IHDR chunk's CRC
  foundation::Data badJpegBody = jpeg;
  for (std::size_t i = jpeg.size() / 2; i < jpeg.size() - 2; ++i) badJpegBody[i] = '\xFF';
  const std::pair<const char*, foundation::Data> cases[] = {
      {"empty", ""},
      {"text", "not an image at all"},
      {"png signature only", png.substr(0, 8)},
      {"png cut in the middle", png.substr(0, png.size() / 2)},
      {"png without its end", png.substr(0, png.size() - 12)},
      {"png with a bad checksum", badCrc},
      {"jpeg start only", jpeg.substr(0, 3)},
      {"jpeg cut in the middle", jpeg.substr(0, jpeg.size() / 2)},
      {"jpeg with garbage data", badJpegBody},
      {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(UIImage::decode(bytes));
  }
  EXPECT_FALSE(UIImage::decode(png, 0));
  EXPECT_FALSE(UIImage::decode(png, -1));
}

TEST(UIImageTest, InputAndPixelCapsAreEnforced) {
  // Bytes after the end of a PNG are ignored, so only the input cap can
  // tell these two apart.
  foundation::Data padded = encodePng(2, 2, PNG_FORMAT_RGBA, kTwoByTwo.data());
  padded.resize(UIImage::kMaxBytes, '\0');
  EXPECT_TRUE(UIImage::decode(padded));
  padded.push_back('\0');
  EXPECT_FALSE(UIImage::decode(padded));

  // A well-formed but too large picture: 4097 x 4097 pixels.
  EXPECT_FALSE(UIImage::decode(encodeHugeBlankPng(4097, 4097)));
  EXPECT_TRUE(UIImage::decode(encodeHugeBlankPng(4096, 1)));
}

// A PNG row takes up to 8 bytes a pixel, twice over in libpng: a side is
// held to kMaxPngSide even where the pixel cap would let it be longer.
TEST(UIImageTest, PngSidesAreBounded) {
  constexpr std::uint32_t kSide = UIImage::kMaxPngSide;
  struct Case {
    std::uint32_t width;
    std::uint32_t height;
    std::optional<CGSize> fitted;  // decoded to fit 369 a side
  };
  const Case cases[] = {
      {kSide, 1, CGSize{369, 1}},   {1, kSide, CGSize{1, 369}},  {kSide + 1, 1, std::nullopt},
      {1, kSide + 1, std::nullopt}, {16777216, 1, std::nullopt},  // exactly the pixel cap
      {1, 16777216, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::optional<UIImage> image =
        UIImage::decodeFitting(hostile::clearDeepPng(c.width, c.height), 369);
    ASSERT_EQ(image.has_value(), c.fitted.has_value());
    if (image) {
      EXPECT_EQ(image->size(), *c.fitted);
    }
  }
}

// libpng inflates what follows the last row to find the end of the image
// data: beyond kMaxPngTrailingBytes of it the picture is refused unread,
// whether kept at its size or scaled down, interlaced or not.
TEST(UIImageTest, PngImageDataEndsSoonAfterTheRows) {
  struct Case {
    std::uint64_t zeros;  // after the rows, about 1 KB of file a MiB
    bool decodes;
  };
  const Case cases[] = {
      {0, true}, {std::uint64_t{1} << 20, true}, {std::uint64_t{64} << 20, false}};
  for (const bool interlaced : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.zeros) + (interlaced ? " interlaced" : ""));
      const foundation::Data png = hostile::trailingDataPng(c.zeros, interlaced);
      const std::optional<UIImage> image = UIImage::decode(png);
      ASSERT_EQ(image.has_value(), c.decodes);
      EXPECT_EQ(UIImage::decodeFitting(png, 1).has_value(), c.decodes);  // scaled to 1 x 1
      if (image) {
        EXPECT_EQ(image->rgba(), (Pixels{0x6C, 0x9E, 0xD8, 255, 0x20, 0x40, 0x60, 255}));
      }
    }
  }
}

// Pictures that cost far more work than their size end as no image, at the
// first shortage of data, past kMaxJpegScans scans, or past
// kMaxJpegScanBlocks blocks of scans; a picture just within them decodes.
TEST(UIImageTest, JpegWorkIsBounded) {
  const int budgetScans2048 = static_cast<int>(UIImage::kMaxJpegScanBlocks / (2048 / 8 * 2048 / 8));
  ASSERT_LT(budgetScans2048, UIImage::kMaxJpegScans);
  struct Case {
    const char* name;
    foundation::Data bytes;
    bool decodes;
  };
  const Case cases[] = {
      {"4096 x 4096, five scans without data", hostile::manyScanBaselineJpeg(), false},
      {"4096 x 4096, 1000 scans", hostile::repeatedScanJpeg(4096, 1000), false},
      {"16 x 16, scans at the limit", hostile::repeatedScanJpeg(16, UIImage::kMaxJpegScans), true},
      {"16 x 16, one scan more", hostile::repeatedScanJpeg(16, UIImage::kMaxJpegScans + 1), false},
      {"2048 x 2048, blocks at the budget", hostile::repeatedScanJpeg(2048, budgetScans2048), true},
      {"2048 x 2048, one scan more", hostile::repeatedScanJpeg(2048, budgetScans2048 + 1), false},
      // Arithmetic coding reads missing data as zeros, so it is refused.
      {"16 x 16, arithmetic coding", hostile::arithmeticJpeg(16), false},
      {"4096 x 4096, arithmetic coding", hostile::arithmeticJpeg(4096), false},
      {"16 x 16, the same with Huffman coding", hostile::progressiveJpeg(16), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UIImage::decode(c.bytes).has_value(), c.decodes);
    EXPECT_EQ(UIImage::decodeFitting(c.bytes, 369).has_value(), c.decodes);
  }
}

// A decode of a file of several scans holds its coefficients in the shared
// budget: it waits while the budget is taken, one of a single scan does
// not, and every decode gives its reservation back, also when refused.
TEST(UIImageTest, ManyScanJpegsWaitForTheDecodeBudget) {
  ImageDecodeBudget& budget = ImageDecodeBudget::shared();
  const foundation::Data progressive = hostile::progressiveJpeg(64);
  const foundation::Data baseline = encodeJpeg(64, 64, JCS_RGB, Pixels(64 * 64 * 3, 90));
  ImageDecodeBudget::Reservation everything = budget.reserve(ImageDecodeBudget::kSharedBytes);
  std::atomic<bool> done{false};
  std::optional<UIImage> decoded;
  std::thread worker([&] {
    decoded = UIImage::decodeFitting(progressive, 369);
    done = true;
  });
  while (budget.waiting() == 0 && !done) std::this_thread::yield();
  EXPECT_FALSE(done) << "the progressive decode went ahead";
  EXPECT_TRUE(UIImage::decode(baseline)) << "a single scan needs no reservation";
  everything = {};
  worker.join();
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixelWidth(), 64);

  EXPECT_FALSE(UIImage::decode(hostile::repeatedScanJpeg(4096, 1000)));
  EXPECT_FALSE(UIImage::decode(hostile::manyScanBaselineJpeg()));
  EXPECT_EQ(budget.held(), 0u);
}

// A 738 x 738 picture of 2 x 2 blocks: two opaque pixels (red 200 and 100,
// green by the block's column, blue by its row) over two clear ones.
Pixels twoByTwoBlocks() {
  constexpr int kSide = 738;
  Pixels pixels(kSide * kSide * 4, 0);
  for (int y = 0; y < kSide; y += 2) {
    for (int x = 0; x < kSide; ++x) {
      std::uint8_t* pixel = pixels.data() + (y * kSide + x) * 4;
      pixel[0] = x % 2 == 0 ? 200 : 100;
      pixel[1] = static_cast<std::uint8_t>(x / 2);
      pixel[2] = static_cast<std::uint8_t>(y / 2);
      pixel[3] = 255;
    }
  }
  return pixels;
}

// The same pixels as a PNG, Adam7-interlaced or not.
foundation::Data encodeRgbaPng(int side, const Pixels& pixels, bool interlaced) {
  std::vector<png_bytep> rows(side);
  for (int y = 0; y < side; ++y) rows[y] = const_cast<png_bytep>(pixels.data() + y * side * 4);
  return hostile::writtenPng(side, 8, PNG_COLOR_TYPE_RGBA, interlaced, Z_DEFAULT_COMPRESSION,
                             PNG_ALL_FILTERS, rows);
}

TEST(UIImageTest, LargePicturesAreDecodedToFit) {
  const Pixels blocks = twoByTwoBlocks();
  for (const bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "plain");
    const std::optional<UIImage> image =
        UIImage::decodeFitting(encodeRgbaPng(738, blocks, interlaced), 369, 3);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 369);
    EXPECT_EQ(image->pixelHeight(), 369);
    EXPECT_EQ(image->scale(), 3);
    // Each pixel is its block's mean: the clear pixels lend no colour.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {5, 200}, {368, 368}}) {
      const std::uint8_t* pixel = image->rgba().data() + (y * 369 + x) * 4;
      EXPECT_EQ(Pixels(pixel, pixel + 4),
                (Pixels{150, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128}));
    }
  }

  // Not square: the longer side is the bound. A JPEG goes through libjpeg's
  // scaling first; a picture within the bound is decoded as decode() does.
  const foundation::Data wide = encodeJpeg(1000, 400, JCS_GRAYSCALE, Pixels(1000 * 400, 90));
  const std::optional<UIImage> fitted = UIImage::decodeFitting(wide, 369);
  ASSERT_TRUE(fitted);
  EXPECT_EQ(fitted->size(), (CGSize{369, 148}));
  EXPECT_NEAR(fitted->rgba()[0], 90, 2);
  const foundation::Data small = encodeJpeg(96, 64, JCS_RGB, Pixels(96 * 64 * 3, 77));
  EXPECT_EQ(UIImage::decodeFitting(small, 369)->rgba(), UIImage::decode(small)->rgba());
  EXPECT_EQ(UIImage::decodeFitting(encodeHugeBlankPng(4096, 1), 0)->size(), (CGSize{1, 1}));
}

// The process's peak resident memory so far, in KiB.
long peakResidentKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(UIImageTest, PngChunksBesideThePixelsAreNeverStored) {
  const foundation::Data png = encodePng(2, 2, PNG_FORMAT_RGBA, kTwoByTwo.data());
  const std::size_t afterHeader = 8 + 25;  // the signature and the IHDR chunk
  const auto withChunk = [&](const foundation::Data& chunk) {
    return png.substr(0, afterHeader) + chunk + png.substr(afterHeader);
  };

  const std::optional<UIImage> image =
      UIImage::decode(withChunk(hostile::pngChunk("tEXt", foundation::Data("key\0text", 8)) +
                                hostile::pngChunk("quXx", "!")));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->rgba(), kTwoByTwo);

  // A text chunk that claims 2 GiB in a file of a hundred bytes fails at the
  // end of the bytes, without memory ever being taken for the claim.
  const long peakBefore = peakResidentKiB();
  EXPECT_FALSE(UIImage::decode(withChunk(foundation::Data("\x7F\xFF\xFF\xFFtEXtkey\0", 12))));
  EXPECT_LT(peakResidentKiB() - peakBefore, 256 * 1024);
}

class UIImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("uikit_image_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const foundation::Data& bytes) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(UIImageFileTest, ScaleComesFromTheFileName) {
  const foundation::Data png = encodePng(2, 2, PNG_FORMAT_RGBA, kTwoByTwo.data());
  const std::pair<const char*, double> cases[] = {
      {"icon.png", 1}, {"icon@2x.png", 2}, {"icon@3x.png", 3}, {"icon@4x.png", 1}, {"@2x", 2}};
  for (const auto& [name, scale] : cases) {
    SCOPED_TRACE(name);
    const std::optional<UIImage> image = UIImage::contentsOfFile(write(name, png));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scale(), scale);
    EXPECT_EQ(image->size().width, 2 / scale);
  }
  EXPECT_FALSE(UIImage::contentsOfFile((folder_ / "missing.png").string()));
  EXPECT_FALSE(UIImage::contentsOfFile(folder_.string()));
  EXPECT_FALSE(UIImage::contentsOfFile(write("broken.png", png.substr(0, 20))));
}

TEST_F(UIImageFileTest, FilesAreReadUpToTheInputCap) {
  // A picture padded with zeros after its end (a sparse file, so no disk is
  // used): bytes after the end of a PNG are ignored, so only the file's size
  // decides.
  const foundation::Data png = encodePng(2, 2, PNG_FORMAT_RGBA, kTwoByTwo.data());
  const std::pair<std::uintmax_t, bool> cases[] = {
      {png.size(), true}, {UIImage::kMaxBytes, true}, {UIImage::kMaxBytes + 1, false}};
  for (const auto& [size, readable] : cases) {
    SCOPED_TRACE(size);
    const std::string path = write("padded.png", png);
    std::filesystem::resize_file(path, size);
    const std::optional<UIImage> image = UIImage::contentsOfFile(path);
    ASSERT_EQ(image.has_value(), readable);
    if (image) {
      EXPECT_EQ(image->pixelWidth(), 2);
    }
  }
}

TEST_F(UIImageFileTest, NamedImagesAreDecodedOnceAndShared) {
  // A folder of this test's own: what named() decodes is kept process-wide.
  std::filesystem::create_directories(folder_ / "named" / "images");
  const foundation::Data png = encodePng(2, 2, PNG_FORMAT_RGBA, kTwoByTwo.data());
  write("named/images/icon.png", png);
  write("named/images/icon@2x.png", png);
  write("named/images/broken@3x.png", png.substr(0, 20));
  write("named/images/broken.png", png);
  const foundation::Bundle bundle = *foundation::Bundle::atPath((folder_ / "named").string());

  const std::optional<UIImage> icon = UIImage::named("icon", bundle);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->scale(), 2);  // the sharpest artwork present
  EXPECT_EQ(icon->renderingMode(), UIImageRenderingMode::automatic);
  EXPECT_EQ(UIImage::named("icon", bundle), icon);  // the same pixels, not a second decode
  const std::optional<UIImage> broken = UIImage::named("broken", bundle);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->scale(), 1);  // a damaged file is passed over
  for (const char* refused : {"", ".", "..", "../named/images/icon", "images/icon"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(UIImage::named(refused, bundle));
  }
  // More misses than the cache holds: kept, they would push the icon out.
  for (std::size_t i = 0; i < 2 * UIImage::kMaxNamedImages; ++i) {
    EXPECT_FALSE(UIImage::named("missing" + std::to_string(i), bundle));
  }
  EXPECT_EQ(UIImage::named("icon", bundle), icon);
}

TEST(UIImageTest, FilledImagesAndRenderingMode) {
  const UIColor dynamic = UIColor::dynamic(UIColor::rgb255(250, 198, 0), UIColor::black());
  const UIImage image = UIImage::filled(dynamic, {3, 2}, 2);
  EXPECT_EQ(image.pixelWidth(), 6);
  EXPECT_EQ(image.pixelHeight(), 4);
  EXPECT_EQ(image.size(), (CGSize{3, 2}));
  EXPECT_EQ(image.rgba().size(), 6u * 4 * 4);
  EXPECT_EQ(Pixels(image.rgba().end() - 4, image.rgba().end()), (Pixels{250, 198, 0, 255}));

  const UIImage dot = UIImage::filled(UIColor::clear(), {0, -5}, 0);
  EXPECT_EQ(dot.pixelWidth(), 1);
  EXPECT_EQ(dot.pixelHeight(), 1);
  EXPECT_EQ(dot.scale(), 1);

  const UIImage tinted = image.withRenderingMode(UIImageRenderingMode::alwaysTemplate);
  EXPECT_EQ(tinted.renderingMode(), UIImageRenderingMode::alwaysTemplate);
  EXPECT_EQ(image.renderingMode(), UIImageRenderingMode::automatic);
  EXPECT_NE(tinted, image);
  EXPECT_EQ(tinted.withRenderingMode(UIImageRenderingMode::automatic), image);
  EXPECT_NE(UIImage::filled(UIColor::black()), UIImage::filled(UIColor::black()));
}

TEST(UIImageTest, CapInsetsAreKeptWithinTheImage) {
  const UIImage image = UIImage::filled(UIColor::black(), {16, 10}, 2);
  EXPECT_FALSE(image.isResizable());
  struct Case {
    UIEdgeInsets given;
    UIEdgeInsets kept;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {{7, 0, 2, 0}, {7, 0, 2, 0}},
      {{-1, nan, 3, std::numeric_limits<double>::infinity()}, {0, 0, 3, 0}},
      // Opposite insets larger than the side shrink in proportion.
      {{12, 24, 8, 8}, {6, 12, 4, 4}},
  };
  for (const Case& c : cases) {
    const UIImage resizable = image.resizableImage(c.given);
    EXPECT_EQ(resizable.capInsets(), c.kept);
    EXPECT_EQ(resizable.size(), image.size());
    EXPECT_NE(resizable, image);
    EXPECT_EQ(resizable.withRenderingMode(UIImageRenderingMode::alwaysTemplate).capInsets(),
              c.kept);
  }
  EXPECT_EQ(image.resizableImage({}), image);
}

}  // namespace
}  // namespace uikit
