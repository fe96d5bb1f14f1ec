#include "ui/EventManagement/CameraEvent.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "EventPageDouble.h"
#include "Featrix/PlaybackCapability.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ClientLook.h"
#include "support/ComboFieldInk.h"
#include "support/Screenshot.h"
#include "ui/EventManagement/FormTextFit.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui_EventManagement.h"

namespace camera_event_test {

using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using CorvaGUIToolkit::CDialogScript;
using event_page_double::CallsOf;
using event_page_double::CEventPageDouble;

constexpr int kStoreLogin = 72;
constexpr int kKinds = Corvane::CameraEventTypeCount;
const QString kQuestion = QStringLiteral("CorvaGUIToolkit::CWarningDlg");

// The tab with its nineteen pages replaced by doubles that note their calls.
class CDoubledCameraEvent : public Corvane::CCameraEvent
{
public:
    CDoubledCameraEvent(Ui::CEventManagement& form, QWidget* parent, QStringList& journal) : CCameraEvent(form, parent)
    {
        for (int kind = 0; kind < kKinds; ++kind) {
            delete Pages().value(kind);
            auto* page = new CEventPageDouble(form, parent, QString::number(kind), journal);
            Pages()[kind] = page;
            doubles.push_back(page);
        }
    }
    std::vector<CEventPageDouble*> doubles;
};

// A capability answer per kind of document; a kind left out is not answered.
using Documents = std::map<std::string, std::string>;

const char kEveryVideoPic[] =
    "<VideoPicAbility><MotionDetection><isSupport>true</isSupport></MotionDetection>"
    "<Tamper><isSupport>true</isSupport></Tamper><VideoLoss><isSupport>true</isSupport></VideoLoss></VideoPicAbility>";
const char kEveryAlarm[] = "<AlarmAbility><PIR><isSupport>true</isSupport></PIR></AlarmAbility>";
const char kEveryEvent[] =
    "<EventAbility><AudioException><isSupport>true</isSupport></AudioException>"
    "<DefocusDetection><isSupport>true</isSupport></DefocusDetection>"
    "<FaceDetection><isSupport>true</isSupport></FaceDetection>"
    "<TraversePlane><isSupport>true</isSupport></TraversePlane>"
    "<FieldDetection><isSupport>true</isSupport></FieldDetection>"
    "<SceneChangeDetection><isSupport>true</isSupport></SceneChangeDetection>"
    "<VCAException><isSupport>true</isSupport></VCAException></EventAbility>";
const char kEverySmart[] =
    "<SmartCap><isSupport>true</isSupport><isSupportRegionEntrance>true</isSupportRegionEntrance>"
    "<isSupportRegionExiting>true</isSupportRegionExiting><isSupportLoitering>true</isSupportLoitering>"
    "<isSupportPeopleGathering>true</isSupportPeopleGathering><isSupportFastMoving>true</isSupportFastMoving>"
    "<isSupportParking>true</isSupportParking><isSupportUnattendedBaggage>true</isSupportUnattendedBaggage>"
    "<isSupportObjectRemoval>true</isSupportObjectRemoval></SmartCap>";

Documents Everything()
{
    return {{"VideoPicAbility", kEveryVideoPic},
            {"AlarmAbility", kEveryAlarm},
            {"EventAbility", kEveryEvent},
            {"SmartCap", kEverySmart}};
}

// The site with "Store Recorder" (Till, Aisle) logged in, an operator with
// every right, and the tab built on a form of its own.
class CameraEventTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        simsite::DeviceInfo device;
        device.guid = "REC-9";
        device.name = "Store Recorder";
        device.address = "10.0.9.1";
        device.port = 8000;
        for (const char* name : {"Till", "Aisle"}) {
            simsite::ElementInfo channel;
            channel.number = static_cast<int>(device.channels.size()) + 1;
            channel.name = name;
            device.channels.push_back(channel);
        }
        ASSERT_TRUE(Site().AddDevice(kStoreLogin, device));
        ASSERT_TRUE(ImportMarb("REC-9"));
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Dataloom::CInformationMgr().ClearEventList();
        SetDocuments(Everything());
        Deliver();
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        m_pTab.reset();
        m_pHost.reset();
        Featrix::SetCapabilitySource(nullptr);
        Dataloom::CInformationMgr().ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    void SetDocuments(const Documents& documents)
    {
        Featrix::SetCapabilitySource([documents](int, int, const std::string& kind, std::string& document) {
            const auto found = documents.find(kind.substr(0, kind.find(':')));
            if (found == documents.end())
                return false;
            document = found->second;
            return true;
        });
    }

