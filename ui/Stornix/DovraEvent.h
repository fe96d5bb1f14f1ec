#pragma once

#include <cstdint>
#include <optional>

#include <QMetaType>

#include "ui/ResourceManage/DovraDeviceInfo.h"

struct tagDOVRA_DEVICE_INFO;

namespace Corvane {

// Report operations.
constexpr int kDovraOnline = 1;
constexpr int kDovraChanged = 2;
constexpr int kDovraOffline = 3;

// The most channels a discovered device is listed with: as many as a
// recorder's records hold.
constexpr std::uint32_t kMostDovraChannels = 512;

// A report and its operation; none for a code the client ignores. Texts
// are cut to their arrays and terminated; an offline report fills the serial
// number alone. A report of more channels than kMostDovraChannels is taken
// with that many (logged).
struct DovraReport
{
    tagDovraDeviceInfoV20 device{};
    int operation = 0;
};
std::optional<DovraReport> ReadDovraReport(const tagDOVRA_DEVICE_INFO& info);

// The library's callback: user is the CDovraFeed that takes the reports.
// Queues the report to the feed's thread, touches nothing else.
void DovraDataCallBackForChannel(const tagDOVRA_DEVICE_INFO* info, void* user);

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::tagDovraDeviceInfoV20)
