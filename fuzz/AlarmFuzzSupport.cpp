#include "AlarmFuzzSupport.h"

#include <vector>

#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/Alarmer.h"
#include "RunningLoops.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/DeviceCategory.h"

namespace corvane_fuzz {

namespace {

constexpr int kAcsLoginID = 9;

// The site and the registered device manager, made once per process.
struct AlarmSite
{
    AlarmSite()
    {
        simsite::DeviceInfo device;
        device.guid = "fuzz-recorder";
        device.name = "Fuzz recorder";
        for (int i = 1; i <= 16; ++i)
            device.channels.push_back({"", i, "Cam " + std::to_string(i)});
        for (int i = 1; i <= 4; ++i)
            device.alarmInputs.push_back({"", i, "Input " + std::to_string(i)});
        site.AddDevice(kAlarmLoginID, device);
        simsite::DeviceInfo acs;
        acs.guid = kAcsGUID;
        acs.name = "Fuzz access controller";
        acs.category = corvane::Device::AccessControlDevice;
        acs.doors = {{"", 1, "Front Door"}, {"", 2, "Turnstile"}};
        acs.cardReaders = {{"", 1, "Front In"}, {"", 2, "Front Out"}};
        acs.alarmInputs = {{"", 3, "Exit Button"}};
        acs.zones = {{"", 2, "Lobby"}};
        site.AddDevice(kAcsLoginID, acs);
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->SetIAbstractMarbDeviceManager(&manager);
        Foundry::CSingleton<corvane::CMessageLoopForAlarmFactory>::Instance()->Start();
    }

    simsite::CSite site;
    DevicePlugins::CMarbDeviceManager manager{site};
};

}  // namespace

void SettleAlarms()
{
    static AlarmSite site;
    corvane::test::WaitForLoop(*Foundry::CSingleton<corvane::CMessageLoopForAlarmFactory>::Instance());
    corvane::CAlarmCenter& center = *Foundry::CSingleton<corvane::CAlarmCenter>::Instance();
    center.RunCycle();
    center.ClearAlarm();
}

void FeedAlarmFactory(corvane::CBaseAlarmFactory& factory, int command, const std::uint8_t* data, std::size_t size)
{
    SettleAlarms();
    NVX_ALARMER sender{};
    sender.loginID = kAlarmLoginID;
    std::vector<char> report(data, data + size);
    factory.ReceiveRawData(command, &sender, report.empty() ? nullptr : report.data(), static_cast<unsigned int>(size));
    SettleAlarms();
}

}  // namespace corvane_fuzz
