#pragma once

#include <string>
#include <vector>

#include "controller/Plugin/PluginAppParam.h"

namespace corvane {

// The plug-in list, "Plugin.xml": the libraries of the device-manager and the
// application plug-ins, in load order. Read once, on construction; a missing
// or malformed file is logged and leaves the lists empty, so the client runs
// without plug-ins. Entries that break the file's rules are skipped.
class CPluginProfile
{
public:
    explicit CPluginProfile(const std::string& path);

    // The manager and then the application libraries, in load order, read
    // without a word or any other effect; empty when the list cannot be read.
    static std::vector<std::string> Libraries(const std::string& path);

    // Replaces the arguments' contents with the application libraries, their
    // parameters (one each) and the manager libraries.
    void GetPlugins(std::vector<std::string>& applications, std::vector<PluginAppParam>& parameters,
                    std::vector<std::string>& managers) const;

private:
    enum class ParseResult
    {
        Read,
        Unreadable,
        NoPluginList
    };

    CPluginProfile() = default;
    void Read(const std::string& path);
    ParseResult Parse(const std::string& path);

    std::vector<std::string> m_vecApplications;
    std::vector<PluginAppParam> m_vecParameters;
    std::vector<std::string> m_vecManagers;
};

}  // namespace corvane
