// View animation blocks. Nothing moves over time here: animate() runs its
// `animations` block at once, so every value it sets (alpha, frames,
// constraint constants and the layout they lead to) holds as soon as the call
// returns, and the completion runs on foundation::MainQueue once `seconds`
// have passed on the queue's clock, with finished = true. A duration of 0
// (or a negative or non-finite one) still completes on a later turn of the
// queue, never inside the call. Inside performWithoutAnimation() animations
// are off: an animate() there completes on the next turn, whatever its
// duration.
//
// Main thread only; the completion runs on the main queue.
#ifndef PLATFORM_UIKIT_ANIMATION_H_
#define PLATFORM_UIKIT_ANIMATION_H_

#include <functional>

namespace uikit {

void animate(double seconds, const std::function<void()>& animations,
             std::function<void(bool finished)> completion = {});

// Runs `block` at once with animations off (nesting allowed).
void performWithoutAnimation(const std::function<void()>& block);

// False inside performWithoutAnimation().
bool areAnimationsEnabled();

}  // namespace uikit

#endif  // PLATFORM_UIKIT_ANIMATION_H_
