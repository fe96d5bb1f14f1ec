// The plug-in libraries mapped ahead: the worker maps what the list names,
// silently, and the host's start loads, calls and logs exactly what it does
// without them, also when the list changes between the two.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "PluginHostTest.h"
#include "controller/Plugin/PluginLibrariesAhead.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace plugin_libraries_ahead_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PluginLibrariesAheadTest : public PluginHostTest
{
protected:
    std::string Directory() const { return m_programDir.path().toStdString() + "/"; }

    // What a start shows: the plug-ins it kept, every call it made of them
    // and its log, without the lines that time it.
    std::string StartSeen() const
    {
        std::ostringstream seen;
        LogCapture log;
        Host().Init();
        std::vector<IClientManagerPluginAPI*> managers;
        Host().GetManagerPlugins(managers);
        for (IClientManagerPluginAPI* plugin : managers)
            seen << "manager " << plugin->GetPluginID() << '\n';
        std::vector<IClientAppPluginAPI*> applications;
        std::vector<PluginAppParam> parameters;
        Host().GetAppPlugins(applications, parameters);
        for (IClientAppPluginAPI* plugin : applications)
            seen << "application " << plugin->GetPluginID() << '\n';
        for (const simsite::SdkCall& call : Site().GetJournal())
            seen << "call " << call.function << '\n';
        std::istringstream lines(log.Text());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Spend Time") == std::string::npos)
                seen << line << '\n';
        }
        Host().Uninit();
        Site().Reset();
        return seen.str();
    }
};

TEST_F(PluginLibrariesAheadTest, MapsTheListedLibrariesWithoutAWord)
{
    WriteList({DevicePlugin("MarbDevicePlugin"),
               {"manager", "plugins/NoSuchPlugin.so"},
               TestApp("TestApp"),
               TestManager("TestNeither")});
    LogCapture log;
    CPluginLibrariesAhead ahead;
    ahead.Start(Directory());
    // The managers first, as the host loads them.
    EXPECT_THAT(ahead.Mapped(), ElementsAre(Directory() + "plugins/MarbDevicePlugin.so",
                                            Directory() + "test/TestNeither.so", Directory() + "test/TestApp.so"));
    // Mapping calls nothing of a plug-in and logs nothing.
    EXPECT_THAT(Site().GetJournal(), IsEmpty());
    EXPECT_EQ(log.Text(), "");

    ahead.Release();
    EXPECT_THAT(ahead.Mapped(), IsEmpty());
}

TEST_F(PluginLibrariesAheadTest, AnUnreadableListMapsNothing)
{
    for (const char* text : {"", "<PluginList><Plugin", "<Other/>"}) {
        SCOPED_TRACE(text);
        QFile list(m_programDir.filePath("Plugin.xml"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(text);
        list.close();
        LogCapture log;
        CPluginLibrariesAhead ahead;
        ahead.Start(Directory());
        EXPECT_THAT(ahead.Mapped(), IsEmpty());
        EXPECT_EQ(log.Text(), "");
    }
}

// The start goes by the list as it finds it: what was mapped ahead and is no
// longer listed is not loaded, what is listed since is loaded all the same.
TEST_F(PluginLibrariesAheadTest, AStartAfterPreparingSeesWhatAStartWithoutSees)
{
    const std::vector<Entry> all = {DevicePlugin("MarbDevicePlugin"), DevicePlugin("SkyletDevicePlugin"),
                                    TestApp("TestApp"), TestApp("TestAppFailing")};
    struct Case
    {
        const char* name;
        std::vector<Entry> prepared;
        std::vector<Entry> started;
    };
    const std::vector<Case> cases = {
        {"list unchanged", all, all},
        {"library dropped since", all, {all[0], all[2]}},
        {"library added since", {all[0]}, all},
        {"library missing",
         {all[0], {"manager", "plugins/NoSuchPlugin.so"}},
         {all[0], {"manager", "plugins/NoSuchPlugin.so"}}},
        {"list emptied since", all, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site().ScriptOutcome("TestAppFailing.Initialize", simsite::Outcome::Failure(1));
        WriteList(c.started);
        const std::string without = StartSeen();

        Site().ScriptOutcome("TestAppFailing.Initialize", simsite::Outcome::Failure(1));
        WriteList(c.prepared);
        Host().PrepareAhead();
        WriteList(c.started);
        EXPECT_EQ(StartSeen(), without);
    }
}

// A start that ends before its plug-ins load ends the worker and gives the
// mappings back; a later start prepares and loads afresh.
TEST_F(PluginLibrariesAheadTest, AStartEndingBeforeTheLoadEndsTheWorker)
{
    WriteList({DevicePlugin("MarbDevicePlugin"), TestApp("TestApp")});
    const std::string without = StartSeen();
    Host().PrepareAhead();
    Host().DropAhead();
    EXPECT_THAT(Site().GetJournal(), IsEmpty());
    Host().PrepareAhead();
    EXPECT_EQ(StartSeen(), without);
}

}  // namespace plugin_libraries_ahead_test
}  // namespace corvane::test
