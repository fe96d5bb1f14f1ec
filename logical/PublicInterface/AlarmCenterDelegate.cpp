#include "logical/PublicInterface/AlarmCenterDelegate.h"

#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"

namespace corvane {

bool CAlarmCenterDelegate::RegisterListener(IAlarmListener* listener)
{
    return Foundry::CSingleton<CAlarmCenter>::Instance()->RegisterListener(listener);
}

bool CAlarmCenterDelegate::UnregisterListener(IAlarmListener* listener)
{
    return Foundry::CSingleton<CAlarmCenter>::Instance()->UnregisterListener(listener);
}

}  // namespace corvane
