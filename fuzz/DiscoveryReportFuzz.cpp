// What the LAN discovery library reports of the devices it finds, as the
// "Online Detection" page takes it: the input is cut into the library's
// device records (the last one padded with zero bytes, as the library always
// hands a whole record), each handed to the page's callback and then to its
// feed. The devices the feed keeps hold terminated texts, and its table
// holds no more channel rows than the devices can have.

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "Dovra/DovraDiscovery.h"
#include "FuzzSupport.h"
#include "ui/Stornix/DOVRAItemModel.h"
#include "ui/Stornix/DovraEvent.h"
#include "ui/Stornix/DovraFeed.h"

namespace {

using Corvane::tagDovraDeviceInfoV20;

template <std::size_t N>
void ExpectTerminated(const char (&field)[N], const char* name)
{
    if (strnlen(field, N) == N)
        corvane_fuzz::Fail(QStringLiteral("the %1 of a kept device is not terminated").arg(QLatin1String(name)));
}

void CheckDevice(const tagDovraDeviceInfoV20& device)
{
    // The serial number may fill its array: the zero bytes after it end it.
    if (strnlen(device.szSerialNumber, sizeof device.szSerialNumber + sizeof device.szSerialEnd) >
        sizeof device.szSerialNumber)
        corvane_fuzz::Fail(QStringLiteral("the serial number of a kept device runs on"));
    ExpectTerminated(device.szMAC, "MAC address");
    ExpectTerminated(device.szIPv4Address, "IPv4 address");
    ExpectTerminated(device.szIPv4SubnetMask, "subnet mask");
    ExpectTerminated(device.szIPv4Gateway, "gateway");
    ExpectTerminated(device.szIPv6Address, "IPv6 address");
    ExpectTerminated(device.szIPv6Gateway, "IPv6 gateway");
    ExpectTerminated(device.szSoftwareVersion, "software version");
    ExpectTerminated(device.szDSPVersion, "DSP version");
    ExpectTerminated(device.szBootTime, "boot time");
    ExpectTerminated(device.szDeviceDescription, "description");
    if (device.dwChannelNumber > Corvane::kMostDovraChannels)
        corvane_fuzz::Fail(QStringLiteral("a kept device has %1 channels").arg(device.dwChannelNumber));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Corvane::CDovraFeed feed;
    if (!feed.InitDOVRA())
        corvane_fuzz::Fail(QStringLiteral("the discovery did not start"));
    std::size_t reports = 0;
    for (std::size_t at = 0; at < size; at += sizeof(tagDOVRA_DEVICE_INFO), ++reports) {
        tagDOVRA_DEVICE_INFO info{};
        std::memcpy(&info, data + at, std::min(sizeof info, size - at));
        Corvane::DovraDataCallBackForChannel(&info, &feed);
    }
    QCoreApplication::sendPostedEvents(&feed, QEvent::MetaCall);
    for (const tagDovraDeviceInfoV20& device : feed.Devices())
        CheckDevice(device);
    if (static_cast<std::size_t>(feed.Model()->rowCount()) > reports * Corvane::kMostDovraChannels)
        corvane_fuzz::Fail(QStringLiteral("more channel rows than the reports can give"));
    return 0;
}
