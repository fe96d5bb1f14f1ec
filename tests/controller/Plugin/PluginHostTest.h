#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "Entity/GroupTreeTest.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Common/InterfaceSet.h"
#include "support/BuildPaths.h"

namespace corvane::test {

// The plug-in host over a program directory of the test's own: its plug-in
// list names the device plug-ins under "plugins/" and the test plug-ins
// under "test/". The group manager is left stopped, for the host to load the
// tree as at a start; the simulated site starts empty.
class PluginHostTest : public GroupTreeTest
{
protected:
    void SetUp() override
    {
        GroupTreeTest::SetUp();
        Manager().UninitManager();
        Site().Reset();
        ASSERT_TRUE(m_programDir.isValid());
        ASSERT_TRUE(QFile::link(DevicePluginDir(), m_programDir.filePath("plugins")));
        ASSERT_TRUE(QFile::link(TestPluginDir(), m_programDir.filePath("test")));
        Host().SetProgramDirectory(m_programDir.path().toStdString());
    }

    void TearDown() override
    {
        Host().Uninit();
        Host().SetProgramDirectory("");
        Site().Reset();
        GroupTreeTest::TearDown();
    }

    static CPluginManager& Host() { return *Foundry::CSingleton<CPluginManager>::Instance(); }
    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static CInterfaceSet& Registry() { return *Foundry::CSingleton<CInterfaceSet>::Instance(); }

    // Writes the plug-in list; each entry is the inner XML of one Plugin element
    // after its id and type, e.g. {"manager", "plugins/MarbDevicePlugin.so"}.
    struct Entry
    {
        std::string type;
        std::string file;
    };
    void WriteList(const std::vector<Entry>& entries) const
    {
        std::string xml = "<PluginList>\n";
        for (const Entry& entry : entries)
            xml += "  <Plugin id=\"x\" type=\"" + entry.type + "\">" + entry.file + "</Plugin>\n";
        xml += "</PluginList>\n";
        QFile list(m_programDir.filePath("Plugin.xml"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(xml.c_str());
    }

    static Entry DevicePlugin(const std::string& name) { return {"manager", "plugins/" + name + ".so"}; }
    static Entry TestManager(const std::string& name) { return {"manager", "test/" + name + ".so"}; }
    static Entry TestApp(const std::string& name) { return {"application", "test/" + name + ".so"}; }

    // The calls the host made of one plug-in, in order, as "<call>" or
    // "<call>(<argument>)".
    static std::vector<std::string> CallsOf(const std::string& pluginID)
    {
        std::vector<std::string> calls;
        const std::string prefix = pluginID + ".";
        for (const simsite::SdkCall& call : Site().GetJournal()) {
            if (call.function.rfind(prefix, 0) != 0)
                continue;
            std::string text = call.function.substr(prefix.size());
            if (!call.arguments.empty())
                text += "(" + call.arguments.front() + ")";
            calls.push_back(text);
        }
        return calls;
    }

    QTemporaryDir m_programDir;
};

}  // namespace corvane::test
