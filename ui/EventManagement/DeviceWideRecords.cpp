#include "ui/EventManagement/DeviceWideRecords.h"

#include <algorithm>
#include <cstring>

#include "NuvexSDK/NuvexSDK.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/IPAlarmName.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"

namespace {

constexpr int kIPOutputs = DeviceWideRecords::kOutputMarks - DeviceWideRecords::kLocalOutputs;

}  // namespace

void DeviceWideRecords::Reset()
{
    device = NVX_DEVICECFG_V40{};
    ipGroups.clear();
    std::memset(outputs, 0, sizeof(outputs));
    std::memset(&ipOutputs, 0, sizeof(ipOutputs));
}

bool DeviceWideRecords::Read(Corvane::CDeviceCfgBusiness& access, int loginID, int maxGroups, int& ipGroupError)
{
    Reset();
    bool groupsRead = true;
    access.GetDeviceV40Parameters(loginID, &device);
    if (device.IPChannelCount() != 0) {
        ipGroups.emplace_back();
        if (access.GetGroupIPParametersV40(loginID, 0, &ipGroups.front()) < 0) {
            ipGroupError = static_cast<int>(NVX_GetLastError());
            ipGroups.clear();
            groupsRead = false;
        } else {
            // The device's group count is clamped to the channels the pages list.
            const int count = std::clamp<std::uint32_t>(ipGroups.front().group, 1, maxGroups);
            for (int group = 1; group < count; ++group) {
                ipGroups.emplace_back();
                access.GetGroupIPParametersV40(loginID, group, &ipGroups.back());
            }
        }
    }
    access.GetAlarmOutputV40Settings(loginID, outputs, &ipOutputs, nullptr);
    return groupsRead;
}

bool DeviceWideRecords::LocalOutputRead(int index) const
{
    return index >= 0 && index < kLocalOutputs && outputs[index].dwSize != 0;
}

int DeviceWideRecords::IPOutputCount() const
{
    return static_cast<int>(std::min<std::uint32_t>(ipOutputs.dwCurIPAlarmOutNum, kIPOutputs));
}

QString DeviceWideRecords::IPOutputName(int index) const
{
    const tagNVX_IPALARMOUTINFO_V40& entry = ipOutputs.struIPAlarmOutInfo[index];
    for (std::size_t g = 0; g < ipGroups.size(); ++g) {
        auto& group = const_cast<tagNVX_IPPARACFG_V40&>(ipGroups[g]);
        const std::string name = device.wDevType == NVX_DEVICE_TYPE_STORNIX
                                     ? Corvane::GetStornixIPAlarmOutName(&group, entry)
                                     : Corvane::GetIPAlarmOutName(group, entry, static_cast<int>(g));
        if (!name.empty())
            return QString::fromStdString(name);
    }
    return QString();
}

QString DeviceWideRecords::OlderIPOutputName(const NVX_IPALARMOUTINFO& entry) const
{
    if (ipGroups.empty())
        return QString();
    auto* group = const_cast<tagNVX_IPPARACFG_V40*>(&ipGroups.front());
    return QString::fromStdString(device.wDevType == NVX_DEVICE_TYPE_STORNIX
                                      ? Corvane::GetStornixIPAlarmOutName(group, entry)
                                      : Corvane::GetIPAlarmOutName(group, entry));
}

void DeviceWideRecords::AddOutputRows(CCheckTableWidget& table) const
{
    auto add = [&table](const QString& text, int output) {
        const int row = table.AddBottomLevelItem();
        table.SetText(row, 0, text);
        table.SetData(row, 0, output, Qt::UserRole);
        table.SetCheckState(row, 0, false);
    };
    for (int i = 0; i < kLocalOutputs; ++i) {
        if (LocalOutputRead(i))
            add(QString::asprintf("A->%d", i + 1), i);
    }
    for (int k = 0; k < IPOutputCount(); ++k) {
        if (ipOutputs.struIPAlarmOutInfo[k].dwIPID > 0)
            add(IPOutputName(k), kLocalOutputs + k);
    }
}
