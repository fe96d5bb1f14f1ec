// The entries the controller writes to the local log store for the logged-in
// user: system entries, and operation entries naming the camera, resource,
// device or group they are about, with the pictures and record files they
// link indexed among the local files.
#include "Dataloom/PublicClientController.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>

#include <QDir>
#include <QFileInfo>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DataloomLog.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/AlarmInputStruct.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/ChannelControllerStruct.h"
#include "logical/PublicInterface/DoorStruct.h"
#include "logical/PublicInterface/ElementCommonStruct.h"
#include "logical/PublicInterface/ElementNodeStruct.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/ILocalFile.h"
#include "logical/PublicInterface/ILogcalLog.h"
#include "logical/PublicInterface/IUserConfig.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/RegionStruct.h"
#include "logical/PublicInterface/SystemLogStruct.h"
#include "logical/PublicInterface/VideoFileStruct.h"

namespace {

using Dataloom::kDataloomLogger;

corvane::OperationLogStruct OperationEntry(std::int32_t logType, std::int64_t occurTime)
{
    corvane::OperationLogStruct entry;
    entry.LogType = logType;
    entry.OccurTime = occurTime;
    return entry;
}

corvane::OperationLogStruct CameraEntry(std::int32_t logType, std::int64_t occurTime,
                                        const corvane::CameraStruct& camera)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, occurTime);
    entry.DeviceName = camera.DeviceName;
    entry.DeviceCategory = camera.DeviceCategory;
    entry.GroupName = camera.GroupName;
    entry.ElementName = camera.CameraName;
    entry.ElementType = corvane::LocalLog::Camera;
    entry.ElementID = std::int32_t(camera.CameraID);
    return entry;
}

// An entry on a resource of a group: its device, its group and itself.
corvane::OperationLogStruct ResourceEntry(std::int32_t logType, const corvane::ElementCommonStruct& device,
                                          const std::string& groupName, corvane::LocalLog::ElementType kind,
                                          std::uint32_t id, const std::string& name)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.DeviceName = device.DeviceName;
    entry.DeviceCategory = device.DeviceCategory;
    entry.GroupName = groupName;
    entry.ElementName = name;
    entry.ElementType = kind;
    entry.ElementID = std::int32_t(id);
    return entry;
}

corvane::OperationLogStruct ElementNodeEntry(std::int32_t logType, const corvane::ElementNodeStruct& node,
                                             corvane::LocalLog::ElementType kind)
{
    return ResourceEntry(logType, node, node.GroupName, kind, node.ID, node.Name);
}

// A file to index: an absolute path in its plain form, so that whatever the
// operator named the file, it is the file inside its folder that the index
// points at.
struct IndexedFile
{
    std::string name;
    std::uint32_t size = 0;
};

std::optional<IndexedFile> IndexableFile(const std::string& path)
{
    const QString text = CorvaGUIToolkit::ConvertToUnicode(path);
    const QFileInfo info(text);
    if (text.isEmpty() || !QDir::isAbsolutePath(text) || QDir::cleanPath(text) != text || info.fileName().isEmpty()) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The file \"%s\" is not indexed: no plain absolute path.", path.c_str());
        return std::nullopt;
    }
    const qint64 size = std::min<qint64>(info.size(), std::numeric_limits<std::uint32_t>::max());
    return IndexedFile{CorvaGUIToolkit::ConvertFromUnicode(info.fileName()), std::uint32_t(size)};
}

// The entries that close a recording: "Stop Preview Record" and "Stop
// Playback Clip".
bool IsRecordingStop(std::int32_t logType)
{
    return logType == 206 || logType == 808;
}

// The file index's record ID as the entry links it; 0 is the index's refusal.
std::int32_t LinkedFileID(std::uint32_t recordID, const std::string& path)
{
    if (recordID == 0)
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The file \"%s\" could not be indexed.", path.c_str());
    return recordID == 0 ? -1 : std::int32_t(recordID);
}

}  // namespace