    void Build()
    {
        m_pHost = std::make_unique<QFrame>();
        m_form.setupUi(m_pHost.get());
        m_pTab = std::make_unique<CDoubledCameraEvent>(m_form, m_pHost.get(), m_journal);
        Deliver();
        m_journal.clear();
    }

    CTreeViewWidget* TreeView() const { return m_form.m_pCameraTreeViewWidget; }
    CorvaGUIToolkit::CComboBox* Kinds() const { return m_form.m_pComboBoxCameraEventType; }
    CEventPageDouble& Page(int kind) const { return *m_pTab->doubles[kind]; }

    // The operator picks a row of the tree; the change arrives queued.
    void Pick(const std::string& group, const std::string& camera = std::string())
    {
        const QAbstractItemModel& model = *TreeView()->GetModel();
        const QModelIndex index =
            camera.empty() ? corvane::test::RowNamed(model, group) : corvane::test::Child(model, group, camera);
        ASSERT_TRUE(index.isValid()) << group << "/" << camera;
        TreeView()->SetCurrentIndex(index);
        Deliver();
    }
    void PickTill() { Pick("Store Recorder", "Till_Store Recorder"); }

    // The kinds the list offers, in order.
    std::vector<int> Offered() const
    {
        std::vector<int> kinds;
        for (int i = 0; i < Kinds()->count(); ++i)
            kinds.push_back(Kinds()->itemData(i).toInt());
        return kinds;
    }
    void ChooseKind(int kind)
    {
        const int index = Kinds()->findData(kind);
        ASSERT_GE(index, 0) << kind;
        Kinds()->setCurrentIndex(index);
    }
    int CurrentKind() const { return Kinds()->currentData().toInt(); }
    QString TillID() const { return QString::number(CameraID("Till_Store Recorder")); }

    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    QStringList m_journal;
    Ui::CEventManagement m_form;
    std::unique_ptr<QFrame> m_pHost;
    std::unique_ptr<CDoubledCameraEvent> m_pTab;
};

const std::vector<int> kFullOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15, 17, 18};

TEST_F(CameraEventTest, StartsWithEveryKindAndNothingEditable)
{
    Build();
    EXPECT_EQ(Offered(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 9, 10, 11, 12, 13, 14, 16, 15}));
    EXPECT_EQ(Kinds()->itemText(Kinds()->findData(15)), "Object Removal Detection");
    EXPECT_EQ(Kinds()->itemText(Kinds()->findData(16)), "Unattended Baggage Detection");
    EXPECT_EQ(CurrentKind(), 0);
    EXPECT_FALSE(m_form.m_pBtnCameraEventSave->isEnabled());
    EXPECT_FALSE(m_form.m_pBtnCameraEventCopyto->isEnabled());
    EXPECT_EQ(TreeView()->GetModel()->index(0, 0).data().toString(),
              TreeView()->CurrentGroupViewIndex().data().toString());
}

TEST_F(CameraEventTest, ARowWithoutACameraDisablesThePageAndOffersEveryKind)
{
    Build();
    PickTill();
    ASSERT_TRUE(m_form.m_pBtnCameraEventSave->isEnabled());
    m_journal.clear();

    Pick("Store Recorder");
    EXPECT_EQ(Offered(), kFullOrder);
    EXPECT_FALSE(m_form.m_pBtnCameraEventSave->isEnabled());
    EXPECT_FALSE(m_form.m_pBtnCameraEventCopyto->isEnabled());
    EXPECT_FALSE(Page(0).enabled);
    EXPECT_TRUE(CallsOf(m_journal, "0").contains("Load(-1)"));
    EXPECT_TRUE(m_form.m_pLabelCameraEvent->GetFullText().isEmpty());
}

TEST_F(CameraEventTest, ACameraLoadsTheCurrentPageAndNamesItself)
{
    Build();
    PickTill();
    EXPECT_TRUE(CallsOf(m_journal, "0").contains("Load(" + TillID() + ")"));
    EXPECT_TRUE(Page(0).enabled);
    EXPECT_TRUE(m_form.m_pBtnCameraEventSave->isEnabled());
    EXPECT_EQ(m_form.m_pLabelCameraEvent->GetFullText(), "Till_Store Recorder Event Configuration");
    EXPECT_EQ(Offered(), kFullOrder);

    Page(0).loads = false;
    ChooseKind(1);
    ChooseKind(0);
    EXPECT_FALSE(m_form.m_pBtnCameraEventSave->isEnabled()) << "a page that does not load stays disabled";
}

