#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"

#include <utility>

#include <QCoreApplication>
#include <QPointer>

#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/IPersonelManager.h"
#include "Dataloom/PublicClientController.h"
#include "Linkbay/DeviceManagement/Config/DoorInfoParamsConfig.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/ACCEventManage/CrossDeviceAlarmTriggerTask.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace CORVANE {

namespace {

const char kCrossDeviceAlarmListenerLogger[] = "ACC";

// Object types of the access-control alarms: the device, a door, a card
// reader, an alarm input, a zone.
constexpr int kAcsObjectDevice = 13;
constexpr int kAcsObjectDoor = 14;
constexpr int kAcsObjectCardReader = 15;
constexpr int kAcsObjectAlarmInput = 16;
constexpr int kAcsObjectZone = 17;

constexpr int kIdentityCardEventType = 1;
// Events whose type says they start no linkage.
constexpr int kNoLinkageEventType = 2;

constexpr int kEventLinkage = 0;
constexpr int kCardLinkage = 1;

// The device's two reserved card numbers (2^64 - 3 and 2^64 - 2): the real
// number is one of the two texts of the door's configuration.
const char kReservedCardNoSecondText[] = "18446744073709551613";
const char kReservedCardNoFirstText[] = "18446744073709551614";

// Input and output codes whose meaning the event's trigger decides.
struct ListenerTriggeredCode
{
    int code;
    int onTrigger1;
    int onTrigger2;
};

constexpr ListenerTriggeredCode kListenerTriggeredCodes[] = {
    {0x90001, 0x1032D, 0x1032E},  // IO in: event input alarm / its recovery
    {0x90002, 0x30F03, 0x30F04},  // IO out: alarm output on / off
};

int ListenerEventCode(int code, int trigger)
{
    for (const ListenerTriggeredCode& triggered : kListenerTriggeredCodes) {
        if (triggered.code != code)
            continue;
        if (trigger == 1)
            return triggered.onTrigger1;
        if (trigger == 2)
            return triggered.onTrigger2;
    }
    return code;
}

bool ListenerIsAccessControlObject(int objectType)
{
    return objectType >= kAcsObjectDevice && objectType <= kAcsObjectZone;
}

void ListenerFillObjectFields(ACC::ACCAlarmInfoStruct& info, const Dataloom::CClientAlarmEventPool& pool,
                              const corvane::ACSAlarmStruct& acs)
{
    const std::string objectId = std::to_string(pool.GetObjectID());
    switch (pool.GetObjectType()) {
        case kAcsObjectAlarmInput:
        case kAcsObjectZone:
            info.strAlarmInId = objectId;
            info.strAlarmInName = pool.GetObjectName();
            break;
        case kAcsObjectDoor:
            info.strDoorId = objectId;
            info.strDoorName = pool.GetObjectName();
            break;
        case kAcsObjectCardReader:
            info.strCardReaderId = objectId;
            info.strCardReaderName = pool.GetObjectName();
            break;
        default:
            break;
    }
    info.iDoorNo = acs.ExtEventDoorID;
    info.iCardReaderKind = acs.ExtEventCardReaderKind;
    info.iCardReaderNo = acs.ExtEventReaderID;
    if (pool.GetObjectType() == kAcsObjectAlarmInput)
        info.iAlarmInNo = acs.ExtEventAlarmInID;
    else if (pool.GetObjectType() == kAcsObjectZone)
        info.iAlarmInNo = acs.ExtEventEventAlarmInID;
    info.iAlarmOutNo = acs.ExtEventAlarmOutID;
    info.strCardNo = acs.ExtEventCardNo;
}

void ListenerFillCardHolder(ACC::ACCAlarmInfoStruct& info)
{
    if (info.strCardNo.empty())
        return;
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const corvane::IPersonelManager* personnel = controller ? controller->GetPersonelManager() : nullptr;
    corvane::PersonelStruct person;
    if (personnel && personnel->GetPersonByCardNo(info.strCardNo, person)) {
        info.strPersonName = person.strPersonName;
        info.strPersonId = person.strPersonId;
    }
}

void ListenerFillIdentityCard(ACC::ACCAlarmInfoStruct& info, const corvane::ACSAlarmStruct::IdentityCardInfo& card)
{
    info.strIdCardName = card.Name;
    info.strIdCardBirth = card.Birth;
    info.strIdCardAddress = card.Address;
    info.strIdCardNo = card.IdNum;
    info.strIdCardAuthority = card.IssuingAuthority;
    info.strIdCardStartDate = card.StartDate;
    info.strIdCardEndDate = card.EndDate;
    info.iIdCardSex = card.Sex;
    info.iIdCardNation = card.Nation;
    info.iIdCardTermOfValidity = card.TermOfValidity;
    info.strPersonName = card.Name;
    info.strCardNo = card.IdNum;
}

bool ListenerIsReservedCardNo(const std::string& cardNo)
{
    return cardNo == kReservedCardNoSecondText || cardNo == kReservedCardNoFirstText;
}

// Everything but the door read; true when the card number is a reserved one
// that only the door's configuration turns into the real number.
bool ListenerFillAlarmInfo(ACC::ACCAlarmInfoStruct& info, const Dataloom::CClientAlarmEventPool& pool)
{
    const corvane::ACSAlarmStruct acs = pool.GetACSAlarmData();
    info.strAlarmId = std::to_string(pool.GetAlarmID());
    info.iEventCode = ListenerEventCode(acs.ExtEventCode, acs.ExtEventTrigger);
    ACC::AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(info.iMainType, info.iSubType, info.iEventCode);
    info.tmAlarmTime = pool.GetAlarmTime();
    info.strDeviceGuid = pool.GetAbstractDeviceGUID();
    info.strDeviceName = pool.GetDeviceName();
    info.iSubDevNo = acs.ExtEventSubDevID;
    ListenerFillObjectFields(info, pool, acs);
    ListenerFillCardHolder(info);
    const bool reservedCardNo = ListenerIsReservedCardNo(info.strCardNo);
    info.iInOut = acs.ExtEventInOut;
    info.iVerifyNo = acs.ExtEventVerifyID;
    info.iRoleId = acs.ExtEventRoleID;
    info.iWhiteListNo = acs.ExtEventWhiteListNo;
    info.iReportChannel = acs.ExtEventReportChannel;
    info.iEventAlarmInNo = acs.ExtEventEventAlarmInID;
    info.strPictureUrl = acs.ExtEventPictureURL;
    info.iEventType = acs.ExtEventType;
    info.uSerialNo = acs.ExtEventSerialNo;
    // An identity card's number replaces any card number, read or not.
    if (acs.ExtEventType == kIdentityCardEventType)
        ListenerFillIdentityCard(info, acs.ExtEventIdentityCardInfo);
    info.iEntryTimes = acs.EntryTimes;
    info.iExitTimes = acs.ExitTimes;
    return reservedCardNo && acs.ExtEventType != kIdentityCardEventType;
}

// A blocking gateway call. When the read fails (logged by the exchange) the
// card number is empty, so only event rules answer the alarm.
void ListenerReadReservedCardNo(ACC::ACCAlarmInfoStruct& info)
{
    lbx::DoorConfigParameters door{info.iDoorNo, 0, 0, 5, 15, 30, 0, 0, "", "", "", ""};
    Foundry::CSingleton<lbx::CDoorInfoParamsConfig>::Instance()->GetConfigParams(info.strDeviceGuid, door);
    info.strCardNo =
        info.strCardNo == kReservedCardNoSecondText ? door.strDuressPasswordCardNo : door.strSuperPasswordCardNo;
}

// The number of the element that reported the event, by its main type; 0
// for device events and events the tables do not know.
int ListenerEventSourceNo(const ACC::ACCAlarmInfoStruct& alarm)
{
    switch (alarm.iMainType) {
        case ACC::AlarmTypeEnumsStruct::MAJOR_ALARMIN_EVENT:
            return alarm.iAlarmInNo;
        case ACC::AlarmTypeEnumsStruct::MAJOR_DOOR_EVENT:
            return alarm.iDoorNo;
        case ACC::AlarmTypeEnumsStruct::MAJOR_CARD_READER_EVENT:
            return alarm.iCardReaderNo;
        default:
            return 0;
    }
}

// The reserved-card read of one alarm on the alarm-factory loop; the alarm
// then goes back to the listener's thread, where the rules are read.
class CListenerReservedCardTask : public Foundry::CTask
{
public:
    CListenerReservedCardTask(ACC::ACCAlarmInfoStruct alarm, QPointer<CCrossDeviceAlarmListener> listener)
        : m_alarm(std::move(alarm)), m_listener(std::move(listener))
    {
    }

