#include "ui/EventManagement/EventManagement.h"

#include <gtest/gtest.h>

#include <memory>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"
#include "EventPageDouble.h"
#include "EventPageInWindow.h"
#include "MainWindow/FirstStartPageArea.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/GroupManager.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ClientLook.h"
#include "support/Screenshot.h"
#include "ui/EventManagement/EventManagementDialog.h"
#include "ui/EventManagement/EventManagementInterface.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace event_management_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using CorvaGUIToolkit::CDialogScript;
using event_page_double::CallsOf;
using event_page_double::CEventPageDouble;

const QString kQuestion = QStringLiteral("CorvaGUIToolkit::CWarningDlg");
constexpr char kIcons[] = ":/Corvane/EventManagement/Images/EventManagement/";

// The area-editing buttons of the ten pages drawn over live video.
struct RuleButtons
{
    const char* draw;
    const char* select;
    const char* deleteOne;
    const char* deleteAll;
};
const RuleButtons kRuleButtons[] = {
    {"m_pbtnDrawLine", "m_pbtnSelectLine", "m_pBtnDeleteOneTPlane", "m_pBtnDeleteAll_TPlane"},
    {"m_pbtnDrawRegion", "m_pbtnSelectRegion", "m_pBtnDeleteOneRegion", "m_pBtnDeleteAll_Intrusion"},
    {"m_pbtnDrawEntrance", "m_pbtnSelectEntrance", "m_pBtnDeleteOneEntrance", "m_pBtnDeleteAll_Entrance"},
    {"m_pbtnDrawExiting", "m_pbtnSelectExiting", "m_pBtnDeleteOneExiting", "m_pBtnDeleteAll_Exiting"},
    {"m_pbtnDrawLoitering", "m_pbtnSelectLoitering", "m_pBtnDeleteOneLoitering", "m_pBtnDeleteAll_Loitering"},
    {"m_pbtnDrawRapid", "m_pbtnSelectRapid", "m_pBtnDeleteOneRapid", "m_pBtnDeleteAll_Rapid"},
    {"m_pbtnDrawGroup", "m_pbtnSelectGroup", "m_pBtnDeleteOneGroup", "m_pBtnDeleteAll_Group"},
    {"m_pbtnDrawParking", "m_pbtnSelectParking", "m_pBtnDeleteOneParking", "m_pBtnDeleteAll_Parking"},
    {"m_pbtnDrawBaggage", "m_pbtnSelectBaggage", "m_pBtnDeleteOneBaggage", "m_pBtnDeleteAll_Baggage"},
    {"m_pbtnDrawUnBaggage", "m_pbtnSelectUnBaggage", "m_pBtnDeleteOneUnBaggage", "m_pBtnDeleteAll_UnBaggage"},
};

// The page with its pages of keys 1 to 7 replaced by doubles (key 0, the
// camera-event tab, stays: it answers for itself). The doubles touch no
// control, so a form of their own that is never set up does.
class CDoubledEventManagement : public Corvane::CEventManagement
{
public:
    explicit CDoubledEventManagement(QStringList& journal)
    {
        for (int key = 1; key <= 7; ++key) {
            delete Pages().value(key);
            doubles[key] = new CEventPageDouble(m_unusedForm, this, QString::number(key), journal);
            Pages()[key] = doubles[key];
        }
    }
    CEventPageDouble* doubles[8] = {};

private:
    Ui::CEventManagement m_unusedForm;
};

class EventManagementTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Deliver();
    }
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        m_pPage.reset();
        SetLanguage(0);
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    void SetLanguage(int language)
    {
        const QString path = DataDir() + QStringLiteral("Setup.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ClientConfig Version=\"2.8.0.0\"><Language><Value>" +
                   QByteArray::number(language) + "</Value></Language></ClientConfig>\n");
        file.close();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->LoadConfigXml(path);
    }

    void Build()
    {
        m_pPage = std::make_unique<Corvane::CEventManagement>();
        Deliver();
    }

    template <class Widget>
    Widget* Find(const char* name) const
    {
        return m_pPage->findChild<Widget*>(QString::fromLatin1(name));
    }
    QTabWidget* Tabs() const { return Find<QTabWidget>("m_pTabWidget"); }
    QStringList Titles() const
    {
        QStringList titles;
        for (int i = 0; i < Tabs()->count(); ++i)
            titles << Tabs()->tabText(i).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return titles;
    }
    // Whether the tab shows that picture of the event-management pictures.
    bool ShowsIcon(int tab, const char* picture) const
    {
        const QImage shown = Tabs()->tabIcon(tab).pixmap(16, 16).toImage();
        const QImage expected = QIcon(QString::fromLatin1(kIcons) + picture).pixmap(16, 16).toImage();
        return !expected.isNull() && shown == expected;
    }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    std::unique_ptr<Corvane::CEventManagement> m_pPage;
};

TEST_F(EventManagementTest, ShowsTheCameraAlarmInputAndExceptionTabs)
{
    for (int language : {0, 1}) {
        SetLanguage(language);
        Build();
        EXPECT_EQ(Titles(), (QStringList{"Camera Event", "Alarm Input Event", "Exception", "Cross Device Link",
                                         "Channel Controller Event Link"}))
            << language;
        EXPECT_EQ(Tabs()->tabToolTip(1), "Alarm Input Event");
        EXPECT_EQ(Tabs()->currentIndex(), 0);
        EXPECT_TRUE(ShowsIcon(0, "CameraHover.png"));
        EXPECT_TRUE(ShowsIcon(1, "AlarmImport.png"));
        EXPECT_TRUE(ShowsIcon(2, "Device.png"));
        EXPECT_EQ(Find<QLabel>("m_pLabelRegionType")->text(), "Arming Region Type:");
        EXPECT_EQ(Find<QLabel>("m_pLabelRegionName")->text(), "Arming Region Name:");
        for (const char* button : {"m_pBtnWhole_Cover", "m_pBtnDeleteSelect_Cover"})
            EXPECT_TRUE(Find<QWidget>(button)->isHidden()) << button;
        // Every page drawn over live video keeps the buttons the operator
        // draws with; none offers deleting every shape at once.
        for (const RuleButtons& page : kRuleButtons) {
            for (const char* button : {page.draw, page.select, page.deleteOne})
                EXPECT_FALSE(Find<QWidget>(button)->isHidden()) << button;
            EXPECT_TRUE(Find<QWidget>(page.deleteAll)->isHidden()) << page.deleteAll;
        }
        m_pPage.reset();
    }
}

// A page built while the client has no controller (before its start made
// one, or after its end released it) makes none and shows its fixed tabs.
TEST_F(EventManagementTest, WithoutTheClientControllerThePageMakesNone)
{
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    Build();
    EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance(), nullptr);
    EXPECT_EQ(Titles(), (QStringList{"Camera Event", "Alarm Input Event", "Exception", "Cross Device Link",
                                     "Channel Controller Event Link"}));
}

TEST_F(EventManagementTest, TheAlarmInputActionsHideTheEMapRowWithoutThePlugIn)
{
    Build();
    auto* table = Find<CorvaGUIToolkit::CTableWidget>("m_pTableWidget_AlarmIn_Other");
    ASSERT_EQ(table->TopLevelItemCount(), 4);
    const QStringList rows{"Audio Warning", "Email Linkage", "EMap Alarm", "Alarm AutoPreview"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(table->GetText(row, 0), rows[row]);
        EXPECT_EQ(table->GetCheckState(row, 0), Qt::Unchecked);
        EXPECT_EQ(table->isRowHidden(row, table->rootIndex()), row == 2) << row;
    }
    EXPECT_EQ(table->indexWidget(table->GetIndex(0, 1)), Find<QWidget>("m_pComboxAlarmInputSound"));
}

