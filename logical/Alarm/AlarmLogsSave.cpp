#include "logical/Alarm/AlarmLogsSave.h"

#include <optional>
#include <string>
#include <utility>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "logical/Local/AlarmLogIDKey.h"
#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

constexpr std::int32_t kNoLogID = -1;
// The storage-server ID of the rows of alarms that carry their pictures as URLs.
constexpr std::int32_t kUrlPicturesStorageServerID = -199;
// Matrix optical alarms concern object type 7, which has no name of its own.
constexpr std::int32_t kOpticalObject = 7;

// The element a row names, and the storage server that records its pictures.
struct LogElement
{
    LocalLog::ElementType type = LocalLog::NoElement;
    std::int32_t id = kNoLogID;
    std::string name;
    std::string groupName;
    std::string storageServerGUID;
};

// Channel, cloud-channel and alarm-input alarms are written only for nodes
// that are in a group.
using FoundElement = std::optional<LogElement>;

CGroupManager& GroupTree()
{
    return *Foundry::CSingleton<CGroupManager>::Instance();
}

CLocalLog* RunningLocalLog()
{
    return Foundry::CSingleton<CLocalDataManager>::Instance()->GetLocalLog();
}

std::string StorageServerOfCamera(std::uint32_t cameraID)
{
    const CGroupManager::CameraPtr camera = GroupTree().FindCameraByID(cameraID);
    return camera ? camera->GetStorageServerGUID() : std::string();
}

std::string NameOfCamera(std::uint32_t cameraID)
{
    const CGroupManager::CameraPtr camera = GroupTree().FindCameraByID(cameraID);
    return camera ? camera->GetCameraName() : std::string();
}

template <class Node>
LogElement NodeElement(LocalLog::ElementType type, const Node& node, std::string name, std::string storageServerGUID)
{
    LogElement element;
    element.type = type;
    element.id = std::int32_t(node.GetID());
    element.name = std::move(name);
    element.groupName = node.GetGroupName();
    element.storageServerGUID = std::move(storageServerGUID);
    return element;
}

// An element the row names by its kind only, with the storage server of the
// camera the alarm links to.
LogElement LinkedCameraElement(LocalLog::ElementType type, const IAlarm& alarm)
{
    LogElement element;
    element.type = type;
    element.storageServerGUID = StorageServerOfCamera(alarm.GetCameraID());
    return element;
}

// The alarm names its element itself (matrix boards, fans, sub-systems).
LogElement ObjectOfAlarm(LocalLog::ElementType type, const IAlarm& alarm)
{
    LogElement element;
    element.type = type;
    element.id = std::int32_t(alarm.GetObjectID());
    element.name = alarm.GetObjectName();
    return element;
}

LogElement CameraNodeElement(const CCamera& camera, std::string storageServerGUID)
{
    return NodeElement(LocalLog::Camera, camera, camera.GetCameraName(), std::move(storageServerGUID));
}

FoundElement CameraOfChannelGUID(const IAlarm& alarm)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!GroupTree().FindGroupAndCameraByIChannelGUID(group, camera, alarm.GetObjectGUID(), alarm.GetPluginID()))
        return std::nullopt;
    return CameraNodeElement(*camera, StorageServerOfCamera(alarm.GetCameraID()));
}

FoundElement CameraOfCloudChannel(const IAlarm& alarm)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!GroupTree().FindGroupAndCameraByIChannelID(group, camera, alarm.GetObjectID(), alarm.GetPluginID()))
        return std::nullopt;
    return CameraNodeElement(*camera, StorageServerOfCamera(alarm.GetCameraID()));
}

FoundElement AlarmInputOfGUID(const IAlarm& alarm)
{
    CGroupManager::GroupPtr group;
    CGroupManager::AlarmInputPtr node;
    if (!GroupTree().FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(group, node, alarm.GetObjectGUID(),
                                                                    alarm.GetPluginID()))
        return std::nullopt;
    return NodeElement(LocalLog::AlarmInput, *node, node->GetAlarmInputName(),
                       StorageServerOfCamera(alarm.GetCameraID()));
}

// A device-information alarm names the camera of its channel or, before
// that, the zone it concerns.
LogElement DeviceInfoElement(const IAlarm& alarm)
{
    LogElement element;
    const auto* details = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm.GetAlarmDetails());
    if (details == nullptr)
        return element;
    const std::string channelGUID = details->GetChannelGUID();
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!channelGUID.empty() &&
        GroupTree().FindGroupAndCameraByIChannelGUID(group, camera, channelGUID, alarm.GetPluginID()))
        element = CameraNodeElement(*camera, camera->GetStorageServerGUID());
    const std::string regionGUID = details->GetAbsRegionGUID();
    CGroupManager::RegionPtr region;
    if (regionGUID.empty() ||
        !GroupTree().FindGroupAndRegionNodeByIAbsRegionGUID(group, region, regionGUID, alarm.GetPluginID()))
        return element;
    const std::string storageServerGUID =
        alarm.GetCameraID() != IAlarm::kNoneID ? StorageServerOfCamera(alarm.GetCameraID()) : element.storageServerGUID;
    return NodeElement(LocalLog::Zone, *region, region->GetRegionName(), storageServerGUID);
}

