// The rule pages drawn over live video, reached as the operator reaches them:
// Event Management open, a camera picked in its tree, the event kind chosen,
// then the region drawn, selected and deleted with the page's own buttons
// over the camera's video, and saved to the simulated device.
#include "ui/EventManagement/EventManagement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/RenderClock.h"
#include "MainWindow/FirstStartPageArea.h"
#include "NuvexSDK/EventRecords.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/Screenshot.h"
#include "support/ClientLook.h"
#include "support/ShownNotices.h"
#include "ui/EventManagement/CameraEvent.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/TreePanelWidth.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

namespace event_management_rule_drawing_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;

constexpr int kFieldLogin = 77;
constexpr char kFieldGuid[] = "FIELD-R";
constexpr char kGroup[] = "Field Recorder";
constexpr char kCamera[] = "Front_Field Recorder";

// A recorder camera offering intrusion and the four region rules of the
// standard-configuration records, as the demo site's recorders do.
const char kEventAbility[] =
    "<EventAbility><FieldDetection><isSupport>true</isSupport><maxSegmentsPerDay>8</maxSegmentsPerDay>"
    "<maxRegionNum>4</maxRegionNum><RangeList><Range><Duration><min>0</min><max>10</max></Duration>"
    "<Sensitivity><min>1</min><max>100</max></Sensitivity><Percentage><min>1</min><max>100</max></Percentage>"
    "</Range></RangeList></FieldDetection></EventAbility>";
const char kSmartCap[] =
    "<SmartCap><isSupport>true</isSupport><isSupportRegionEntrance>true</isSupportRegionEntrance>"
    "<isSupportRegionExiting>true</isSupportRegionExiting><isSupportPeopleGathering>true</isSupportPeopleGathering>"
    "<isSupportObjectRemoval>true</isSupportObjectRemoval></SmartCap>";

std::string RegionCap(const std::string& kind, const char* value)
{
    return "<" + kind + "><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max></Sensitivity>" + value +
           "<maxRegionNum>4</maxRegionNum></" + kind + ">";
}

// The first two regions as the device keeps them: point count and the four
// points the drawing edits.
struct StoredRegion
{
    std::uint32_t points = 0;
    NVX_POINT_F corners[4] = {};
};

template <class Record>
std::vector<StoredRegion> FirstTwo(const Record& record)
{
    std::vector<StoredRegion> regions(2);
    for (int i = 0; i < 2; ++i) {
        regions[i].points = record.struRegion[i].dwPointNum;
        std::memcpy(regions[i].corners, record.struRegion[i].struPos, sizeof(regions[i].corners));
    }
    return regions;
}

template <class Record>
Record Stored(std::uint32_t command, int group)
{
    Record record{};
    const auto bytes = simsite::CSite::Instance()->Config().Read(kFieldGuid, command, 1, group);
    if (bytes && bytes->size() >= sizeof(record))
        std::memcpy(&record, bytes->data(), sizeof(record));
    return record;
}

std::vector<StoredRegion> StoredIntrusion()
{
    return FirstTwo(Stored<tagNVX_VCA_FIELDDETECION>(simsite::kIntrusionBlock, simsite::RuleGroup(0, 0)));
}

template <std::uint32_t Base>
std::vector<StoredRegion> StoredStandard()
{
    return FirstTwo(Stored<NVX_STD_EVENT>(Base, 0));
}

// One page: its kind, its widgets on the shared form, where its rule lands.
struct RulePage
{
    const char* what;
    int kind;
    const char* enable;
    const char* selector;
    const char* preview;
    const char* draw;
    const char* select;
    const char* deleteOne;
    std::vector<StoredRegion> (*stored)();
};