// The operator goes through cameras of ever longer names in a window of the
// client's default size: the header cuts each name and tells it whole in its
// tool tip, and neither the page's least width nor the window's width grows.
TEST_F(CameraEventTest, LongCameraNamesNeverWidenTheWindow)
{
    simsite::DeviceInfo device;
    device.guid = "REC-LONG";
    device.name = "Headquarters Campus North Wing Network Video Recorder";
    device.address = "10.0.9.2";
    device.port = 8000;
    const std::vector<std::string> channels{
        "Loading Bay", "Loading Bay Gate Entrance Camera Facing The Street",
        "Loading Bay Gate Entrance Camera Facing The Street Towards The Visitor Car Park And Bicycle Shelter"};
    for (const std::string& name : channels) {
        simsite::ElementInfo channel;
        channel.number = static_cast<int>(device.channels.size()) + 1;
        channel.name = name;
        device.channels.push_back(channel);
    }
    ASSERT_TRUE(Site().AddDevice(kStoreLogin + 1, device));
    ASSERT_TRUE(ImportMarb("REC-LONG"));
    Build();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pHost.get());
    // The fixture owns the form's frame: the window only borrows it.
    const std::unique_ptr<QFrame, void (*)(QFrame*)> lent(m_pHost.get(), [](QFrame* host) { host->setParent(nullptr); });
    window.resize(1024, 768);
    window.show();
    PickTill();
    QApplication::processEvents();
    const int least = window.minimumSizeHint().width();
    const int width = window.width();

    for (const std::string& channel : channels) {
        const std::string camera = channel + "_" + device.name;
        Pick(device.name, camera);
        QApplication::processEvents();
        const QString header = QString::fromStdString(camera) + " Event Configuration";
        const auto* label = m_form.m_pLabelCameraEvent;
        EXPECT_EQ(label->GetFullText(), header) << camera;
        EXPECT_EQ(window.width(), width) << camera;
        EXPECT_EQ(window.minimumSizeHint().width(), least) << camera;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << camera;
        EXPECT_EQ(label->toolTip(), label->text() == header ? QString() : header) << camera;
        EXPECT_TRUE(window.rect().contains(m_form.m_pBtnCameraEventSave->geometry().translated(
            m_form.m_pBtnCameraEventSave->parentWidget()->mapTo(&window, QPoint())))) << "Save stays in the window";
    }
    EXPECT_NE(m_form.m_pLabelCameraEvent->text(), m_form.m_pLabelCameraEvent->GetFullText()) << "the longest is cut";
}

TEST_F(CameraEventTest, AnOfflineCameraLoadsButStaysDisabledWithEveryKind)
{
    SetDocuments({});
    Build();
    ASSERT_TRUE(Site().SetElementOnline(Site().FindDeviceByGUID("REC-9")->channels[0].guid, false));
    ASSERT_TRUE(WaitForCameraState("Till_Store Recorder", false, true));
    PickTill();
    EXPECT_EQ(Offered(), kFullOrder) << "an offline camera is not asked";
    EXPECT_TRUE(CallsOf(m_journal, "0").contains("Load(" + TillID() + ")"));
    EXPECT_FALSE(Page(0).enabled);
    EXPECT_FALSE(m_form.m_pBtnCameraEventSave->isEnabled());
    EXPECT_FALSE(m_form.m_pBtnCameraEventCopyto->isEnabled());
    EXPECT_TRUE(Dataloom::CInformationMgr().GetEventList().contains("Till_Store Recorder: Camera is offline."));
}

TEST_F(CameraEventTest, WithoutTheEventRightNothingIsEditable)
{
    Build();
    PickTill();
    ASSERT_TRUE(m_form.m_pBtnCameraEventSave->isEnabled());
    m_operator.refused.insert(corvane::Permission::EventConfig);
    m_pTab->Update();
    EXPECT_FALSE(m_form.m_pBtnCameraEventSave->isEnabled()) << "rechecked after a user switch";
    EXPECT_FALSE(Page(0).enabled);

    Pick("Store Recorder", "Aisle_Store Recorder");
    EXPECT_FALSE(m_form.m_pBtnCameraEventSave->isEnabled());
    EXPECT_FALSE(m_form.m_pBtnCameraEventCopyto->isEnabled());
    EXPECT_FALSE(Page(0).enabled);
}

