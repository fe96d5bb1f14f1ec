#pragma once

#include <cstdint>
#include <string>

#include <QMetaType>

#include "logical/PublicInterface/IAbstractFerrantDeviceObserver.h"

namespace Dataloom {

// What an intrusion-alarm panel reported, copied so that it can travel from
// the plug-in's thread to the GUI thread through a queued connection
// (registered under "Dataloom::CFerrantDeviceEvent").
class CFerrantDeviceEvent
{
public:
    CFerrantDeviceEvent() = default;
    explicit CFerrantDeviceEvent(const corvane::IAbstractFerrantDeviceObserver::Param& param)
        : m_nDeviceID(param.deviceID), m_nKind(param.kind), m_strInfo(param.strInfo), m_strLog(param.strLog)
    {
    }

    std::int32_t m_nDeviceID = -1;
    std::int32_t m_nKind = 0;
    std::string m_strInfo;
    // The panel log text of a log report (UTF-8).
    std::string m_strLog;
};

}  // namespace Dataloom

Q_DECLARE_METATYPE(Dataloom::CFerrantDeviceEvent)
