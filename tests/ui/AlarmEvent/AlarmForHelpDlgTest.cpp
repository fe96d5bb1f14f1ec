// The help-call pane over a station of the simulated site whose one camera
// it plays: what it sends to the station for each button, what it shows,
// the row statuses it writes, and a pane that has no station camera.
#include "HelpCallFixture.h"

#include <QTemporaryDir>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Livecore/Livecore.h"
#include "NuvexSDK/HelpCallStation.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"

namespace alarm_preview_test {

using Corvane::AlarmForHelpDlg;
using Corvane::AlarmForHelpMgr;

class AlarmForHelpDlgTest : public CHelpCallFixture
{
protected:
    void SetUp() override
    {
        CHelpCallFixture::SetUp();
        m_slot = new Corvane::SplitWidget(m_model.get(), &m_calls, m_window.get());
    }

    // A call of the station on that camera, shown in the slot's pane.
    AlarmForHelpDlg* Answerable(unsigned int camera, const char* cid = "1129")
    {
        AddCallAlarm(1, camera);
        Corvane::CCallListModel::CallListStruct call;
        call.uAlarmIndex = 1;
        call.guidDevice = kStation;
        call.qstrDeviceName = QStringLiteral("Lobby Call Point");
        call.qstrCIDCode = QString::fromLatin1(cid);
        call.uCameraID = camera;
        call.iStatus = Corvane::CallShown;
        m_row = m_calls.AppendRow(m_calls.RootItem(), call);
        m_slot->StartPreview(m_row);
        Settle(kConnectDelayMs + 100);
        return m_slot->Pane();
    }
    template <class T>
    T* Child(const char* name) const
    {
        return m_slot->Pane()->findChild<T*>(QLatin1String(name));
    }
    static std::vector<std::uint8_t> Outputs()
    {
        return *Site().Config().Read(kStation, simsite::kStationOutputsBlock, -1);
    }
    int RowStatus() const { return m_row->data(Corvane::CallRoleStatus).toInt(); }

    Corvane::CCallListModel m_calls;
    Corvane::SplitWidget* m_slot = nullptr;
    CorvaGUIToolkit::CStandardItem* m_row = nullptr;
};

TEST_F(AlarmForHelpDlgTest, ThePaneTakesTheStationsLoginFromItsCamera)
{
    AlarmForHelpDlg* pane = Answerable(StationCamera());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->m_lUserID, kStationLogin);
    EXPECT_FALSE(Child<QFrame>("m_pFrameTool")->isHidden());
    EXPECT_EQ(Child<QLabel>("m_pLabelArea")->text(), QStringLiteral("Lobby Call Point"));
    EXPECT_TRUE(m_window->AlarmForHelpDlgSet().contains(pane));
}

TEST_F(AlarmForHelpDlgTest, EachOutputButtonSwitchesItsOutputAndOffersTheNextAction)
{
    const struct
    {
        const char* button;
        AlarmForHelpMgr::EnumOtherStatus status;
        const char* tipOpen;
        const char* tipClosed;
    } outputs[] = {
        {"m_pElecLockerBtn", AlarmForHelpMgr::StatusElectricLock, "Close Elec", "Open Elec"},
        {"m_pSirenBtn", AlarmForHelpMgr::StatusSiren, "Close Siren", "Open Siren"},
        {"m_pAlarmLampBtn", AlarmForHelpMgr::StatusAlarmLamp, "Close Lamp", "Open Lamp"},
    };
    ASSERT_NE(Answerable(StationCamera()), nullptr);
    for (const auto& o : outputs) {
        auto* button = Child<CorvaGUIToolkit::CPushButton>(o.button);
        bool open = true;
        button->click();
        ASSERT_TRUE(AlarmForHelpMgr::Instance()->GetOtherStatus(kStationLogin, o.status, open)) << o.button;
        EXPECT_TRUE(open) << o.button;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(o.tipOpen)) << o.button;
        button->click();
        ASSERT_TRUE(AlarmForHelpMgr::Instance()->GetOtherStatus(kStationLogin, o.status, open)) << o.button;
        EXPECT_FALSE(open) << o.button;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(o.tipClosed)) << o.button;
    }
}

