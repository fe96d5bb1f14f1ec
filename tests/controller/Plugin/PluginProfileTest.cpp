#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFile>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginProfile.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace plugin_profile_test {

using Controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;

class PluginProfileTest : public DataDirTest
{
protected:
    void TearDown() override
    {
        Controller::ReleaseInstance();
        DataDirTest::TearDown();
    }

    std::string Write(const std::string& xml)
    {
        const std::string path = DataPath("Plugin.xml");
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.data(), static_cast<qint64>(xml.size()));
        return path;
    }

    struct Lists
    {
        std::vector<std::string> applications;
        std::vector<bool> drags;
        std::vector<std::string> managers;
    };

    Lists Read(const std::string& plugins, const std::string& root = "PluginList")
    {
        const std::string xml = "<?xml version=\"1.0\"?>\n<" + root + ">\n" + plugins + "\n</" + root + ">\n";
        CPluginProfile profile(Write(xml));
        Lists lists;
        std::vector<PluginAppParam> parameters{{true}};
        profile.GetPlugins(lists.applications, parameters, lists.managers);
        for (const PluginAppParam& parameter : parameters)
            lists.drags.push_back(parameter.Drag);
        return lists;
    }
};

struct EntryCase
{
    const char* what;
    const char* plugins;
    std::vector<std::string> applications;
    std::vector<bool> drags;
    std::vector<std::string> managers;
};

TEST_F(PluginProfileTest, EntriesAreTakenByAttributePositionTypeAndContent)
{
    const EntryCase cases[] = {
        {"both kinds, in document order",
         R"(<Plugin id="a" type="manager">m1.so</Plugin><Plugin id="b" type="application">a1.so</Plugin>
            <Plugin id="c" type="manager">m2.so</Plugin>)",
         {"a1.so"},
         {false},
         {"m1.so", "m2.so"}},
        {"type before id", R"(<Plugin type="manager" id="a">m.so</Plugin>)", {}, {}, {}},
        {"a type in other letter case", R"(<Plugin id="a" type="Manager">m.so</Plugin>)", {}, {}, {}},
        {"an element without text adds nothing",
         R"(<Plugin id="a" type="application" drag="1"></Plugin><Plugin id="b" type="application">b.so</Plugin>)",
         {"b.so"},
         {false},
         {}},
        {"the same library twice",
         R"(<Plugin id="a" type="manager">m.so</Plugin><Plugin id="b" type="manager">m.so</Plugin>)",
         {},
         {},
         {"m.so", "m.so"}},
        {"other elements and comments are skipped",
         R"(<Other id="a" type="manager">x.so</Other><!-- note --><Plugin id="b" type="manager">m.so</Plugin>)",
         {},
         {},
         {"m.so"}},
        {"the library name is taken verbatim",
         R"(<Plugin id="a" type="manager"> spaced.so </Plugin>)",
         {},
         {},
         {" spaced.so "}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Lists lists = Read(c.plugins);
        EXPECT_EQ(lists.applications, c.applications);
        EXPECT_EQ(lists.drags, c.drags);
        EXPECT_EQ(lists.managers, c.managers);
    }
}

TEST_F(PluginProfileTest, OnlyADragAttributeInThirdPlaceWithTheValueZeroClearsTheFlag)
{
    const std::pair<const char*, bool> cases[] = {
        {R"(drag="0")", false}, {R"(drag="1")", true}, {R"(drag="yes")", true},          {R"(drag="false")", true},
        {R"(drag="")", true},   {"", false},           {R"(other="1" drag="1")", false},
    };
    for (const auto& [attributes, drag] : cases) {
        SCOPED_TRACE(attributes);
        const Lists lists =
            Read(std::string(R"(<Plugin id="a" type="application" )") + attributes + ">app.so</Plugin>");
        ASSERT_EQ(lists.drags.size(), 1u);
        EXPECT_EQ(lists.drags[0], drag);
    }
}

TEST_F(PluginProfileTest, TheVideoIntercomLibraryIsReportedOnlyUnderItsExactName)
{
    const std::pair<const char*, bool> cases[] = {
        {"DoorphonePlugin.dll", true},
        {"DoorphonePlugin_D.dll", true},
        {"doorphoneplugin.dll", false},
        {" DoorphonePlugin.dll", false},
    };
    for (const auto& [library, reported] : cases) {
        SCOPED_TRACE(library);
        Controller::ReleaseInstance();
        CPublicClientController* controller = Controller::Instance();

        Read(std::string(R"(<Plugin id="a" type="manager">)") + library + "</Plugin>");

        EXPECT_EQ(controller->HasVideoIntercomPlugin(), reported);
    }
}

TEST_F(PluginProfileTest, AListThatCannotBeReadIsLoggedAndGivesNoPlugins)
{
    const struct
    {
        const char* what;
        std::string xml;
    } cases[] = {
        {"another root", "<Plugins><Plugin id=\"a\" type=\"manager\">m.so</Plugin></Plugins>"},
        {"malformed", "<PluginList><Plugin id=\"a\" type=\"manager\">m.so</PluginList>"},
        {"an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE PluginList [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
         "<PluginList><Plugin id=\"a\" type=\"manager\">&x;</Plugin></PluginList>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        CPluginProfile profile(Write(c.xml));
        std::vector<std::string> applications{"stale"};
        std::vector<PluginAppParam> parameters{{true}};
        std::vector<std::string> managers{"stale"};
        profile.GetPlugins(applications, parameters, managers);

        EXPECT_TRUE(applications.empty());
        EXPECT_TRUE(parameters.empty());
        if (std::string(c.what) == "an external entity") {
            // The entity is not expanded: its reference is no library name.
            for (const std::string& manager : managers)
                EXPECT_EQ(manager.find('\n'), std::string::npos);
        } else {
            EXPECT_TRUE(managers.empty());
            EXPECT_TRUE(log.Contains("plug-in list")) << log.Text();
        }
    }

    LogCapture log;
    CPluginProfile missing(DataPath("NoSuchPlugin.xml"));
    std::vector<std::string> applications;
    std::vector<PluginAppParam> parameters;
    std::vector<std::string> managers;
    missing.GetPlugins(applications, parameters, managers);
    EXPECT_TRUE(managers.empty());
    EXPECT_TRUE(log.Contains("missing or not well-formed")) << log.Text();
}

}  // namespace plugin_profile_test
}  // namespace corvane::test