TEST_F(EventManagementTest, AccessControlAndArmingRegionTabsComeAndGo)
{
    Build();
    emit Controller()->SignalACSDataChanged(2);
    EXPECT_EQ(Titles(), (QStringList{"Camera Event", "Alarm Input Event", "Exception", "ACS Event", "Card Link",
                                     "Cross Device Link", "Channel Controller Event Link"}));
    Tabs()->setCurrentIndex(3);
    EXPECT_TRUE(ShowsIcon(3, "DoorHover.png"));
    EXPECT_TRUE(ShowsIcon(0, "Camera.png"));

    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(Titles(), (QStringList{"Camera Event", "Alarm Input Event", "Exception", "Arming Region Event",
                                     "ACS Event", "Card Link", "Cross Device Link", "Channel Controller Event Link"}));
    EXPECT_EQ(Tabs()->currentIndex(), 4) << "the access-control tab stays current";
    EXPECT_TRUE(ShowsIcon(4, "DoorHover.png"));
    EXPECT_TRUE(ShowsIcon(3, "Region.png"));
    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(Tabs()->count(), 8) << "inserted once";

    emit Controller()->SignalACSDataChanged(0);
    EXPECT_EQ(Titles(), (QStringList{"Camera Event", "Alarm Input Event", "Exception", "Arming Region Event",
                                     "Cross Device Link", "Channel Controller Event Link"}));
    EXPECT_EQ(Tabs()->currentIndex(), 3) << "the tab to its left became current first";
    EXPECT_TRUE(ShowsIcon(3, "RegionHover.png"));
    emit Controller()->SignalACSDataChanged(0);
    EXPECT_EQ(Tabs()->count(), 6);
}

// The site's access controller is counted when the page is built: its tab
// shows without any later change of the device list, on a second page too.
TEST_F(EventManagementTest, ASiteWithAnAccessControllerShowsItsTabFromTheStart)
{
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    Build();
    const QStringList withACS{"Camera Event",
                              "Alarm Input Event",
                              "Exception",
                              "ACS Event",
                              "Card Link",
                              "Cross Device Link",
                              "Channel Controller Event Link"};
    EXPECT_EQ(Titles(), withACS);
    EXPECT_EQ(Controller()->GetACSDeviceCount(), 1);
    m_pPage.reset();
    Build();
    EXPECT_EQ(Titles(), withACS) << "the count kept, not signalled again";
}

// The site's alarm panel shows its tab from the start, last of all, as the
// access-control tab does; a Chinese client never offers it.
TEST_F(EventManagementTest, TheAlarmPanelTabShowsWhileAPanelIsPresent)
{
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr,
                                    Host().GetIAbstractFerrantManager(), nullptr);
    SetLanguage(1);
    Build();
    EXPECT_FALSE(Titles().contains("Ferrant Control Panel Event"));
    m_pPage.reset();
    SetLanguage(0);
    Build();
    EXPECT_EQ(Controller()->GetFerrantDeviceCount(), 1);
    EXPECT_EQ(Titles(),
              (QStringList{"Camera Event", "Alarm Input Event", "Exception", "ACS Event", "Card Link",
                           "Cross Device Link", "Channel Controller Event Link", "Ferrant Control Panel Event"}));
    EXPECT_TRUE(ShowsIcon(7, "Ferrant.png"));
    Tabs()->setCurrentIndex(7);
    EXPECT_TRUE(ShowsIcon(7, "FerrantHover.png"));
    EXPECT_TRUE(ShowsIcon(3, "Door.png"));

    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(Titles().last(), "Ferrant Control Panel Event") << "the arming-region tab goes before it";
    emit Controller()->SignalACSDataChanged(0);
    emit Controller()->SignalACSDataChanged(1);
    EXPECT_EQ(Titles().last(), "Ferrant Control Panel Event") << "the access-control tab comes back before it";
    emit Controller()->SignalFerrantDataChanged(0);
    EXPECT_FALSE(Titles().contains("Ferrant Control Panel Event"));
    EXPECT_EQ(Tabs()->currentWidget(), Find<QWidget>("m_pTabWidgetChanCtrl")) << "the tab to its left became current";
}

