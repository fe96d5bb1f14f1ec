#pragma once

#include <cstdint>
#include <string>

#include <QMetaType>

#include "logical/PublicInterface/IAbstractMarbDeviceManagerObserver.h"

namespace Dataloom {

// A notice of the maker-device manager (kind 1 device added, 2 deleted),
// copied so that it can travel to the GUI thread through a queued connection
// (registered under "Dataloom::CMarbDeviceManagerEvent").
class CMarbDeviceManagerEvent
{
public:
    CMarbDeviceManagerEvent() = default;
    explicit CMarbDeviceManagerEvent(const corvane::IAbstractMarbDeviceManagerObserver::Param& param)
        : m_nKind(param.kind), m_strDeviceGUID(param.deviceGUID)
    {
    }

    std::int32_t m_nKind = 0;
    std::string m_strDeviceGUID;
};

}  // namespace Dataloom

Q_DECLARE_METATYPE(Dataloom::CMarbDeviceManagerEvent)
