#pragma once

#include "logical/System/KeyMapStruct.h"

namespace corvane {

// The table of one input device's key mapping in the system database: no row
// while the defaults are in force, else one (key, operation) row per key.
template <class Record>
class KeyMapSession
{
public:
    // Starts from the defaults and applies each stored row of a known key, in
    // the order read; true when at least one row was applied.
    static bool Query(Record& record);
    // Replaces the rows in one transaction, so a failed commit keeps the
    // earlier mapping; a row refused on its own is left out (its key loads its
    // default). False when any of it failed.
    static bool ClearAndInsert(const Record& record);
    static bool Remove();
    static bool Begin();
    static bool Commit();
};

using JoystickSession = KeyMapSession<JoystickStruct>;
using KeyboardSession = KeyMapSession<KeyboardStruct>;
using USBKeyboardSession = KeyMapSession<USBKeyboardStruct>;

extern template class KeyMapSession<JoystickStruct>;
extern template class KeyMapSession<KeyboardStruct>;
extern template class KeyMapSession<USBKeyboardStruct>;

}  // namespace corvane
