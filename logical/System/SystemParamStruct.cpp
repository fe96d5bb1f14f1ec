#include "logical/System/SystemParamStruct.h"

#include "libFoundry/FileUtil.h"

namespace corvane {

SystemParamStruct::SystemParamStruct()
{
    const std::string files = Foundry::FileUtil::GetCurExeDir() + "File/";
    VideoSavedPath = files + "video/";
    CaptureSavedPath = files + "capture/";
    ProfileSavedPath = files + "config/";
    AlarmPicSavePath = files + "capture/AlarmPic/";
}

}  // namespace corvane
