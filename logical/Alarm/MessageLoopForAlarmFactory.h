#pragma once

#include "libFoundry/MessageLoopWorkThread.h"

namespace corvane {

// The one loop on which every alarm factory turns its reports into alarms, one
// report at a time. The alarm center starts and stops it; the one loop is
// Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance().
class CMessageLoopForAlarmFactory : public Foundry::CMessageLoopWorkThread
{
public:
    CMessageLoopForAlarmFactory() : CMessageLoopWorkThread("AlarmFactory") {}
};

}  // namespace corvane
