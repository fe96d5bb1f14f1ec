#pragma once

#include <cstdint>
#include <string>

#include <QMetaType>

namespace Dataloom {

// A guard-state report of one of the maker's devices (kind 3 offline, 15
// armed, 16 arming failed with its error pair), copied so that it can travel
// to the GUI thread through a queued connection (registered under
// "Dataloom::CMarbDeviceEvent").
class CMarbDeviceEvent
{
public:
    std::int32_t m_nKind = 0;
    std::string m_strDeviceGUID;
    std::int32_t m_nErrorType = 0;
    std::int32_t m_nErrorCode = 0;
};

}  // namespace Dataloom

Q_DECLARE_METATYPE(Dataloom::CMarbDeviceEvent)