CInterfaceSet& DeviceRegistry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

LogElement AcsDeviceElement(const IAlarm& alarm)
{
    LogElement element = LinkedCameraElement(LocalLog::AcsDevice, alarm);
    AbstractMarbDeviceStruct device;
    if (DeviceRegistry().GetAbstractDeviceStructByDeviceGUID(device, alarm.GetObjectGUID())) {
        element.id = device.DeviceID;
        element.name = device.DeviceName;
    }
    return element;
}

template <class Record>
using ElementRecordLookUp = bool (CInterfaceSet::*)(Record&, const std::string&) const;

// An access-control element by the record the maker-device plug-in keeps of
// it; the record's element number identifies it.
template <class Record>
LogElement AcsElement(LocalLog::ElementType type, const IAlarm& alarm, ElementRecordLookUp<Record> lookUp,
                      std::uint32_t Record::*number, std::string Record::*name)
{
    LogElement element = LinkedCameraElement(type, alarm);
    Record record;
    if ((DeviceRegistry().*lookUp)(record, alarm.GetObjectGUID())) {
        element.id = std::int32_t(record.*number);
        element.name = record.*name;
    }
    return element;
}

// The object types whose rows look alike at an alarm's begin and at its pulses.
LogElement ElementOfEitherRow(const IAlarm& alarm)
{
    switch (alarm.GetObjectType()) {
        case IAlarm::ObjectFerrantDevice:
            return LinkedCameraElement(LocalLog::FerrantControlPanel, alarm);
        case IAlarm::ObjectFerrantZone:
            return LinkedCameraElement(LocalLog::FerrantControlPanelZone, alarm);
        default:
            return LogElement();
    }
}

FoundElement ElementOfBeginRow(const IAlarm& alarm)
{
    // Read as a number: the optical object type is no value of the enumeration.
    switch (std::int32_t(alarm.GetObjectType())) {
        case IAlarm::ObjectChannel:
        case IAlarm::ObjectChannelUrl:
            return CameraOfChannelGUID(alarm);
        case IAlarm::ObjectAlarmInput:
            return AlarmInputOfGUID(alarm);
        case IAlarm::ObjectSubBoard:
            return ObjectOfAlarm(LocalLog::SubBoard, alarm);
        case IAlarm::ObjectFan:
            return ObjectOfAlarm(LocalLog::Fan, alarm);
        case IAlarm::ObjectSubSystem:
            return ObjectOfAlarm(LocalLog::SubSystem, alarm);
        case kOpticalObject:
            return ObjectOfAlarm(LocalLog::Optical, alarm);
        default:
            return ElementOfEitherRow(alarm);
    }
}

FoundElement ElementOfPulseRow(const IAlarm& alarm)
{
    switch (alarm.GetObjectType()) {
        case IAlarm::ObjectChannel:
        case IAlarm::ObjectChannelUrl:
            return CameraOfChannelGUID(alarm);
        case IAlarm::ObjectSkyletChannel:
            return CameraOfCloudChannel(alarm);
        case IAlarm::ObjectDeviceInfo:
            return DeviceInfoElement(alarm);
        case IAlarm::ObjectAcsDevice:
            return AcsDeviceElement(alarm);
        case IAlarm::ObjectAcsDoor:
            return AcsElement<AbstractACSDoorStruct>(LocalLog::AcsDoor, alarm, &CInterfaceSet::GetDoorStructByGUID,
                                                     &AbstractACSDoorStruct::DoorNo, &AbstractACSDoorStruct::DoorName);
        case IAlarm::ObjectAcsCardReader:
            return AcsElement<AbstractACSCardReaderStruct>(
                LocalLog::AcsCardReader, alarm, &CInterfaceSet::GetCardReaderStructByGUID,
                &AbstractACSCardReaderStruct::CardReaderNo, &AbstractACSCardReaderStruct::CardReaderName);
        case IAlarm::ObjectAcsAlarmInput:
            return AcsElement<AbstractAlarmInputStruct>(
                LocalLog::AcsAlarmInput, alarm, &CInterfaceSet::GetAlarmInputStructByGUID,
                &AbstractAlarmInputStruct::AlarmInputNo, &AbstractAlarmInputStruct::AlarmInputName);
        case IAlarm::ObjectAcsZone:
            return AcsElement<AbstractRegionStruct>(LocalLog::AcsRegionInput, alarm,
                                                    &CInterfaceSet::GetRegionStructByGUID,
                                                    &AbstractRegionStruct::RegionNo, &AbstractRegionStruct::RegionName);
        default:
            return ElementOfEitherRow(alarm);
    }
}