bool CPublicClientController::WriteSystemLog(std::int32_t kind)
{
    if (kind < corvane::SystemLogStruct::UserLogin || kind > corvane::SystemLogStruct::Unlock) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No system-log entry of unknown kind %d written.", kind);
        return false;
    }
    std::uint32_t userID = 0;
    corvane::SystemLogStruct entry;
    corvane::ILogcalLog* log = LogStoreAndUser(userID, entry.UserName, "system", kind);
    if (!log)
        return false;
    entry.LogType = kind;
    entry.OccurTime = std::time(nullptr);
    entry.UserID = std::int32_t(userID);
    log->AddSystemLog(entry);
    return true;
}

bool CPublicClientController::WriteOtherLog(std::int32_t logType)
{
    return WriteOperationLog(OperationEntry(logType, std::time(nullptr)));
}

bool CPublicClientController::WriteUserManageLog(std::int32_t logType, const std::string& userName)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.ElementName = userName;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteLiveViewLog(std::int32_t logType, const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(logType, std::time(nullptr), camera));
}

bool CPublicClientController::WritePlaybackLog(std::int32_t logType, const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(logType, std::time(nullptr), camera));
}

bool CPublicClientController::WriteSnapshotLog(std::int32_t logType, const corvane::CameraStruct& camera,
                                               const std::string& picturePath)
{
    const std::int64_t now = std::time(nullptr);
    return WriteOperationLog(
        CameraEntry(logType, now, camera), [&](corvane::ILocalFile& files, corvane::OperationLogStruct& entry) {
            const std::optional<IndexedFile> picture = IndexableFile(picturePath);
            if (picture) {
                entry.PictureFileID = LinkedFileID(
                    files.AddPictureFile(camera.CameraID, picture->name, picturePath, now, picture->size), picturePath);
            }
        });
}

bool CPublicClientController::WriteVideoLog(std::int32_t logType, std::int64_t occurTime,
                                            const corvane::CameraStruct& camera, const std::string& filePath,
                                            const std::string& coverPath, std::int64_t beginTime, std::int64_t endTime)
{
    return WriteOperationLog(
        CameraEntry(logType, occurTime, camera), [&](corvane::ILocalFile& files, corvane::OperationLogStruct& entry) {
            const std::optional<IndexedFile> video = IndexableFile(filePath);
            // A cover that is not in place is left out of the record rather than the clip.
            const std::string cover = !coverPath.empty() && IndexableFile(coverPath) ? coverPath : std::string();
            if (!video)
                return;
            // A recording's stop finishes the record its start made, so the
            // clip is indexed once: stamped when it started, ending and sized
            // as it was stopped.
            corvane::VideoFileStruct started;
            if (IsRecordingStop(logType) && files.FindVideoFileByPath(started, filePath) &&
                started.CameraID == camera.CameraID) {
                files.ModifyVideoFile(started.ID, video->name, filePath, cover, started.OccurTime, beginTime, endTime,
                                      video->size, camera.CameraID);
                entry.VideoFileID = std::int32_t(started.ID);
                return;
            }
            entry.VideoFileID = LinkedFileID(files.AddVideoFile(camera.CameraID, video->name, filePath, cover,
                                                                occurTime, beginTime, endTime, video->size),
                                             filePath);
        });
}

bool CPublicClientController::WriteGroupCycleLog(std::int32_t logType, const std::string& groupName,
                                                 std::uint32_t groupID)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.GroupName = groupName;
    entry.ElementName = groupName;
    entry.ElementID = std::int32_t(groupID);
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteGroupManageLog(std::int32_t logType, const std::string& groupName)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.GroupName = groupName;
    entry.ElementName = groupName;
    entry.ElementType = corvane::LocalLog::Group;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteEncodeCameraManageLog(std::int32_t logType, const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(logType, std::time(nullptr), camera));
}

bool CPublicClientController::WriteAlarmInputManageLog(std::int32_t logType,
                                                       const corvane::AlarmInputStruct& alarmInput)
{
    return WriteOperationLog(ResourceEntry(logType, alarmInput, alarmInput.GroupName, corvane::LocalLog::AlarmInput,
                                           alarmInput.AlarmInputID, alarmInput.AlarmInputName));
}

bool CPublicClientController::WriteRegionManageLog(std::int32_t logType, const corvane::RegionStruct& region)
{
    return WriteOperationLog(
        ResourceEntry(logType, region, region.GroupName, corvane::LocalLog::Zone, region.RegionID, region.RegionName));
}

