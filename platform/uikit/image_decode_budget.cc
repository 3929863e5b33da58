/*
 * Reservations from a fixed byte budget are granted in ticket order. reserve() takes a ticket and
 * waits until that ticket is being served and the bytes fit, then moves service on to the next
 * ticket. Destroying or assigning over a Reservation calls release(), which wakes the waiters.
 */
#include "platform/uikit/image_decode_budget.h"

#include <utility>

namespace uikit {

ImageDecodeBudget& ImageDecodeBudget::shared() {
  static auto* const budget = new ImageDecodeBudget(kSharedBytes);
  return *budget;
}

ImageDecodeBudget::Reservation ImageDecodeBudget::reserve(std::size_t bytes) {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::uint64_t ticket = nextTicket_++;
  changed_.wait(lock, [&] {
    // Written as held_ <= bytes_ - bytes so that the sum cannot overflow. For example, with a
    // budget of 100, 60 held and 70 asked: 60 <= 30 fails, so the call waits.
    return ticket == serving_ && (held_ == 0 || (bytes <= bytes_ && held_ <= bytes_ - bytes));
  });
  held_ += bytes;
  ++serving_;
  lock.unlock();
  // The next in line may fit beside this one.
  changed_.notify_all();
  return Reservation(this, bytes);
}

void ImageDecodeBudget::release(std::size_t bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ -= bytes;
  }
  changed_.notify_all();
}

std::size_t ImageDecodeBudget::held() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return held_;
}

std::size_t ImageDecodeBudget::waiting() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<std::size_t>(nextTicket_ - serving_);
}

ImageDecodeBudget::Reservation::Reservation(Reservation&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

ImageDecodeBudget::Reservation& ImageDecodeBudget::Reservation::operator=(
    Reservation&& other) noexcept {
  if (this != &other) {
    // Gives back what this reservation held before it takes over the other's.
    if (budget_ != nullptr) budget_->release(bytes_);
    budget_ = std::exchange(other.budget_, nullptr);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

ImageDecodeBudget::Reservation::~Reservation() {
  if (budget_ != nullptr) budget_->release(bytes_);
}

}  // namespace uikit
