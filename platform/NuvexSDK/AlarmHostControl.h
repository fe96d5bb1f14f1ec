#pragma once

#include <cstdint>

// Assistant outputs of an alarm host or intercom device (its electric lock
// and siren), switched through the device SDK like every other call: journalled
// in the simulated site and failing as a test scripts it.

// Kinds of NVX_AlarmHostAssistantControl.
constexpr int NVX_ASSISTANT_ELECTRIC_LOCK = 1;
constexpr int NVX_ASSISTANT_SIREN = 4;

// Switches output number `index` of the kind on (state 1) or off (state 0);
// a help-call station also has its alarm lamp (kind 5) and keeps the state
// in its output block. False, with NVX_ERR_UNKNOWN_LOGIN, when no device is
// logged in under the login ID; NVX_ERR_PARAMETER for another kind or state.
bool NVX_AlarmHostAssistantControl(int loginID, int kind, int index, int state);
