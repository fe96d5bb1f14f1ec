#pragma once

// The face-comparison alarm page over the resource site with one more
// recorder, "Roof Recorder", logged in, whose four cameras Roof, Attic,
// Stairs and Lift stream video and sit in the group of the recorder's name.
// A logged-in operator holds every right; both media clocks are driven. The
// page is built shown at its form's size; alarms reach it as the client
// controller hands them out, their events (and bytes) gone right after, and
// the alarm timer ticks only when a test ticks it. The controller is given
// the process's alarm center, which a test may run (CSiteAlarmPump).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QParallelAnimationGroup>
#include <QTimer>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/Playback/SearchHFPDImageFileController.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "FaceAlarmPictures.h"
#include "Livecore/RenderClock.h"
#include "Rewindcore/LibraryClock.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/AlarmCenterDelegate.h"
#include "logical/PublicInterface/ICamera.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace face_contrast_page_test {

using Corvane::CAlameForFaceContrastDlg;
using Dataloom::ClientAlarmEventRecord;
using ControllerSingleton = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;

constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kRoofLogin = 9;
constexpr int kConnectDelayMs = 300;
constexpr int kTimerNeverFiresMs = 24 * 3600 * 1000;
constexpr int kFaceComparison = 100103;
constexpr int kStranger = 100506;
constexpr int kFrequentPerson = 100112;

