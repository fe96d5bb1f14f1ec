#pragma once

#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

// The hub every alarm of the client passes through; its own thread works
// through the alarms once per cycle. The process-wide object is
// Foundry::CSingleton<CAlarmCenter>::Instance().
class CAlarmCenter : public Foundry::CSingleton<CAlarmCenter>, public Foundry::CSingleBaseThread
{
public:
    static constexpr unsigned int kCyclePeriodMs = 300;

    CAlarmCenter() = default;
    ~CAlarmCenter() override;

    // Starts the center's thread; nothing when it runs already.
    void InitCenter();
    // Ends the thread; nothing when it does not run.
    void UninitCenter();

protected:
    void Run() override;
};

}  // namespace corvane
