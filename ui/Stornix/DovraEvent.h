#pragma once

#include <cstdint>
#include <optional>

#include <QEvent>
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

// Carries one report from the library's thread to the dialog's.
class CDovraEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1000);

    CDovraEvent(const tagDovraDeviceInfoV20& device, int operation)
        : QEvent(kType), m_device(device), m_iOperation(operation)
    {
    }
    const tagDovraDeviceInfoV20& GetDevice() const { return m_device; }
    int GetOperation() const { return m_iOperation; }

private:
    tagDovraDeviceInfoV20 m_device;
    int m_iOperation;
};

// The library's callback: user is the receiving QObject. Posts, touches nothing else.
void DovraDataCallBackForChannel(const tagDOVRA_DEVICE_INFO* info, void* user);

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::tagDovraDeviceInfoV20)
