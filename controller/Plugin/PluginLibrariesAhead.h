#pragma once

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QPluginLoader;

namespace corvane {

// Maps the libraries a plug-in list names on a worker, ahead of the plug-in
// host's loading them: mapping and relocating is most of a library's load,
// and the host's own load then finds it mapped. The worker reads each
// library's plug-in description too, and keeps it until Release, so that the
// host's loader finds it read. Nothing here logs or calls into a library; a
// library that does not map is left to the host, which loads it, and logs
// what fails, as before. The libraries' static
// initialisers run on the worker: those of the client's plug-ins neither log
// nor make objects.
// Start, Settle and Release run on one thread.
class CPluginLibrariesAhead
{
public:
    CPluginLibrariesAhead();
    CPluginLibrariesAhead(const CPluginLibrariesAhead&) = delete;
    CPluginLibrariesAhead& operator=(const CPluginLibrariesAhead&) = delete;
    ~CPluginLibrariesAhead();

    // Starts the worker over the list "Plugin.xml" of the directory (which
    // ends in a separator), once until Release.
    void Start(const std::string& programDirectory);
    // Waits for the worker to end.
    void Settle();
    // Settles, then gives the mappings back: a library the host loaded since
    // stays loaded through its own.
    void Release();
    // The libraries the worker mapped, in list order; settles first.
    std::vector<std::string> Mapped();

private:
    void MapAll(const std::string& programDirectory);

    std::thread m_worker;
    bool m_bStarted = false;
    // Written by the worker only, read once it has ended.
    std::vector<std::pair<std::string, void*>> m_vecHandles;
    std::vector<std::unique_ptr<QPluginLoader>> m_vecDescriptions;
};

}  // namespace corvane
