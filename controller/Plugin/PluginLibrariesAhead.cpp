#include "controller/Plugin/PluginLibrariesAhead.h"

#include <dlfcn.h>

#include <QPluginLoader>

#include "controller/Plugin/PluginProfile.h"

namespace corvane {

CPluginLibrariesAhead::CPluginLibrariesAhead() = default;

CPluginLibrariesAhead::~CPluginLibrariesAhead()
{
    Release();
}

void CPluginLibrariesAhead::Start(const std::string& programDirectory)
{
    if (m_bStarted)
        return;
    m_bStarted = true;
    m_worker = std::thread([this, programDirectory] { MapAll(programDirectory); });
}

void CPluginLibrariesAhead::Settle()
{
    if (m_worker.joinable())
        m_worker.join();
}

void CPluginLibrariesAhead::Release()
{
    Settle();
    m_vecDescriptions.clear();
    for (const auto& [path, handle] : m_vecHandles)
        dlclose(handle);
    m_vecHandles.clear();
    m_bStarted = false;
}

std::vector<std::string> CPluginLibrariesAhead::Mapped()
{
    Settle();
    std::vector<std::string> paths;
    for (const auto& [path, handle] : m_vecHandles)
        paths.push_back(path);
    return paths;
}

// Bound now, so that the host's later lazy load has no symbol left to look
// up; local, as the host loads them. A loader of the same path that is kept
// is where the host's loader finds the description.
void CPluginLibrariesAhead::MapAll(const std::string& programDirectory)
{
    for (const std::string& file : CPluginProfile::Libraries(programDirectory + "Plugin.xml")) {
        const std::string path = programDirectory + file;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            continue;
        m_vecHandles.emplace_back(path, handle);
        m_vecDescriptions.push_back(std::make_unique<QPluginLoader>(QString::fromStdString(path)));
    }
}

}  // namespace corvane
