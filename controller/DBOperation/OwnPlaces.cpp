#include "controller/DBOperation/OwnPlaces.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/AutoBackupManager.h"

namespace corvane::OwnPlaces {

std::vector<Migrix::CDBUpdate::KeptValues> KeptIn(const std::string& database)
{
    if (database != kSystemDBName)
        return {};
    return {
        {"System",
         "1",
         {"VideoSavedPath", "PictureSavedPath", "ProfileSavedPath", "MotionSoundFile", "VideoAbnormalSoundFile",
          "AlarmInputSoundFile", "DeviceAbnormalSoundFile", "IntelAlarmSoundFile", "OtherAlarmSoundFile",
          "CallRingSoundFile", "CIDAlarmSoundFile", "ACSAlarmSoundFile"}},
        // The automatic backup's row: its folder only.
        {"ParamsConfig", "ParamsType = 0 AND COALESCE(DeviceGUID, '') = ''", {"ParamsContent"}, &CAutoBackupManager::WithFolderOf},
    };
}

}  // namespace corvane::OwnPlaces
