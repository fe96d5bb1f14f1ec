#pragma once

#include <string>

// One device of the older product's database to import into the recorder,
// with the channel of its first camera.
struct ImportDeviceInfo
{
    int DeviceID = -1;  // the legacy ID: the recorder's stream slot it goes to (0-63)
    int Channel = 0;    // the device's first camera number + the camera's index
    std::string DevIP;
    std::string UserName;
    std::string Password;
    int Port = 0;
};