const RulePage kPages[] = {
    {"intrusion", Corvane::IntrusionEvent, "m_pcheckBox_Intrusion", "m_pcomboBox_InRegionID", "m_pPreviewWnd_Intrusion",
     "m_pbtnDrawRegion", "m_pbtnSelectRegion", "m_pBtnDeleteOneRegion", &StoredIntrusion},
    {"region entrance", Corvane::RegionEntranceEvent, "m_pcheckBox_Entrance", "m_pcomboBox_EnRegionID",
     "m_pPreviewWnd_Entrance", "m_pbtnDrawEntrance", "m_pbtnSelectEntrance", "m_pBtnDeleteOneEntrance",
     &StoredStandard<3503>},
    {"region exiting", Corvane::RegionExitingEvent, "m_pcheckBox_Exiting", "m_pcomboBox_ExRegionID",
     "m_pPreviewWnd_Exiting", "m_pbtnDrawExiting", "m_pbtnSelectExiting", "m_pBtnDeleteOneExiting",
     &StoredStandard<3512>},
    {"people gathering", Corvane::PeopleGatheringEvent, "m_pcheckBox_Group", "m_pcomboBox_GrRegionID",
     "m_pPreviewWnd_Group", "m_pbtnDrawGroup", "m_pbtnSelectGroup", "m_pBtnDeleteOneGroup", &StoredStandard<3530>},
    {"object removal", Corvane::ObjectRemovalEvent, "m_pcheckBox_Baggage", "m_pcomboBox_BaRegionID",
     "m_pPreviewWnd_Baggage", "m_pbtnDrawBaggage", "m_pbtnSelectBaggage", "m_pBtnDeleteOneBaggage",
     &StoredStandard<3566>},
};

class EventManagementRuleDrawingTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        AddFieldRecorder();
        Site().Media().SetDefault(LiveMedia(0));
        Livecore::RenderClock::SetDriven(true);
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
        m_pCameras = CameraTreeModel();
        Controller()->SetEncodeGroupMgrModel(m_pCameras.get());
        Deliver();
    }
    void TearDown() override
    {
        EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0);
        CorvaGUIToolkit::CDialogScript::Clear();
        m_pPage.reset();
        Pass();
        Livecore::RenderClock::SetDriven(false);
        Dataloom::CInformationMgr().CloseAllNotices();
        Controller()->SetEncodeGroupMgrModel(nullptr);
        m_pCameras.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    void AddFieldRecorder()
    {
        simsite::DeviceInfo device;
        device.guid = kFieldGuid;
        device.name = kGroup;
        device.address = "10.0.7.1";
        device.port = 8000;
        device.analogChannelCount = 1;
        device.capabilities = {
            {"EventAbility", kEventAbility},
            {"SmartCap", kSmartCap},
            {"RegionEntranceCap", RegionCap("RegionEntranceCap", "")},
            {"RegionExitingCap", RegionCap("RegionExitingCap", "")},
            {"RegionGroupCap", RegionCap("RegionGroupCap", "<Rate><min>1</min><max>100</max></Rate>")},
            {"RegionBaggageCap", RegionCap("RegionBaggageCap", "<Duration><min>5</min><max>300</max></Duration>")},
        };
        simsite::ElementInfo channel;
        channel.number = 1;
        channel.name = "Front";
        device.channels.push_back(channel);
        ASSERT_TRUE(Site().AddDevice(kFieldLogin, device));
        ASSERT_TRUE(ImportMarb(kFieldGuid));
    }

    // A one-camera recorder, imported into a group of its name, with an alarm
    // input when one is named.
    static bool AddRecorder(int login, const char* guid, const char* name, const char* channel, const char* input)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.address = std::string("10.0.8.") + std::to_string(login);
        device.port = 8000;
        device.analogChannelCount = 1;
        simsite::ElementInfo element;
        element.number = 1;
        element.name = channel;
        device.channels.push_back(element);
        if (input) {
            element.name = input;
            device.alarmInputs.push_back(element);
        }
        return Site().AddDevice(login, device) && ImportMarb(guid);
    }

    static void Pass()
    {
        Livecore::RenderClock::Advance(0);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    template <class Widget>
    Widget* Find(const char* name) const
    {
        Widget* widget = m_pPage->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The page opened and the camera's event kind chosen, as the operator does.
    void Open(int kind)
    {
        m_pPage = std::make_unique<Corvane::CEventManagement>();
        m_pPage->resize(1600, 1000);
        m_pPage->show();
        Pass();
        auto* tree = Find<CTreeViewWidget>("m_pCameraTreeViewWidget");
        const QModelIndex camera = corvane::test::Child(*tree->GetModel(), kGroup, kCamera);
        ASSERT_TRUE(camera.isValid());
        tree->SetCurrentIndex(camera);
        Pass();
        auto* kinds = Find<QComboBox>("m_pComboBoxCameraEventType");
        const int entry = kinds->findData(kind);
        ASSERT_GE(entry, 0) << "the camera offers kind " << kind;
        kinds->setCurrentIndex(entry);
        Pass();
    }
    // The area the camera pages scroll in where the window is short.
    QScrollArea* CameraPageArea() const
    {
        QWidget* viewport = Find<QStackedWidget>("m_pStackedWidgetCameraEvent")->parentWidget();
        return viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    }
    // The page opened as Open does, in the room of the first-start window.
    QSize OpenAtFirstStartSize(int kind)
    {
        Open(kind);
        const QSize room = corvane::test::FirstStartPageArea();
        m_pPage->resize(room);
        Pass();
        return room;
    }
    // A press of a button the operator can see and reach.
    void Press(const char* name)
    {
        auto* button = Find<QAbstractButton>(name);
        ASSERT_TRUE(button->isVisible()) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        Pass();
    }
    void Click(const char* preview, QPoint point)
    {
        auto* window = Find<QWidget>(preview)->findChild<CEventPlayWindow*>();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
        Pass();
    }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_pCameras;
    std::unique_ptr<Corvane::CEventManagement> m_pPage;
};

// Two regions drawn, the first picked again in the drawing and deleted: the
// device keeps the second one alone.
TEST_F(EventManagementRuleDrawingTest, TheOperatorDrawsSelectsAndDeletesARegionAndTheDeviceKeepsIt)
{
    const QPoint first[] = {{40, 40}, {120, 40}, {120, 120}, {40, 120}};
    const QPoint second[] = {{200, 150}, {300, 150}, {300, 250}, {200, 250}};
    for (const RulePage& page : kPages) {
        SCOPED_TRACE(page.what);
        Open(page.kind);
        auto* enable = Find<QAbstractButton>(page.enable);
        if (!enable->isChecked())
            Press(page.enable);
        auto* selector = Find<QComboBox>(page.selector);
        ASSERT_EQ(selector->count(), 4);

        Press(page.draw);
        for (QPoint point : first)
            Click(page.preview, point);
        selector->setCurrentIndex(1);
        Pass();
        Press(page.draw);
        for (QPoint point : second)
            Click(page.preview, point);

        Press(page.select);
        Click(page.preview, QPoint(80, 80));
        EXPECT_EQ(selector->currentIndex(), 0) << "a click into the first region selects it";
        Press(page.deleteOne);
        Press("m_pBtnCameraEventSave");
        EXPECT_TRUE(corvane::test::ShownNotices().contains("Save successful."))
            << corvane::test::ShownNotices().join('|').toStdString();

        const std::vector<StoredRegion> stored = page.stored();
        EXPECT_EQ(stored[0].points, 0u) << "the deleted region";
        ASSERT_EQ(stored[1].points, 4u) << "the region drawn second";
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(stored[1].corners[i].fX, second[i].x() / 352.0, 0.01) << i;
            EXPECT_NEAR(stored[1].corners[i].fY, second[i].y() / 288.0, 0.01) << i;
        }
        Dataloom::CInformationMgr().CloseAllNotices();
        m_pPage.reset();
        Pass();
    }
}