TEST_F(CameraEventTest, ChangingTheKindWithUnsavedChangesAsksOnceAndRestoresOnRefusal)
{
    Build();
    PickTill();
    Page(0).changed = true;
    m_journal.clear();
    CDialogScript::Clear();
    CDialogScript::Push(0, kQuestion);
    ChooseKind(2);
    EXPECT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CallsOf(m_journal, "0"), (QStringList{"IsChanged", "Restore", "StopPreview"}));
    EXPECT_TRUE(CallsOf(m_journal, "2").contains("Load(" + TillID() + ")"));
    EXPECT_EQ(m_form.m_pStackedWidgetCameraEvent->currentIndex(), 2);
}

TEST_F(CameraEventTest, IsChangedSavesOnConfirmationAndStillAnswersFalse)
{
    Build();
    PickTill();
    Page(0).changed = true;
    m_journal.clear();
    CDialogScript::Push(1, kQuestion);
    EXPECT_FALSE(m_pTab->IsChanged());
    EXPECT_EQ(CallsOf(m_journal, "0"), (QStringList{"IsChanged", "OnBtnSave"}));
    EXPECT_FALSE(m_pTab->IsChanged()) << "nothing changed: no question";
}

TEST_F(CameraEventTest, EveryKindLeavesSaveAndCopyEnabled)
{
    Build();
    PickTill();
    for (int kind : kFullOrder) {
        ChooseKind(kind);
        EXPECT_TRUE(m_form.m_pBtnCameraEventSave->isEnabled()) << kind;
        EXPECT_TRUE(m_form.m_pBtnCameraEventCopyto->isEnabled()) << kind;
    }
}

TEST_F(CameraEventTest, SaveAndCopyGoToTheCurrentPage)
{
    Build();
    PickTill();
    ChooseKind(6);
    m_journal.clear();
    QTest::mouseClick(m_form.m_pBtnCameraEventSave, Qt::LeftButton);
    QTest::mouseClick(m_form.m_pBtnCameraEventCopyto, Qt::LeftButton);
    EXPECT_EQ(m_journal, (QStringList{"6:OnBtnSave", "6:OnCopyto"}));
}

TEST_F(CameraEventTest, StopPreviewReachesTheTwelveLivePagesAndUpdateAllNineteen)
{
    Build();
    m_pTab->StopPreview();
    EXPECT_EQ(m_journal, (QStringList{"0:StopPreview", "1:StopPreview", "7:StopPreview", "8:StopPreview",
                                      "9:StopPreview", "10:StopPreview", "12:StopPreview", "13:StopPreview",
                                      "11:StopPreview", "15:StopPreview", "16:StopPreview", "14:StopPreview"}));
    m_journal.clear();
    m_pTab->Update();
    QStringList updates;
    for (int kind = 0; kind < kKinds; ++kind)
        updates << QString::number(kind) + ":Update";
    EXPECT_EQ(m_journal, updates);
    m_journal.clear();
    m_pTab->RestorePreview();
    EXPECT_EQ(m_journal, QStringList{"0:RestorePreview"});
}

TEST_F(CameraEventTest, TheKindsOfferedFollowTheCameraCapabilities)
{
    Documents noSmart = Everything();
    noSmart.erase("SmartCap");
    Documents exitingWithoutLeading = Everything();
    exitingWithoutLeading["SmartCap"] =
        "<SmartCap><isSupportRegionEntrance>true</isSupportRegionEntrance>"
        "<isSupportRegionExiting>true</isSupportRegionExiting></SmartCap>";
    const struct
    {
        const char* what;
        Documents documents;
        int kindBefore;
        std::vector<int> offered;
        int kindAfter;
    } cases[] = {
        {"everything, in the full order", Everything(), 15, kFullOrder, 15},
        {"no smart capability: the first kind takes over", noSmart, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18}, 0},
        {"region exiting needs the leading flag", exitingWithoutLeading, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 18}, 0},
    };
    for (const auto& c : cases) {
        SetDocuments(c.documents);
        Build();
        ChooseKind(c.kindBefore);
        m_journal.clear();
        PickTill();
        EXPECT_EQ(Offered(), c.offered) << c.what;
        EXPECT_EQ(CurrentKind(), c.kindAfter) << c.what;
        EXPECT_EQ(m_form.m_pStackedWidgetCameraEvent->currentIndex(), c.kindAfter) << c.what;
        EXPECT_TRUE(CallsOf(m_journal, QString::number(c.kindAfter)).contains("Load(" + TillID() + ")")) << c.what;
        // The camera change asks the page shown; the kind change that follows asks the new one.
        EXPECT_EQ(CallsOf(m_journal, QString::number(c.kindBefore)).count("IsChanged"), 1) << c.what;
        if (c.kindBefore != c.kindAfter) {
            EXPECT_EQ(CallsOf(m_journal, QString::number(c.kindAfter)).count("IsChanged"), 1) << c.what;
        }
        m_pTab.reset();
        m_pHost.reset();
    }
}

