#pragma once

namespace corvane {
class CUser;
}

namespace Corvane {

// The user logged in to the client's own accounts (the system manager's user
// configuration); null before the first login or without a configuration.
corvane::CUser* LoggedInUser();

}  // namespace Corvane
