// make_fixture_pictures: draws the profile and chat pictures that the fake
// platform server hands out, and writes them into the folder given as the
// only argument, which the build makes first. Exits non-zero when a file
// cannot be written.
//
// Every design is written at each of kSides pixels, as PNG and as JPEG:
//   face<d>-<side>.png|.jpg     d = 0..5: made-up cartoon faces on colour
//   initials<d>-<side>.png|.jpg d = 0..1: initials on a colour ground
//   tile<d>-<side>.png|.jpg     d = 0..3: geometric colour tiles (chats)
// Nothing is a photo of anyone. The pictures are opaque squares drawn
// with Cairo (initials with Pango); JPEG through libjpeg at quality 88.
//
// Beside them, the pictures that cost a decoder far more than their size
// (hostile_pictures.h):
//   large-4096.png              one colour, 4096 x 4096 (about 58 KB)
//   many-scans-4096.jpg         baseline, 4096 x 4096, five scans, no data
//   repeated-scans-4096.jpg     progressive, 4096 x 4096, 1000 scans
//   progressive-4096.jpg        progressive colour, 4096 x 4096
//   wide-16777216x1.png         clear 16-bit RGBA, 16777216 x 1 (130 KB)
//   trailing-data.png           2 x 1, then 1 GiB of zeros in its image
//                               data (about 1 MiB)
#include <cairo.h>
#include <pango/pangocairo.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "testing/pictures/hostile_pictures.h"

// Fontconfig's process-wide configuration, loaded when the initials are
// drawn, is never freed; it is not ours to free, so the leak checker of
// sanitizer builds is told to pass over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

constexpr int kSides[] = {96, 160, 320};
constexpr int kJpegQuality = 88;
constexpr double kPi = std::numbers::pi;

struct Rgb {
  double r, g, b;
};

Rgb hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

void fill(cairo_t* cr, Rgb color) {
  cairo_set_source_rgb(cr, color.r, color.g, color.b);
  cairo_fill(cr);
}

// Drawing happens in a 100 x 100 box; the caller scales it to the side.
using Draw = std::function<void(cairo_t*)>;

struct Face {
  Rgb ground;
  Rgb skin;
  Rgb hair;
  Rgb shirt;
  int hairStyle;  // 0 short, 1 long, 2 bun, 3 curly, 4 none (cap instead)
};

void drawFace(cairo_t* cr, const Face& face) {
  cairo_rectangle(cr, 0, 0, 100, 100);
  fill(cr, face.ground);

  // Shoulders.
  cairo_new_path(cr);
  cairo_arc(cr, 50, 112, 38, kPi, 2 * kPi);
  fill(cr, face.shirt);
  // Neck.
  cairo_rectangle(cr, 43, 62, 14, 14);
  fill(cr, face.skin);

  // Long hair falls behind the head.
  if (face.hairStyle == 1) {
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 44);
    cairo_curve_to(cr, 24, 70, 30, 80, 36, 80);
    cairo_line_to(cr, 64, 80);
    cairo_curve_to(cr, 70, 80, 76, 70, 74, 44);
    cairo_close_path(cr);
    fill(cr, face.hair);
  }
  if (face.hairStyle == 2) {
    cairo_new_path(cr);
    cairo_arc(cr, 50, 18, 10, 0, 2 * kPi);
    fill(cr, face.hair);
  }

  // Head and ears.
  cairo_new_path(cr);
  cairo_arc(cr, 27.5, 48, 4.5, 0, 2 * kPi);
  cairo_arc(cr, 72.5, 48, 4.5, 0, 2 * kPi);
  fill(cr, face.skin);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 50, 46);
  cairo_scale(cr, 22, 24);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  fill(cr, face.skin);

  // Hair on top.
  cairo_new_path(cr);
  switch (face.hairStyle) {
    case 0:
    case 1:
    case 2:
      cairo_move_to(cr, 27, 44);
      cairo_curve_to(cr, 26, 24, 38, 20, 50, 20);
      cairo_curve_to(cr, 64, 20, 75, 26, 73, 44);
      cairo_curve_to(cr, 64, 36, 52, 31, 40, 32);
      cairo_curve_to(cr, 34, 34, 30, 38, 27, 44);
      fill(cr, face.hair);
      break;
    case 3:
      for (int i = 0; i < 7; ++i) {
        const double angle = kPi + i * kPi / 6;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50 + 21 * std::cos(angle), 42 + 20 * std::sin(angle), 8, 0, 2 * kPi);
      }
      fill(cr, face.hair);
      break;
    default:
      // A beanie: a dome over a folded band.
      cairo_arc(cr, 50, 38, 23, kPi, 2 * kPi);
      cairo_close_path(cr);
      fill(cr, face.hair);
      cairo_rectangle(cr, 25, 34, 50, 7);
      fill(cr, face.hair);
      break;
  }

  // Eyes, cheeks, smile.
  const Rgb ink = hex(0x3A2E2A);
  cairo_new_path(cr);
  cairo_arc(cr, 41, 48, 2.6, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 59, 48, 2.6, 0, 2 * kPi);
  fill(cr, ink);
  cairo_set_source_rgba(cr, 0.95, 0.45, 0.45, 0.35);
  cairo_new_path(cr);
  cairo_arc(cr, 36, 56, 4, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 64, 56, 4, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 50, 54, 8, 0.2 * kPi, 0.8 * kPi);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
  cairo_stroke(cr);
}

void drawInitials(cairo_t* cr, Rgb ground, const char* text) {
  cairo_rectangle(cr, 0, 0, 100, 100);
  fill(cr, ground);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("NanumSquareRound Bold 30px");
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text, -1);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 50 - ink.x - ink.width / 2.0, 50 - ink.y - ink.height / 2.0);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

