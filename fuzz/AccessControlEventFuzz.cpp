// An access controller's events as the client takes them: an event pulse
// the cross-device linkage listens to, and a multi-authentication request of
// one of the controller's doors. The input holds, in order:
//   the pulse: its object type, action and object, the device's event fields
//   (code, trigger, door, reader, inputs, outputs and kind numbers), its card
//   number (or one of the two reserved ones), picture address and identity
//   card texts, and the door's reply to the reserved-card read;
//   the request: its door (1 to 3, 0 one the controller does not have), the
//   device's event time, the controller's reply to the timeout read, a second
//   event time and reply for the request asked again, and how many seconds
//   pass.
// No request may count down from a negative time or keep one.

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "AlarmFuzzSupport.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "FuzzSupport.h"
#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/Task.h"
#include "logical/ACCEventManage/ACCAlarmInfoStruct.h"
#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"
#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "logical/Common/InterfaceSet.h"

namespace {

using Corvane::CMultiAuthEventManager;
using Corvane::EventProcessEnum;

constexpr char kHost[] = "fuzz-acs-events";
constexpr std::time_t kNow = 1700000000;
const char* const kReservedCardNumbers[] = {"18446744073709551613", "18446744073709551614"};

std::string DoorGuid(int doorNo)
{
    return std::string(kHost) + "-door-" + std::to_string(doorNo);
}

CMultiAuthEventManager& Requests()
{
    return *Foundry::CSingleton<CMultiAuthEventManager>::Instance();
}

// The controller, the maker-device manager over it, the public client
// controller and a listener whose tasks wait in tasks.
struct AccessSite
{
    AccessSite()
    {
        Portico::Portico_SetCallTimeout(0);
        simsite::DeviceInfo host;
        host.guid = kHost;
        host.name = "Fuzz access controller";
        host.loginID = 25;
        for (int doorNo = 1; doorNo <= 3; ++doorNo) {
            host.doors.push_back({DoorGuid(doorNo), doorNo, "Door " + std::to_string(doorNo)});
            host.cardReaders.push_back({"", doorNo, "Reader " + std::to_string(doorNo)});
        }
        added = simsite::CSite::Instance()->AddDevice(host);
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->SetIAbstractMarbDeviceManager(&manager);
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        listener = std::make_unique<CORVANE::CCrossDeviceAlarmListener>(
            nullptr, [this](std::unique_ptr<Foundry::CTask> task) { tasks.push_back(std::move(task)); });
        Requests().SetClock([] { return kNow; });
    }

