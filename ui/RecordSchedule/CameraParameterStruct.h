#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/LoginParam.h"

namespace Corvane {

// One camera's record as the record-schedule sections take it: the camera,
// its device's login, its storage server and its stream-media server.
struct CameraParameterStruct
{
    corvane::CameraStruct camera;
    corvane::LoginParam deviceLogin;
    std::string strStorageServerGUID;
    // Filled for copy targets only.
    int nStorageServerLoginID = -1;
    int nCameraSMSID = -1;
    int nSMSID = -1;
    std::string strSMSName;
    std::string strSMSAddress;
    std::uint16_t nSMSPort = 0;
    int nSMSProtocol = 0;
};

}  // namespace Corvane
