#pragma once

#include <vector>

namespace Corvane {

// The users whose logs the logged-in user may search, in the user list's
// order: those of a lower role, then the logged-in user; empty before login.
std::vector<unsigned int> SearchableUserIDs();

}  // namespace Corvane
