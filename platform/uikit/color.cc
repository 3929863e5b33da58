/*
 * Implements UIColor, a value holding clamped RGBA components plus, for dynamic colours, a shared
 * fixed dark variant in dark_; resolvedColor, withAlphaComponent and operator== each branch on
 * whether dark_ is set. named() turns a bundle's JSON colours file into a name-to-colour table via
 * readColorTable, which runs parseEntry and then parseHexColor on each entry. Each table is read
 * once per bundle path and kept in a bounded process-wide cache, so later lookups only search the
 * table.
 */
#include "platform/uikit/color.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "platform/foundation/json.h"
#include "platform/foundation/memory_cache.h"

namespace uikit {
namespace {

constexpr char kColorsFile[] = "colors";
constexpr char kJsonType[] = "json";
// A program reads colours from a handful of bundles.
constexpr std::size_t kMaxCachedColorTables = 16;

using ColorTable = std::unordered_map<std::string, UIColor>;

// The colours of each bundle read so far, by bundle path.
foundation::MemoryCache<std::string, std::shared_ptr<const ColorTable>>& colorTables() {
  // Allocated with new and never deleted, so the cache stays usable even from code running during
  // static destruction.
  static auto* const cache =
      new foundation::MemoryCache<std::string, std::shared_ptr<const ColorTable>>(
          kMaxCachedColorTables);
  return *cache;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<UIColor> parseHexColor(const foundation::Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  // Only '#' plus three or four hex pairs pass; "#FFF" has size 4 and is rejected.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 255 so "#RRGGBB" is opaque: the loop runs (7-1)/2 = 3 times for that form and
  // (9-1)/2 = 4 times for "#RRGGBBAA", so alpha is overwritten only in the second form.
  std::array<int, 4> components = {0, 0, 0, 255};
  for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    const int high = hexDigit(text[1 + 2 * i]);
    const int low = hexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    // For example "1a" gives 1*16 + 10 = 26.
    components[i] = high * 16 + low;
  }
  // Alpha is scaled to 0...1 here, for example 0x80 = 128 becomes 128/255 ≈ 0.502.
  return UIColor::rgb255(components[0], components[1], components[2], components[3] / 255.0);
}

// {"light": "#...", "dark": "#..."}; dynamic when "dark" is there.
std::optional<UIColor> parseEntry(const foundation::Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto light = entry.find("light");
  // An entry without "light" is rejected even when its "dark" value is valid.
  if (light == entry.end()) return std::nullopt;
  const std::optional<UIColor> lightColor = parseHexColor(*light);
  if (!lightColor) return std::nullopt;
  const auto dark = entry.find("dark");
  if (dark == entry.end()) return lightColor;
  const std::optional<UIColor> darkColor = parseHexColor(*dark);
  // A "dark" value that is present but not a colour rejects the whole entry instead of falling
  // back to the light colour.
  if (!darkColor) return std::nullopt;
  return UIColor::dynamic(*lightColor, *darkColor);
}

// Every usable colour of the bundle's colours file; empty without one.
std::shared_ptr<const ColorTable> readColorTable(const foundation::Bundle& bundle) {
  auto table = std::make_shared<ColorTable>();
  const std::shared_ptr<const foundation::Json> colors =
      bundle.jsonObjectForResource(kColorsFile, kJsonType);
  // The empty table is still cached by named(), so a bundle without colours is not searched again
  // while its entry stays cached.
  if (!colors) return table;
  for (auto it = colors->begin(); it != colors->end(); ++it) {
    if (std::optional<UIColor> color = parseEntry(it.value())) table->emplace(it.key(), *color);
  }
  return table;
}

}  // namespace

UIColor::UIColor(double red, double green, double blue, double alpha)
    : red_(clamp01(red)), green_(clamp01(green)), blue_(clamp01(blue)), alpha_(clamp01(alpha)) {}

UIColor UIColor::rgb255(int red, int green, int blue, double alpha) {
  return UIColor(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

UIColor UIColor::dynamic(const UIColor& light, const UIColor& dark) {
  // Dynamic inputs are flattened: the light side keeps its light resolution and the dark side its
  // dark one, so dark_ holds a fixed colour.
  UIColor color = light.isDynamic() ? light.resolvedColor({UIUserInterfaceStyle::light}) : light;
  color.dark_ = std::make_shared<const UIColor>(
      dark.isDynamic() ? dark.resolvedColor({UIUserInterfaceStyle::dark}) : dark);
  return color;
}

std::optional<UIColor> UIColor::named(std::string_view name, const foundation::Bundle& bundle) {
  const std::string& key = bundle.bundlePath();
  std::shared_ptr<const ColorTable> table;
  // Keyed by bundle path, so different Bundle objects for the same folder share one table.
  if (std::optional<std::shared_ptr<const ColorTable>> cached = colorTables().object(key)) {
    table = *std::move(cached);
  } else {
    table = readColorTable(bundle);
    colorTables().setObject(table, key);
  }
  const auto entry = table->find(std::string(name));
  if (entry == table->end()) return std::nullopt;
  return entry->second;
}

UIColor UIColor::resolvedColor(const UITraitCollection& traits) const {
  // Both light and unspecified styles fall through to the light components.
  if (dark_ && traits.userInterfaceStyle == UIUserInterfaceStyle::dark) return *dark_;
  // Rebuilt from the components so the result drops dark_ and is always fixed.
  return UIColor(red_, green_, blue_, alpha_);
}

UIColor UIColor::withAlphaComponent(double alpha) const {
  UIColor color = *this;
  color.alpha_ = clamp01(alpha);
  // The dark variant gets the same alpha, so both appearances fade together.
  if (dark_) color.dark_ = std::make_shared<const UIColor>(dark_->withAlphaComponent(alpha));
  return color;
}

bool UIColor::operator==(const UIColor& other) const {
  if (red_ != other.red_ || green_ != other.green_ || blue_ != other.blue_ ||
      alpha_ != other.alpha_) {
    return false;
  }
  // A dynamic colour never equals a fixed one, even when their light components match.
  if (!dark_ || !other.dark_) return !dark_ && !other.dark_;
  return *dark_ == *other.dark_;
}

}  // namespace uikit