// The emptied list says why, whole, in the client's look and in the form's
// widths as the event-management page fits them, where the kind would stand.
TEST_F(CameraEventTest, ACameraReportingNothingEmptiesTheListAndKeepsThePage)
{
    const corvane::test::ClientLook look;
    SetDocuments({});
    Build();
    Corvane::FitEventFormToText(*m_pHost);
    ChooseKind(5);
    PickTill();
    EXPECT_TRUE(Offered().empty());
    CorvaGUIToolkit::CComboBox& kinds = *Kinds();
    EXPECT_EQ(kinds.currentIndex(), -1);
    const QRect said = corvane::test::InkInComboField(kinds, *m_pHost);
    const int whole = QFontMetrics(kinds.font()).horizontalAdvance(QStringLiteral("No configurable event"));
    EXPECT_NEAR(said.width(), whole, whole / 10) << "the list says why, whole";
    corvane::test::Screenshot("camera-event-no-kind", kinds.window());
    EXPECT_EQ(m_form.m_pStackedWidgetCameraEvent->currentIndex(), 5);
    EXPECT_TRUE(CallsOf(m_journal, "5").contains("Load(" + TillID() + ")"));
}

// The client-action tables of the nineteen pages.
std::vector<CorvaGUIToolkit::CTableWidget*> ActionTables(Ui::CEventManagement& f)
{
    return {f.m_pTableWidget_Motion_Other,   f.m_pTableWidget_Pir_Other,       f.m_pTableWidget_Cover_Other,
            f.m_pTableWidget_VILost_Other,   f.m_pTableWidgetAudioOther,       f.m_pTableWidgetDefocusOther,
            f.m_pTableWidget_TPlane_Other,   f.m_pTableWidget_Intrusion_Other, f.m_pTableWidgetFaceOther,
            f.m_pTableWidgetSceneOther,      f.m_pTableWidget_VCAD_Other,      f.m_pTableWidget_Entrance_Other,
            f.m_pTableWidget_Exiting_Other,  f.m_pTableWidget_Loitering_Other, f.m_pTableWidget_Rapid_Other,
            f.m_pTableWidget_Group_Other,    f.m_pTableWidget_Parking_Other,   f.m_pTableWidget_Baggage_Other,
            f.m_pTableWidget_UnBaggage_Other};
}

std::vector<QComboBox*> SoundBoxes(Ui::CEventManagement& f)
{
    return {f.m_pComboxMotionSound,  f.m_pComboxPirSound,       f.m_pComboxTamperSound, f.m_pComboxVLostSound,
            f.m_pComboxAudioSound,   f.m_pComboxDefoucsSound,   f.m_pComboxTPlaneSound, f.m_pComboxIntrsionSound,
            f.m_pComboxFaceSound,    f.m_pComboxSceneSound,     f.m_pComboxVCADSound,   f.m_pComboxEntranceSound,
            f.m_pComboxExitingSound, f.m_pComboxLoiteringSound, f.m_pComboxRapidSound,  f.m_pComboxGroupSound,
            f.m_pComboxParkingSound, f.m_pComboxBaggageSound,   f.m_pComboxUnBagSound};
}

TEST_F(CameraEventTest, EveryPageListsTheClientActionsWithoutTheEMapRow)
{
    Build();
    const QStringList rows{"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"};
    for (CorvaGUIToolkit::CTableWidget* table : ActionTables(m_form)) {
        ASSERT_EQ(table->TopLevelItemCount(), 4) << table->objectName().toStdString() << ": only encoders supported";
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(table->GetText(row, 0), rows[row]);
            EXPECT_EQ(table->GetCheckState(row, 0), Qt::Unchecked);
        }
        EXPECT_FALSE(table->isRowHidden(2, table->rootIndex()));
        EXPECT_TRUE(table->isRowHidden(3, table->rootIndex())) << "no e-map plug-in";
    }
}

