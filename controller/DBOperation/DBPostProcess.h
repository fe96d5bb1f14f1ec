#pragma once

namespace corvane {

// Converts the current databases ("Entity", "Local", "System", each only when
// its file is in the program directory) to this version's device layout, when
// the database-update library finds something to convert. Stops at the first
// failed conversion, logged, and returns false; true otherwise, also when
// there was nothing to do.
bool DBPostProcessV260();

// Empties the converter's cache, when it could convert at all.
void ClearDBProcessCache();

}  // namespace corvane
