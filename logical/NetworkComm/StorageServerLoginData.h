#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/NetworkComm/StorageServerChannelStruct.h"
#include "logical/NetworkComm/StorageServerTypes.h"

namespace corvane {

struct LoginParam;

// What a storage-server login reports: the open login and the IP channels
// that have a device assigned.
struct StorageServerLoginData
{
    UserID LoginID = -1;  // kept open on success; the caller logs out
    std::string SerialNumber;
    std::int32_t DeviceType = 0;
    std::int32_t AudioChannels = 0;
    std::string Address;  // the address the login used
    std::uint16_t Port = 0;
    std::int32_t ErrorKind = 0;
    std::int32_t ErrorCode = 0;
    std::int32_t FirstIPChannel = 0;
    std::vector<StorageServerChannelStruct> Channels;

    // Logs in directly or through an address server. False with the error
    // pair set when the login fails, the device is no storage server
    // (kStorageServerNotStorageServer) or its host name has no address
    // (kStorageServerNoAddress); a login that fails after it was made is
    // closed again.
    static bool RequestLoginData(StorageServerLoginData& data, const LoginParam& param);
};

}  // namespace corvane
