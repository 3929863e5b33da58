/*
 * Pins the declaration positions of PickerMode and SelectButtonStatus, which their comparison,
 * hashing and integer values follow, and the mark that a pick shows in each list mode.
 */
#include "friend/ui/select_button_status.h"

#include <gtest/gtest.h>

#include <functional>

#include "friend/ui/picker_mode.h"

namespace quoba::dudaruv {
namespace {

TEST(SelectButtonStatusTest, CasesCompareAndHashByPosition) {
  EXPECT_NE(PickerMode::single, PickerMode::multi);
  EXPECT_EQ(std::hash<PickerMode>{}(PickerMode::multi), std::hash<PickerMode>{}(PickerMode::multi));
  EXPECT_EQ(static_cast<int>(PickerMode::single), 0);
  EXPECT_EQ(static_cast<int>(PickerMode::multi), 1);

  EXPECT_EQ(static_cast<int>(SelectButtonStatus::off), 0);
  EXPECT_EQ(static_cast<int>(SelectButtonStatus::selected), 1);
  EXPECT_EQ(static_cast<int>(SelectButtonStatus::radioSelected), 2);
  // The two picked marks hash apart, so sets and maps keyed by status keep them distinct.
  EXPECT_NE(std::hash<SelectButtonStatus>{}(SelectButtonStatus::selected),
            std::hash<SelectButtonStatus>{}(SelectButtonStatus::radioSelected));
}

TEST(SelectButtonStatusTest, APickShowsTheRadioMarkOnlyInASinglePickList) {
  EXPECT_EQ(selectButtonStatusForPick(PickerMode::single), SelectButtonStatus::radioSelected);
  EXPECT_EQ(selectButtonStatusForPick(PickerMode::multi), SelectButtonStatus::selected);
}

}  // namespace
}  // namespace quoba::dudaruv
