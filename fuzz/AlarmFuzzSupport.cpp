#include "AlarmFuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "NuvexSDK/Alarmer.h"
#include "RunningLoops.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"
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

void SettleNotices()
{
    static const bool started = [] {
        Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()->Start();
        return true;
    }();
    static_cast<void>(started);
    corvane::test::WaitForLoop(*Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance());
}

std::vector<PictureField> PictureArray(std::size_t offset, std::size_t count, std::size_t recordSize,
                                       std::size_t pointerInRecord, std::size_t lengthInRecord)
{
    std::vector<PictureField> fields;
    for (std::size_t i = 0; i < count; ++i)
        fields.push_back({offset + i * recordSize + pointerInRecord, offset + i * recordSize + lengthInRecord});
    return fields;
}

void FeedPictureReport(corvane::CBaseAlarmFactory& factory, int command, const std::uint8_t* data, std::size_t size,
                       std::size_t recordSize, const std::vector<PictureField>& pictures)
{
    static const bool uploading = [] {
        Foundry::CSingleton<corvane::CAlarmImageUploader>::Instance()->InitAlarmImageUploader();
        return true;
    }();
    static_cast<void>(uploading);
    if (size < recordSize) {
        FeedAlarmFactory(factory, command, data, size);
        return;
    }
    std::vector<std::uint8_t> record(data, data + recordSize);
    const std::string rest(reinterpret_cast<const char*>(data) + recordSize, size - recordSize);
    std::vector<std::string> blocks(pictures.size());
    std::size_t used = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        void* pointer = nullptr;
        std::uint32_t length = 0;
        std::memcpy(&pointer, record.data() + pictures[i].pointerOffset, sizeof pointer);
        std::memcpy(&length, record.data() + pictures[i].lengthOffset, sizeof length);
        if (pointer == nullptr)
            continue;
        if (length > corvane::details::kMaxReportPictureBytes) {
            blocks[i].assign(1, '\0');
        } else {
            blocks[i] = rest.substr(std::min(used, rest.size()), length);
            used += blocks[i].size();
            blocks[i].resize(length);
        }
        pointer = blocks[i].empty() ? nullptr : blocks[i].data();
        std::memcpy(record.data() + pictures[i].pointerOffset, &pointer, sizeof pointer);
    }
    FeedAlarmFactory(factory, command, record.data(), record.size());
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
