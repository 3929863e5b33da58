#include "platform/uikit/image_decode_budget.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace uikit {
namespace {

void waitForWaiting(const ImageDecodeBudget& budget, std::size_t count) {
  while (budget.waiting() < count) std::this_thread::yield();
}

// Reservations are granted in the order asked for: one that would fit
// beside what is held still waits behind an earlier one that does not.
TEST(ImageDecodeBudgetTest, ReservationsAreGrantedInOrderOnceTheyFit) {
  ImageDecodeBudget budget(100);
  ImageDecodeBudget::Reservation first = budget.reserve(60);
  EXPECT_EQ(budget.held(), 60u);

  std::mutex mutex;
  std::vector<std::string> granted;
  const auto reserveAs = [&](const char* name, std::size_t bytes) {
    return std::thread([&, name, bytes] {
      ImageDecodeBudget::Reservation reservation = budget.reserve(bytes);
      std::lock_guard<std::mutex> lock(mutex);
      granted.push_back(name);
    });
  };
  std::thread large = reserveAs("large", 50);
  waitForWaiting(budget, 1);
  std::thread small = reserveAs("small", 10);
  waitForWaiting(budget, 2);
  EXPECT_EQ(budget.held(), 60u);

  first = {};
  large.join();
  small.join();
  EXPECT_EQ(granted, (std::vector<std::string>{"large", "small"}));
  EXPECT_EQ(budget.held(), 0u);
  EXPECT_EQ(budget.waiting(), 0u);
}

// A reservation larger than the budget runs alone: it waits for what is
// held, and everything after it waits for it.
TEST(ImageDecodeBudgetTest, OversizedReservationsRunAlone) {
  ImageDecodeBudget budget(100);
  ImageDecodeBudget::Reservation small = budget.reserve(1);
  std::thread oversized([&] { ImageDecodeBudget::Reservation r = budget.reserve(150); });
  waitForWaiting(budget, 1);
  small = {};
  oversized.join();

  ImageDecodeBudget::Reservation alone = budget.reserve(150);
  EXPECT_EQ(budget.held(), 150u);
  std::thread after([&] { ImageDecodeBudget::Reservation r = budget.reserve(1); });
  waitForWaiting(budget, 1);
  EXPECT_EQ(budget.held(), 150u);
  alone = {};
  after.join();
  EXPECT_EQ(budget.held(), 0u);
}

TEST(ImageDecodeBudgetTest, AReservationIsGivenBackOnce) {
  ImageDecodeBudget budget(100);
  {
    ImageDecodeBudget::Reservation moved = budget.reserve(30);
    ImageDecodeBudget::Reservation kept = std::move(moved);
    EXPECT_EQ(budget.held(), 30u);
    kept = budget.reserve(20);  // the 30 go back
    EXPECT_EQ(budget.held(), 20u);
  }
  EXPECT_EQ(budget.held(), 0u);
}

}  // namespace
}  // namespace uikit
