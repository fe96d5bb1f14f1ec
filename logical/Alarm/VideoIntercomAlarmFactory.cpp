#include "logical/Alarm/VideoIntercomAlarmFactory.h"

#include <functional>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/Internal/NumberText.h"
#include "logical/PublicInterface/IOrganizationManager.h"

namespace corvane {

namespace {

namespace intercom_factory {

constexpr Device::DeviceCategory kOrganizationEntryCategory = static_cast<Device::DeviceCategory>(17);
// What the organisation manager looks the station up as.
constexpr std::int32_t kStationMember = 1;

const std::string& IntercomSlot(std::size_t slot)
{
    return g_struVideoIntercomTranslation.strSlot[slot];
}

std::string ZoneText(unsigned int zoneKind)
{
    switch (zoneKind) {
        case 0:
            return IntercomSlot(18);
        case 1:
            return IntercomSlot(17);
        case 2:
            return IntercomSlot(13);
        case 3:
            return IntercomSlot(15);
        case 4:
            return IntercomSlot(16);
        case 11:
            return IntercomSlot(14);
        default:
            return {};
    }
}

// The entry number a station's eleven-character device number names within
// its organisation; none for other numbers and for the management centres.
bool StationEntryNo(const std::string& number, int& entryNo)
{
    if (number.size() != 11 || number.compare(6, 3, "000") == 0 || number.compare(1, 8, "00000001") == 0 ||
        number.compare(1, 8, "00000002") == 0)
        return false;
    entryNo = FromString<int>(number.substr(6, 5));
    return true;
}

// Names the device after its organisation entry; false when a lookup was
// due and failed, which drops the report.
bool ApplyOrganizationEntry(AbstractMarbDeviceStruct& device, const std::string& number)
{
    int entryNo = 0;
    if (device.DeviceCategory != Device::EncodeDevice || !StationEntryNo(number, entryNo) || entryNo == 0)
        return true;
    const auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const IOrganizationManager* manager = controller ? controller->GetOrganizationManager() : nullptr;
    OrganizationRecord record;
    if (manager == nullptr ||
        !manager->GetOrganizationByDevice(record, static_cast<std::uint32_t>(device.DeviceID), kStationMember))
        return false;
    const std::shared_ptr<const IOrganizationNode> node = manager->GetNode(record.NodeID);
    OrganizationEntry entry;
    if (!node || !node->GetEntry(entryNo, entry))
        return false;
    device.DeviceName = entry.Name;
    device.DeviceCategory = kOrganizationEntryCategory;
    return true;
}

}  // namespace intercom_factory

}  // namespace

std::string details::GetAlarmInfo(const tagNVX_VIDEO_INTERCOM_ALARM& report)
{
    using namespace intercom_factory;
    const unsigned int kind = report.byAlarmType;
    if (kind == 1)
        return IntercomSlot(0) + "_" + ZoneText(report.byZoneType);
    return kind >= 2 && kind <= 13 ? IntercomSlot(kind - 1) : std::string();
}

void CVideoIntercomAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_VIDEO_INTERCOM_ALARM)))
        return;
    details::PostFixedReport<RawVideoIntercomAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CVideoIntercomAlarmFactory::ProduceEIT(const RawVideoIntercomAlarm& raw)
{
    const tagNVX_VIDEO_INTERCOM_ALARM& report = raw.report;
    AbstractMarbDeviceStruct device;
    if (!details::FindReportDevice(device, details::LoginIDOf(raw.alarmer)) ||
        !intercom_factory::ApplyOrganizationEntry(device, details::FieldText(report.byDevNumber)))
        return;
    const unsigned int kind = report.byAlarmType;
    if (kind < 1 || kind > 13)
        return;
    // Kind 8 and later skip 100608, the type of intercom events.
    const long type = kind < 8 ? 100600 + long(kind) : 100601 + long(kind);
    details::PushToAlarmCenter(details::NewDeviceInfoAlarm(Alarm::AlarmType(type), device, details::GetAlarmInfo(report)));
}

}  // namespace corvane