bool CPublicClientController::WriteDoorManageLog(std::int32_t logType, const corvane::DoorStruct& door)
{
    return WriteOperationLog(ElementNodeEntry(logType, door, corvane::LocalLog::AcsDoor));
}

bool CPublicClientController::WriteChannelControllerManageLog(std::int32_t logType,
                                                              const corvane::ChannelControllerStruct& controller)
{
    return WriteOperationLog(ElementNodeEntry(logType, controller, corvane::LocalLog::ChannelController));
}

bool CPublicClientController::WriteStreamMediaServerManageLog(std::int32_t logType, const std::string& serverName)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.DeviceName = serverName;
    entry.DeviceCategory = corvane::Device::StreamMediaServer;
    entry.ElementName = serverName;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteServerOperLog(std::int32_t logType, const std::string& deviceName,
                                                 corvane::Device::DeviceCategory category)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.DeviceName = deviceName;
    entry.DeviceCategory = category;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteAccessControllerOperateLog(std::int32_t logType, const std::string& deviceName,
                                                              const std::string& doorName, std::int32_t elementType,
                                                              const std::string& detail)
{
    corvane::OperationLogStruct entry = OperationEntry(logType, std::time(nullptr));
    entry.DeviceName = deviceName;
    entry.DeviceCategory = corvane::Device::AccessControlDevice;
    entry.ElementName = doorName;
    entry.ElementType = elementType;
    entry.DetailInfo = detail;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteRecordConfigLog(const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(kRecordConfigLogType, std::time(nullptr), camera));
}

bool CPublicClientController::WriteCameraEventConfigLog(const corvane::CameraStruct& camera)
{
    return WriteOperationLog(CameraEntry(kEventConfigLogType, std::time(nullptr), camera));
}

bool CPublicClientController::WriteAlarmInputEventConfigLog(const corvane::AlarmInputStruct& alarmInput)
{
    return WriteOperationLog(ResourceEntry(kEventConfigLogType, alarmInput, alarmInput.GroupName,
                                           corvane::LocalLog::AlarmInput, alarmInput.AlarmInputID,
                                           alarmInput.AlarmInputName));
}

bool CPublicClientController::WriteServerExceptionEventConfigLog(const std::string& deviceName,
                                                                 corvane::Device::DeviceCategory category)
{
    corvane::OperationLogStruct entry = OperationEntry(kEventConfigLogType, std::time(nullptr));
    entry.DeviceName = deviceName;
    entry.DeviceCategory = category;
    return WriteOperationLog(entry);
}

bool CPublicClientController::WriteRegionEventConfigLog(const corvane::RegionStruct& region)
{
    return WriteRegionManageLog(kEventConfigLogType, region);
}

corvane::ILogcalLog* CPublicClientController::LogStoreAndUser(std::uint32_t& userID, std::string& userName,
                                                              const char* what, std::int32_t type) const
{
    corvane::ILogcalLog* log = m_pLocalData ? m_pLocalData->GetLocalLog() : nullptr;
    corvane::IUserConfig* users = UserConfig();
    corvane::UserRole::Type role = corvane::UserRole::Operator;
    if (!log || !users || !users->GetCurrenUserInfo(userID, userName, role)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No %s-log entry %d written: %s.", what, type,
                          !log ? "no log store" : "nobody is logged in");
        return nullptr;
    }
    return log;
}

bool CPublicClientController::WriteOperationLog(corvane::OperationLogStruct entry, const FileIndexer& index)
{
    std::uint32_t userID = 0;
    corvane::ILogcalLog* log = LogStoreAndUser(userID, entry.UserName, "operation", entry.LogType);
    if (!log)
        return false;
    entry.UserID = std::int32_t(userID);
    if (index) {
        corvane::ILocalFile* files = m_pLocalData->GetLocalFile();
        if (files)
            index(*files, entry);
        else
            FOUNDRY_LOG_ERROR(kDataloomLogger, "Operation-log entry %d written without its file: no file index.",
                              entry.LogType);
    }
    log->AddOperationLog(entry);
    return true;
}
