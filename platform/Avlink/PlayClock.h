#pragma once

#include <cstdint>

// The time that paces the local-file playbacks' threads. The client runs it
// on the steady clock. A test drives it: while driven, time stands still
// until Advance moves it, and Advance returns once every playback thread has
// done everything due up to the new time, so every state of that span has
// reached the observers and every picture of it has been drawn.
namespace Avlink::PlayClock {

// Switching keeps the time running on from where it stood.
void SetDriven(bool driven);
bool IsDriven();
// Moves the driven time on by milliseconds (0 only waits for what is due
// now). False, logged, when the time is not driven, for a negative step, or
// when the playbacks did not settle within 10 s.
bool Advance(std::int64_t milliseconds);

}  // namespace Avlink::PlayClock
