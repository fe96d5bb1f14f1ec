#pragma once

// What the alarm panel's source files share: the services it reads, each of
// which may be missing, and the pictures and sizes of its strip.

#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

namespace corvane {
class CAlarmWindowConfig;
}

namespace Corvane::AlarmEventShared {

inline CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

inline corvane::CSystemConfig* SystemConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
}

inline corvane::CAlarmWindowConfig* AlarmWindowConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetAlarmWindowConfig();
}

// A picture of the panel, by its file name.
inline QString Image(const char* fileName)
{
    return QStringLiteral(":/Corvane/Alarm/Images/Alarm/") + QLatin1String(fileName);
}

}  // namespace Corvane::AlarmEventShared
