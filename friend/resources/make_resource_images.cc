// make_resource_images: draws the picker library's icons and writes them as
// PNG files "<name>.png", "<name>@2x.png" and "<name>@3x.png" into the folder
// given as the only argument (created when missing). Run by the build; exits
// non-zero when a file cannot be written.
//
// Icons are described in points by a few shapes (discs, rings, round-capped
// strokes, rounded rectangles, polygons), each painted with one colour and
// sampled 4 x 4 times per pixel for smooth edges. Icons that views tint are
// drawn in black; only their alpha matters.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Rgba {
  double r, g, b, a;
};

constexpr Rgba kInk = {0, 0, 0, 1};  // tinted icons
constexpr Rgba kWhite = {1, 1, 1, 1};
constexpr Rgba kClear = {0, 0, 0, 0};
constexpr int kSamplesPerSide = 4;

Rgba hex(std::uint32_t rgb, double alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// A shape answers whether a point (in points) lies inside it.
using Shape = std::function<bool(double x, double y)>;

Shape disc(double cx, double cy, double r) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; };
}

Shape ring(double cx, double cy, double r, double width) {
  return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) <= width / 2; };
}

// A stroke from (x0, y0) to (x1, y1) with round caps.
Shape stroke(double x0, double y0, double x1, double y1, double width) {
  return [=](double x, double y) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2;
  };
}

// A polyline of round-capped strokes.
Shape path(std::vector<std::array<double, 2>> points, double width) {
  std::vector<Shape> parts;
  for (std::size_t i = 1; i < points.size(); ++i) {
    parts.push_back(stroke(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1], width));
  }
  return [parts](double x, double y) {
    return std::any_of(parts.begin(), parts.end(), [&](const Shape& s) { return s(x, y); });
  };
}

Shape roundedRect(double left, double top, double width, double height, double radius) {
  return [=](double x, double y) {
    const double qx = std::max(std::abs(x - (left + width / 2)) - (width / 2 - radius), 0.0);
    const double qy = std::max(std::abs(y - (top + height / 2)) - (height / 2 - radius), 0.0);
    return x >= left && x <= left + width && y >= top && y <= top + height &&
           std::hypot(qx, qy) <= radius;
  };
}

// Even-odd fill of a closed polygon.
Shape polygon(std::vector<std::array<double, 2>> points) {
  return [points](double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto& a = points[i];
      const auto& b = points[j];
      if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) {
        inside = !inside;
      }
    }
    return inside;
  };
}

Shape star(double cx, double cy, double outer, double inner) {
  std::vector<std::array<double, 2>> points;
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 == 0 ? outer : inner;
    points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return polygon(points);
}

// A canvas of straight RGBA pixels; paint() composites a shape "over" what is
// there, clear() punches it out.
class Canvas {
 public:
  Canvas(double width, double height, int scale)
      : width_(static_cast<int>(std::lround(width * scale))),
        height_(static_cast<int>(std::lround(height * scale))),
        scale_(scale),
        pixels_(static_cast<std::size_t>(width_) * height_, kClear) {}

  void paint(const Shape& shape, Rgba color) { apply(shape, color, false); }
  void clear(const Shape& shape) { apply(shape, kClear, true); }

  bool write(const std::string& file) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const Rgba& p : pixels_) {
      for (const double c : {p.r, p.g, p.b, p.a}) {
        bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255)));
      }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr) != 0;
  }

 private:
  void apply(const Shape& shape, Rgba color, bool erase) {
    constexpr double kStep = 1.0 / kSamplesPerSide;
    for (int py = 0; py < height_; ++py) {
      for (int px = 0; px < width_; ++px) {
        int hits = 0;
        for (int sy = 0; sy < kSamplesPerSide; ++sy) {
          for (int sx = 0; sx < kSamplesPerSide; ++sx) {
            const double x = (px + (sx + 0.5) * kStep) / scale_;
            const double y = (py + (sy + 0.5) * kStep) / scale_;
            if (shape(x, y)) ++hits;
          }
        }
        if (hits == 0) continue;
        const double coverage = hits / double(kSamplesPerSide * kSamplesPerSide);
        Rgba& p = pixels_[static_cast<std::size_t>(py) * width_ + px];
        if (erase) {
          p.a *= 1 - coverage;
          continue;
        }
        const double a = color.a * coverage;
        const double outA = a + p.a * (1 - a);
        if (outA <= 0) continue;
        p.r = (color.r * a + p.r * p.a * (1 - a)) / outA;
        p.g = (color.g * a + p.g * p.a * (1 - a)) / outA;
        p.b = (color.b * a + p.b * p.a * (1 - a)) / outA;
        p.a = outA;
      }
    }
  }

  int width_;
  int height_;
  int scale_;
  std::vector<Rgba> pixels_;
};

struct Icon {
  const char* name;
  double width;
  double height;
  std::function<void(Canvas&)> draw;
};

// A default profile picture: a head and shoulders on a soft background.
Icon profile(const char* name, Rgba background, Rgba figure) {
  return {name, 60, 60, [=](Canvas& c) {
            c.paint(roundedRect(0, 0, 60, 60, 0), background);
            c.paint(disc(30, 24, 11), figure);
            c.paint(roundedRect(12, 39, 36, 30, 15), figure);
          }};
}

