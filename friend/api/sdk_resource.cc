#include "friend/api/sdk_resource.h"

#include <array>
#include <fstream>
#include <vector>

#include "platform/foundation/bundle.h"
#include "platform/foundation/json.h"
#include "platform/foundation/locale.h"

namespace quoba::dudaruv {
namespace {

using foundation::Bundle;
using foundation::Json;

// An object of this library; its address tells which file the library was
// loaded from.
const char kLibraryAnchor = 0;

constexpr char kImagesFolder[] = "images";
constexpr char kColorsFile[] = "colors";
constexpr char kJsonType[] = "json";
constexpr char kLanguageFolderType[] = "lproj";
constexpr char kFallbackLanguage[] = "en";
// Our own tables are a few kilobytes; anything this large is not one.
constexpr std::size_t kMaxTableBytes = 1024 * 1024;
// Highest scale first: the sharpest artwork present wins.
constexpr std::array<const char*, 3> kScaleSuffixes = {"@3x", "@2x", ""};

// A name refers to one resource inside the bundle, never to a path.
bool isResourceName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The resource bundle beside the library; the library's own folder when
// there is none; the program's folder when the bundle is there but cannot
// be opened or the library's file cannot be found.
Bundle resourceBundle() {
  const std::optional<Bundle> library = Bundle::forLibraryContaining(&kLibraryAnchor);
  if (!library) return Bundle::mainBundle();
  const std::optional<std::string> path =
      library->pathForResource(SdkResource::kBundleName, SdkResource::kBundleType);
  if (!path) return *library;
  if (std::optional<Bundle> bundle = Bundle::atPath(*path)) return *std::move(bundle);
  return Bundle::mainBundle();
}

std::optional<Bundle> subfolder(const Bundle& bundle, std::string_view name,
                                std::string_view type) {
  const std::optional<std::string> path = bundle.pathForResource(name, type);
  if (!path) return std::nullopt;
  return Bundle::atPath(*path);
}

// The JSON object in `<name>.json` of `bundle`; none when the file is
// missing, too large or not a JSON object.
std::optional<Json> readJsonObject(const Bundle& bundle, std::string_view name) {
  const std::optional<std::string> path = bundle.pathForResource(name, kJsonType);
  if (!path) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(kMaxTableBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kMaxTableBytes) return std::nullopt;
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  return json;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<uikit::UIColor> parseHexColor(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::array<int, 4> components = {0, 0, 0, 255};
  for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    const int high = hexDigit(text[1 + 2 * i]);
    const int low = hexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    components[i] = high * 16 + low;
  }
  return uikit::UIColor::rgb255(components[0], components[1], components[2], components[3] / 255.0);
}

// The strings table of the first preferred language that has one, else the
// fallback language's.
std::optional<Json> stringsTable(const Bundle& bundle) {
  std::vector<std::string> languages = foundation::Locale::preferredLanguages();
  languages.push_back(kFallbackLanguage);
  for (const std::string& language : languages) {
    const std::optional<Bundle> folder = subfolder(bundle, language, kLanguageFolderType);
    if (!folder) continue;
    if (std::optional<Json> table = readJsonObject(*folder, SdkResource::kStringsTable)) {
      return table;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<uikit::UIImage> SdkResource::UIImage(std::string_view name,
                                                   uikit::UIImageRenderingMode renderingMode) {
  if (!isResourceName(name)) return std::nullopt;
  const std::optional<Bundle> images = subfolder(resourceBundle(), kImagesFolder, "");
  if (!images) return std::nullopt;
  for (const char* suffix : kScaleSuffixes) {
    const std::optional<std::string> path =
        images->pathForResource(std::string(name) + suffix, "png");
    if (!path) continue;
    if (std::optional<uikit::UIImage> image = uikit::UIImage::contentsOfFile(*path)) {
      return image->withRenderingMode(renderingMode);
    }
  }
  return std::nullopt;
}

std::optional<uikit::UIColor> SdkResource::UIColor(std::string_view name) {
  if (!isResourceName(name)) return std::nullopt;
  const std::optional<Json> colors = readJsonObject(resourceBundle(), kColorsFile);
  if (!colors) return std::nullopt;
  const auto entry = colors->find(std::string(name));
  if (entry == colors->end() || !entry->is_object()) return std::nullopt;
  const auto light = entry->find("light");
  if (light == entry->end()) return std::nullopt;
  const std::optional<uikit::UIColor> lightColor = parseHexColor(*light);
  if (!lightColor) return std::nullopt;
  const auto dark = entry->find("dark");
  if (dark == entry->end()) return lightColor;
  const std::optional<uikit::UIColor> darkColor = parseHexColor(*dark);
  if (!darkColor) return std::nullopt;
  return uikit::UIColor::dynamic(*lightColor, *darkColor);
}

std::optional<std::string> SdkResource::LocalizedString(std::string_view key) {
  const std::string text(key);
  if (!isResourceName(key)) return text;
  const std::optional<Json> table = stringsTable(resourceBundle());
  if (!table) return text;
  const auto entry = table->find(text);
  if (entry == table->end() || !entry->is_string()) return text;
  return entry->get<std::string>();
}

}  // namespace quoba::dudaruv