    void Exec() override
    {
        ListenerReadReservedCardNo(m_alarm);
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) {
            FOUNDRY_LOG_WARN(kCrossDeviceAlarmListenerLogger, "Access-control alarm %s not linked: no application.",
                             m_alarm.strAlarmId.c_str());
            return;
        }
        // Through the application object, which outlives the listener: the
        // listener may be deleted on its thread meanwhile.
        QMetaObject::invokeMethod(
            application,
            [listener = m_listener, alarm = std::move(m_alarm)] {
                if (listener)
                    emit listener->SignalAlarmTrigger(alarm);
            },
            Qt::QueuedConnection);
    }

private:
    ACC::ACCAlarmInfoStruct m_alarm;
    QPointer<CCrossDeviceAlarmListener> m_listener;
};

}  // namespace

void AlarmPoll2Alarm(ACC::ACCAlarmInfoStruct& info, Dataloom::CClientAlarmEventPool* pool)
{
    if (pool != nullptr && ListenerFillAlarmInfo(info, *pool))
        ListenerReadReservedCardNo(info);
}

CCrossDeviceAlarmListener::CCrossDeviceAlarmListener(QObject* parent)
    : CCrossDeviceAlarmListener(parent, &corvane::details::PostAlarmFactoryTask)
{
}