// Rows of a time nobody is logged in keep user -1 and no name.
void FillCurrentUser(AlarmLogStruct& row)
{
    std::uint32_t userID = 0;
    std::string userName;
    UserRole::Type role = UserRole::Operator;
    if (!Foundry::CSingleton<CSystemManager>::Instance()->GetUserConfig()->GetCurrenUserInfo(userID, userName, role))
        return;
    row.UserID = std::int32_t(userID);
    row.UserName = std::move(userName);
}

// The row of one alarm pulse, or of the alarm's begin for pulse number
// 0xFFFFFFFF, taking over the element's texts. Its ID is remembered for the
// picture URL that may follow.
void WriteRow(const IAlarm& alarm, std::time_t occurTime, std::uint32_t pulseNo, LogElement element)
{
    CLocalLog* log = RunningLocalLog();
    if (log == nullptr) {
        FOUNDRY_LOG_ERROR(kLogical, "Alarm log row of alarm %u, pulse %u not written: the local log is not running.",
                          alarm.GetAlarmID(), pulseNo);
        return;
    }
    AlarmLogStruct row;
    row.LogType = alarm.GetAlarmType();
    row.OccurTime = occurTime;
    row.DeviceName = alarm.GetDeviceName();
    row.DeviceGUID = alarm.GetAbstrctDeviceGUID();
    row.DeviceCategory = alarm.GetDeviceCategory();
    row.GroupName = std::move(element.groupName);
    row.ElementName = std::move(element.name);
    row.ElementType = element.type;
    row.ElementID = element.id;
    FillCurrentUser(row);
    row.RelatedChannelNames = NameOfCamera(alarm.GetCameraID());
    row.RelatedHDDNames = alarm.GetRelatedHDDNames();
    row.AlarmID = std::int32_t(alarm.GetAlarmID());
    row.StorageServerGUID = std::move(element.storageServerGUID);
    row.StorageServerID =
        alarm.GetAlarmPictureUrlType() == AlarmPictureUrlType::PictureUrl ? kUrlPicturesStorageServerID : kNoLogID;
    row.PulseNo = std::int32_t(pulseNo);
    const unsigned logID = log->MakeAlarmLogID();
    row.ID = std::int32_t(logID);
    CLogIDCacheManager::Instance()->SetCache({alarm.GetAlarmID(), pulseNo}, logID);
    log->AddAlarmLog(row);
}

void LogRowRefused(const char* what, const char* reason)
{
    FOUNDRY_LOG_ERROR(kLogical, "Alarm log row of %s not written: %s.", what, reason);
}

}  // namespace

bool CAlarmLogsSave::FilterAlarmType(Alarm::AlarmType /*type*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterDevice(std::uint32_t /*deviceID*/, const std::string& /*pluginID*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterChannel(std::uint32_t /*channelID*/) const
{
    return false;
}

bool CAlarmLogsSave::FilterAlarmInput(std::uint32_t /*alarmInputID*/) const
{
    return false;
}

void CAlarmLogsSave::BeginAlarm(const IAlarm* alarm)
{
    if (alarm == nullptr) {
        LogRowRefused("an alarm", "no alarm was given");
        return;
    }
    if (alarm->GetLastAlarmPulse() != nullptr)
        return;
    if (FoundElement element = ElementOfBeginRow(*alarm))
        WriteRow(*alarm, alarm->GetOccurredTime(), IAlarm::kNoneID, std::move(*element));
}

// An alarm that ends changes no row.
void CAlarmLogsSave::EndAlarm(const IAlarm* /*alarm*/) {}

void CAlarmLogsSave::AlarmPulseCallBack(const IAlarm* alarm)
{
    const IAlarmPulse* pulse = alarm != nullptr ? alarm->GetLastAlarmPulse() : nullptr;
    if (pulse == nullptr) {
        LogRowRefused("an alarm pulse", alarm == nullptr ? "no alarm was given" : "the alarm has no pulse");
        return;
    }
    if (FoundElement element = ElementOfPulseRow(*alarm))
        WriteRow(*alarm, pulse->GetTriggerTime(), pulse->GetPulseNo(), std::move(*element));
}

void CAlarmLogsSave::SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time,
                                 const std::string& /*channelGUID*/, const std::string& url, std::uint32_t /*kind*/)
{
    CLocalLog* log = RunningLocalLog();
    if (log == nullptr) {
        FOUNDRY_LOG_ERROR(kLogical, "Picture URL of alarm %u, pulse %u not stored: the local log is not running.",
                          alarmID, pulseNo);
        return;
    }
    log->SetAlarmLogUrl(url, alarmID, pulseNo, time);
}

}  // namespace corvane
