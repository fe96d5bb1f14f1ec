#include "logical/Alarm/AlarmCenterDetails.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/AlarmEventTypeMap.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/ChannelIntelUrlAlarm.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/FerrantAlarm.h"
#include "logical/Alarm/IIDSIntelAlarmPulse.h"
#include "logical/Alarm/ScreenControllerAlarm.h"
#include "logical/Alarm/SkyletAlarm.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace corvane {

namespace details {
extern std::uint32_t uAlarmPulseNoRefCount;
}  // namespace details

namespace {

constexpr std::uint32_t kNoCamera = 0xFFFFFFFF;
constexpr long kContactIdType = 1600;
constexpr int kZoneEventType = 400;

CGroupManager& Groups()
{
    return *Foundry::CSingleton<CGroupManager>::Instance();
}

Event::EventType EventTypeOf(Alarm::AlarmType type)
{
    return static_cast<Event::EventType>(Dataloom::AlarmEventTypeOf(static_cast<std::int32_t>(type)));
}

// A channel alarm shows the camera its channel's linkage names; without one,
// and only when its type has no event, the camera bound to the channel.
void LinkChannelAlarm(CBaseAlarm* alarm)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!Groups().FindGroupAndCameraByIChannelGUID(group, camera, alarm->GetObjectGUID(), alarm->PluginIDText()))
        return;
    const long eventType = static_cast<long>(EventTypeOf(alarm->GetAlarmType()));
    TriggerActionStruct action;
    camera->GetEvent(action, static_cast<Event::EventType>(eventType));
    if (action.LinkCameraID != -1)
        alarm->SetCameraID(static_cast<std::uint32_t>(action.LinkCameraID));
    else if (eventType == -1)
        alarm->SetCameraID(camera->GetID());
}

void LinkAlarmInputAlarm(CBaseAlarm* alarm)
{
    CGroupManager::GroupPtr group;
    CGroupManager::AlarmInputPtr node;
    if (!Groups().FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(group, node, alarm->GetObjectGUID(),
                                                                 alarm->PluginIDText()))
        return;
    TriggerActionStruct action;
    node->GetEvent(action, EventTypeOf(alarm->GetAlarmType()));
    alarm->SetCameraID(static_cast<std::uint32_t>(action.LinkCameraID));
}

// The event whose linkage a Contact-ID code of a bound camera follows; -1
// keeps the bound camera itself.
int ContactIdEventType(const std::string& code)
{
    if (code == "1940" || code == "3940")
        return 11;
    if (code == "1941" || code == "3941")
        return 10;
    if (code == "1942" || code == "3942")
        return 13;
    return -1;
}

// A numbered zone shows the first camera its linkage for zone alarms names.
void LinkContactIdZone(IAlarm* alarm, const IDeviceInfoAlarmDetails& info)
{
    auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (info.GetRegionNo() == kNoCamera || controller == nullptr)
        return;
    const CPublicClientController::RegionCopy region = controller->GetIRegionByDeviceAndRegionNo(
        alarm->GetAbstrctDeviceGUID(), alarm->GetDeviceCategory(), info.GetRegionNo());
    TriggerMultiCameraActionStruct action;
    if (region && region->GetEvent(action, static_cast<Event::EventType>(kZoneEventType)) &&
        !action.LinkCameraIDs.empty())
        alarm->SetCameraID(action.LinkCameraIDs.front());
}

// A Contact-ID event of an alarm host: the zone's camera, then the camera of
// the channel it names, if any.
void LinkContactIdAlarm(CBaseAlarm* alarm)
{
    const auto* info = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm->GetAlarmDetails());
    if (alarm->GetAlarmType() != Alarm::AlarmType(kContactIdType) || info == nullptr)
        return;
    LinkContactIdZone(alarm, *info);
    if (info->GetChannelGUID().empty())
        return;
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (!Groups().FindGroupAndCameraByIChannelGUID(group, camera, info->GetChannelGUID(), alarm->PluginIDText()))
        return;
    std::uint32_t candidate = camera->GetID();
    const int eventType = ContactIdEventType(info->GetCIDCode());
    if (eventType != -1) {
        TriggerActionStruct action;
        camera->GetEvent(action, static_cast<Event::EventType>(eventType));
        candidate = static_cast<std::uint32_t>(action.LinkCameraID);
    }
    alarm->SetCameraID(candidate);
}

void LinkSkyletChannelAlarm(CBaseAlarm* alarm)
{
    CGroupManager::GroupPtr group;
    CGroupManager::CameraPtr camera;
    if (Groups().FindGroupAndCameraByIChannelID(group, camera, alarm->GetObjectID(), alarm->PluginIDText()))
        alarm->SetCameraID(camera->GetID());
}

// Numbers the pulse when the alarm is of the class that numbers pulses of
// that kind.
template <class Class>
bool NumberPulse(IAlarm* alarm)
{
    auto* numbered = dynamic_cast<Class*>(alarm);
    if (numbered == nullptr)
        return false;
    numbered->SetPulseNo(++details::uAlarmPulseNoRefCount);
    return true;
}

}  // namespace

// The camera a single-camera linkage of the element names; -1 when the
// element is not found or its linkage cannot be read.
template <class Element, class Destroy>
std::int32_t AcsElementCamera(Element* element, Event::EventType eventType, Destroy destroy)
{
    if (element == nullptr)
        return -1;
    TriggerActionStruct action;
    const bool read = element->GetEvent(action, eventType);
    destroy(element);
    return read ? action.LinkCameraID : -1;
}

