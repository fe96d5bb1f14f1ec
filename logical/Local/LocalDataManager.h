#pragma once

namespace corvane {

// Owner of the client's local records and of the loop their log writes run
// on. The process-wide object is Foundry::CSingleton<CLocalDataManager>::Instance().
class CLocalDataManager
{
public:
    // Starts the local-log loop; called once by the logical layer's start.
    void InitManager();
    // Stops the loop, after the tasks already queued have run.
    void UninitManager();
};

}  // namespace corvane
