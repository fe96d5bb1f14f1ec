#include "logical/Alarm/CIDAlarmFactory.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmTextSlot.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"

namespace corvane {

namespace {

namespace cid_factory {

constexpr std::uint32_t kNone = IAlarm::kNoneID;
// Channels a host names by number may sit 32 further on the device.
constexpr unsigned int kIPChannelOffset = 32;

// Event codes by their event part, with the source texts of the names of a
// new event (code 1xxx) and of a restore (3xxx); null where there is none.
struct ContactIdEvent
{
    int event;
    const char* opened;
    const char* restored;
};

const ContactIdEvent kContactIdEvents[] = {
    {103, "Instant Alarm", "Instant Alarm Recovered"},
    {110, "Fire Alarm", "Fire Alarm Recovered"},
    {121, "Duress Report", nullptr},
    {122, "24H Silent Alarm", "24H Silent Alarm Recovered"},
    {123, "24H Audible Alarm", "24H Audible Alarm Recovered"},
    {124, "24 H Aux Zone Alarm", "24 H Aux Zone Alarm Recovered"},
    {125, "24 H Vib Zone Alarm", "24 H Vib Zone Alarm Recovered"},
    {126, "TimeOut Zone Alarm", "TimeOut Zone Recover"},
    {129, "Emergency Call Help Alarm", "Emergency Call Help Alarm Restore"},
    {131, "Perimeter Alarm", "Perimeter Alarm Recovered"},
    {132, "Internal Delayed Alarm", "Internal Delayed Alarm Recovered"},
    {133, nullptr, "TWenty Four Hour Zone Recovered"},
    {134, "Delayed Alarm", "Delayed Alarm Recovered"},
    {137, "Device Tampering Alarm", "Device Tampering Alarm Recovered"},
    {141, "BUS Open Circuit Alarm", "BUS Open-circuit Restored"},
    {142, "Bus Shorting Out", "Bus Shorting Out Recover"},
    {150, "Zone 24H No Theft Alarm", "Zone 24H No Theft Alarm Recovered"},
    {301, "AC Power Off", "AC Power On"},
    {302, "Low Battery Voltage", "Normal Battery Voltage"},
    {305, "Panel Reset", nullptr},
    {306, "Host Program Changed", nullptr},
    {309, "Battery Test Fault", "Battery Test Fault Recovered"},
    {330, "System Around Fault", nullptr},
    {333, "Extend Module Fault", "Extend Module Fault Recover"},
    {336, "Printer Disconnected", "Printer Recovered"},
    {338, "Extension Module Low Voltage", "Normal Extension Module Voltage"},
    {341, "Extend Module Remove", "Extend Module Recover"},
    {342, "Extension Module AC Power Down", "Extension Module AC PowerOn"},
    {343, "Wireless Repeater Tampered", "Wireless Repeater Restored"},
    {344, "Wireless Siren Tampered", "Wireless Siren Restored"},
    {345, "Wireless Siren Disconnected", "Wireless Siren Connected"},
    {354, "Telephone Disconnected", "Telephone Connected"},
    {382, "XBUS Module Disconnection", "XBUS Module Connection Recovered"},
    {383, "Sensor Tampered", "Sensor Tamper Recovered"},
    {386, "Zone Open-Circuit Alarm", nullptr},
    {387, "Zone Short-Circuit Alarm", nullptr},
    {401, "Disarming", "Arming"},
    {403, "Auto Disarming", "Auto Arming"},
    {406, "Clear", nullptr},
    {408, "Instant Disarming", "Instant Arming"},
    {409, "Key Zone Disarming", "Key Zone Arming"},
    {441, "Stay Disarming", "Stay Arming"},
    {442, nullptr, "Forced Arming"},
    {443, "Activate Trigger by Schedule", "Deactivate Trigger by Schedule"},
    {455, "Auto arm/diarm failed.", nullptr},
    {460, "Failed to activate the trigger.", nullptr},
    {461, "Failed to deactivate the trigger", nullptr},
    {462, "Failed to auto disarm.", nullptr},
    {570, "Bypass", "Bypass Recovered"},
    {574, "Partition Group Bypass", "Partition Group Bypass Recovered"},
    {601, "Manual Test Report", nullptr},
    {602, "Scheduled Test Report", nullptr},
    {607, "Pace Test Mode", nullptr},
    {617, "Telephone Connection Test", nullptr},
    {627, "Enter Programming", nullptr},
    {628, "Exit Programming", nullptr},
    {633, "Cancel", nullptr},
    {810, "Emergency Alarm", nullptr},
    {811, "Soft Fire Alarm", nullptr},
    {812, "Soft Burglary Alarm", nullptr},
    {837, "User Password Add", nullptr},
    {838, "User Password Delete", nullptr},
    {839, "User Password Change", nullptr},
    {862, "Keypad Locked", "Keypad Unlocked"},
    {910, "Keypad Disconnected", "Keypad Connected"},
    {911, "KBUS Relay Disconnection", "KBUS Relay Connected"},
    {912, "KBUS GP/K Disconnection", "GP/K (on keyboard Bus) Recovered"},
    {913, "KBUS MN/K Disconnection", "MN/K (on keyboard Bus) Recovered"},
    {914, "Wireless Detector Offline", "Wireless Detector Online"},
    {915, "Wireless Detector Undervoltage", "Wireless Detector Power Recovered"},
    {916, "Extend Module Loss", "Extend Module Loss Recover"},
    {917, "Wireless Repeater Disconnected", "Wireless Repeater Connected"},
    {920, "Mobile network Disconnected", "Mobile network Connected"},
    {921, "SIM Card Exception", "SIM Card Recovered"},
    {922, "Wi-Fi Communication Fault", "Well Connected Wi-Fi"},
    {923, "RF Signal Exception", "Normal RF Signal"},
    {924, "Network Flow Exceeded", nullptr},
    {930, "IP Address Conflict", "IP address is normal."},
    {931, "Network Disconnected", "Network is normal."},
    {940, "Motion Detection Alarm Started", "Motion Detection Alarm Stopped"},
    {941, "Tampering Alarm Started", "Tampering Alarm Stopped"},
    {942, "Video Signal Loss", "Video Signal Recovered"},
    {943, "Input/output Format Mismatch", "Input/output Format Recovered"},
    {944, "Video Input Exception", "Video Input Recovered"},
    {945, "Hard disk is full.", "Hard disk is free."},
    {946, "Hard Disk Exception", "Hard Disk Recovered"},
    {947, "Failed to upload the picture.", nullptr},
    {970, "Bus Search.", nullptr},
    {971, "Bus Register.", nullptr},
    {973, "Single-Zone Disarming", "Single-Zone Arming"},
    {974, "Single Zone Arming", nullptr},
    {975, "Delete Detector", "Add Detector"},
    {976, "Consult", "Consult Recovered"},
    {977, "Delete Extension Module", "Add Extension Module"},
    {978, "Delete Wireless Repeater", "Add Wireless Repeater"},
    {979, "Delete Wireless Siren", "Add Wireless Siren"},
};

// The slot of every known code, found by its source text.
const std::unordered_map<int, std::size_t>& CodeSlots()
{
    static const std::unordered_map<int, std::size_t> codeSlots = [] {
        std::unordered_map<int, std::size_t> built;
        const auto slotOf = [](const char* source) {
            for (std::size_t i = 0; i < CIDAlarmTranslation::kSlotCount; ++i)
                if (std::strcmp(kContactIdEventTextSlots[i].szSource, source) == 0)
                    return i;
            return CIDAlarmTranslation::kSlotCount;
        };
        for (const ContactIdEvent& event : kContactIdEvents) {
            if (event.opened != nullptr)
                built.emplace(1000 + event.event, slotOf(event.opened));
            if (event.restored != nullptr)
                built.emplace(3000 + event.event, slotOf(event.restored));
        }
        return built;
    }();
    return codeSlots;
}

const std::string& HostSlot(std::size_t slot)
{
    return g_struAlarmHostTranslation.strSlot[slot];
}

// "label value " when the value is present.
void AddPiece(std::string& text, std::size_t label, bool present, const std::string& value)
{
    if (present)
        text += HostSlot(label) + value + " ";
}

std::string UserPiece(const tagNVX_CID_ALARM& report)
{
    const std::string name = details::FieldText(report.sUserName);
    switch (report.byUserType) {
        case 0:
            return name.empty() ? std::string() : HostSlot(7) + name + " ";
        case 1:
            return report.wKeyUserNo == 0xFFFF ? std::string() : HostSlot(8) + std::to_string(report.wKeyUserNo) + " ";
        case 2:
            return name.empty() ? std::string() : HostSlot(19) + name + " ";
        default:
            return {};
    }
}

// The reporting device, and the zone's GUID when the report names a zone the
// device has. The zone's record names its device too, which spares a second
// look-up on the busiest path.
bool FindDeviceAndZone(AbstractMarbDeviceStruct& device, std::string& regionGUID, std::uint32_t regionNo, int loginID)
{
    AbstractRegionStruct region;
    if (regionNo == kNone ||
        !Foundry::CSingleton<CInterfaceSet>::Instance()->GetAbstracRegionStruct(region, regionNo, loginID))
        return details::FindReportDevice(device, loginID);
    regionGUID = region.RegionGUID;
    device.DeviceGUID = region.DeviceGUID;
    device.DeviceName = region.DeviceName;
    device.DeviceCategory = region.DeviceCategory;
    device.PluginID = region.PluginID;
    return true;
}

std::string ChannelGUID(unsigned int channelNo, int loginID)
{
    AbstractChannelStruct channel;
    if (details::FindAlarmChannel(channel, channelNo, loginID) ||
        details::FindAlarmChannel(channel, channelNo + kIPChannelOffset, loginID))
        return channel.ChannelGUID;
    return {};
}

}  // namespace cid_factory

}  // namespace

std::string details::CIDAlarmTranslate(const std::string& cidCode)
{
    if (cidCode.empty())
        return {};
    const auto& codeSlots = cid_factory::CodeSlots();
    const auto found = codeSlots.find(std::atoi(cidCode.c_str()));
    if (found == codeSlots.end() || found->second >= CIDAlarmTranslation::kSlotCount)
        return {};
    return g_struCIDAlarmTranslation.strSlot[found->second];
}

std::string details::GetAlarmInfo(const tagNVX_CID_ALARM& report)
{
    using namespace cid_factory;
    const std::string code = FieldText(report.sCIDCode);
    std::string text = HostSlot(16) + code + " " + HostSlot(17) + CIDAlarmTranslate(code) + " ";
    const std::string account = FieldText(report.sCenterAccount);
    AddPiece(text, 15, !account.empty(), account);
    const unsigned int reportType = report.byReportType;
    text += HostSlot(18) + (reportType >= 1 && reportType <= 7 ? HostSlot(reportType - 1) : std::string()) + " ";
    text += UserPiece(report);
    AddPiece(text, 9, report.byKeypadNo != 0xFF, std::to_string(report.byKeypadNo));
    AddPiece(text, 10, report.bySubSysNo != 0xFF, std::to_string(report.bySubSysNo));
    AddPiece(text, 11, report.wDefenceNo != 0xFFFF, std::to_string(report.wDefenceNo));
    AddPiece(text, 12, report.byVideoChanNo != 0xFF, std::to_string(report.byVideoChanNo));
    AddPiece(text, 13, report.byDiskNo != 0xFF, std::to_string(report.byDiskNo));
    AddPiece(text, 14, report.wModuleAddr != 0xFFFF, std::to_string(report.wModuleAddr));
    const std::string serial = FieldText(report.sDevSerialNo);
    AddPiece(text, 20, !serial.empty(), serial);
    return text;
}

void CCIDAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_CID_ALARM)))
        return;
    details::PostFixedReport<RawCIDAlarm>([this](auto& raw) { ProduceEIT(raw); },
                                          command, *alarmer, report);
}

