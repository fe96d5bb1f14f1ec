// Every client alarm event passes here on the GUI thread. The linkage of the
// alarm's object decides sound, e-mail, preview and linked camera; event
// types the controller marks as "all actions" (-1) get every action with the
// alarm's own camera, those marked "none" (-2) keep the default.

#include "ui/AlarmEvent/AlarmEventAlarmListener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include <QMetaType>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"

namespace Corvane {

namespace {

constexpr char kListenerLogger[] = "AlarmEvent";
constexpr std::uint32_t kListenerNoneID = 0xFFFFFFFF;

// What AlarmTypeToEventType answers for types whose alarms take every action,
// and for types without any client linkage.
constexpr int kEventTypeAllActions = -1;
constexpr int kEventTypeNoLinkage = -2;

// Door events of multi-authentication.
constexpr int kMultiAuthOpenDoorEvent = 1524;
constexpr int kMultiAuthTimeOutEvent = 1527;
constexpr int kMultiAuthExceptionEvents[] = {1519, 1520, 1526};

corvane::TriggerActionStruct FullAlarmTrigger(std::int32_t linkCameraID)
{
    corvane::TriggerActionStruct trigger;
    trigger.AudioWarning = true;
    trigger.AlarmSoundID = -1;
    trigger.EmailLinkage = true;
    trigger.MapAlarm = true;
    trigger.AlarmAutoPreview = true;
    trigger.MonitorWarning = true;
    trigger.LinkCameraID = linkCameraID;
    return trigger;
}

// A zone's linkage brings its switches; the camera is the alarm's own link.
void TakeZoneLinkage(corvane::TriggerActionStruct& trigger, const corvane::TriggerMultiCameraActionStruct& zone,
                     std::uint32_t linkCameraID)
{
    trigger.AudioWarning = zone.AudioWarning;
    trigger.AlarmSoundID = zone.AlarmSoundID;
    trigger.EmailLinkage = zone.EmailLinkage;
    trigger.MapAlarm = zone.MapAlarm;
    trigger.AlarmAutoPreview = zone.AlarmAutoPreview;
    trigger.MonitorWarning = zone.MonitorWarning;
    trigger.LinkCameraID = std::int32_t(linkCameraID);
}

// The linkage decided so far, and the event type to read from the alarm's
// object when the controller named one.
struct AlarmLinkage
{
    corvane::TriggerActionStruct trigger;
    std::optional<corvane::Event::EventType> eventType;
    QString strObjectName;
    QString strDeviceName;
};

// Reads a linkage into the trigger only when the object keeps one.
template <class Object>
void ReadLinkage(const Object& object, AlarmLinkage& linkage)
{
    corvane::TriggerActionStruct read;
    if (linkage.eventType && object.GetEvent(read, *linkage.eventType))
        linkage.trigger = read;
}

template <class Zone>
void ReadZoneLinkage(const Zone& zone, std::uint32_t linkCameraID, AlarmLinkage& linkage)
{
    corvane::TriggerMultiCameraActionStruct read;
    if (linkage.eventType && zone.GetEvent(read, *linkage.eventType))
        TakeZoneLinkage(linkage.trigger, read, linkCameraID);
}

// The record of the maker's device with that GUID, when the controller knows the device.
std::optional<corvane::AbstractMarbDeviceStruct> MarbDeviceRecord(CPublicClientController* controller,
                                                                  const std::string& deviceGUID)
{
    if (!controller || !controller->GetIDeviceByGUID(deviceGUID))
        return std::nullopt;
    corvane::IAbstractMarbDeviceManager* marb = controller->GetMarbDeviceManager();
    corvane::AbstractMarbDeviceStruct record;
    if (!marb || !marb->GetAbstractDeviceStructByDeviceGUID(record, deviceGUID))
        return std::nullopt;
    return record;
}

// An element copy of the maker-device manager, given back when it goes.
template <class Element>
using AcsElementCopy = std::unique_ptr<Element, std::function<void(Element*)>>;

template <class Element, class Destroyed>
AcsElementCopy<Element> FindAcsElementCopy(corvane::IAbstractMarbDeviceManager& marb, const std::string& guid,
                                           Element* (corvane::IAbstractMarbDeviceManager::*find)(const std::string&),
                                           bool (corvane::IAbstractMarbDeviceManager::*destroy)(Destroyed*))
{
    return AcsElementCopy<Element>((marb.*find)(guid),
                                   [&marb, destroy](Element* element) { (marb.*destroy)(element); });
}

// A door, card reader or alarm input of the maker's device: its name and its
// linkage, when the manager has it.
template <class Element, class Destroyed>
void ResolveNamedAcsElement(corvane::IAbstractMarbDeviceManager* marb, const std::string& guid,
                            Element* (corvane::IAbstractMarbDeviceManager::*find)(const std::string&),
                            bool (corvane::IAbstractMarbDeviceManager::*destroy)(Destroyed*),
                            std::string (Element::*name)() const, AlarmLinkage& linkage)
{
    if (!marb)
        return;
    if (auto element = FindAcsElementCopy(*marb, guid, find, destroy)) {
        linkage.strObjectName = CorvaGUIToolkit::ConvertToUnicode(((*element).*name)());
        ReadLinkage(*element, linkage);
    }
}

// The access-control element the alarm concerns: its name and linkage.
void ResolveAcsElement(const Dataloom::CClientAlarmEventPool& pool, CPublicClientController* controller,
                       AlarmLinkage& linkage)
{
    const std::string elementID = pool.GetACSObjectID();
    corvane::IAbstractMarbDeviceManager* marb = controller ? controller->GetMarbDeviceManager() : nullptr;
    switch (pool.GetObjectType()) {
        case corvane::IAlarm::ObjectAcsDevice:
            if (const auto device = MarbDeviceRecord(controller, elementID)) {
                ReadLinkage(*controller->GetIDeviceByGUID(elementID), linkage);
                linkage.strObjectName = CorvaGUIToolkit::ConvertToUnicode(device->DeviceName);
                linkage.strDeviceName = linkage.strObjectName;
            }
            return;
        case corvane::IAlarm::ObjectAcsDoor:
            ResolveNamedAcsElement(marb, elementID, &corvane::IAbstractMarbDeviceManager::FindDoorByGUID,
                                   &corvane::IAbstractMarbDeviceManager::DestroyAbstractACSDoorCopy,
                                   &corvane::IAbstractACSDoor::GetDoorName, linkage);
            break;
        case corvane::IAlarm::ObjectAcsCardReader:
            ResolveNamedAcsElement(marb, elementID, &corvane::IAbstractMarbDeviceManager::FindCardReaderByGUID,
                                   &corvane::IAbstractMarbDeviceManager::DestroyAbstractACSCardReaderCopy,
                                   &corvane::IAbstractACSCardReader::GetCardReaderName, linkage);
            break;
        case corvane::IAlarm::ObjectAcsAlarmInput:
            ResolveNamedAcsElement(marb, elementID, &corvane::IAbstractMarbDeviceManager::FindAlarmInputByGUID,
                                   &corvane::IAbstractMarbDeviceManager::DestroyAbstractAlarmInputCopy,
                                   &corvane::IAbstractAlarmInput::GetAlarmInputName, linkage);
            break;
        case corvane::IAlarm::ObjectAcsZone:
            if (marb) {
                if (auto zone =
                        FindAcsElementCopy(*marb, elementID, &corvane::IAbstractMarbDeviceManager::FindRegionByGUID,
                                           &corvane::IAbstractMarbDeviceManager::DestroyAbstractRegionCopy)) {
                    linkage.strObjectName = CorvaGUIToolkit::ConvertToUnicode(zone->GetRegionName());
                    ReadZoneLinkage(*zone, pool.GetLinkCameraID(), linkage);
                }
            }
            break;
        default:
            return;
    }
    if (const auto device = MarbDeviceRecord(controller, pool.GetAbstractDeviceGUID()))
        linkage.strDeviceName = CorvaGUIToolkit::ConvertToUnicode(device->DeviceName);
}

// The event type of a camera alarm reported with a Contact-ID code: the
// video-loss, tampering and motion codes name their own event types.
std::optional<corvane::Event::EventType> CameraCIDEventType(const std::string& cidCode)
{
    struct CIDEvent
    {
        const char* start;
        const char* stop;
        int eventType;
    };
    static const CIDEvent kCIDEvents[] = {{"1940", "3940", 11}, {"1941", "3941", 10}, {"1942", "3942", 13}};
    for (const CIDEvent& cid : kCIDEvents) {
        if (cidCode == cid.start || cidCode == cid.stop)
            return corvane::Event::EventType(cid.eventType);
    }
    return std::nullopt;
}

void ResolveCamera(const Dataloom::CClientAlarmEventPool& pool, CPublicClientController* controller,
                   AlarmLinkage& linkage)
{
    corvane::ICamera* camera = controller ? controller->GetICameraByID(pool.GetCameraID()) : nullptr;
    if (camera && camera->GetCameraID() != kListenerNoneID)
        linkage.strObjectName = CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName());
    else
        camera = nullptr;
    if (!linkage.eventType)
        return;
    const std::string cidCode = pool.GetCIDCode();
    if (!cidCode.empty()) {
        const auto cidEventType = CameraCIDEventType(cidCode);
        if (!cidEventType) {
            linkage.trigger = FullAlarmTrigger(std::int32_t(pool.GetCameraID()));
            return;
        }
        linkage.eventType = cidEventType;
    }
    if (camera)
        ReadLinkage(*camera, linkage);
}

void ResolveAlarmInput(const Dataloom::CClientAlarmEventPool& pool, CPublicClientController* controller,
                       AlarmLinkage& linkage)
{
    corvane::IAlarmInput* input = controller ? controller->GetIAlarmInputByID(pool.GetAlarmInputID()) : nullptr;
    if (!input || input->GetAlarmInputID() == kListenerNoneID)
        return;
    linkage.strObjectName = CorvaGUIToolkit::ConvertToUnicode(input->GetAlarmInputName());
    ReadLinkage(*input, linkage);
}

// A zone the controller does not know still alarms with every action.
void ResolveZone(const Dataloom::CClientAlarmEventPool& pool, CPublicClientController* controller,
                 AlarmLinkage& linkage)
{
    const auto zone = controller ? controller->GetIRegionByDeviceAndRegionNo(
                                       pool.GetAbstractDeviceGUID(), pool.GetDeviceCategory(), pool.GetRegionNo())
                                 : CPublicClientController::RegionCopy();
    if (!zone || zone->GetRegionID() == kListenerNoneID) {
        linkage.trigger = FullAlarmTrigger(-1);
        return;
    }
    linkage.strObjectName = CorvaGUIToolkit::ConvertToUnicode(zone->GetRegionName());
    ReadZoneLinkage(*zone, pool.GetLinkCameraID(), linkage);
}

// An alarm of the device itself.
void ResolveDevice(const Dataloom::CClientAlarmEventPool& pool, CPublicClientController* controller,
                   AlarmLinkage& linkage)
{
    const std::string deviceGUID = pool.GetAbstractDeviceGUID();
    if (deviceGUID.empty() || !linkage.eventType)
        return;
    const auto device = MarbDeviceRecord(controller, deviceGUID);
    if (!device || device->DeviceGUID.empty())
        return;
    if (!pool.GetCIDCode().empty())
        linkage.trigger = FullAlarmTrigger(-1);
    else
        ReadLinkage(*controller->GetIDeviceByGUID(deviceGUID), linkage);
}

// The event's camera is the alarm's own only for a video channel's alarm;
// any other alarm carries the camera linked to its source there.
bool IsCameraAlarm(const Dataloom::CClientAlarmEventPool& pool)
{
    switch (pool.GetObjectType()) {
    case corvane::IAlarm::ObjectChannel:
    case corvane::IAlarm::ObjectChannelUrl:
    case corvane::IAlarm::ObjectSkyletChannel:
        return pool.GetCameraID() != kListenerNoneID;
    default:
        return false;
    }
}

void ResolveObject(const Dataloom::CClientAlarmEventPool& pool, CPublicClientController* controller,
                   AlarmLinkage& linkage)
{
    if (!pool.GetACSObjectID().empty())
        ResolveAcsElement(pool, controller, linkage);
    else if (IsCameraAlarm(pool))
        ResolveCamera(pool, controller, linkage);
    else if (pool.GetAlarmInputID() != kListenerNoneID)
        ResolveAlarmInput(pool, controller, linkage);
    else if (pool.GetRegionNo() != kListenerNoneID)
        ResolveZone(pool, controller, linkage);
    else
        ResolveDevice(pool, controller, linkage);
}

// The maker's device gives its own name. Any other device keeps the name
// its element gave, else the one the alarm carries.
QString AlarmDeviceName(const Dataloom::CClientAlarmEventPool& pool, CPublicClientController* controller,
                        const QString& elementDeviceName)
{
    const auto device = MarbDeviceRecord(controller, pool.GetAbstractDeviceGUID());
    if (device && !device->DeviceGUID.empty())
        return CorvaGUIToolkit::ConvertToUnicode(device->DeviceName);
    if (device || elementDeviceName.isEmpty())
        return CorvaGUIToolkit::ConvertToUnicode(pool.GetDeviceName());
    return elementDeviceName;
}

int ClientAlarmAction(const Dataloom::CClientAlarmEventPool& pool)
{
    if (pool.IsAlarmPulse())
        return CAlarmInfoEvent::AlarmPulse;
    return pool.IsAlarmStart() ? CAlarmInfoEvent::AlarmStart : CAlarmInfoEvent::AlarmStop;
}

}  // namespace

