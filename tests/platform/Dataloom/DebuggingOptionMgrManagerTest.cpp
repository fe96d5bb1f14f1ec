#include "Dataloom/DebuggingOptionMgrManager.h"

#include <gtest/gtest.h>

#include <QFile>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "support/DataDirTest.h"

namespace corvane::test {
namespace debugging_option_mgr_manager_test {

using Dataloom::CClientConfigManager;
using Dataloom::CDebuggingOptionMgrManager;

class DebuggingOptionMgrManagerTest : public DataDirTest
{
protected:
    void TearDown() override
    {
        // The client configuration is the process's one: the next test finds none of these switches.
        Load("<Config/>");
        DataDirTest::TearDown();
    }

    void Load(const QByteArray& content)
    {
        const QString path = DataDir() + "Setup.xml";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
        file.write(content);
        file.close();
        ASSERT_TRUE(Config()->LoadConfigXml(path));
    }

    static CClientConfigManager* Config() { return CorvaGUIToolkit::CUiSingleton<CClientConfigManager>::Instance(); }
};

TEST_F(DebuggingOptionMgrManagerTest, TheUpgradeServerIsOnOnlyWhereTheClientConfigurationSaysTrue)
{
    const struct
    {
        const char* what;
        const char* content;
        bool enabled;
    } cases[] = {
        {"a new Setup.xml names no switch", "<Config/>", false},
        {"switched on", "<Config><EnableUpgradeServer><Value>true</Value></EnableUpgradeServer></Config>", true},
        {"in any letter case, with blanks",
         "<Config><EnableUpgradeServer><Value> TRUE </Value></EnableUpgradeServer></Config>", true},
        {"switched off", "<Config><EnableUpgradeServer><Value>false</Value></EnableUpgradeServer></Config>", false},
        {"a value that is no switch", "<Config><EnableUpgradeServer><Value>1</Value></EnableUpgradeServer></Config>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.content);
        EXPECT_EQ(CDebuggingOptionMgrManager::IsEnableUpgradeServer(), c.enabled);
    }
}

}  // namespace debugging_option_mgr_manager_test
}  // namespace corvane::test