std::vector<Icon> icons() {
  return {
      // Navigation bar: back chevron and close cross, 24 pt, tinted.
      {"friendspickerBtnBack", 24, 24,
       [](Canvas& c) {
         c.paint(path({{15, 5}, {8, 12}, {15, 19}}, 2), kInk);
       }},
      {"friendspickerBtnClose", 24, 24,
       [](Canvas& c) {
         c.paint(stroke(6, 6, 18, 18, 2), kInk);
         c.paint(stroke(18, 6, 6, 18, 2), kInk);
       }},
      // Chip delete mark, drawn in its own colours: a grey disc with a cross.
      {"friendspickerBtnDelete", 18, 18,
       [](Canvas& c) {
         c.paint(disc(9, 9, 8.5), hex(0x000000, 0.45));
         c.paint(stroke(6.2, 6.2, 11.8, 11.8, 1.4), kWhite);
         c.paint(stroke(11.8, 6.2, 6.2, 11.8, 1.4), kWhite);
       }},
      // Select marks, 22 pt, tinted: empty ring, disc with a check cut out,
      // ring around a dot.
      {"friendspickerBtnSelectOff", 22, 22,
       [](Canvas& c) { c.paint(ring(11, 11, 10, 1.4), kInk); }},
      {"friendspickerBtnSelectOnCheck", 22, 22,
       [](Canvas& c) {
         c.paint(disc(11, 11, 10.7), kInk);
         c.clear(path({{6.5, 11.2}, {9.6, 14.3}, {15.6, 8.2}}, 1.8));
       }},
      {"friendspickerBtnSelectOnRadio", 22, 22,
       [](Canvas& c) {
         c.paint(ring(11, 11, 10, 1.4), kInk);
         c.paint(disc(11, 11, 5.5), kInk);
       }},
      // Select-all check, in its own colour.
      {"friendspickerIcoCheck", 14, 14,
       [](Canvas& c) {
         c.paint(path({{2.5, 7.2}, {5.6, 10.2}, {11.5, 3.8}}, 1.8), hex(0xFAC600));
       }},
      // Search field clear button: a disc with a cross cut out, tinted.
      {"friendspickerIcoClear", 16, 16,
       [](Canvas& c) {
         c.paint(disc(8, 8, 7.5), kInk);
         c.clear(stroke(5.4, 5.4, 10.6, 10.6, 1.4));
         c.clear(stroke(10.6, 5.4, 5.4, 10.6, 1.4));
       }},
      // Open chat marker: an orange speech bubble, in its own colours.
      {"friendspickerIcoChattypeOpenchat", 14, 14,
       [](Canvas& c) {
         c.paint(roundedRect(1, 1.5, 12, 9, 3.5), hex(0xFF8A3D));
         c.paint(polygon({{3.5, 9}, {7, 9}, {3.2, 13}}), hex(0xFF8A3D));
         c.paint(disc(4.3, 6, 1), kWhite);
         c.paint(disc(7, 6, 1), kWhite);
         c.paint(disc(9.7, 6, 1), kWhite);
       }},
      // Empty list: a speech bubble with a quiet face, in its own colours.
      {"friendspickerImgEmpty", 90, 90,
       [](Canvas& c) {
         const Rgba bubble = hex(0xE4E6EA);
         const Rgba mark = hex(0xA9AEB6);
         c.paint(roundedRect(10, 14, 70, 52, 20), bubble);
         c.paint(polygon({{24, 60}, {42, 60}, {22, 80}}), bubble);
         c.paint(disc(33, 36, 3.5), mark);
         c.paint(disc(57, 36, 3.5), mark);
         c.paint(stroke(35, 50, 55, 50, 3.5), mark);
       }},
      profile("friendspickerImgProfile01Light", hex(0xDCE4EE), hex(0xA8B6C8)),
      profile("friendspickerImgProfile01Dark", hex(0x323A45), hex(0x56657A)),
      profile("friendspickerImgProfile02Light", hex(0xDDEBE3), hex(0xA4C3B2)),
      profile("friendspickerImgProfile02Dark", hex(0x2F3D36), hex(0x52705F)),
      profile("friendspickerImgProfile03Light", hex(0xF2E3D8), hex(0xD3B29A)),
      profile("friendspickerImgProfile03Dark", hex(0x43372F), hex(0x76604F)),
      // Index bar: favourites star, dot, the bar's capsule background (its
      // 7 pt ends stay unstretched) and the bubble of the touched letter.
      {"listIndexIcoFavorite", 10, 10, [](Canvas& c) { c.paint(star(5, 5.4, 4.8, 2), kInk); }},
      {"listIndexIcodot", 6, 6, [](Canvas& c) { c.paint(disc(3, 3, 1.5), kInk); }},
      {"i4_friend_list_bg_index_on", 16, 16,
       [](Canvas& c) { c.paint(roundedRect(0, 0, 16, 16, 7), kInk); }},
      {"i4_friend_list_bg_indexletter", 60, 60, [](Canvas& c) { c.paint(disc(30, 30, 30), kInk); }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s\n", folder.c_str());
    return 1;
  }
  for (const Icon& icon : icons()) {
    for (const int scale : {1, 2, 3}) {
      Canvas canvas(icon.width, icon.height, scale);
      icon.draw(canvas);
      const std::string suffix = scale == 1 ? "" : "@" + std::to_string(scale) + "x";
      const std::string file = (folder / (std::string(icon.name) + suffix + ".png")).string();
      if (!canvas.write(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
      }
    }
  }
  return 0;
}
