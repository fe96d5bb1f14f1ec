// The face-comparison, target-capture and frequent-person pages' plug-in modules as the
// client loads them: each hands the client's own descriptor to the page host,
// so that the View menu lists the page, the control panel offers it once the
// operator chose it in the edit-function dialog, and its tab opens the page.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QWidget>

#include "ClientPluginListFixture.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "ReportApp/ReportPage.h"
#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/Public/ClientObjects.h"

namespace alarm_face_contrast_app_plugin_test {

using Config = Dataloom::CClientConfigManager;

struct AlarmPage
{
    const char* module;
    const char* pluginID;
    const char* frameID;
    const char* descriptorVTable;
    const char* pageMetaObject;
    const char* pageClass;
    Config::ConfigKey choice;
};

const AlarmPage kAlarmPages[] = {
    {"AlarmFaceContrastAppPlugin.so", "AlarmFaceContrastPlugin", "AlarmFaceContrast",
     "_ZTVN7Corvane27CAlarmFaceContrastInterfaceE", "_ZN7Corvane24CAlameForFaceContrastDlg16staticMetaObjectE",
     "Corvane::CAlameForFaceContrastDlg", Config::AlarmFaceContrastShow},
    {"AlarmHumanSnapAppPlugin.so", "AlarmHumanSnapPlugin", "AlarmHumanSnap",
     "_ZTVN7Corvane24CAlarmHumanSnapInterfaceE", "_ZN7Corvane18CAlarmHumanSnapDlg16staticMetaObjectE",
     "Corvane::CAlarmHumanSnapDlg", Config::AlarmHumanSnapShow},
    {"FaceHighFrequencyAlarmAppPlugin.so", "FaceHighFrequencyAlarmPlugin", "FaceHighFrequencyAlarm",
     "_ZTVN7Corvane27CFaceHighFrequencyInterfaceE", "_ZN7Corvane21CFaceHighFrequencyDlg16staticMetaObjectE",
     "Corvane::CFaceHighFrequencyDlg", Config::FaceHighFrequencyAlarmShow},
};

TEST(AlarmFaceContrastAppModuleTest, TheModuleBindsToTheClientsDescriptorAndPage)
{
    for (const AlarmPage& page : kAlarmPages) {
        SCOPED_TRACE(page.module);
        app_plugin_modules_test::ExpectModuleBindsToClient(page.module, page.descriptorVTable, page.pageMetaObject);
    }
}

class AlarmFaceContrastAppPluginTest : public app_plugin_modules_test::CClientPluginListTest
{
protected:
    void ReleasePageObjects() override { CorvaGUIToolkit::CUiSingleton<Config>::ReleaseInstance(); }

    void LoadEmptyConfig()
    {
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Corvane::ClientConfig()->LoadConfigXml(DataDir() + "Setup.xml"));
    }
};

TEST_F(AlarmFaceContrastAppPluginTest, ThePageIsThePlugInsMainPageInTheMenuAndOnChoiceInThePanel)
{
    for (const AlarmPage& page : kAlarmPages) {
        SCOPED_TRACE(page.module);
        corvane::IAbstractWidget* main = MainPage(page);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->GetFrameID(), QLatin1String(page.frameID));

        QVector<Corvane::TabSortElement> menu;
        Corvane::CViewElementManager::Instance()->GetOperationSortTabs(menu);
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&page](const Corvane::TabSortElement& tab) {
            return tab.frameID == QLatin1String(page.frameID) && tab.pluginPID == QLatin1String(page.pluginID);
        })) << "View menu";

        LoadEmptyConfig();
        const QString frameID = QString::fromLatin1(page.frameID);
        EXPECT_TRUE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "not chosen";
        ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(page.choice, QStringLiteral("true"), true));
        EXPECT_FALSE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "chosen";
    }
}

TEST_F(AlarmFaceContrastAppPluginTest, OpeningTheTabShowsThePage)
{
    for (const AlarmPage& page : kAlarmPages) {
        SCOPED_TRACE(page.module);
        QWidget* shown = OpenInTab(page);
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->metaObject()->className(), page.pageClass);
        EXPECT_EQ(shown, static_cast<ReportApp::CReportPage*>(MainPage(page))->GetDescriptor().GetOperatorView());
        EXPECT_EQ(OpenInTab(page), shown) << "opened again: the same tab and page";
    }
}

}  // namespace alarm_face_contrast_app_plugin_test
