#pragma once

#include <cstdint>
#include <string>

#include <QMetaType>

#include "logical/PublicInterface/IAbstractMarbDeviceObserver.h"

namespace Dataloom {

// A report of one of the maker's devices, copied so that it can travel to the
// GUI thread through a queued connection (registered under
// "Dataloom::CMarbDeviceEvent"): a guard-state report (kind 3 offline, 15
// armed, 16 arming failed with its error pair), or one of the device's own
// notices (kind 1 taken in, 8 renamed, with the device's name).
class CMarbDeviceEvent
{
public:
    CMarbDeviceEvent() = default;
    explicit CMarbDeviceEvent(const corvane::IAbstractMarbDeviceObserver::Param& param)
        : m_nKind(param.kind), m_strDeviceGUID(param.deviceGUID), m_strDeviceName(param.deviceName)
    {
    }

    std::int32_t m_nKind = 0;
    std::string m_strDeviceGUID;
    std::int32_t m_nErrorType = 0;
    std::int32_t m_nErrorCode = 0;
    // Local 8-bit text.
    std::string m_strDeviceName;
};

}  // namespace Dataloom

Q_DECLARE_METATYPE(Dataloom::CMarbDeviceEvent)
