#include "ui/Stornix/DovraEvent.h"

#include <algorithm>
#include <cstring>

#include <QMetaObject>
#include <QtDebug>

#include "Dovra/DovraDiscovery.h"
#include "libFoundry/Log.h"
#include "ui/Stornix/DovraFeed.h"

namespace Corvane {

namespace {

constexpr char kDovraLogger[] = "Stornix";

// Copies a library text, which may fill its field unterminated, into a
// field that keeps its NUL.
template <std::size_t To, std::size_t From>
void CopyText(char (&to)[To], const char (&from)[From])
{
    std::memcpy(to, from, std::min(strnlen(from, From), To - 1));
}

void FillDevice(tagDovraDeviceInfoV20& device, const tagDOVRA_DEVICE_INFO& info)
{
    CopyText(device.szMAC, info.szMAC);
    CopyText(device.szIPv4Address, info.szIPv4Address);
    CopyText(device.szIPv4SubnetMask, info.szIPv4SubnetMask);
    CopyText(device.szIPv4Gateway, info.szIPv4Gateway);
    CopyText(device.szIPv6Address, info.szIPv6Address);
    CopyText(device.szIPv6Gateway, info.szIPv6Gateway);
    CopyText(device.szSoftwareVersion, info.szDeviceSoftwareVersion);
    CopyText(device.szDSPVersion, info.szDSPVersion);
    CopyText(device.szBootTime, info.szBootTime);
    CopyText(device.szDeviceDescription, info.szDevDesc);
    device.dwDeviceType = info.dwDeviceType;
    device.dwPort = info.dwPort;
    device.dwChannelNumber = std::min(info.dwNumberOfEncoders, kMostDovraChannels);
    if (info.dwNumberOfEncoders > kMostDovraChannels)
        FOUNDRY_LOG_WARN(kDovraLogger, "Device %.48s reports %u channels; %u are listed.", device.szSerialNumber,
                         info.dwNumberOfEncoders, kMostDovraChannels);
    device.dwOtherCount = info.dwNumberOfHardDisk;
    device.byGatewayFlag = 1;
    device.byIPVersion = info.bySupport;
    device.byIPv6MaskLen = info.byIPv6MaskLen;
}

}  // namespace

std::optional<DovraReport> ReadDovraReport(const tagDOVRA_DEVICE_INFO& info)
{
    DovraReport report;
    std::memcpy(report.device.szSerialNumber, info.szSerialNO, sizeof report.device.szSerialNumber);
    report.device.byGatewayFlag = 0;
    switch (info.iResult) {
    case 1:
    case 4:
        report.operation = kDovraOnline;
        break;
    case 2:
        report.operation = kDovraChanged;
        break;
    case 3:
        report.operation = kDovraOffline;
        return report;
    default:
        return std::nullopt;
    }
    FillDevice(report.device, info);
    return report;
}

void DovraDataCallBackForChannel(const tagDOVRA_DEVICE_INFO* info, void* user)
{
    if (!info || !user)
        return;
    const std::optional<DovraReport> report = ReadDovraReport(*info);
    if (!report)
        return;
    qDebug("[dovra]:------------dovra %s->%s.", report->operation == kDovraChanged ? "update" : "add",
           report->device.szIPv4Address);
    auto* feed = static_cast<CDovraFeed*>(user);
    QMetaObject::invokeMethod(feed, [feed, report = *report] { feed->TakeReport(report); }, Qt::QueuedConnection);
}

}  // namespace Corvane