    bool added = false;
    DevicePlugins::CMarbDeviceManager manager;
    std::unique_ptr<CORVANE::CCrossDeviceAlarmListener> listener;
    std::vector<std::unique_ptr<Foundry::CTask>> tasks;
};

void ScriptReply(const std::string& reply)
{
    simsite::CSite::Instance()->AccessHosts().ScriptReply(kHost, reply);
}

// A reply no read took would answer the next input's read.
void DropReplies()
{
    while (simsite::CSite::Instance()->AccessHosts().TakeScriptedReply(kHost)) {
    }
}

corvane::ACSAlarmStruct TakeAcs(corvane_fuzz::CInputReader& input)
{
    corvane::ACSAlarmStruct acs;
    acs.ExtEventCode = input.Take<std::int32_t>();
    acs.ExtEventTrigger = input.Take<std::int8_t>();
    acs.ExtEventType = input.Take<std::int8_t>();
    acs.ExtEventDoorID = input.Take<std::int16_t>();
    acs.ExtEventReaderID = input.Take<std::int16_t>();
    acs.ExtEventCardReaderKind = input.Take<std::int8_t>();
    acs.ExtEventAlarmInID = input.Take<std::int16_t>();
    acs.ExtEventEventAlarmInID = input.Take<std::int16_t>();
    acs.ExtEventAlarmOutID = input.Take<std::int16_t>();
    acs.ExtEventSubDevID = input.Take<std::int16_t>();
    acs.ExtEventSerialNo = input.Take<std::uint32_t>();
    const std::uint8_t card = input.Take<std::uint8_t>();
    acs.ExtEventCardNo = card < 2 ? kReservedCardNumbers[card] : input.TakeShortText();
    acs.ExtEventPictureURL = input.TakeShortText();
    acs.ExtEventIdentityCardInfo.Name = input.TakeShortText();
    acs.ExtEventIdentityCardInfo.IdNum = input.TakeShortText();
    acs.EntryTimes = input.Take<std::int32_t>();
    acs.ExitTimes = input.Take<std::int32_t>();
    return acs;
}

void CheckPulse(AccessSite& site, corvane_fuzz::CInputReader& input)
{
    Dataloom::ClientAlarmEventRecord record;
    record.action = Dataloom::ClientAlarmEventRecord::Action(input.Take<std::uint8_t>() % 3);
    record.objectType = 11 + input.Take<std::uint8_t>() % 8;
    record.objectID = input.Take<std::uint32_t>();
    record.objectName = input.TakeShortText();
    record.deviceGUID = kHost;
    record.deviceName = "Fuzz access controller";
    record.alarmID = 7;
    record.alarmTime = kNow;
    record.acsInfo = TakeAcs(input);
    const std::string doorReply = input.TakeText(input.Take<std::uint16_t>());

    Dataloom::CClientAlarmEventPool pool(record);
    ScriptReply(doorReply);
    ACC::ACCAlarmInfoStruct info;
    CORVANE::AlarmPoll2Alarm(info, &pool);
    DropReplies();
    if ((info.iMainType == -1) != (info.iSubType == -1))
        corvane_fuzz::Fail(QStringLiteral("event code %1 has half a type").arg(info.iEventCode));

    ScriptReply(doorReply);
    emit CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance()->SignalClientAlarmEvent(&pool);
    std::vector<std::unique_ptr<Foundry::CTask>> tasks;
    tasks.swap(site.tasks);
    for (const std::unique_ptr<Foundry::CTask>& task : tasks)
        task->Exec();
    QCoreApplication::processEvents();
    DropReplies();
    site.tasks.clear();
}

void CheckInterval(const CMultiAuthEventManager::EventPtr& request, const char* when)
{
    if (request->GetInterval() < -1)
        corvane_fuzz::Fail(QStringLiteral("a request %1 has %2 seconds left").arg(when).arg(request->GetInterval()));
}

void CheckRequest(corvane_fuzz::CInputReader& input)
{
    const int doorNo = input.Take<std::uint8_t>() % 4;
    const std::string door = doorNo == 0 ? std::string(kHost) + "-no-door" : DoorGuid(doorNo);
    const auto eventTime = static_cast<long>(input.Take<std::int64_t>());
    ScriptReply(input.TakeText(input.Take<std::uint16_t>()));
    const CMultiAuthEventManager::EventPtr request = Requests().CreateMultiAuthEvent(door, eventTime);
    DropReplies();
    if (!request)
        return;
    CheckInterval(request, "just made");

    const auto askedAgain = static_cast<long>(input.Take<std::int64_t>());
    ScriptReply(input.TakeText(input.Take<std::uint16_t>()));
    request->SetEventTime(askedAgain);
    const int interval = request->GetIntervalFromDev(askedAgain);
    DropReplies();
    request->SetInterval(interval);
    request->SetProcessResult(interval > 0 ? EventProcessEnum::Waiting : EventProcessEnum::Timeout);
    CheckInterval(request, "asked again");
    for (int second = input.Take<std::uint8_t>() % 8; second > 0; --second) {
        Requests().CountDownOneSecond();
        CheckInterval(request, "counting down");
    }
    int position = 0;
    Requests().GetNextValidMultiAuthEvent(request->GetEventGuid(), position);
    Requests().RemoveEvent(request->GetEventGuid());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Never destroyed: the registry and the controller keep pointers into it.
    static AccessSite& site = *new AccessSite;
    if (!site.added)
        corvane_fuzz::Fail(QStringLiteral("the site took no controller"));
    simsite::CSite::Instance()->ClearJournal();
    corvane_fuzz::CInputReader input(data, size);
    CheckPulse(site, input);
    CheckRequest(input);
    Requests().ClearEvents();
    corvane_fuzz::SettleNotices();
    return 0;
}
