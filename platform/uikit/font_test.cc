/*
 * Checks that font equality covers both size and weight, and that invalid sizes become 0.
 */
#include "platform/uikit/font.h"

#include <gtest/gtest.h>

#include <limits>

namespace uikit {
namespace {

TEST(UIFontTest, SystemFontIsAValueOfSizeAndWeight) {
  const UIFont regular = UIFont::systemFont(15);
  EXPECT_EQ(regular.pointSize(), 15);
  EXPECT_EQ(regular.weight(), UIFontWeight::regular);
  EXPECT_EQ(regular, UIFont::systemFont(15, UIFontWeight::regular));
  EXPECT_NE(regular, UIFont::systemFont(15, UIFontWeight::bold));
  EXPECT_NE(regular, UIFont::systemFont(14));
  EXPECT_EQ(UIFont::systemFont(-3).pointSize(), 0);
  // NaN fails isfinite, so it is zeroed like a negative size.
  EXPECT_EQ(UIFont::systemFont(std::numeric_limits<double>::quiet_NaN()).pointSize(), 0);
}

}  // namespace
}  // namespace uikit
