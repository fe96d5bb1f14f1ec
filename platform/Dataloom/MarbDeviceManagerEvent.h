#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <QMetaType>

namespace Dataloom {

// A notice of the maker-device manager (kind 1 device added, 2 deleted, or
// another kind of the manager's), copied so that it can travel to the GUI
// thread through a queued connection (registered under
// "Dataloom::CMarbDeviceManagerEvent").
class CMarbDeviceManagerEvent
{
public:
    CMarbDeviceManagerEvent() = default;
    CMarbDeviceManagerEvent(int kind, std::string deviceGUID, std::string deviceName)
        : m_nKind(kind), m_strDeviceGUID(std::move(deviceGUID)), m_strDeviceName(std::move(deviceName))
    {
    }

    std::int32_t m_nKind = 0;
    std::string m_strDeviceGUID;
    std::string m_strDeviceName;
};

}  // namespace Dataloom

Q_DECLARE_METATYPE(Dataloom::CMarbDeviceManagerEvent)
