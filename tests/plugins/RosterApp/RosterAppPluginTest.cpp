// The attendance plug-in module as the client loads it: while initialised it
// lends the data controller its managers and offers its attendance page.
#include "RosterApp/RosterAppPlugin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/AttendanceManager.h"
#include "Dataloom/PublicClientController.h"
#include "RosterApp/AttendancePage.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "../../ui/CorvaApplication/LoggedInUsersTest.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"

namespace corvane::test {
namespace roster_app_plugin_test {

using Controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;

ShiftScheduleStruct DayShift()
{
    ShiftScheduleStruct shift;
    shift.strName = "Day shift";
    shift.vecTimeFrames.resize(1);
    shift.vecTimeFrames[0].tmStart = QTime(8, 30);
    shift.vecTimeFrames[0].tmEnd = QTime(18, 0);
    shift.vecTimeFrames[0].strName = "Morning and evening commute time";
    return shift;
}

class RosterAppPluginTest : public DataDirTest
{
protected:
    void TearDown() override
    {
        Controller::ReleaseInstance();
        DataDirTest::TearDown();
    }
};

TEST_F(RosterAppPluginTest, TheModuleBindsToTheClientsPageDescriptor)
{
    QLibrary module(DevicePluginDir() + QStringLiteral("/RosterAppPlugin.so"));
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    EXPECT_EQ(module.resolve("_ZTVN7Corvane21CReportPageDescriptorE"), nullptr) << "a descriptor of its own";
}

TEST_F(RosterAppPluginTest, WhileInitialisedItsManagersAndPageServeTheClient)
{
    QPluginLoader loader(DevicePluginDir() + QStringLiteral("/RosterAppPlugin.so"));
    auto* plugin = dynamic_cast<corvane::IClientAppPluginAPI*>(loader.instance());
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    EXPECT_EQ(plugin->GetPluginID(), "RosterPlugin");
    corvane::IAbstractAppUI* ui = plugin->GetAppUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetMainWidget(), nullptr) << "before Initialize";

    // The client's start makes the controller before it initialises the plug-ins.
    Controller::Instance();
    ASSERT_TRUE(plugin->Initialize());
    IAttendanceManager* attendance = Controller::Instance()->GetAttendanceManager();
    IOrganizationExManager* organizations = Controller::Instance()->GetOrgnizationExManager();
    ASSERT_NE(attendance, nullptr);
    ASSERT_NE(organizations, nullptr);
    OrganizationStruct root;
    organizations->GetRootOrganization(root);
    EXPECT_FALSE(root.strName.empty());
    ShiftScheduleStruct shift = DayShift();
    ASSERT_EQ(attendance->AddShiftSchedule(&shift), IAttendanceManager::kAdded);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(RosterApp::CRosterAppPlugin::StorePath())));

    corvane::IAbstractWidget* page = ui->GetMainWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetFrameID(), QStringLiteral("RosterPlugin")) << "the frame ShowAttendanceFrame opens";
    EXPECT_EQ(ui->GetWidgetByFrameID("RosterPlugin"), page);
    EXPECT_EQ(ui->GetWidgetByFrameID("HeatMap"), nullptr);
    page->InitUi();
    auto* view = dynamic_cast<RosterApp::CAttendancePage*>(page->GetOperatorView());
    ASSERT_NE(view, nullptr);
    view->show();
    ASSERT_EQ(view->GetTable()->rowCount(), 1);
    EXPECT_EQ(view->GetTable()->item(0, 0)->text(), QStringLiteral("Day shift"));
    EXPECT_EQ(view->GetTable()->item(0, 1)->text(), QStringLiteral("Morning and evening commute time 08:30-18:00"));

    plugin->Finalize();
    EXPECT_EQ(Controller::Instance()->GetAttendanceManager(), nullptr) << "nothing left pointing into the plug-in";
    EXPECT_EQ(Controller::Instance()->GetOrgnizationExManager(), nullptr);
    EXPECT_EQ(ui->GetMainWidget(), nullptr);
}

// The page over a logged-in operator, who may open the attendance guide.
class RosterAppGuideTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_TRUE(Login("super"));
    }
};

// A new operator meets an empty page: it says where shifts come from, and its
// button opens the attendance guide; the schedule the guide made shows.
TEST_F(RosterAppGuideTest, TheEmptyPageOpensTheAttendanceGuideAndShowsTheShiftItMade)
{
    QPluginLoader loader(DevicePluginDir() + QStringLiteral("/RosterAppPlugin.so"));
    auto* plugin = dynamic_cast<corvane::IClientAppPluginAPI*>(loader.instance());
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    ASSERT_TRUE(plugin->Initialize());
    corvane::IAbstractWidget* page = plugin->GetAppUI()->GetMainWidget();
    ASSERT_NE(page, nullptr);
    page->InitUi();
    auto* view = dynamic_cast<RosterApp::CAttendancePage*>(page->GetOperatorView());
    ASSERT_NE(view, nullptr);
    view->show();
    auto* hint = view->findChild<QLabel*>("m_pEmptyHint");
    auto* button = view->findChild<QPushButton*>("m_pGuideButton");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(view->GetTable()->rowCount(), 0);
    EXPECT_TRUE(hint->isVisible());

    CorvaGUIToolkit::CDialogScript::Clear();
    CorvaGUIToolkit::CDialogScript::Push({QStringLiteral("Corvane::CAttendanceGuide"), QDialog::Accepted,
                                          [](CorvaGUIToolkit::CBaseDialog&) {
                                              // What the guide's last step stores.
                                              ShiftScheduleStruct shift = DayShift();
                                              Controller::Instance()->GetAttendanceManager()->AddShiftSchedule(&shift);
                                          }});
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0) << "the guide opened";
    ASSERT_EQ(view->GetTable()->rowCount(), 1);
    EXPECT_EQ(view->GetTable()->item(0, 0)->text(), QStringLiteral("Day shift"));
    EXPECT_FALSE(hint->isVisible());
    CorvaGUIToolkit::CDialogScript::Clear();
    plugin->Finalize();
}

TEST_F(RosterAppPluginTest, AStoreThatCannotBeOpenedFailsTheStart)
{
    QFile file(QString::fromStdString(RosterApp::CRosterAppPlugin::StorePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    RosterApp::CRosterAppPlugin plugin;
    EXPECT_FALSE(plugin.Initialize());
    EXPECT_EQ(plugin.GetMainWidget(), nullptr);
    EXPECT_EQ(Controller::Instance()->GetAttendanceManager(), nullptr);
}

}  // namespace roster_app_plugin_test
}  // namespace corvane::test