void drawTile(cairo_t* cr, int design) {
  const std::array<Rgb, 4> palette = {hex(0xFAC600), hex(0x5496E6), hex(0xE86060), hex(0x4FB58A)};
  const Rgb& a = palette[design % 4];
  const Rgb& b = palette[(design + 1) % 4];
  const Rgb& c = palette[(design + 2) % 4];
  cairo_rectangle(cr, 0, 0, 100, 100);
  fill(cr, a);
  cairo_new_path(cr);
  switch (design) {
    case 0:  // quarters
      cairo_rectangle(cr, 50, 0, 50, 50);
      fill(cr, b);
      cairo_rectangle(cr, 0, 50, 50, 50);
      fill(cr, c);
      break;
    case 1:  // rings
      for (int r = 44; r > 0; r -= 12) {
        cairo_arc(cr, 50, 50, r, 0, 2 * kPi);
        fill(cr, (r / 12) % 2 == 0 ? b : c);
      }
      break;
    case 2:  // diagonal stripes
      for (int i = -100; i < 100; i += 28) {
        cairo_move_to(cr, i, 100);
        cairo_line_to(cr, i + 14, 100);
        cairo_line_to(cr, i + 114, 0);
        cairo_line_to(cr, i + 100, 0);
        cairo_close_path(cr);
      }
      fill(cr, b);
      break;
    default:  // a sun over hills
      cairo_arc(cr, 68, 34, 16, 0, 2 * kPi);
      fill(cr, b);
      cairo_move_to(cr, 0, 100);
      cairo_curve_to(cr, 20, 50, 50, 60, 70, 80);
      cairo_curve_to(cr, 80, 70, 95, 65, 100, 70);
      cairo_line_to(cr, 100, 100);
      cairo_close_path(cr);
      fill(cr, c);
      break;
  }
}

bool writeJpeg(cairo_surface_t* surface, const std::string& file) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    // Cairo's ARGB32 is a native-endian 32-bit word; the pictures are opaque.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + stride * info.next_scanline);
    for (int x = 0; x < width; ++x) {
      row[x * 3] = static_cast<unsigned char>((pixels[x] >> 16) & 0xFF);
      row[x * 3 + 1] = static_cast<unsigned char>((pixels[x] >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<unsigned char>(pixels[x] & 0xFF);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(out) == 0;
}

struct Design {
  std::string name;
  Draw draw;
};

std::vector<Design> designs() {
  const Face faces[] = {
      {hex(0xCFE3F7), hex(0xF6D3B3), hex(0x4A3426), hex(0x5496E6), 0},
      {hex(0xF9DCE0), hex(0xF1C7A1), hex(0x2B2523), hex(0xE86060), 1},
      {hex(0xDDF0E4), hex(0xC99A74), hex(0x1F1B1A), hex(0x4FB58A), 2},
      {hex(0xFFF1C2), hex(0xF4D9C0), hex(0xB8643C), hex(0x8A6FD1), 3},
      {hex(0xE6E1F7), hex(0x9C6B4E), hex(0x333A56), hex(0xF29B38), 4},
      {hex(0xFBE3CF), hex(0xF7DCC8), hex(0x8F8A86), hex(0x3E8E9E), 0},
  };
  std::vector<Design> out;
  for (int d = 0; d < 6; ++d) {
    const Face face = faces[d];
    out.push_back({"face" + std::to_string(d), [face](cairo_t* cr) { drawFace(cr, face); }});
  }
  out.push_back({"initials0", [](cairo_t* cr) { drawInitials(cr, hex(0x7A8CF0), "JK"); }});
  out.push_back({"initials1", [](cairo_t* cr) { drawInitials(cr, hex(0xF08A7A), "민서"); }});
  for (int d = 0; d < 4; ++d) {
    out.push_back({"tile" + std::to_string(d), [d](cairo_t* cr) { drawTile(cr, d); }});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const Design& design : designs()) {
    for (const int side : kSides) {
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
      cairo_t* cr = cairo_create(surface);
      cairo_scale(cr, side / 100.0, side / 100.0);
      design.draw(cr);
      cairo_destroy(cr);
      cairo_surface_flush(surface);
      const std::string base = (folder / (design.name + "-" + std::to_string(side))).string();
      const bool written =
          cairo_surface_write_to_png(surface, (base + ".png").c_str()) == CAIRO_STATUS_SUCCESS &&
          writeJpeg(surface, base + ".jpg");
      cairo_surface_destroy(surface);
      if (!written) {
        std::fprintf(stderr, "cannot write %s\n", base.c_str());
        return 1;
      }
    }
  }
  namespace hostile = quoba::testing::hostile;
  const std::pair<const char*, std::string> hostilePictures[] = {
      {"large-4096.png", hostile::blankPng(4096, 0x6C, 0x9E, 0xD8)},
      {"many-scans-4096.jpg", hostile::manyScanBaselineJpeg()},
      {"repeated-scans-4096.jpg", hostile::repeatedScanJpeg(4096, 1000)},
      {"progressive-4096.jpg", hostile::progressiveJpeg(4096)},
      {"wide-16777216x1.png", hostile::clearDeepPng(16777216, 1)},
      {"trailing-data.png", hostile::trailingDataPng(std::uint64_t{1} << 30)},
  };
  for (const auto& [name, bytes] : hostilePictures) {
    std::ofstream out(folder / name, std::ios::binary);
    out << bytes;
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", name);
      return 1;
    }
  }
  return 0;
}