TEST_F(AlarmForHelpDlgTest, WithoutTheAlarmHostRightNoOutputCommandGoesOut)
{
    ASSERT_NE(Answerable(StationCamera()), nullptr);
    m_users.everyRight = false;
    Child<CorvaGUIToolkit::CPushButton>("m_pElecLockerBtn")->click();
    bool open = true;
    ASSERT_TRUE(AlarmForHelpMgr::Instance()->GetOtherStatus(kStationLogin, AlarmForHelpMgr::StatusElectricLock, open));
    EXPECT_FALSE(open);
    EXPECT_EQ(Child<CorvaGUIToolkit::CPushButton>("m_pElecLockerBtn")->toolTip(), QStringLiteral("Open Elec"));
}

TEST_F(AlarmForHelpDlgTest, ReportedOutputStatesSetTheButtonsAndTheNextClick)
{
    AlarmForHelpDlg* pane = Answerable(StationCamera());
    ASSERT_NE(pane, nullptr);
    auto* lamp = Child<CorvaGUIToolkit::CPushButton>("m_pAlarmLampBtn");
    pane->SetOtherStatus(AlarmForHelpMgr::StatusAlarmLamp, true);
    EXPECT_EQ(lamp->toolTip(), QStringLiteral("Close Alarm Lamp"));
    ASSERT_TRUE(AlarmForHelpMgr::Instance()->AssistantControl(kStationLogin, AlarmForHelpMgr::AssistantAlarmLamp, true));
    lamp->click();
    bool open = true;
    ASSERT_TRUE(AlarmForHelpMgr::Instance()->GetOtherStatus(kStationLogin, AlarmForHelpMgr::StatusAlarmLamp, open));
    EXPECT_FALSE(open) << "the report said on, so the click switches it off";
    EXPECT_EQ(lamp->toolTip(), QStringLiteral("Open Lamp"));
    pane->SetOtherStatus(AlarmForHelpMgr::StatusSiren, true);
    EXPECT_EQ(Child<CorvaGUIToolkit::CPushButton>("m_pSirenBtn")->toolTip(), QStringLiteral("Close Siren"));
    pane->SetOtherStatus(AlarmForHelpMgr::StatusElectricLock, false);
    EXPECT_EQ(Child<CorvaGUIToolkit::CPushButton>("m_pElecLockerBtn")->toolTip(), QStringLiteral("Open Elec"));
}

TEST_F(AlarmForHelpDlgTest, TimeOutAndCallingAgainRewriteTheRow)
{
    AlarmForHelpDlg* pane = Answerable(StationCamera());
    ASSERT_NE(pane, nullptr);
    pane->SetTimeout();
    EXPECT_EQ(pane->CallState(), 5);
    EXPECT_EQ(RowStatus(), Corvane::CallTimedOut);
    EXPECT_FALSE(m_row->isEnabled());
    EXPECT_FALSE(Child<QFrame>("m_pFrameTool")->isEnabled());
    pane->ReInit(m_row);
    EXPECT_EQ(pane->CallState(), 0);
    EXPECT_EQ(RowStatus(), Corvane::CallShown);
    EXPECT_TRUE(m_row->isEnabled());
    EXPECT_TRUE(Child<QFrame>("m_pFrameTool")->isEnabled());
    EXPECT_TRUE(m_window->AlarmForHelpDlgSet().contains(pane));
}

TEST_F(AlarmForHelpDlgTest, ClosingAndRefusingEndTheRowAndFreeTheSlot)
{
    const struct
    {
        const char* name;
        void (AlarmForHelpDlg::*action)();
        int answers;
    } cases[] = {
        {"close", &AlarmForHelpDlg::OnCloseBtnClicked, 1},
        {"refuse", &AlarmForHelpDlg::OnRefuse, 2},
    };
    for (const auto& c : cases) {
        AlarmForHelpDlg* pane = Answerable(StationCamera());
        ASSERT_NE(pane, nullptr) << c.name;
        int answered = 0;
        QObject::connect(pane, &AlarmForHelpDlg::SignalAnwserHelpAlarm, [&answered] { ++answered; });
        (pane->*c.action)();
        EXPECT_EQ(answered, c.answers) << c.name;
        EXPECT_EQ(RowStatus(), Corvane::CallOver) << c.name;
        EXPECT_EQ(m_slot->Pane(), nullptr) << c.name;
        EXPECT_TRUE(m_slot->Available()) << c.name;
        EXPECT_TRUE(m_window->AlarmForHelpDlgSet().isEmpty()) << c.name;
        m_model->removeRows(0, m_model->rowCount());
    }
}

