/*
 * Tests UIColor: how dynamic colours resolve for each appearance, how components are clamped, and
 * how named() reads a temporary bundle's colors.json, accepting valid entries and rejecting
 * malformed or absent ones.
 */
#include "platform/uikit/color.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace uikit {
namespace {

TEST(UIColorTest, DynamicColoursResolveByAppearance) {
  const UIColor light = UIColor::rgb255(250, 198, 0);
  const UIColor dark = UIColor(0.1, 0.2, 0.3, 0.5);
  const UIColor both = UIColor::dynamic(light, dark);
  EXPECT_TRUE(both.isDynamic());
  EXPECT_EQ(both.resolvedColor({UIUserInterfaceStyle::dark}), dark);
  EXPECT_EQ(both.resolvedColor({UIUserInterfaceStyle::light}), light);
  // An unspecified style resolves like light.
  EXPECT_EQ(both.resolvedColor({UIUserInterfaceStyle::unspecified}), light);
  EXPECT_FALSE(both.resolvedColor({}).isDynamic());
  EXPECT_NE(both, light);
  // Setting alpha on a dynamic colour also changes the alpha of its dark variant.
  EXPECT_EQ(both.withAlphaComponent(0.7).resolvedColor({UIUserInterfaceStyle::dark}).alpha(), 0.7);
}

TEST(UIColorTest, ComponentsAreClamped) {
  // -1 clamps to 0, while 2 and 3 clamp to 1.
  const UIColor color(-1, 2, 0.5, 3);
  EXPECT_EQ(color.red(), 0);
  EXPECT_EQ(color.green(), 1);
  EXPECT_EQ(color.alpha(), 1);
}

TEST(UIColorTest, NamedColoursComeFromTheBundlesTable) {
  // The process id in the folder name keeps concurrent test processes out of each other's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("uikit_color_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Each entry after "fixed" breaks one parsing rule: a dark value that is not hex, a missing
  // light value, a three-digit hex value, and a value that is not an object.
  std::ofstream(folder / "colors.json") << R"({
    "both": {"light": "#FAC600", "dark": "#1a2b3c80"},
    "fixed": {"light": "#000000"},
    "badDark": {"light": "#000000", "dark": "black"},
    "noLight": {"dark": "#000000"},
    "short": {"light": "#FFF"},
    "notAnEntry": "#000000"
  })";
  const foundation::Bundle bundle = *foundation::Bundle::atPath(folder.string());

  const std::optional<UIColor> both = UIColor::named("both", bundle);
  ASSERT_TRUE(both);
  EXPECT_EQ(both->resolvedColor({UIUserInterfaceStyle::light}), UIColor::rgb255(250, 198, 0));
  EXPECT_EQ(both->resolvedColor({UIUserInterfaceStyle::dark}),
            UIColor::rgb255(0x1a, 0x2b, 0x3c, 0x80 / 255.0));
  const std::optional<UIColor> fixed = UIColor::named("fixed", bundle);
  ASSERT_TRUE(fixed);
  EXPECT_FALSE(fixed->isDynamic());
  EXPECT_EQ(*fixed, UIColor::black());
  // "missing" and "" are absent from the file; every listed name must yield no colour.
  for (const char* name : {"badDark", "noLight", "short", "notAnEntry", "missing", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(UIColor::named(name, bundle));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace uikit
