#pragma once

#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

// Remembers for a few minutes which alarm-log row belongs to which alarm and
// pulse; its own thread ages the entries out. The process-wide object is
// Foundry::CSingleton<CLogIDCacheManager>::Instance().
class CLogIDCacheManager : public Foundry::CSingleton<CLogIDCacheManager>, public Foundry::CSingleBaseThread
{
public:
    static constexpr unsigned int kAgeingPeriodMs = 600000;

    CLogIDCacheManager() = default;
    ~CLogIDCacheManager() override;

    // Starts the ageing thread; nothing when it runs already.
    void Init();
    // Ends the thread; nothing when it does not run.
    void Uninit();

protected:
    void Run() override;
};

}  // namespace corvane
