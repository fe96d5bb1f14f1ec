// The camera-state dialog: rows of the device's work state for the camera's
// channel, the linked computers' addresses, and a refresh that never keeps
// the GUI thread longer than one query's time-out.
#include "CorvaPlayWindow/ui/PlayWindow/CameraStateWindow.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaPlayWindow/ui/PlayWindow/UpdateStreamStateObj.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/WorkState.h"
#include "SimulatedSite/Site.h"
#include "platform/Rewindcore/RewindcoreSite.h"
#include "support/Screenshot.h"

namespace camera_state_window_test {

constexpr int kLoginID = 5;
constexpr unsigned int kCameraID = 12;

corvane::CameraStruct CameraRecord(int channelNo)
{
    corvane::CameraStruct record;
    record.CameraID = kCameraID;
    record.CameraName = "Lift Lobby";
    record.UserID = kLoginID;
    record.ChannelNo = channelNo;
    record.StartAChanNo = 1;
    record.ChannelType = 2;
    record.Enable = true;
    record.Online = true;
    return record;
}

class CameraStateWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site().Reset();
        simsite::DeviceInfo recorder;
        recorder.guid = "REC-S";
        recorder.name = "Lobby Recorder";
        recorder.loginID = kLoginID;
        recorder.channels = {{"S-1", 1, "Main Door"}, {"S-3", 3, "Lift Lobby"}};
        simsite::ElementInfo& lift = recorder.channels[1];
        lift.recording = true;
        lift.linkCount = 2;
        lift.clients = {"fe80::1", "192.0.2.50"};
        lift.ipLinkCount = 1;
        lift.bitRate = 2097152;
        recorder.capabilities["NetAppAbility"] =
            "<NetAppAbility><isSupport>true</isSupport><isSupportBitRate>true</isSupportBitRate></NetAppAbility>";
        ASSERT_TRUE(Site().AddDevice(recorder));
        m_client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_dialog = std::make_unique<CCameraStateWindow>(nullptr);
    }
    void TearDown() override
    {
        m_dialog.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Dataloom::CInformationMgr().CloseAllNotices();
        Site().Reset();
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    CorvaGUIToolkit::CTableWidget* Table() const
    {
        return m_dialog->findChild<CorvaGUIToolkit::CTableWidget*>("m_pTableStreamState");
    }
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int column = 1; column < 7; ++column)
            cells << Table()->GetText(row, column);
        return cells;
    }
    // Until the worker's thread has carried that many replies back (or a
    // second passed).
    void WaitForRows(int rows)
    {
        for (int i = 0; i < 200 && Table()->TopLevelItemCount() < rows; ++i) {
            QThread::msleep(5);
            QApplication::sendPostedEvents();
        }
    }

    // Until the worker's thread has carried out every request handed to it
    // so far: the thread takes its events in the order they came. The call
    // queued behind them goes to the thread's own event dispatcher, which the
    // thread makes as it starts, and carries nothing: no object or data of
    // the test's is touched on the thread.
    void CarryOutRequests() const
    {
        const QThread* thread = m_dialog->findChild<QThread*>();
        while (!thread->eventDispatcher())
            QThread::yieldCurrentThread();
        QMetaObject::invokeMethod(thread->eventDispatcher(), [] {}, Qt::BlockingQueuedConnection);
    }

    rewindcore_site::CSiteCamera m_camera{CameraRecord(3)};
    CPublicClientController* m_client = nullptr;
    std::unique_ptr<CCameraStateWindow> m_dialog;
};

TEST_F(CameraStateWindowTest, ASampleShowsTheChannelsStateAndTheAddresses)
{
    m_dialog->SetCamera(&m_camera);
    ASSERT_TRUE(m_dialog->StartUpdate());
    WaitForRows(1);
    ASSERT_EQ(Table()->TopLevelItemCount(), 1) << "an empty table is refreshed at once";
    EXPECT_EQ(Row(0), (QStringList{"Record", "Normal", "Normal", "2", "1", "2048Kbps"}));
    const auto* button = m_dialog->findChild<QToolButton*>("m_pBtnShowIP");
    EXPECT_EQ(button->toolTip(), "fe80::1\n192.0.2.50\n") << "an IPv6 client, then an IPv4 one";
    EXPECT_FALSE(button->isHidden());
    EXPECT_FALSE(Table()->isColumnHidden(6));
    EXPECT_EQ(m_dialog->findChild<QLabel*>("m_pCameraNameLabel")->text(), "Lift Lobby");
    EXPECT_EQ(m_dialog->GetRefreshTimer()->interval(), 10000);

    m_dialog->OnTimerUpdateStreamState();
    WaitForRows(2);
    EXPECT_EQ(Table()->TopLevelItemCount(), 2) << "each tick adds a sample";
}