void CCIDAlarmFactory::ProduceEIT(const RawCIDAlarm& raw)
{
    using namespace cid_factory;
    const tagNVX_CID_ALARM& report = raw.report;
    const int loginID = details::LoginIDOf(raw.alarmer);
    const std::uint32_t regionNo = report.wDefenceNo != 0xFFFF ? report.wDefenceNo : kNone;
    AbstractMarbDeviceStruct device;
    std::string regionGUID;
    if (!FindDeviceAndZone(device, regionGUID, regionNo, loginID))
        return;
    const std::string channelGUID =
        report.byVideoChanNo != 0xFF ? ChannelGUID(report.byVideoChanNo, loginID) : std::string();
    const std::uint32_t subSystemNo = report.bySubSysNo == 0xFF ? kNone : report.bySubSysNo;
    const std::uint32_t keyUserNo = report.wKeyUserNo == 0xFFFF ? kNone : report.wKeyUserNo;
    details::PushToAlarmCenter(details::NewDeviceAlarm<CDeviceInfoAlarm>(
        Alarm::AlarmType(1600), device, details::GetAlarmInfo(report), regionNo, regionGUID, channelGUID,
        details::FieldText(report.sCIDCode), subSystemNo, std::uint32_t(report.byUserType),
        details::FieldText(report.sUserName), keyUserNo));
}

}  // namespace corvane
