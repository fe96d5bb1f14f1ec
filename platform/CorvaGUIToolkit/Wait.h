#pragma once

namespace CorvaGUIToolkit {

// Waits ms milliseconds while the caller's thread goes on handling its events
// (timers fire, windows repaint); 0 or less handles what is pending and returns.
void qWait(int ms);

}  // namespace CorvaGUIToolkit
