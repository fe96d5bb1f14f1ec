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
#include "logical/Local/AlarmLogRowWrite.h"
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

// The camera an alarm links to, looked up in the group tree once for a row,
// when first asked for: a row takes its storage server and its related
// channel name from it.
class CLinkedCamera
{
public:
    explicit CLinkedCamera(std::uint32_t cameraID) : m_cameraID(cameraID) {}

    std::string StorageServerGUID() { return Found() ? m_camera->GetStorageServerGUID() : std::string(); }
    std::string Name() { return Found() ? m_camera->GetCameraName() : std::string(); }

private:
    bool Found()
    {
        if (!m_bLookedUp) {
            m_camera = GroupTree().FindCameraByID(m_cameraID);
            m_bLookedUp = true;
        }
        return m_camera != nullptr;
    }

    const std::uint32_t m_cameraID;
    bool m_bLookedUp = false;
    CGroupManager::CameraPtr m_camera;
};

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
LogElement LinkedCameraElement(LocalLog::ElementType type, CLinkedCamera& linked)
{
    LogElement element;
    element.type = type;
    element.storageServerGUID = linked.StorageServerGUID();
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

FoundElement CameraOfChannelGUID(const IAlarm& alarm, CLinkedCamera& linked)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!GroupTree().FindGroupAndCameraByIChannelGUID(group, camera, alarm.GetObjectGUID(), alarm.GetPluginID()))
        return std::nullopt;
    return CameraNodeElement(*camera, linked.StorageServerGUID());
}

FoundElement CameraOfCloudChannel(const IAlarm& alarm, CLinkedCamera& linked)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!GroupTree().FindGroupAndCameraByIChannelID(group, camera, alarm.GetObjectID(), alarm.GetPluginID()))
        return std::nullopt;
    return CameraNodeElement(*camera, linked.StorageServerGUID());
}

FoundElement AlarmInputOfGUID(const IAlarm& alarm, CLinkedCamera& linked)
{
    CGroupManager::GroupPtr group;
    CGroupManager::AlarmInputPtr node;
    if (!GroupTree().FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(group, node, alarm.GetObjectGUID(),
                                                                    alarm.GetPluginID()))
        return std::nullopt;
    return NodeElement(LocalLog::AlarmInput, *node, node->GetAlarmInputName(), linked.StorageServerGUID());
}

// A device-information alarm names the camera of its channel or, before
// that, the zone it concerns.
LogElement DeviceInfoElement(const IAlarm& alarm, CLinkedCamera& linked)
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
        alarm.GetCameraID() != IAlarm::kNoneID ? linked.StorageServerGUID() : element.storageServerGUID;
    return NodeElement(LocalLog::Zone, *region, region->GetRegionName(), storageServerGUID);
}

CInterfaceSet& DeviceRegistry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

