#pragma once

#include "libFoundry/MessageLoopWorkThread.h"

namespace corvane {

// The loop on which every local log write runs, one after another. The local
// data manager starts and stops it; the one loop is
// Foundry::CSingleton<CMessageLoopForLog>::Instance().
class CMessageLoopForLog : public Foundry::CMessageLoopWorkThread
{
public:
    CMessageLoopForLog() : CMessageLoopWorkThread("Log") {}
};

}  // namespace corvane
