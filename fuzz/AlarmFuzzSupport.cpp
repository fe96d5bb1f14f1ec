#include "AlarmFuzzSupport.h"

#include <vector>

#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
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
        simsite::ElementInfo wireless{"", 5, "Wireless 5"}, help{"", 6, "Help"};
        wireless.type = DevicePlugins::CMarbDeviceManager::kWirelessAlarmInputType;
        help.type = DevicePlugins::CMarbDeviceManager::kHelpAlarmInputType;
        device.alarmInputs.push_back(wireless);
        device.alarmInputs.push_back(help);
        device.zones = {{"", 0, "Zone 0"}, {"", 1, "Zone 1"}};
        site.AddDevice(kAlarmLoginID, device);
        simsite::DeviceInfo subSystem;
        subSystem.guid = "fuzz-subsystem";
        subSystem.name = "Fuzz sub-system";
        subSystem.masterDevice = device.guid;
        subSystem.subSystemNo = 1;
        subSystem.boardNo = 1;
        site.AddDevice(subSystem);
        simsite::DeviceInfo panel;
        panel.family = simsite::DeviceFamily::AlarmPanel;
        panel.id = kPanelID;
        panel.name = "Fuzz panel";
        site.AddDevice(panel);
        site.AddCloudAccount({2, "Fuzz", "fuzz.user", 1});
        simsite::DeviceInfo cloud;
        cloud.family = simsite::DeviceFamily::Cloud;
        cloud.id = 41;
        cloud.accountID = 2;
        cloud.name = "Fuzz cloud camera";
        cloud.serialNo = kCloudSerial;
        cloud.channels = {{"", 1, "Cloud 1"}};
        site.AddDevice(cloud);
        simsite::DeviceInfo acs;
        acs.guid = kAcsGUID;
        acs.name = "Fuzz access controller";
        acs.category = corvane::Device::AccessControlDevice;
        acs.doors = {{"", 1, "Front Door"}, {"", 2, "Turnstile"}};
        acs.cardReaders = {{"", 1, "Front In"}, {"", 2, "Front Out"}};
        acs.alarmInputs = {{"", 3, "Exit Button"}};
        acs.zones = {{"", 2, "Lobby"}};
        site.AddDevice(kAcsLoginID, acs);
        corvane::CInterfaceSet& registry = *Foundry::CSingleton<corvane::CInterfaceSet>::Instance();
        registry.SetIAbstractMarbDeviceManager(&manager);
        registry.SetIAbstractFerrantDeviceManager(&ferrant);
        registry.SetIAbstractSkyletManager(&skylet);
        Foundry::CSingleton<corvane::CMessageLoopForAlarmFactory>::Instance()->Start();
    }

    simsite::CSite site;
    DevicePlugins::CMarbDeviceManager manager{site};
    DevicePlugins::CFerrantDeviceManager ferrant{site};
    DevicePlugins::CSkyletManager skylet{site};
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
