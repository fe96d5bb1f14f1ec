// The face-comparison alarm page's plug-in module as the client loads it: it
// hands the client's own descriptor to the page host, so that the View menu
// lists the page, the control panel offers it once the operator chose it in
// the edit-function dialog, and its tab opens the page.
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
};

const AlarmPage kFaceContrastPage{"AlarmFaceContrastAppPlugin.so", "AlarmFaceContrastPlugin", "AlarmFaceContrast"};

TEST(AlarmFaceContrastAppModuleTest, TheModuleBindsToTheClientsDescriptorAndPage)
{
    app_plugin_modules_test::ExpectModuleBindsToClient(kFaceContrastPage.module,
                                                       "_ZTVN7Corvane27CAlarmFaceContrastInterfaceE",
                                                       "_ZN7Corvane24CAlameForFaceContrastDlg16staticMetaObjectE");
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
    corvane::IAbstractWidget* main = MainPage(kFaceContrastPage);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetFrameID(), QLatin1String(kFaceContrastPage.frameID));

    QVector<Corvane::TabSortElement> menu;
    Corvane::CViewElementManager::Instance()->GetOperationSortTabs(menu);
    EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const Corvane::TabSortElement& tab) {
        return tab.frameID == QLatin1String(kFaceContrastPage.frameID) &&
               tab.pluginPID == QLatin1String(kFaceContrastPage.pluginID);
    })) << "View menu";

    LoadEmptyConfig();
    const QString frameID = QString::fromLatin1(kFaceContrastPage.frameID);
    EXPECT_TRUE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "not chosen";
    ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(Config::AlarmFaceContrastShow, QStringLiteral("true"), true));
    EXPECT_FALSE(Corvane::CControlPanelManager().FilterOperatorView(frameID)) << "chosen";
}

TEST_F(AlarmFaceContrastAppPluginTest, OpeningTheTabShowsThePage)
{
    QWidget* shown = OpenInTab(kFaceContrastPage);
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->metaObject()->className(), "Corvane::CAlameForFaceContrastDlg");
    EXPECT_EQ(shown,
              static_cast<ReportApp::CReportPage*>(MainPage(kFaceContrastPage))->GetDescriptor().GetOperatorView());
    EXPECT_EQ(OpenInTab(kFaceContrastPage), shown) << "opened again: the same tab and page";
}

}  // namespace alarm_face_contrast_app_plugin_test
