#pragma once

#include <memory>

namespace corvane {

class CLocalFile;
class CLocalLog;

// Owner of the client's local records and of the loop their log writes run
// on. The process-wide object is Foundry::CSingleton<CLocalDataManager>::Instance().
class CLocalDataManager
{
public:
    CLocalDataManager();
    ~CLocalDataManager();
    CLocalDataManager(const CLocalDataManager&) = delete;
    CLocalDataManager& operator=(const CLocalDataManager&) = delete;

    // Builds the stores, starts the log loop and expires old logs; called once
    // by the logical layer's start, after the system options are loaded. A
    // second call while running does nothing.
    void InitManager();
    // Stops the loop, after the tasks already queued have run, then deletes
    // the stores.
    void UninitManager();

    // Null before InitManager and after UninitManager; any thread may ask.
    CLocalFile* GetLocalFile() const;
    CLocalLog* GetLocalLog() const;

private:
    std::unique_ptr<CLocalFile> m_pLocalFile;
    std::unique_ptr<CLocalLog> m_pLocalLog;
};

}  // namespace corvane