// In the room the main window gives a page at its first-start size, in the
// client's font and style sheet, the page shown sets the room needed (not the
// widest of the others): the intrusion page stands whole with Save and Copy in
// view, its lower part scrolled to where the window is short, and a long sound name the operator gave is cut in the sound choice,
// which tells it in its tool tip, instead of widening the page. Where there is
// room the form's widths come back and the name shows whole.
TEST_F(EventManagementRuleDrawingTest, AtTheFirstStartSizeThePageShownFitsTheWindow)
{
    const corvane::test::ClientLook look;
    Open(Corvane::IntrusionEvent);
    auto* sound = Find<QComboBox>("m_pComboxIntrsionSound");
    const QString name = QStringLiteral("Loading bay siren, north gate");
    sound->addItem(name, 99);
    sound->setCurrentIndex(sound->count() - 1);
    const QSize room = corvane::test::FirstStartPageArea();
    m_pPage->resize(room);
    Pass();

    EXPECT_LE(m_pPage->minimumSizeHint().width(), room.width());
    EXPECT_LE(m_pPage->minimumSizeHint().height(), room.height());
    for (const char* name : {"m_pBtnCameraEventCopyto", "m_pBtnCameraEventSave", "m_pBtnTemplate_Intrusion",
                             "m_plineEditIntrusionDur", "m_plineEditRPercent", "m_pTableWidget_Intrusion_Alarmout",
                             "m_pTableWidget_Intrusion_Record", "m_pTableWidget_Intrusion_Other"}) {
        auto* widget = Find<QWidget>(name);
        if (QScrollArea* area = CameraPageArea())
            area->ensureWidgetVisible(widget, 0, 0);
        Pass();
        EXPECT_TRUE(QRect(QPoint(), room).contains(QRect(widget->mapTo(m_pPage.get(), QPoint()), widget->size())))
            << name;
    }
    for (const char* name : {"m_pTableWidget_Intrusion_Alarmout", "m_pTableWidget_Intrusion_Record"}) {
        const QHeaderView* heading = Find<QTreeView>(name)->header();
        EXPECT_GE(heading->sectionSize(0), heading->sectionSizeHint(0)) << name << ": its heading shows whole";
    }
    EXPECT_GE(sound->width(), sound->minimumSizeHint().width());
    EXPECT_LT(sound->width(), QFontMetrics(sound->font()).horizontalAdvance(name)) << "the long name is cut";
    EXPECT_EQ(sound->toolTip(), name);

    m_pPage->resize(1438, 789);  // the room at 1440 x 900
    Pass();
    EXPECT_GE(Find<QWidget>("widget_2")->width(), 228) << "the form's width or its names'";
    EXPECT_EQ(Find<QWidget>("m_pTableWidget_Intrusion_Alarmout")->width(), 240);
    EXPECT_GT(sound->width(), QFontMetrics(sound->font()).horizontalAdvance(name)) << "shown whole";
    corvane::test::Screenshot(QStringLiteral("intrusion-page-1440x900"), m_pPage.get());
}

}  // namespace event_management_rule_drawing_test

namespace event_management_rule_drawing_test {

// At the first-start size the camera tree keeps at least the form's width
// beside the camera pages that leave room for it (intrusion among
// them), so that a camera's own name reads at camera level; a page that needs
// more takes it from the tree, not from its texts, and every page still fits
// the window.
TEST_F(EventManagementRuleDrawingTest, AtTheFirstStartSizeTheCameraTreeKeepsRoomForCameraNames)
{
    const corvane::test::ClientLook look;
    const QSize room = OpenAtFirstStartSize(Corvane::IntrusionEvent);
    auto* panel = Find<QWidget>("widget_2");
    EXPECT_GE(panel->width(), 228) << "at least the form's width, as at 1440 x 900";
    auto* view = Find<CTreeViewWidget>("m_pCameraTreeViewWidget")->findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    const QModelIndex camera = corvane::test::Child(*view->model(), kGroup, kCamera);
    ASSERT_TRUE(camera.isValid());
    EXPECT_GT(view->visualRect(camera).width(), view->fontMetrics().horizontalAdvance(QStringLiteral("Perimeter Fence_")))
        << "the demo's two perimeter cameras are told apart";

    auto* stack = Find<QStackedWidget>("m_pStackedWidgetCameraEvent");
    for (int page = 0; page < stack->count(); ++page) {
        stack->setCurrentIndex(page);
        Pass();
        const QString name = stack->currentWidget()->objectName();
        EXPECT_LE(m_pPage->minimumSizeHint().width(), room.width()) << name.toStdString();
        EXPECT_GE(panel->width(), Corvane::kLeastTreePanelWidth) << name.toStdString();
    }
}

}  // namespace event_management_rule_drawing_test

