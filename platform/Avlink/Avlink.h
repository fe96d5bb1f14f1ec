#pragma once

// The maker's multimedia library. In this stand-in every call is journalled
// in the simulated device site and takes the outcome a test scripted for it.
namespace Avlink {

bool InitAvlink();
bool UninitAvlink();

}  // namespace Avlink