// The channel-controller tab is the page of key 7 wherever it stands: leaving
// it offers to save that page, not the one whose index it took.
TEST_F(EventManagementTest, TheChannelControllerTabOffersToSaveItsOwnPage)
{
    QStringList journal;
    auto* page = new CDoubledEventManagement(journal);
    m_pPage.reset(page);
    Deliver();
    const int tab = Tabs()->indexOf(Find<QWidget>("m_pTabWidgetChanCtrl"));
    ASSERT_EQ(tab, 4) << "after the exception and cross-device tabs while no region or access-control tab shows";
    EXPECT_EQ(Tabs()->tabToolTip(tab), "Channel Controller Event Link");
    Tabs()->setCurrentIndex(tab);
    EXPECT_TRUE(ShowsIcon(tab, "ChannelControllerEventLinkHover.png"));

    page->doubles[7]->changed = true;
    CDialogScript::Push(1, kQuestion);
    journal.clear();
    Tabs()->setCurrentIndex(0);
    EXPECT_EQ(CallsOf(journal, "7"), (QStringList{"IsChanged", "OnBtnSave"}));
    EXPECT_TRUE(CallsOf(journal, "3").isEmpty() && CallsOf(journal, "4").isEmpty()) << journal.join(' ').toStdString();
    EXPECT_TRUE(ShowsIcon(tab, "ChannelControllerEventLink.png"));
}

TEST_F(EventManagementTest, WithDecodersTheArmingRegionGetsTheMonitorRowOnce)
{
    Build();
    auto* table = Find<CorvaGUIToolkit::CTableWidget>("m_pTableWidgetRegionLinkClient");
    EXPECT_EQ(table->TopLevelItemCount(), 4) << "no decoders known yet";
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    emit Controller()->SignalSupportDeviceTypeUpdated();
    emit Controller()->SignalSupportDeviceTypeUpdated();
    ASSERT_EQ(table->TopLevelItemCount(), 5);
    EXPECT_EQ(table->GetText(4, 0), "Warning on Monitor");
    EXPECT_FALSE(table->isRowHidden(4, table->rootIndex()));
    auto* motion = Find<CorvaGUIToolkit::CTableWidget>("m_pTableWidget_Motion_Other");
    ASSERT_EQ(motion->TopLevelItemCount(), 5) << "the camera pages get theirs too";
    EXPECT_EQ(motion->GetText(4, 0), "Warning on Monitor");
}

TEST_F(EventManagementTest, LeavingATabOffersToSaveItsChangedPage)
{
    QStringList journal;
    auto* page = new CDoubledEventManagement(journal);
    m_pPage.reset(page);
    Deliver();
    Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(ShowsIcon(1, "AlarmInputHover.png"));
    journal.clear();
    Tabs()->setCurrentIndex(2);
    EXPECT_EQ(CallsOf(journal, "1"), QStringList{"IsChanged"}) << "no change: nothing asked";
    EXPECT_TRUE(CDialogScript::Journal().empty());

    page->doubles[2]->changed = true;
    CDialogScript::Push(0, kQuestion);
    journal.clear();
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(CallsOf(journal, "2"), (QStringList{"IsChanged", "Restore"}));
    EXPECT_EQ(CDialogScript::Journal().size(), 1u);

    page->doubles[1]->changed = true;
    CDialogScript::Push(1, kQuestion);
    journal.clear();
    EXPECT_FALSE(page->IsWorking());
    EXPECT_EQ(CallsOf(journal, "1"), (QStringList{"IsChanged", "OnBtnSave"}));

    // The cross-device tab is the cross-device page's, wherever it stands.
    page->doubles[1]->changed = false;
    page->doubles[2]->changed = false;
    Tabs()->setCurrentWidget(Find<QWidget>("m_pTabWidgetCrossDevice"));
    journal.clear();
    Tabs()->setCurrentIndex(2);
    EXPECT_EQ(CallsOf(journal, "6"), QStringList{"IsChanged"});

    journal.clear();
    page->UpdateAfterSwitchUser();
    EXPECT_EQ(journal,
              (QStringList{"1:Update", "2:Update", "3:Update", "4:Update", "5:Update", "6:Update", "7:Update"}));
}