// A command the station refuses is told at the bottom right with the
// device's reason and kept among the events; the pane stays as it was.
TEST_F(AlarmForHelpDlgTest, ACommandTheStationRefusesIsShownAndKeptAmongTheEvents)
{
    const struct
    {
        const char* button;
        std::uint32_t command;
        const char* message;
    } cases[] = {
        {"m_pBtnRefuse", NVX_HELP_CALL_CONTROL, "Refuse operate failed!"},
        {"m_pElecLockerBtn", simsite::kStationOutputsBlock, "Open elec locker failed!"},
        {"m_pSirenBtn", simsite::kStationOutputsBlock, "Open siren failed!"},
        {"m_pAlarmLampBtn", simsite::kStationOutputsBlock, "Open alarm lamp failed!"},
        {"m_pWaitBtn", NVX_HELP_CALL_CONTROL, "Call wait operate failed!"},
    };
    const QString reason = m_client->GetErrorInfoByCode(Foundry::Error::kSourceNetSDK, 29);
    ASSERT_FALSE(reason.isEmpty());
    for (const auto& c : cases) {
        AlarmForHelpDlg* pane = Answerable(StationCamera());
        ASSERT_NE(pane, nullptr) << c.button;
        auto* button = Child<CorvaGUIToolkit::CPushButton>(c.button);
        ASSERT_TRUE(button->isEnabled()) << c.button;
        const QString tip = button->toolTip();
        Dataloom::CInformationMgr().ClearEventList();
        Site().Config().SetFault(kStation, c.command, {29, 0});
        button->click();
        Site().Config().ClearFault(kStation, c.command);

        const QString told = QString::fromLatin1(c.message) + reason;
        EXPECT_TRUE(corvane::test::ShownNotices().contains(told)) << c.button;
        EXPECT_EQ(Dataloom::CInformationMgr().GetEventList(), QStringList{told}) << c.button;
        ASSERT_EQ(m_slot->Pane(), pane) << c.button << ": the call goes on";
        EXPECT_EQ(pane->CallState(), 0) << c.button;
        EXPECT_EQ(RowStatus(), Corvane::CallShown) << c.button;
        EXPECT_EQ(button->toolTip(), tip) << c.button;
        m_slot->DestroyAlarmForHelpDlg();
        m_model->removeRows(0, m_model->rowCount());
        Dataloom::CInformationMgr().CloseAllNotices();
    }
}

TEST_F(AlarmForHelpDlgTest, APaneWithoutTheStationsCameraShowsVideoOnly)
{
    const struct
    {
        const char* name;
        unsigned int camera;
        int rowStatus;
    } cases[] = {
        {"another device's camera", Cam("Roof"), 0},
        {"no camera at all", 0, Corvane::CallShown},
    };
    for (const auto& c : cases) {
        AlarmForHelpDlg* pane = Answerable(c.camera);
        ASSERT_NE(pane, nullptr) << c.name;
        EXPECT_TRUE(Child<QFrame>("m_pFrameTool")->isHidden()) << c.name;
        EXPECT_EQ(RowStatus(), c.rowStatus) << c.name;
        m_slot->DestroyAlarmForHelpDlg();
        m_model->removeRows(0, m_model->rowCount());
    }
}

TEST_F(AlarmForHelpDlgTest, ShowingThePaneReadsTheVolumesAndAFailedReadIsReported)
{
    AlarmForHelpDlg* pane = Answerable(StationCamera());
    ASSERT_NE(pane, nullptr);
    Site().Config().SetFault(kStation, simsite::kStationVolumeInBlock, {23, 0});
    EXPECT_EQ(pane->GetVolumnIn(), 65535);
    EXPECT_EQ(pane->GetVolumnOut(), 6) << "the station's own loudspeaker volume";
    EXPECT_TRUE(corvane::test::ShownNotices().join(QLatin1Char('\n')).contains(QStringLiteral("Get volumn in failed!")));
    ASSERT_TRUE(pane->SetVolumnOut(9));
    EXPECT_EQ(pane->GetVolumnOut(), 9);
}

