// The main queue: the one serial queue the kit is driven from.
//
// Any thread may post work with async() or asyncAfter(); the work runs on the
// thread that drives the queue, which is the process's main thread. Two
// drivers exist:
//   - real time, for programs: run() until stop(), or runUntil(done);
//   - a virtual clock, for tests: runUntilIdle() runs what is ready now,
//     advance(ms) moves the clock and runs timers as they fall due, so no
//     test sleeps. runUntil(done) also waits (bounded, in real time) for work
//     posted by worker threads, such as a transport's completion.
// Timers due at the same time run in the order they were posted.
#ifndef PLATFORM_FOUNDATION_MAIN_QUEUE_H_
#define PLATFORM_FOUNDATION_MAIN_QUEUE_H_

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace foundation {

using Duration = std::chrono::milliseconds;

// A block that can be cancelled before it runs. Shared between the poster,
// who may cancel it, and the queue, which performs it.
class DispatchWorkItem {
 public:
  explicit DispatchWorkItem(std::function<void()> block);

  // Runs the block unless the item was cancelled. Main thread.
  void perform();
  // Any thread. A cancelled item never runs its block again.
  void cancel();
  bool isCancelled() const;

 private:
  std::function<void()> block_;
  std::atomic<bool> cancelled_{false};
};

class MainQueue {
 public:
  // The process-wide main queue, created on first use.
  static MainQueue& shared();
  // True on the process's initial thread, which drives the main queue.
  static bool isMainThread();

  MainQueue(const MainQueue&) = delete;
  MainQueue& operator=(const MainQueue&) = delete;

  // Any thread.
  void async(std::function<void()> block);
  void asyncAfter(Duration delay, std::function<void()> block);
  void asyncAfter(Duration delay, std::shared_ptr<DispatchWorkItem> item);

  // Time since the queue's epoch, on the clock in use.
  Duration now() const;

  // Real-time driver. run() processes work until stop() is called (from a
  // task or another thread).
  void run();
  void stop();

  // Processes work until done() holds or realTimeout passes; returns done().
  // On the virtual clock, time does not move: only ready work runs, and the
  // call blocks for work that other threads post.
  bool runUntil(const std::function<bool()>& done,
                Duration realTimeout = std::chrono::seconds(10));

  // Virtual-clock driver. useVirtualClock() switches the clock and drops all
  // pending work (tests start from an empty queue at time 0).
  void useVirtualClock();
  // Runs every task that is ready at the current time, including tasks they
  // post. Returns the number of tasks run.
  std::size_t runUntilIdle();
  // Moves the clock forward by delta, running each timer at its due time.
  void advance(Duration delta);
  // Number of tasks and timers not yet run.
  std::size_t pendingCount() const;

 private:
  using Task = std::function<void()>;
  using Clock = std::chrono::steady_clock;

  MainQueue();

  Duration nowLocked() const;
  // Moves timers due at or before now into the ready list. Lock held.
  void promoteDueTimersLocked(Duration now);
  // Pops the next ready task (promoting due timers first); empty if none.
  Task takeReadyLocked();
  // Runs one ready task outside the lock; false if none was ready.
  bool runOne(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> ready_;
  // Keyed by (due time, posting order) so equal due times keep their order.
  std::map<std::pair<Duration, std::uint64_t>, Task> timers_;
  std::uint64_t nextTimerSeq_ = 0;
  bool virtualClock_ = false;
  Duration virtualNow_{0};
  Clock::time_point epoch_;
  bool stopRequested_ = false;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_MAIN_QUEUE_H_