TEST_F(CameraStateWindowTest, TheWorkerReadsTheReplyWithinItsFields)
{
    struct Case
    {
        const char* what;
        int links;
        std::vector<std::string> clients;
        const char* list;
    };
    const Case cases[] = {
        {"no connections", 0, {}, ""},
        {"an entry of no address is left out", 2, {"::", "192.0.2.7"}, "192.0.2.7"},
        {"at most six entries of many links", 9, {"a1::", "a2::", "a3::", "a4::", "a5::", "a6::", "a7::"},
         "a1::#a2::#a3::#a4::#a5::#a6::#"},
        {"a text that fills its field is cut at the field", 1, {"2001:db8:0:0:0:0:0:1" + std::string(200, '1')},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site().ClearDevices();
        simsite::DeviceInfo recorder;
        recorder.guid = "REC-S";
        recorder.loginID = kLoginID;
        recorder.channels = {{"S-3", 3, "Lift Lobby"}};
        recorder.channels[0].linkCount = c.links;
        recorder.channels[0].clients = c.clients;
        ASSERT_TRUE(Site().AddDevice(recorder));
        CUpdateStreamStateObj worker;
        worker.SetCameraInfo(kCameraID);
        QSignalSpy finished(&worker, &CUpdateStreamStateObj::SignalUpdateStreamStateFinish);
        worker.OnStartUpdate(kLoginID, kCameraID, 3, 1, "Lift Lobby");
        ASSERT_EQ(finished.size(), 1);
        const QString list = finished.front().at(7).toString();
        if (c.list)
            EXPECT_EQ(list, c.list);
        else
            EXPECT_EQ(list.size(), 128) << "a full IPv6 field without a NUL is read up to its end";
    }
}

TEST_F(CameraStateWindowTest, TenSamplesAreKeptNewestFirst)
{
    m_dialog->SetCamera(&m_camera);
    for (int sample = 0; sample < 11; ++sample)
        m_dialog->InsertData(0, 0, 0, sample, 0, 0);
    ASSERT_EQ(Table()->TopLevelItemCount(), 10);
    EXPECT_EQ(Table()->GetText(0, 4), "10");
    EXPECT_EQ(Table()->GetText(9, 4), "1") << "the eleventh sample pushed the oldest out";
}

TEST_F(CameraStateWindowTest, ZeroChannelsOfflineCamerasAndStaleRepliesGiveNoRow)
{
    struct Case
    {
        const char* what;
        std::int32_t channelType;
        bool online;
        bool started;
    };
    const Case cases[] = {
        {"a zero channel is never asked", CPublicClientController::kZeroChannelType, true, false},
        {"an offline camera is skipped", 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_camera.Record().ChannelType = c.channelType;
        m_camera.Record().Online = c.online;
        Site().ClearJournal();
        m_dialog->SetCamera(&m_camera);
        EXPECT_EQ(m_dialog->StartUpdate(), c.started);
        m_dialog->OnTimerUpdateStreamState();
        QApplication::sendPostedEvents();
        EXPECT_EQ(Table()->TopLevelItemCount(), 0);
        EXPECT_TRUE(Site().GetCalls("NVX_GetDeviceConfig").empty());
        m_dialog->SetCamera(nullptr);
    }
    m_camera.Record().Online = true;
    m_camera.Record().ChannelType = 2;
    m_dialog->SetCamera(&m_camera);
    m_dialog->OnUpdateFinish(kCameraID + 1, 1, 1, 1, 1, 1, 1, "192.0.2.9");
    EXPECT_EQ(Table()->TopLevelItemCount(), 0) << "a reply for another camera is dropped";
}

TEST_F(CameraStateWindowTest, ARequestLeftWaitingAtAStopIsNeverSent)
{
    m_dialog->SetCamera(&m_camera);
    m_dialog->OnTimerUpdateStreamState();  // a tick whose request finds the worker's thread stopped
    m_dialog->StopUpdate();
    Site().ClearJournal();
    ASSERT_TRUE(m_dialog->StartUpdate());
    CarryOutRequests();
    QApplication::sendPostedEvents();
    EXPECT_EQ(Site().GetCalls("NVX_GetDeviceConfig").size(), 1u) << "only the start's own query";
    EXPECT_EQ(Table()->TopLevelItemCount(), 1);
}

TEST_F(CameraStateWindowTest, AFailedQueryTellsTheErrorAndAddsNoRow)
{
    Site().ScriptOutcome("NVX_GetDeviceConfig", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    m_dialog->SetCamera(&m_camera);
    CUpdateStreamStateObj worker;
    worker.SetCameraInfo(kCameraID);
    QSignalSpy failed(&worker, &CUpdateStreamStateObj::SignalUpdateStreamStateFailed);
    worker.OnStartUpdate(kLoginID, kCameraID, 3, 1, "Lift Lobby");
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.front().at(1).toUInt(), NVX_ERR_TIMEOUT);
    m_dialog->OnUpdateFailed("Lift Lobby", NVX_ERR_TIMEOUT);
    EXPECT_EQ(Table()->TopLevelItemCount(), 0);
    bool told = false;
    for (const QString& event : Dataloom::CInformationMgr().GetEventList())
        told = told || event.contains("Get stream state failed.");
    EXPECT_TRUE(told);
}

TEST_F(CameraStateWindowTest, WithoutTheNetworkApplicationAbilityTheBitRateIsHidden)
{
    Site().ClearDevices();
    simsite::DeviceInfo recorder;
    recorder.guid = "REC-S";
    recorder.loginID = kLoginID;
    recorder.channels = {{"S-3", 3, "Lift Lobby"}};
    ASSERT_TRUE(Site().AddDevice(recorder));
    m_dialog->SetCamera(&m_camera);
    EXPECT_TRUE(Table()->isColumnHidden(6));
}

// Every column keeps its header's whole text and the dialog shows every
// column. Under Xvfb with CORVANE_SCREENSHOT_DIR set, ten rows and the
// address tip are saved there.
TEST_F(CameraStateWindowTest, EveryHeaderFitsItsColumn)
{
    m_dialog->SetCamera(&m_camera);
    m_dialog->move(60, 60);
    m_dialog->show();
    QApplication::processEvents();
    const QHeaderView* header = Table()->header();
    int total = 0;
    for (int column = 0; column < 7; ++column) {
        EXPECT_FALSE(Table()->isColumnHidden(column)) << column;
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
        total += header->sectionSize(column);
    }
    EXPECT_LE(total, Table()->viewport()->width()) << "no column out of sight";
    EXPECT_FALSE(m_dialog->findChild<QToolButton*>("m_pBtnShowIP")->icon().pixmap(16, 16).isNull())
        << "the address button shows its picture";

    if (qEnvironmentVariableIsEmpty("CORVANE_SCREENSHOT_DIR"))
        return;
    ASSERT_TRUE(m_dialog->StartUpdate());
    for (int row = 1; row <= 10; ++row) {
        WaitForRows(row);
        if (row < 10)
            m_dialog->OnTimerUpdateStreamState();
    }
    auto* button = m_dialog->findChild<QToolButton*>("m_pBtnShowIP");
    QTimer::singleShot(200, button, [button] {
        QToolTip::showText(button->mapToGlobal(QPoint(button->width(), button->height())), button->toolTip(), button);
    });
    corvane::test::Screenshot("camera-state-ten-rows-and-address-tip", m_dialog.get());
}

// The name's label and each sample's time show whole.
TEST_F(CameraStateWindowTest, TheNamesLabelAndTheTimesShowWhole)
{
    m_dialog->SetCamera(&m_camera);
    m_dialog->show();
    ASSERT_TRUE(m_dialog->StartUpdate());
    WaitForRows(1);
    const auto* label = m_dialog->findChild<QLabel*>("label_2");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Camera Name:");
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << "not cut to \"Camera Nam\"";
    const QString time = Table()->GetText(0, 0);
    ASSERT_EQ(time.size(), 8) << time.toStdString();
    EXPECT_GT(Table()->header()->sectionSize(0), Table()->fontMetrics().horizontalAdvance(time))
        << "the time is not elided";
}

TEST_F(CameraStateWindowTest, EscapeStopsTheRefreshAndReturnKeepsIt)
{
    m_dialog->SetCamera(&m_camera);
    m_dialog->show();
    ASSERT_TRUE(m_dialog->StartUpdate());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m_dialog.get(), &enter);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(m_dialog->GetRefreshTimer()->isActive());
    EXPECT_EQ(m_dialog->GetCamera(), &m_camera);

    m_dialog->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_dialog.get(), &escape);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_FALSE(m_dialog->GetRefreshTimer()->isActive());
    EXPECT_EQ(m_dialog->GetCamera(), nullptr);
}