CCrossDeviceAlarmListener::CCrossDeviceAlarmListener(QObject* parent, TaskPoster poster)
    : QObject(parent), m_postTask(std::move(poster))
{
    qRegisterMetaType<ACC::ACCAlarmInfoStruct>("ACC::ACCAlarmInfoStruct");
    connect(this, &CCrossDeviceAlarmListener::SignalAlarmTrigger, this, &CCrossDeviceAlarmListener::OnAlarmTrigger);

    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (controller == nullptr) {
        FOUNDRY_LOG_WARN(kCrossDeviceAlarmListenerLogger,
                         "No public client controller: client alarm events are not heard.");
        return;
    }
    connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
            &CCrossDeviceAlarmListener::OnClientAlarmEvent);
}

void CCrossDeviceAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pool = qobject_cast<const Dataloom::CClientAlarmEventPool*>(pEvent);
    if (pool == nullptr || !pool->IsAlarmPulse() || !ListenerIsAccessControlObject(pool->GetObjectType()))
        return;
    ACC::ACCAlarmInfoStruct info;
    if (ListenerFillAlarmInfo(info, *pool)) {
        PostReservedCardRead(info);
        return;
    }
    emit SignalAlarmTrigger(info);
}

void CCrossDeviceAlarmListener::PostReservedCardRead(const ACC::ACCAlarmInfoStruct& struAlarm)
{
    m_postTask(std::make_unique<CListenerReservedCardTask>(struAlarm, QPointer<CCrossDeviceAlarmListener>(this)));
}

void CCrossDeviceAlarmListener::OnAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm)
{
    if (struAlarm.iEventType == kNoLinkageEventType)
        return;
    if (!struAlarm.strCardNo.empty()) {
        CrossDeviceLinkCfgQueryParam card;
        card.IdSourceHost = struAlarm.strDeviceGuid;
        card.iProMode = kCardLinkage;
        card.CardNo = struAlarm.strCardNo;
        card.iEventSourceID = struAlarm.iCardReaderNo;
        PostTargetsOf(card);
    }
    CrossDeviceLinkCfgQueryParam event;
    event.IdSourceHost = struAlarm.strDeviceGuid;
    event.iProMode = kEventLinkage;
    event.iEventCode = struAlarm.iEventCode;
    event.iEventSourceID = ListenerEventSourceNo(struAlarm);
    PostTargetsOf(event);
}

void CCrossDeviceAlarmListener::PostTargetsOf(const CrossDeviceLinkCfgQueryParam& query)
{
    CrossDeviceLinkCfgTargetList targets =
        Foundry::CSingleton<CCrossDeviceLinkCfgManager>::Instance()->FindCrossDeviceLinkCfg(query);
    if (!targets.empty())
        m_postTask(std::make_unique<CCrossDeviceAlarmTriggerTask>(std::move(targets)));
}

}  // namespace CORVANE