class CFaceContrastPageFixture : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        ASSERT_TRUE(AddRoofRecorder(kRoofLogin, RoofAddress()));
        Site().Media().SetDefault(LiveMedia(kConnectDelayMs));
        Livecore::RenderClock::SetDriven(true);
        Rewindcore::LibraryClock::SetDriven(true);

        m_users.everyRight = true;
        m_client = ControllerSingleton::Instance();
        m_client->InitController(&m_system, &m_localData, &m_alarmCenter, Host().GetIGroupManager());
        m_cameraTree = CameraTreeModel();
        m_client->SetEncodeGroupMgrModel(m_cameraTree.get());
        // The page takes its tree from CGroupMgr, made from the controller's.
        CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
        CorvaGUIToolkit::CDialogScript::Clear();
    }

    void TearDown() override
    {
        m_page.reset();
        Settle(0);
        CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
        Livecore::RenderClock::SetDriven(false);
        Rewindcore::LibraryClock::SetDriven(false);
        m_client->SetEncodeGroupMgrModel(nullptr);
        m_client->UninitController();
        m_cameraTree.reset();
        ControllerSingleton::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        CorvaGUIToolkit::CDialogScript::Clear();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    // Where the Roof Recorder is reached; none unless a test hands out its pictures.
    virtual std::string RoofAddress() const { return std::string(); }

    // The interface language before the page is built: 1 Chinese, 0 English.
    void SetLanguage(int language)
    {
        auto* config = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
        const QString setup = DataDir() + "Setup.xml";
        QFile file(setup);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config><Language><Value>%1</Value>"
                                  "</Language></Config>")
                       .arg(language)
                       .toUtf8());
        file.close();
        ASSERT_TRUE(config->LoadConfigXml(setup));
        ASSERT_EQ(config->GetClientLanguage(), language);
    }

    CAlameForFaceContrastDlg& Page()
    {
        if (!m_page) {
            m_page = std::make_unique<CAlameForFaceContrastDlg>(nullptr);
            // The timer runs but never fires by itself: a test ticks it.
            m_page->SetAlarmInterval(kTimerNeverFiresMs);
            m_page->resize(1062, 664);
            m_page->show();
            QApplication::processEvents();
            Settle(0);
        }
        return *m_page;
    }

    static unsigned int Cam(const std::string& channel)
    {
        const bool roof = channel == "Roof" || channel == "Attic" || channel == "Stairs" || channel == "Lift";
        return CameraID(channel + "_" +
                        (roof                ? "Roof Recorder"
                         : channel == "Gate" ? "Yard Recorder"
                                             : "Lobby Recorder"));
    }

    // One pulse of the type on the camera, with that many pictures of the
    // colour (the second a library face).
    static ClientAlarmEventRecord Pulse(int type, unsigned int camera, int pictures, QColor colour = Qt::red)
    {
        ClientAlarmEventRecord record;
        record.action = ClientAlarmEventRecord::AlarmPulse;
        record.alarmType = corvane::Alarm::AlarmType(type);
        record.cameraID = camera;
        record.objectName = "Channel";
        record.deviceName = "Roof Recorder";
        record.pulseTime = QDateTime(QDate(2026, 12, 18), QTime(14, 5, 9)).toSecsSinceEpoch();
        for (int i = 0; i < pictures; ++i) {
            Dataloom::ClientAlarmPicture picture;
            picture.bytes = face_alarm_test::FaceJpeg(QSize(40, 48), colour).toStdString();
            record.pictures.push_back(picture);
        }
        return record;
    }

    // As the controller hands an event out: the event and its bytes are
    // gone once the receivers have run.
    static void Emit(ClientAlarmEventRecord record)
    {
        auto event = std::make_unique<Dataloom::CClientAlarmEventPool>(std::move(record));
        emit ControllerSingleton::Instance()->SignalClientAlarmEvent(event.get());
    }

    QTimer* AlarmTimer() const { return m_page->findChild<QTimer*>(QStringLiteral("m_pAlarmTimer")); }

    // One tick of the alarm timer, as its clock would give it.
    void Tick(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            ASSERT_TRUE(QMetaObject::invokeMethod(AlarmTimer(), "timeout", Qt::DirectConnection));
    }

    // The running slides reach their end, as their clock would take them.
    void EndSlides()
    {
        for (const Corvane::CAlarmCardStrip* strip :
             {&Page().SnapStrip(), &Page().ContrastStrip(), &Page().HFPDStrip()}) {
            QAbstractAnimation* slide = strip->Slide();
            if (slide->state() == QAbstractAnimation::Running)
                slide->setCurrentTime(slide->duration());
        }
    }

    // Ticks with every slide run to its end in between, until nothing waits.
    void ShowAllQueued()
    {
        for (int guard = 0; guard < 1000 && (Page().ContrastQueueSize() > 0 || Page().HFPDQueueSize() > 0); ++guard) {
            Tick();
            EndSlides();
        }
    }

    static void Settle(int milliseconds)
    {
        ASSERT_TRUE(Livecore::RenderClock::Advance(milliseconds));
        ASSERT_TRUE(Rewindcore::LibraryClock::Advance(milliseconds));
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents();
    }

    std::vector<CStreamPlayWindow*> Windows() const
    {
        std::vector<CStreamPlayWindow*> windows(CAlameForFaceContrastDlg::kPlayWindowCount, nullptr);
        for (CStreamPlayWindow* window : m_page->findChildren<CStreamPlayWindow*>()) {
            const int index = window->GetWindowIndex();
            if (index >= 0 && index < CAlameForFaceContrastDlg::kPlayWindowCount)
                windows[std::size_t(index)] = window;
        }
        return windows;
    }

    static unsigned int LiveCamera(const CStreamPlayWindow* window)
    {
        const Livecore::CPreviewICamera* preview = window->GetLiveViewController()->GetPreview();
        const corvane::ICamera* camera = preview && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
        return camera ? camera->GetCameraID() : kNone;
    }

    QModelIndex CameraRow(unsigned int cameraID) const
    {
        const QModelIndexList rows = m_cameraTree->match(m_cameraTree->index(0, 0), CorvaGUIToolkit::CameraIDRole,
                                                         cameraID, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return rows.isEmpty() ? QModelIndex() : rows.first();
    }

    // A finished frequent-person task of the Roof camera's hour, whose
    // faces the recorder matched with its library; the record of its most
    // frequent person.
    std::string FrequentRecord()
    {
        EXPECT_TRUE(Site().ChangeDevice([](const simsite::DeviceInfo& d) { return d.guid == "REC-9"; },
                                        [](simsite::DeviceInfo& d) {
                                            simsite::PictureSearchRates rates;
                                            rates.face = 120;
                                            rates.seed = 7;
                                            rates.libraryPersons = 3;
                                            d.capabilities["PictureSearch:2"] = simsite::PictureSearchDocument(rates);
                                        }));
        CorvaPlayWindow::CSearchHFPDImageFileController search;
        std::string task;
        EXPECT_TRUE(search.CreatHFPDSearchTask(m_client->GetICameraByID(Cam("Roof")),
                                               {"2026-12-18T13:00:00", "2026-12-18T14:00:00", {"2"}}, task));
        Settle(int(simsite::kFrequentTaskMs));
        const std::optional<simsite::FrequentTaskSpec> spec = simsite::CFrequentPersonTasks::Instance().Find("REC-9", task);
        EXPECT_TRUE(spec.has_value());
        const std::vector<simsite::FrequentPerson> persons = simsite::FrequentPersons(Site(), *spec);
        EXPECT_FALSE(persons.empty());
        return persons.empty() ? task : task + ":" + std::to_string(persons.front().person);
    }

    client_controller_site::COperationLog m_log;
    client_controller_site::COperator m_users{m_log.operations};
    client_controller_site::CConfiguredSystem m_system{m_users};
    client_controller_site::CLocalRecords m_localData{&m_log};
    corvane::CAlarmCenterDelegate m_alarmCenter;
    CPublicClientController* m_client = nullptr;
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_cameraTree;
    std::unique_ptr<CAlameForFaceContrastDlg> m_page;
};

}  // namespace face_contrast_page_test