std::int32_t AcsZoneCamera(IAbstractMarbDeviceManager& marb, const std::string& guid, Event::EventType eventType)
{
    IAbstractRegion* zone = marb.FindRegionByGUID(guid);
    if (zone == nullptr)
        return -1;
    TriggerMultiCameraActionStruct action;
    const bool read = zone->GetEvent(action, eventType);
    marb.DestroyAbstractRegionCopy(zone);
    return read && !action.LinkCameraIDs.empty() ? std::int32_t(action.LinkCameraIDs.front()) : -1;
}

// The camera the linkage of the alarm's access-control element names.
std::int32_t AcsLinkedCamera(const IAlarm& alarm, CPublicClientController* controller)
{
    IAbstractMarbDeviceManager* marb = controller ? controller->GetMarbDeviceManager() : nullptr;
    const std::string guid = alarm.GetObjectGUID();
    if (marb == nullptr || guid.empty())
        return -1;
    const Event::EventType eventType = EventTypeOf(alarm.GetAlarmType());
    switch (alarm.GetObjectType()) {
        case IAlarm::ObjectAcsDevice:
            return AcsElementCamera(marb->CreateAbstractMarbDeviceCopy(guid), eventType,
                                    [marb](IAbstractMarbDevice* copy) { marb->DestroyAbstractMarbDeviceCopy(copy); });
        case IAlarm::ObjectAcsDoor:
            return AcsElementCamera(marb->FindDoorByGUID(guid), eventType,
                                    [marb](IAbstractACSDoor* copy) { marb->DestroyAbstractACSDoorCopy(copy); });
        case IAlarm::ObjectAcsCardReader:
            return AcsElementCamera(marb->FindCardReaderByGUID(guid), eventType, [marb](IAbstractACSCardReader* copy) {
                marb->DestroyAbstractACSCardReaderCopy(copy);
            });
        case IAlarm::ObjectAcsAlarmInput:
            return AcsElementCamera(marb->FindAlarmInputByGUID(guid), eventType,
                                    [marb](IAbstractAlarmInput* copy) { marb->DestroyAbstractAlarmInputCopy(copy); });
        default:
            return AcsZoneCamera(*marb, guid, eventType);
    }
}

// An access-control alarm shows the camera its element's linkage names; one
// with a picture shows the camera of the channel that took it, if the
// client has that camera.
bool LinkAcsAlarm(IAlarm* alarm)
{
    const auto* acs = dynamic_cast<const CACSIntelAlarm*>(alarm);
    if (acs == nullptr)
        return false;
    auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    std::int32_t candidate = AcsLinkedCamera(*alarm, controller);
    const bool hasPicture = alarm->GetAlarmPicID() != kNoCamera || alarm->GetAlarmPicID2() != kNoCamera;
    const std::int32_t captureChannel = acs->GetAcsAlarmData().ExtEventCaptureChannel;
    if (controller != nullptr && hasPicture && captureChannel != -1) {
        const CPublicClientController::CameraCopy camera = controller->GetICameraByDeviceAndChannelNo(
            alarm->GetAbstrctDeviceGUID(), alarm->GetDeviceCategory(), captureChannel);
        if (camera)
            candidate = std::int32_t(camera->GetCameraID());
    }
    alarm->SetCameraID(static_cast<std::uint32_t>(candidate));
    return true;
}

bool details::LinkAlarmToCamera(CBaseAlarm* alarm)
{
    switch (alarm->GetObjectType()) {
        case IAlarm::ObjectChannel:
        case IAlarm::ObjectChannelUrl:
            LinkChannelAlarm(alarm);
            return true;
        case IAlarm::ObjectAlarmInput:
            LinkAlarmInputAlarm(alarm);
            return true;
        case IAlarm::ObjectDeviceInfo:
            LinkContactIdAlarm(alarm);
            return true;
        case IAlarm::ObjectAcsDevice:
        case IAlarm::ObjectAcsDoor:
        case IAlarm::ObjectAcsCardReader:
        case IAlarm::ObjectAcsAlarmInput:
        case IAlarm::ObjectAcsZone:
            return LinkAcsAlarm(alarm);
        case IAlarm::ObjectSkyletChannel:
            LinkSkyletChannelAlarm(alarm);
            return true;
        default:
            alarm->SetCameraID(kNoCamera);
            return true;
    }
}

bool details::SetAlarmPulseNo(IAlarm* alarm)
{
    const IAlarmPulse* pulse = alarm->GetLastAlarmPulse();
    if (pulse == nullptr)
        return false;
    switch (pulse->GetPulseKind()) {
        case IAlarmPulse::IDSIntelPulse:
            return NumberPulse<CChannelIntelAlarm>(alarm);
        case IAlarmPulse::DeviceInfoPulse:
            return NumberPulse<CDeviceInfoAlarm>(alarm);
        case IAlarmPulse::ScreenControllerPulse:
            return NumberPulse<CScreenControllerAlarm>(alarm);
        case IAlarmPulse::ACSDeviceIntelPulse:
            return NumberPulse<CACSIntelAlarm>(alarm);
        case IAlarmPulse::SkyletPulse:
            return NumberPulse<CSkyletAlarm>(alarm);
        case IAlarmPulse::FerrantDeviceIntelPulse:
            return NumberPulse<CFerrantAlarm>(alarm);
        case IAlarmPulse::IntelUrlPulse:
            return NumberPulse<CChannelIntelUrlAlarm>(alarm);
        default:
            return false;
    }
}

bool details::CheckAlarmPluseInvalide(Alarm::AlarmType type, const IAlarmPulse* pulse)
{
    return IsIntelAlarm(type) && dynamic_cast<const IIDSIntelAlarmPulse*>(pulse) != nullptr;
}

std::string details::ChannelAlarmPictureUrl(const IAlarm* alarm)
{
    const auto* channel = dynamic_cast<const CChannelAlarm*>(alarm);
    return channel ? channel->GetAlarmPicUrl() : std::string();
}

}  // namespace corvane