LogElement AcsDeviceElement(const IAlarm& alarm, CLinkedCamera& linked)
{
    LogElement element = LinkedCameraElement(LocalLog::AcsDevice, linked);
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
LogElement AcsElement(LocalLog::ElementType type, const IAlarm& alarm, CLinkedCamera& linked,
                      ElementRecordLookUp<Record> lookUp, std::uint32_t Record::*number, std::string Record::*name)
{
    LogElement element = LinkedCameraElement(type, linked);
    Record record;
    if ((DeviceRegistry().*lookUp)(record, alarm.GetObjectGUID())) {
        element.id = std::int32_t(record.*number);
        element.name = record.*name;
    }
    return element;
}

// The object types whose rows look alike at an alarm's begin and at its pulses.
LogElement ElementOfEitherRow(const IAlarm& alarm, CLinkedCamera& linked)
{
    switch (alarm.GetObjectType()) {
        case IAlarm::ObjectFerrantDevice:
            return LinkedCameraElement(LocalLog::FerrantControlPanel, linked);
        case IAlarm::ObjectFerrantZone:
            return LinkedCameraElement(LocalLog::FerrantControlPanelZone, linked);
        default:
            return LogElement();
    }
}

FoundElement ElementOfBeginRow(const IAlarm& alarm, CLinkedCamera& linked)
{
    // Read as a number: the optical object type is no value of the enumeration.
    switch (std::int32_t(alarm.GetObjectType())) {
        case IAlarm::ObjectChannel:
        case IAlarm::ObjectChannelUrl:
            return CameraOfChannelGUID(alarm, linked);
        case IAlarm::ObjectAlarmInput:
            return AlarmInputOfGUID(alarm, linked);
        case IAlarm::ObjectSubBoard:
            return ObjectOfAlarm(LocalLog::SubBoard, alarm);
        case IAlarm::ObjectFan:
            return ObjectOfAlarm(LocalLog::Fan, alarm);
        case IAlarm::ObjectSubSystem:
            return ObjectOfAlarm(LocalLog::SubSystem, alarm);
        case kOpticalObject:
            return ObjectOfAlarm(LocalLog::Optical, alarm);
        default:
            return ElementOfEitherRow(alarm, linked);
    }
}

FoundElement ElementOfPulseRow(const IAlarm& alarm, CLinkedCamera& linked)
{
    switch (alarm.GetObjectType()) {
        case IAlarm::ObjectChannel:
        case IAlarm::ObjectChannelUrl:
            return CameraOfChannelGUID(alarm, linked);
        case IAlarm::ObjectSkyletChannel:
            return CameraOfCloudChannel(alarm, linked);
        case IAlarm::ObjectDeviceInfo:
            return DeviceInfoElement(alarm, linked);
        case IAlarm::ObjectAcsDevice:
            return AcsDeviceElement(alarm, linked);
        case IAlarm::ObjectAcsDoor:
            return AcsElement<AbstractACSDoorStruct>(LocalLog::AcsDoor, alarm, linked, &CInterfaceSet::GetDoorStructByGUID,
                                                     &AbstractACSDoorStruct::DoorNo, &AbstractACSDoorStruct::DoorName);
        case IAlarm::ObjectAcsCardReader:
            return AcsElement<AbstractACSCardReaderStruct>(
                LocalLog::AcsCardReader, alarm, linked, &CInterfaceSet::GetCardReaderStructByGUID,
                &AbstractACSCardReaderStruct::CardReaderNo, &AbstractACSCardReaderStruct::CardReaderName);
        case IAlarm::ObjectAcsAlarmInput:
            return AcsElement<AbstractAlarmInputStruct>(
                LocalLog::AcsAlarmInput, alarm, linked, &CInterfaceSet::GetAlarmInputStructByGUID,
                &AbstractAlarmInputStruct::AlarmInputNo, &AbstractAlarmInputStruct::AlarmInputName);
        case IAlarm::ObjectAcsZone:
            return AcsElement<AbstractRegionStruct>(LocalLog::AcsRegionInput, alarm, linked,
                                                    &CInterfaceSet::GetRegionStructByGUID,
                                                    &AbstractRegionStruct::RegionNo, &AbstractRegionStruct::RegionName);
        default:
            return ElementOfEitherRow(alarm, linked);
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
// picture URL that may follow; the row itself goes to the log loop.
void WriteRow(const IAlarm& alarm, std::time_t occurTime, std::uint32_t pulseNo, LogElement element,
              CLinkedCamera& linked)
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
    row.RelatedChannelNames = linked.Name();
    row.RelatedHDDNames = alarm.GetRelatedHDDNames();
    row.AlarmID = std::int32_t(alarm.GetAlarmID());
    row.StorageServerGUID = std::move(element.storageServerGUID);
    row.StorageServerID =
        alarm.GetAlarmPictureUrlType() == AlarmPictureUrlType::PictureUrl ? kUrlPicturesStorageServerID : kNoLogID;
    row.PulseNo = std::int32_t(pulseNo);
    const unsigned logID = log->MakeAlarmLogID();
    row.ID = std::int32_t(logID);
    CLogIDCacheManager::Instance()->SetCache({alarm.GetAlarmID(), pulseNo}, logID);
    AddAlarmLogRow(std::move(row));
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
    CLinkedCamera linked(alarm->GetCameraID());
    if (FoundElement element = ElementOfBeginRow(*alarm, linked))
        WriteRow(*alarm, alarm->GetOccurredTime(), IAlarm::kNoneID, std::move(*element), linked);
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
    CLinkedCamera linked(alarm->GetCameraID());
    if (FoundElement element = ElementOfPulseRow(*alarm, linked))
        WriteRow(*alarm, pulse->GetTriggerTime(), pulse->GetPulseNo(), std::move(*element), linked);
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