TEST_F(CameraEventTest, TheMonitorRowIsAddedOnceWhenDecodersAreSupported)
{
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    Build();
    m_pTab->SetTvWallConfigItem();
    for (CorvaGUIToolkit::CTableWidget* table : ActionTables(m_form)) {
        ASSERT_EQ(table->TopLevelItemCount(), 5) << table->objectName().toStdString();
        EXPECT_EQ(table->GetText(4, 0), "Warning on Monitor");
        EXPECT_EQ(table->GetCheckState(4, 0), Qt::Unchecked);
        EXPECT_TRUE(table->isRowHidden(3, table->rootIndex()));
    }
}

TEST_F(CameraEventTest, CustomSoundsFollowTheDefaultSoundOfEveryPage)
{
    Build();
    const std::vector<QComboBox*> boxes = SoundBoxes(m_form);
    const std::vector<bool> exception{false, false, true,  true,  true,  true,  false, false, false, true,
                                      false, false, false, false, false, false, false, false, false};
    const int before = boxes.front()->count();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ASSERT_EQ(boxes[i]->count(), before) << boxes[i]->objectName().toStdString();
        EXPECT_EQ(boxes[i]->itemData(0).toInt(), exception[i] ? 2 : 1);
        EXPECT_EQ(boxes[i]->itemText(0), exception[i] ? "Audio | Video Exception Sound" : "Motion Sound");
    }
    EXPECT_EQ(m_form.m_pTableWidget_Motion_Other->indexWidget(m_form.m_pTableWidget_Motion_Other->GetIndex(0, 1)),
              m_form.m_pComboxMotionSound);

    unsigned int id = 0;
    ASSERT_TRUE(Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig()->NewAlarmSound(
        id, "Siren", "siren.wav"));
    Controller()->AlarmSoundChanged();
    for (QComboBox* box : boxes) {
        ASSERT_EQ(box->count(), before + 1) << box->objectName().toStdString();
        EXPECT_EQ(box->itemText(before), "Siren");
        EXPECT_EQ(box->itemData(before).toUInt(), id);
    }
    QStringList updated;
    for (int kind = 0; kind < kKinds; ++kind)
        updated << QString::number(kind) + ":UpdateAlarmSound";
    EXPECT_EQ(m_journal, updated) << "every page selects its stored sound again";
}

// A page working behind the wait dialog keeps its sound box until the dialog has gone.
TEST_F(CameraEventTest, SoundsChangedDuringAWaitAreAppliedAfterIt)
{
    Build();
    const int before = m_form.m_pComboxMotionSound->count();
    unsigned int id = 0;
    ASSERT_TRUE(Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig()->NewAlarmSound(id, "Bell",
                                                                                                           "bell.wav"));
    int countDuringWait = -1;
    {
        CorvaGUIToolkit::CChaseDialog wait(m_pHost.get(), QString(), "Processing...", false);
        QTimer::singleShot(0, &wait, [&] {
            Controller()->AlarmSoundChanged();
            QCoreApplication::processEvents();
            countDuringWait = m_form.m_pComboxMotionSound->count();
            wait.OnStopChaseByAccept();
        });
        wait.exec();
    }
    Deliver();
    EXPECT_EQ(countDuringWait, before);
    EXPECT_EQ(m_form.m_pComboxMotionSound->count(), before + 1);
    EXPECT_EQ(m_form.m_pComboxMotionSound->itemText(before), "Bell");
}

TEST_F(CameraEventTest, RemovingRowsUnloadsAGoneCamera)
{
    Build();
    PickTill();
    Page(0).changed = true;
    m_journal.clear();
    CDialogScript::Clear();
    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Store Recorder")));
    Deliver();
    Deliver();
    EXPECT_TRUE(m_form.m_pLabelCameraEvent->GetFullText().isEmpty());
    EXPECT_FALSE(m_form.m_pBtnCameraEventSave->isEnabled());
    EXPECT_EQ(CDialogScript::Journal().size(), 0u) << "changes of a camera that has gone are dropped unasked";
}

}  // namespace camera_event_test
