#pragma once

#include <cstdint>

#include <QMetaType>

namespace Dataloom {

// A guard-state report of a cloud device (kind 1 offline, 4 armed, 5 arming
// failed with its error pair), copied as CMarbDeviceEvent is (registered under
// "Dataloom::CSkyletDeviceEvent").
class CSkyletDeviceEvent
{
public:
    std::int32_t m_nKind = 0;
    std::uint32_t m_uDeviceID = 0;
    std::int32_t m_nErrorType = 0;
    std::int32_t m_nErrorCode = 0;
};

}  // namespace Dataloom

Q_DECLARE_METATYPE(Dataloom::CSkyletDeviceEvent)
