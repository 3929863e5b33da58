/*
 * Produces the text dump and the value formatters declared in describe.h. describe() starts
 * describeTree() at depth 0 with one output string, and describeTree() appends the current view's
 * line before recursing into each subview with depth + 1, so lines come out depth first in subview
 * order. Each line uses describeNumber, describeQuoted, describeColor and flagsText, the same
 * helpers that describeAttributes() overrides call, so built-in and custom values read alike.
 */
#include "platform/uikit/describe.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace uikit {
namespace {

// The dynamic type's name without its namespaces ("UILabel").
std::string typeName(const UIView& view) {
  // typeid on a reference to a polymorphic class yields the dynamic type, so a subclass reports
  // its own name, not UIView.
  const char* mangled = typeid(view).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, which the unique_ptr frees with std::free. On
  // failure status is nonzero and the mangled name is used unchanged.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled != nullptr) ? demangled.get() : mangled;
  // Namespaces end before the first template argument list, if any.
  const std::size_t end = std::min(name.find('<'), name.size());
  const std::size_t colons = name.rfind("::", end);
  if (colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

// A flag's name in the dump.
template <class Flags>
struct FlagName {
  Flags flag;
  const char* name;
};

// The order of the entries sets the order of the names in the joined text.
constexpr FlagName<CACornerMask> kCornerNames[] = {
    {CACornerMask::layerMinXMinYCorner, "layerMinXMinYCorner"},
    {CACornerMask::layerMaxXMinYCorner, "layerMaxXMinYCorner"},
    {CACornerMask::layerMinXMaxYCorner, "layerMinXMaxYCorner"},
    {CACornerMask::layerMaxXMaxYCorner, "layerMaxXMaxYCorner"},
};

constexpr FlagName<UIAccessibilityTraits> kTraitNames[] = {
    {UIAccessibilityTraits::button, "button"},
    {UIAccessibilityTraits::link, "link"},
    {UIAccessibilityTraits::image, "image"},
    {UIAccessibilityTraits::selected, "selected"},
    {UIAccessibilityTraits::staticText, "staticText"},
    {UIAccessibilityTraits::header, "header"},
    {UIAccessibilityTraits::notEnabled, "notEnabled"},
    {UIAccessibilityTraits::adjustable, "adjustable"},
};

// The names of the flags set in `value`, joined with '|'; "none" for none.
template <class Flags, std::size_t N>
std::string flagsText(Flags value, const FlagName<Flags> (&names)[N]) {
  std::string text;
  for (const FlagName<Flags>& entry : names) {
    if (!value.contains(entry.flag)) continue;
    if (!text.empty()) text += '|';
    text += entry.name;
  }
  return text.empty() ? "none" : text;
}

void describeTree(const UIView& view, int depth, std::string& out) {
  // Two spaces per level of depth.
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += typeName(view);
  const CGRect frame = view.frame();
  out += " frame=(" + describeNumber(frame.origin.x) + "," + describeNumber(frame.origin.y) + "," +
         describeNumber(frame.size.width) + "," + describeNumber(frame.size.height) + ")";
  if (view.isHidden()) out += " hidden";
  // Exact comparison: any alpha other than exactly 1 is printed.
  if (view.alpha() != 1) out += " alpha=" + describeNumber(view.alpha());
  if (view.tag() != 0) out += " tag=" + std::to_string(view.tag());
  if (view.backgroundColor().has_value()) {
    out += " background=" + describeColor(*view.backgroundColor(), view.traitCollection());
  }
  // A full mask prints nothing. An empty mask prints "none", because no table entry matches.
  if (const CACornerMask corners = view.layer()->maskedCorners(); corners != CACornerMask::all) {
    out += " maskedCorners=" + flagsText(corners, kCornerNames);
  }
  // The virtual getter is called, so labels that a subclass computes at dump time appear, not only
  // ones set on the view.
  if (const std::optional<std::string> label = view.accessibilityLabel()) {
    out += " accessibilityLabel=" + describeQuoted(*label);
  }
  if (view.accessibilityTraits() != UIAccessibilityTraits::none) {
    out += " accessibilityTraits=" + flagsText(view.accessibilityTraits(), kTraitNames);
  }
  if (view.isAccessibilityElement()) out += " accessibilityElement";
  std::vector<std::pair<std::string, std::string>> attributes;
  // The view's own pairs come last, in the order the view appends them.
  view.describeAttributes(attributes);
  for (const auto& [name, value] : attributes) out += " " + name + "=" + value;
  out += '\n';
  for (const std::shared_ptr<UIView>& subview : view.subviews()) {
    describeTree(*subview, depth + 1, out);
  }
}

}  // namespace

std::string describe(const UIView& view) {
  std::string out;
  describeTree(view, 0, out);
  return out;
}

// Rounds to whole thousandths, then prints the integer part and up to three fraction digits with
// trailing zeros removed. For -1.25: thousandths = -1250, magnitude 1250, integer "1", fraction
// 250 trimmed to 25 with 2 digits, giving "-1.25". For 0.001: fraction 1, digits 3, padded with
// two zeros, giving "0.001".
std::string describeNumber(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  const double thousandths = std::round(value * 1000);
  // Beyond 2^53 thousandths every double is a whole number already.
  if (std::fabs(thousandths) >= 9007199254740992.0) {
    char buffer[64];
    // %.0f writes every integer digit, e.g. 1e20 becomes "100000000000000000000".
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  const auto scaled = static_cast<std::int64_t>(thousandths);
  // A value such as -0.0004 rounds to -0 thousandths, which casts to 0.
  if (scaled == 0) return "0";  // no "-0"
  const std::uint64_t magnitude =
      scaled < 0 ? static_cast<std::uint64_t>(-scaled) : static_cast<std::uint64_t>(scaled);
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(magnitude / 1000);
  std::uint64_t fraction = magnitude % 1000;
  if (fraction != 0) {
    int digits = 3;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    std::string fractionText = std::to_string(fraction);
    // Pads with leading zeros to the remaining digit count, so a fraction of 5 with 2 digits
    // becomes "05".
    text += "." + std::string(static_cast<std::size_t>(digits) - fractionText.size(), '0') +
            fractionText;
  }
  return text;
}

// Escapes by byte. Quote, backslash, newline, tab and carriage return get short escapes, other
// bytes below 0x20 and 0x7F get \xHH in uppercase hex, and bytes from 0x80 up pass through, so
// UTF-8 text stays as is.
std::string describeQuoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

// Dynamic colours are first resolved for the given traits. Each component is then clamped to 0 to
// 1, scaled by 255 and rounded, so alpha 0.5 gives lround(127.5) = 128 = 0x80.
std::string describeColor(const UIColor& color, const UITraitCollection& traits) {
  const UIColor fixed = color.resolvedColor(traits);
  const auto byte = [](double component) {
    return static_cast<unsigned>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
  };
  // 10 bytes: '#', eight hex digits and the terminating NUL.
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(fixed.red()), byte(fixed.green()),
                byte(fixed.blue()), byte(fixed.alpha()));
  return text;
}

}  // namespace uikit