// The device's answer is held until the test lets it go.
class CHeldAnswer
{
public:
    // The let-go worker may still be on its way out of Hold().
    ~CHeldAnswer() { std::lock_guard<std::mutex> lock(m_mutex); }

    void Hold()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bHeld = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_bReleased; });
    }
    void WaitHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_bHeld; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bHeld = false;
    bool m_bReleased = false;
};

TEST_F(CameraStateWindowTest, StoppingWaitsNoLongerThanOneQuerysTimeOut)
{
    CHeldAnswer answer;
    Site().Config().SetPause([&answer](int) { answer.Hold(); });
    Site().Config().SetFault("REC-S", NVX_GET_WORK_STATUS_V40, simsite::ConfigFault{0, 1});
    m_dialog->SetQueryTimeoutMs(0);
    m_dialog->SetCamera(&m_camera);
    QPointer<QThread> worker = m_dialog->findChild<QThread*>();
    ASSERT_TRUE(m_dialog->StartUpdate());
    answer.WaitHeld();

    m_dialog->SetCamera(nullptr);  // returns although the query hangs
    EXPECT_FALSE(m_dialog->GetRefreshTimer()->isActive());
    EXPECT_EQ(m_dialog->findChild<QThread*>() == worker.data(), false) << "the hanging worker was let go";

    answer.Release();
    for (int i = 0; i < 400 && worker; ++i) {
        QThread::msleep(5);
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(worker.isNull()) << "the let-go worker deleted itself once its query was over";
    EXPECT_EQ(Table()->TopLevelItemCount(), 0) << "its late answer reached nobody";
    Site().Config().SetPause(nullptr);
}

}  // namespace camera_state_window_test
