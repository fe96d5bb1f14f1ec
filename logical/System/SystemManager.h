#pragma once

#include <memory>

namespace corvane {

class CSystemConfig;

// Owner of the client's configuration objects: it creates them, tells them
// when to load and release their data, and hands them out for the life of
// the process. The process-wide object is Foundry::CSingleton<CSystemManager>::Instance().
class CSystemManager
{
public:
    CSystemManager();
    ~CSystemManager();

    CSystemManager(const CSystemManager&) = delete;
    CSystemManager& operator=(const CSystemManager&) = delete;

    void InitManager();
    void UninitManager();

    // Never null; the same object before, during and after the manager runs.
    CSystemConfig* GetSystemConfig() const { return m_pSystemConfig.get(); }

private:
    const std::unique_ptr<CSystemConfig> m_pSystemConfig;
};

}  // namespace corvane