namespace event_management_rule_drawing_test {

// The demo's longest camera and recorder alarm-input names, on devices of the
// demo's names.
constexpr char kCampus[] = "Campus Intelligent Recorder";
constexpr char kCampusCamera[] = "Loading Bay Analytics_Campus Intelligent Recorder";
constexpr char kOffice[] = "Office PC Recorder";
constexpr char kOfficeInput[] = "Office Door Contact_Office PC Recorder";

// The name's row shows it whole: the row is as wide as the name, its icon and
// its margins ask for.
bool ShowsWhole(const QTreeView& tree, const QModelIndex& row)
{
    return row.isValid() && tree.visualRect(row).width() >= tree.sizeHintForIndex(row).width();
}

// A tree panel takes the width its unfolded names need where the page beside
// it leaves room, and all the room the page leaves where it leaves less: at
// 1440 x 900 the demo's longest camera and alarm-input names read whole; at
// the first-start size the camera tree is wider than the form's 228 and the
// camera page beside it stands at its least width.
TEST_F(EventManagementRuleDrawingTest, TreePanelsTakeTheWidthTheirNamesNeedWhereThePageLeavesRoom)
{
    ASSERT_TRUE(AddRecorder(78, "CAMPUS-9", kCampus, "Loading Bay Analytics", nullptr));
    ASSERT_TRUE(AddRecorder(79, "OFFICE-9", kOffice, "Reception", "Office Door Contact"));
    Deliver();
    const corvane::test::ClientLook look;
    Open(Corvane::IntrusionEvent);
    auto* cameras = Find<CTreeViewWidget>("m_pCameraTreeViewWidget")->findChild<QTreeView*>();
    cameras->expandAll();
    m_pPage->resize(1438, 789);  // the room at 1440 x 900
    Pass();
    const QModelIndex camera = corvane::test::Child(*cameras->model(), kCampus, kCampusCamera);
    EXPECT_TRUE(ShowsWhole(*cameras, camera)) << cameras->visualRect(camera).width();

    m_pPage->resize(corvane::test::FirstStartPageArea());
    Pass();
    auto* panel = Find<QWidget>("widget_2");
    auto* work = Find<QWidget>("widget_3");
    EXPECT_GT(panel->width(), 228);
    EXPECT_EQ(work->width(), work->minimumSizeHint().width()) << "the camera page leaves the tree all it can";
    EXPECT_LE(m_pPage->minimumSizeHint().width(), corvane::test::FirstStartPageArea().width());

    Find<QTabWidget>("m_pTabWidget")->setCurrentIndex(1);
    auto* inputs = Find<CTreeViewWidget>("m_pAlarmInTreeViewWidget")->findChild<QTreeView*>();
    inputs->expandAll();
    m_pPage->resize(1438, 789);
    Pass();
    const QModelIndex input = corvane::test::Child(*inputs->model(), kOffice, kOfficeInput);
    EXPECT_TRUE(ShowsWhole(*inputs, input)) << inputs->visualRect(input).width();
}

}  // namespace event_management_rule_drawing_test

namespace event_management_rule_drawing_test {

// At the first-start size each linkage table of a camera page stands as tall
// as its heading and its rows (five at most, the client actions with Warning
// on Monitor): the page scrolls below its title line where the window is too
// short for it, and still fits the window's width.
TEST_F(EventManagementRuleDrawingTest, AtTheFirstStartSizeTheLinkageTablesShowTheirRows)
{
    const corvane::test::ClientLook look;
    const QSize room = OpenAtFirstStartSize(Corvane::IntrusionEvent);
    EXPECT_LE(m_pPage->minimumSizeHint().width(), room.width());
    EXPECT_LE(m_pPage->minimumSizeHint().height(), room.height());
    for (const char* name :
         {"m_pTableWidget_Intrusion_Alarmout", "m_pTableWidget_Intrusion_Record", "m_pTableWidget_Intrusion_Other"}) {
        auto* table = Find<QTreeView>(name);
        const int rows = table->model()->rowCount(table->rootIndex());
        int shown = 0;
        for (int row = 0; row < rows && shown < 5; ++row) {
            if (table->isRowHidden(row, table->rootIndex()))
                continue;
            ++shown;
            const QRect rect = table->visualRect(table->model()->index(row, 0, table->rootIndex()));
            EXPECT_LE(rect.bottom(), table->viewport()->height()) << name << " row " << row;
        }
        if (QScrollArea* area = CameraPageArea())
            area->ensureWidgetVisible(table, 0, 0);
        Pass();
        EXPECT_TRUE(QRect(QPoint(), room).contains(QRect(table->mapTo(m_pPage.get(), QPoint()), table->size())))
            << name << " is reached";
    }
    EXPECT_GE(Find<QTreeView>("m_pTableWidget_Intrusion_Other")->model()->rowCount(), 4);
}

}  // namespace event_management_rule_drawing_test
