#pragma once

#include <cstdint>

// The time that paces the playback library's thread: searches take their
// device's answer time on it and playbacks move their pictures by it. The
// client runs it on the steady clock. A test drives it: while driven, time
// stands still until Advance moves it, and Advance returns once the library's
// thread has done everything due up to the new time, so every notice of that
// span has reached the observers.
namespace Rewindcore::LibraryClock {

// Switching keeps the time running on from where it stood.
void SetDriven(bool driven);
bool IsDriven();
// Moves the driven time on by milliseconds (0 only waits for what is due
// now). False, logged, when the time is not driven, for a negative step, on
// the library's own thread, or when the thread did not finish within the
// wait bound.
bool Advance(std::int64_t milliseconds);

// How long Advance, and a library object calling off its work, wait for the
// library's thread before they log it and go on. A test whose device holds
// the thread on purpose may shorten it; a bound of 0 or less is refused.
inline constexpr int kDefaultWaitBoundMs = 10000;
bool SetWaitBound(int milliseconds);

}  // namespace Rewindcore::LibraryClock
