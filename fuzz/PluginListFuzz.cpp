// "Plugin.xml", the list of plug-in libraries, read as the plug-in manager
// reads it before it loads them.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "controller/Plugin/PluginProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("Plugin.xml"), data, size);
    const corvane::CPluginProfile profile(path.toStdString());
    std::vector<std::string> applications;
    std::vector<corvane::PluginAppParam> parameters;
    std::vector<std::string> managers;
    profile.GetPlugins(applications, parameters, managers);
    return 0;
}