// The tool bar offers what the station's capability block offers; the
// answer button waits for an intercom that can take the answer.
TEST_F(AlarmForHelpDlgTest, TheStationsOfferChoosesTheToolBarsControls)
{
    using Controls = simsite::DeviceInfo::HelpCallControls;
    const struct
    {
        const char* name;
        bool Controls::*withdrawn;
        const char* control;
    } cases[] = {
        {"call wait", &Controls::callWait, "m_pWaitBtn"},     {"refuse", &Controls::refuse, "m_pBtnRefuse"},
        {"lock", &Controls::electricLock, "m_pElecLockerBtn"}, {"siren", &Controls::siren, "m_pSirenBtn"},
        {"volume in", &Controls::volumeIn, "m_pVolumnIn"},    {"volume out", &Controls::volumeOut, "m_pVolumnOut"},
        {"lamp", &Controls::alarmLamp, "m_pAlarmLampBtn"},
    };
    for (const auto& c : cases) {
        ChangeStation([&c](simsite::DeviceInfo& station) {
            station.helpCallControls = Controls();
            station.helpCallControls.*c.withdrawn = false;
        });
        ASSERT_NE(Answerable(StationCamera()), nullptr) << c.name;
        const QLayout* tools = Child<QFrame>("m_pFrameTool")->layout();
        int spacers = 0;
        for (int i = 0; i < tools->count(); ++i)
            spacers += tools->itemAt(i)->spacerItem() ? 1 : 0;
        EXPECT_TRUE(Child<QWidget>(c.control)->isHidden()) << c.name;
        EXPECT_EQ(spacers, 8) << c.name << ": its spacer went with it";
        EXPECT_FALSE(Child<QWidget>("m_pAnswerBtn")->isHidden()) << c.name;
        for (const char* other : {"m_pWaitBtn", "m_pBtnRefuse", "m_pElecLockerBtn", "m_pSirenBtn", "m_pVolumnIn",
                                  "m_pVolumnOut", "m_pAlarmLampBtn"}) {
            if (std::string(other) != c.control) {
                EXPECT_FALSE(Child<QWidget>(other)->isHidden()) << c.name << ": " << other;
            }
        }
        m_slot->DestroyAlarmForHelpDlg();
        m_model->removeRows(0, m_model->rowCount());
    }
}

TEST_F(AlarmForHelpDlgTest, TheAnswerButtonFollowsTheIntercomStatus)
{
    const struct
    {
        const char* name;
        std::string document;
        bool refused;
        bool answerable;
    } cases[] = {
        {"ringing", IntercomStatus("1"), false, true},
        {"ringing among other states", IntercomStatus("3,1"), false, true},
        {"talking to another intercom", IntercomStatus("2"), false, false},
        {"no state at all", IntercomStatus(""), false, false},
        {"a document that is no status", "<Other/>", false, false},
        {"the read refused", IntercomStatus("2"), true, true},
    };
    for (const auto& c : cases) {
        ChangeStation([&c](simsite::DeviceInfo& station) {
            station.capabilities["AlarmForHelpIntercomStatus"] = c.document;
        });
        if (c.refused)
            Site().ScriptOutcome("Featrix_AlarmForHelpIntercomStatus", simsite::Outcome::Failure(23));
        ASSERT_NE(Answerable(StationCamera()), nullptr) << c.name;
        EXPECT_EQ(Child<QWidget>("m_pAnswerBtn")->isEnabled(), c.answerable) << c.name;
        m_slot->DestroyAlarmForHelpDlg();
        m_model->removeRows(0, m_model->rowCount());
    }
}

// The pane's video window, a child of its slot.
CStreamPlayWindow* AlarmForHelpDlgTestVideo(Corvane::SplitWidget* slot)
{
    return slot->findChild<CStreamPlayWindow*>();
}