TEST_F(EventManagementTest, InterfaceBuildsOnePageAndForwardsToIt)
{
    Corvane::CEventManagementInterface entry;
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    EXPECT_TRUE(entry.ShowView());
    EXPECT_FALSE(entry.IsWorking());
    entry.HideView();
    entry.UpdateAfterSwitchUser();
    EXPECT_TRUE(CDialogScript::Journal().empty());

    EXPECT_EQ(entry.GetFrameID(), "EventManagement");
    EXPECT_EQ(entry.GetPanelName(), "Event Management");
    EXPECT_EQ(entry.GetTabName(), "Event Management");
    EXPECT_EQ(entry.GetMenuName(), "Event Management");
    EXPECT_EQ(entry.GetPanelDescription(),
              "Configure of alarm, abnormal parameters and linkage actions of the servers.");
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());

    entry.InitUi();
    QWidget* view = entry.GetOperatorView();
    ASSERT_NE(qobject_cast<Corvane::CEventManagement*>(view), nullptr);
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), view) << "built once";
    EXPECT_TRUE(entry.ShowView());
    EXPECT_FALSE(entry.IsWorking());
    {
        QWidget window;
        view->setParent(&window);
    }
    EXPECT_EQ(entry.GetOperatorView(), nullptr) << "a view its window took along is not deleted twice";
}

TEST_F(EventManagementTest, TheDialogShowsThePageAndClosesThroughIt)
{
    QWidget parent;
    Corvane::CEventManagementDialog dialog(&parent);
    EXPECT_EQ(dialog.GetTitle(), "Event Management");
    EXPECT_EQ(dialog.size(), QSize(1020, 750));
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Close");
    EXPECT_TRUE(dialog.GetConfirmBtn()->isHidden());
    ASSERT_NE(dialog.findChild<Corvane::CEventManagement*>(), nullptr);
    dialog.show();
    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(CDialogScript::Journal().empty()) << "nothing changed: nothing asked";
}

// Every tab the demo's site brings, on the whole page in the room the main
// window leaves a page at 1440x900 and at 1024x768, in the client's look. At
// 1440 the row shows every title whole; at 1024 it scrolls, and the tab
// chosen shows whole clear of the scroll buttons.
TEST_F(EventManagementTest, InTheClientTheTabRowShowsItsTitlesWhole)
{
    const corvane::test::ClientLook look;
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr,
                                    Host().GetIAbstractFerrantManager(), nullptr);
    QWidget window;
    auto* page = corvane::test::EventPageInWindow(window);
    Deliver();
    // The arming-region tab comes with the device types, as in the client.
    emit Controller()->SignalSupportDeviceTypeUpdated();
    Deliver();
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    QTabBar* row = tabs->tabBar();
    ASSERT_EQ(row->count(), 9);
    window.show();
    const struct
    {
        const char* what;
        QSize room;
        bool scrolls;
    } sizes[] = {{"1440x900", corvane::test::LargePageArea(), false},
                 {"1024x768", corvane::test::FirstStartPageArea(), true}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.what);
        window.resize(size.room);
        QCoreApplication::processEvents();
        EXPECT_EQ(row->sizeHint().width() > row->width(), size.scrolls);
        QRect shown = row->rect();
        for (const QToolButton* arrow : row->findChildren<QToolButton*>()) {
            if (arrow->isVisible())
                shown.setRight(std::min(shown.right(), arrow->x() - 1));
        }
        for (int tab = 0; tab < row->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            const std::string title = row->tabText(tab).toStdString();
            EXPECT_TRUE(shown.contains(row->tabRect(tab))) << title << " is cut";
            const QSize text = row->fontMetrics().size(0, row->tabText(tab));
            EXPECT_GE(row->tabRect(tab).height(), text.height()) << title << " loses a line";
        }
        EXPECT_EQ(window.width(), size.room.width()) << "the tab row widened the window";
        tabs->setCurrentIndex(0);
        corvane::test::Screenshot(QStringLiteral("event-management-tabs-%1").arg(size.room.width()), &window);
    }
}

}  // namespace event_management_test
