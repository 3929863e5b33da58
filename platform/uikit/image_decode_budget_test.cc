#include "platform/uikit/image_decode_budget.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace uikit {
namespace {

// Threads that reserve from a budget and note, in order, each grant while
// they hold it.
class Reservers {
 public:
  explicit Reservers(ImageDecodeBudget& budget) : budget_(budget) {}
  ~Reservers() {
    for (std::thread& thread : threads_) thread.join();
  }

  void reserve(const char* name, std::size_t bytes) {
    threads_.emplace_back([this, name, bytes] {
      ImageDecodeBudget::Reservation reservation = budget_.reserve(bytes);
      std::lock_guard<std::mutex> lock(mutex_);
      granted_.push_back(name);
    });
  }

  // Returns once `count` reserve() calls wait, or once a reservation was
  // granted that should have waited (so that a fault fails the test rather
  // than hanging it).
  void waitForWaiting(std::size_t count, std::size_t grantedBefore = 0) {
    while (budget_.waiting() < count && granted().size() == grantedBefore) {
      std::this_thread::yield();
    }
  }

  void joinAll() {
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }

  std::vector<std::string> granted() {
    std::lock_guard<std::mutex> lock(mutex_);
    return granted_;
  }

 private:
  ImageDecodeBudget& budget_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::vector<std::string> granted_;
};

// Reservations are granted in the order asked for: one that would fit
// beside what is held still waits behind an earlier one that does not.
// Here the later one does not fit beside the earlier either, so each
// thread notes its grant while the other waits.
TEST(ImageDecodeBudgetTest, ReservationsAreGrantedInOrderOnceTheyFit) {
  ImageDecodeBudget budget(100);
  ImageDecodeBudget::Reservation first = budget.reserve(60);
  EXPECT_EQ(budget.held(), 60u);
  Reservers reservers(budget);
  reservers.reserve("large", 70);
  reservers.waitForWaiting(1);
  reservers.reserve("small", 40);  // fits beside the 60, not beside the 70
  reservers.waitForWaiting(2);
  EXPECT_EQ(budget.held(), 60u);

  first = {};
  reservers.joinAll();
  EXPECT_EQ(reservers.granted(), (std::vector<std::string>{"large", "small"}));
  EXPECT_EQ(budget.held(), 0u);
  EXPECT_EQ(budget.waiting(), 0u);
}

// A reservation larger than the budget runs alone: it waits for what is
// held, and everything after it waits for it.
TEST(ImageDecodeBudgetTest, OversizedReservationsRunAlone) {
  ImageDecodeBudget budget(100);
  ImageDecodeBudget::Reservation small = budget.reserve(1);
  Reservers reservers(budget);
  reservers.reserve("oversized", 150);
  reservers.waitForWaiting(1);
  EXPECT_TRUE(reservers.granted().empty());
  small = {};
  reservers.joinAll();
  EXPECT_EQ(reservers.granted().size(), 1u);

  ImageDecodeBudget::Reservation alone = budget.reserve(150);
  EXPECT_EQ(budget.held(), 150u);
  reservers.reserve("after", 1);
  reservers.waitForWaiting(1, 1);
  EXPECT_EQ(budget.held(), 150u);
  alone = {};
  reservers.joinAll();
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
