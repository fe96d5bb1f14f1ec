#include "logical/Alarm/MessageLoopForAlarmFactory.h"

#include "libFoundry/Singleton.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

void details::PostAlarmFactoryTask(std::unique_ptr<Foundry::CTask> task)
{
    Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance()->PostTask(std::move(task));
}

}  // namespace corvane