CAlarmEventAlarmListener::CAlarmEventAlarmListener()
{
    qRegisterMetaType<time_t>("time_t");
    if (QMetaType::type("std::string") == QMetaType::UnknownType)
        qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<corvane::StrGUID>("corvane::StrGUID");

    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller) {
        FOUNDRY_LOG_ERROR(kListenerLogger, "No client controller: the alarm list receives no alarms.");
        return;
    }
    connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
            &CAlarmEventAlarmListener::OnClientAlarmEvent);
    connect(controller, &CPublicClientController::SignalClientAlarmEventUrl, this,
            &CAlarmEventAlarmListener::SignalClientAlarmEventUrl);
}

CAlarmEventAlarmListener::~CAlarmEventAlarmListener() = default;

bool CAlarmEventAlarmListener::IsNeddFilter(corvane::Alarm::AlarmType type) const
{
    return type == 100608;
}

bool CAlarmEventAlarmListener::IsPlusAlarm(corvane::Alarm::AlarmType type) const
{
    static const int kPulseTypes[] = {18, 901, 904, 1600, 1601, 1800, 1900, 110000};
    static const std::pair<int, int> kPulseRanges[] = {{400, 500},   {1002, 1004},     {1103, 1110},
                                                       {2000, 2099}, {100000, 199999}, {200000, 209999}};
    for (int pulseType : kPulseTypes) {
        if (type == pulseType)
            return true;
    }
    for (const auto& range : kPulseRanges) {
        if (type >= range.first && type <= range.second)
            return true;
    }
    return false;
}

void CAlarmEventAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pool = qobject_cast<const Dataloom::CClientAlarmEventPool*>(pEvent);
    if (!pool)
        return;
    const corvane::Alarm::AlarmType type = pool->GetAlarmType();
    if (IsNeddFilter(type))
        return;
    if (IsPlusAlarm(type) && !pool->IsAlarmPulse()) {
        emit SignalAlarmStatusChanged(pool->IsAlarmStart());
        return;
    }

    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    AlarmLinkage linkage;
    const int eventType = controller ? int(controller->AlarmTypeToEventType(type)) : kEventTypeNoLinkage;
    if (eventType == kEventTypeAllActions)
        linkage.trigger = FullAlarmTrigger(std::int32_t(pool->GetCameraID()));
    else if (eventType != kEventTypeNoLinkage)
        linkage.eventType = corvane::Event::EventType(eventType);

    ResolveObject(*pool, controller, linkage);
    const bool doorAlarm = !pool->GetACSObjectID().empty() && pool->GetObjectType() == corvane::IAlarm::ObjectAcsDoor;
    if (doorAlarm)
        EmitMultiAuthentication(*pool, eventType);

    CAlarmInfoEvent* event = nullptr;
    try {
        event = new CAlarmInfoEvent(pool, linkage.trigger, ClientAlarmAction(*pool));
    } catch (const std::bad_alloc&) {
        FOUNDRY_LOG_ERROR(kListenerLogger, "No memory for alarm %u (type %d): the alarm is not listed.",
                          pool->GetAlarmID(), int(type));
        return;
    }
    event->strDeviceName = AlarmDeviceName(*pool, controller, linkage.strDeviceName);
    event->strObjectName = linkage.strObjectName;
    event->strCIDCode = pool->GetCIDCode();
    event->iFireScanWaitMode = pool->GetFireScanWaitMode();
    event->vecSubChannelIDs = pool->GetSubChannelIDs();
    emit SignalAlarmInfoEvent(event);
}

void CAlarmEventAlarmListener::EmitMultiAuthentication(const Dataloom::CClientAlarmEventPool& pool, int eventType)
{
    const std::string deviceGUID = pool.GetAbstractDeviceGUID();
    const std::string doorID = pool.GetACSObjectID();
    if (eventType == kMultiAuthOpenDoorEvent) {
        emit SignalMultiAuthenOpenDoor(deviceGUID, doorID, pool.GetAlarmTime());
    } else if (eventType == kMultiAuthTimeOutEvent) {
        emit SignalMultiAuthenTimeOut(deviceGUID, doorID);
    } else {
        for (int exceptionEvent : kMultiAuthExceptionEvents) {
            if (eventType == exceptionEvent)
                emit SignalMultiAuthenException(deviceGUID, doorID);
        }
    }
}

}  // namespace Corvane
