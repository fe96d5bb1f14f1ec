#pragma once

// The loader of the cloud-service SDK. In this stand-in every call is
// journalled in the simulated device site and takes the outcome a test
// scripted for it.
namespace SkyletOpenSDKComm {

// Loads the cloud SDK from the directory.
bool NetSkyletLoadLib(const char* directory);
bool NetSkyletUnloadLib();

}  // namespace SkyletOpenSDKComm
