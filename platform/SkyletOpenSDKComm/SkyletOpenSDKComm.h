#pragma once

#include <cstdint>

// The loader of the cloud-service SDK. In this stand-in every call is
// journalled in the simulated device site and takes the outcome a test
// scripted for it.
namespace SkyletOpenSDKComm {

// Loads the cloud SDK from the directory.
bool NetSkyletLoadLib(const char* directory);
bool NetSkyletUnloadLib();

// The kind under which the client records the codes below as its last error.
constexpr std::int32_t kErrorSource = 18;
constexpr int kErrorNoPicture = 1;      // the service keeps no picture under the URL
constexpr int kErrorUnknownDevice = 2;  // no cloud device has the serial number
// A picture the service cannot decrypt with the key comes back as a text that begins so.
constexpr char kErrorTextPrefix[] = "ERROR:";

// Downloads the alarm picture at url from the cloud service and decrypts it
// with the key of the device with that serial number. 0 with *buffer a new
// buffer of *length bytes (freed by NetSkyletFreeBuffer), else an error code
// with both untouched.
int NetSkyletDownloadPicture(const char* url, const char* serialNo, const char* key, unsigned char** buffer,
                             unsigned int* length);
// Null is ignored.
void NetSkyletFreeBuffer(void* buffer);

}  // namespace SkyletOpenSDKComm
