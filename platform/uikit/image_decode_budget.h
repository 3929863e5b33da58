// ImageDecodeBudget: the memory that picture decodes running at the same
// time may hold for their large working buffers, so that decodes on several
// threads together stay within what one of them alone may need.
//
// A progressive (or other multi-scan) JPEG keeps every coefficient of the
// picture while it decodes, whatever size it is decoded at: 384 bytes for
// each 8 x 8 pixels in colour, about 96 MiB for 4096 x 4096, however small
// the file. Such a decode reserves that much first and waits while other
// decodes hold too much; every other decode needs no reservation.
//
// Reservations are granted in the order they are asked for, each once it
// fits beside what is held; one larger than the whole budget waits until
// nothing is held and then runs alone. So no reservation waits for ever
// behind smaller ones, and what is held stays within the budget or within
// the one reservation that exceeds it.
//
// Thread-safe: any thread may reserve and release. A reservation is
// released when it is destroyed (or assigned over), on any thread.
#ifndef PLATFORM_UIKIT_IMAGE_DECODE_BUDGET_H_
#define PLATFORM_UIKIT_IMAGE_DECODE_BUDGET_H_

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace uikit {

class ImageDecodeBudget {
 public:
  // One 4096 x 4096 colour picture's coefficients fit, two do not; three
  // 12-megapixel photos with the usual half-size colour do.
  static constexpr std::size_t kSharedBytes = std::size_t{128} << 20;

  // The budget every UIImage decode uses: kSharedBytes.
  static ImageDecodeBudget& shared();

  explicit ImageDecodeBudget(std::size_t bytes) : bytes_(bytes) {}
  ImageDecodeBudget(const ImageDecodeBudget&) = delete;
  ImageDecodeBudget& operator=(const ImageDecodeBudget&) = delete;

  class Reservation {
   public:
    Reservation() = default;  // holds nothing
    Reservation(Reservation&& other) noexcept;
    Reservation& operator=(Reservation&& other) noexcept;
    ~Reservation();

   private:
    friend class ImageDecodeBudget;
    Reservation(ImageDecodeBudget* budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {}

    ImageDecodeBudget* budget_ = nullptr;
    std::size_t bytes_ = 0;
  };

  // Blocks until `bytes` are granted (see above). The budget must outlive
  // the reservation.
  Reservation reserve(std::size_t bytes);

  // What reservations hold now, and how many reserve() calls wait.
  std::size_t held() const;
  std::size_t waiting() const;

 private:
  void release(std::size_t bytes);

  const std::size_t bytes_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t held_ = 0;
  std::uint64_t nextTicket_ = 0;  // given to the next reserve() call
  std::uint64_t serving_ = 0;     // the ticket that is granted next
};

}  // namespace uikit

#endif  // PLATFORM_UIKIT_IMAGE_DECODE_BUDGET_H_