// The answer button talks to the station; a second click rejects the call
// and the pane goes away. A video window that already talks is not taken.
TEST_F(AlarmForHelpDlgTest, AnsweringTalksAndASecondClickRejects)
{
    AlarmForHelpDlg* pane = Answerable(StationCamera());
    ASSERT_NE(pane, nullptr);
    int answered = 0;
    QObject::connect(pane, &AlarmForHelpDlg::SignalAnwserHelpAlarm, [&answered] { ++answered; });
    auto* answer = Child<CorvaGUIToolkit::CPushButton>("m_pAnswerBtn");
    CStreamPlayWindow* video = AlarmForHelpDlgTestVideo(m_slot);
    video->StartVoiceTalkCtrl();
    ASSERT_TRUE(video->IsVoiceTalk()) << "someone talks in the window already";
    answer->click();
    EXPECT_TRUE(corvane::test::ShownNotices().join(QLatin1Char('\n')).contains(
        QStringLiteral("Start voice talk failed! The voice is talk.")));
    EXPECT_EQ(pane->CallState(), 0);
    EXPECT_EQ(RowStatus(), Corvane::CallShown);
    ASSERT_TRUE(video->StopVoiceTalkCtrl());
    answered = 0;

    answer->click();
    EXPECT_EQ(answered, 1);
    ASSERT_TRUE(video->IsVoiceTalk());
    EXPECT_EQ(pane->CallState(), 1);
    EXPECT_EQ(RowStatus(), Corvane::CallAnswered);
    EXPECT_EQ(answer->toolTip(), QStringLiteral("Reject"));
    EXPECT_FALSE(Child<QWidget>("m_pBtnRefuse")->isEnabled());
    EXPECT_FALSE(Child<QWidget>("m_pWaitBtn")->isEnabled());

    answer->click();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(RowStatus(), Corvane::CallOver);
    EXPECT_EQ(m_slot->Pane(), nullptr) << "the rejected call's pane goes";
    EXPECT_TRUE(m_slot->Available());
}

// A station in the client's voice broadcast is answered only once the
// operator agrees to end the broadcast.
TEST_F(AlarmForHelpDlgTest, AnsweringABroadcastingStationAsksFirst)
{
    const struct
    {
        const char* name;
        int answer;
        bool talks;
    } cases[] = {
        {"declined", 0, false},
        {"confirmed", 1, true},
    };
    for (const auto& c : cases) {
        AlarmForHelpDlg* pane = Answerable(StationCamera());
        ASSERT_NE(pane, nullptr) << c.name;
        corvane::IAbstractDevice* station = m_client->GetIDeviceByGUID(kStation);
        ASSERT_NE(station, nullptr) << c.name;
        CorvaGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->AddtoBroadcastQueue(station, 1, true, -1);
        int answered = 0;
        QObject::connect(pane, &AlarmForHelpDlg::SignalAnwserHelpAlarm, [&answered] { ++answered; });
        CorvaGUIToolkit::CDialogScript::Clear();
        CorvaGUIToolkit::CDialogScript::Push(c.answer);
        pane->OnAnswer();
        const auto journal = CorvaGUIToolkit::CDialogScript::Journal();
        ASSERT_EQ(journal.size(), 1u) << c.name;
        EXPECT_EQ(journal.front().Title, QStringLiteral("Information")) << c.name;
        EXPECT_EQ(pane->DeviceIsBroadcast(), !c.talks) << c.name;
        EXPECT_EQ(answered, c.talks ? 1 : 0) << c.name;
        EXPECT_EQ(AlarmForHelpDlgTestVideo(m_slot)->IsVoiceTalk(), c.talks) << c.name;
        EXPECT_EQ(RowStatus(), c.talks ? Corvane::CallAnswered : Corvane::CallShown) << c.name;
        pane->StopVoiceTalk();
        CorvaGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->RemoveFromBroadcastQueue(station, 1);
        m_slot->DestroyAlarmForHelpDlg();
        m_model->removeRows(0, m_model->rowCount());
    }
}

// A pane that records keeps its slot until the recording file is written.
TEST_F(AlarmForHelpDlgTest, ClosingWhileRecordingWaitsForTheRecordingFile)
{
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    Livecore::SetSaveFolders(Livecore::SaveFolders{folders.path().toStdString(), folders.path().toStdString(), false});
    AlarmForHelpDlg* pane = Answerable(StationCamera());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(AlarmForHelpDlgTestVideo(m_slot)->GetLiveViewController()->StartManualRecord());
    Settle(200);
    ASSERT_TRUE(pane->IsManualRecord());
    pane->OnCloseBtnClicked();
    EXPECT_EQ(m_slot->Pane(), pane) << "the recording is being finished";
    EXPECT_FALSE(m_slot->Available());
    EXPECT_EQ(RowStatus(), Corvane::CallOver);
    Settle(200);
    EXPECT_EQ(m_slot->Pane(), nullptr) << "the written file ends the pane";
    EXPECT_TRUE(m_slot->Available());
    EXPECT_TRUE(m_window->AlarmForHelpDlgSet().isEmpty());
    Livecore::SetSaveFolders(std::nullopt);
}

}  // namespace alarm_preview_test
