#pragma once

// What the alarm preview's tests share: the resource site (recorders REC-1
// with cameras Door, Desk and Yard, REC-2 with Gate, neither logged in), a
// recorder "REC-9" logged in under kRoofLogin with cameras Roof (channel 2),
// Attic, Stairs and Lift, and an alarm host "AH-1" with
// camera Siren (Cam gives their IDs), the client controller over its group tree and
// a logged-in operator whose rights a test takes away, the camera tree the
// video windows resolve cameras in, an alarm model whose rows a test writes
// as the model would, and the dialog, shown, with both library clocks driven.
// The display-latest center's thread is stopped once the dialog started it:
// tests hand its notices to the dialog themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QDateTime>
#include <QLabel>
#include <QStandardItem>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/RenderClock.h"
#include "Rewindcore/LibraryClock.h"
#include "SimulatedSite/Site.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/ShownNotices.h"
#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace alarm_preview_test {

using Corvane::CAlarmPreviewDlg;
using Right = corvane::Permission::Type;

constexpr unsigned int kNone = 0xFFFFFFFF;
// 2023-11-14 22:13:20 UTC.
constexpr unsigned int kT0 = 1700000000;
constexpr int kConnectDelayMs = 300;
constexpr int kRoofLogin = 9;

// One alarm row as the alarm model writes it; the fields are its preview
// cell's roles.
struct AlarmRow
{
    unsigned int index = 0;
    unsigned int time = kT0;
    int kind = 0;  // 0 start, 1 stop, 2 pulse
    unsigned int alarmID = 500;
    int type = 1;
    unsigned int linkCamera = 0;  // 0: none
    QString subChannels;
    QString url;
    unsigned int pulseNo = 0;
    unsigned int fireWait = 0;
    int category = 0;
    int urlType = 1;
    bool previewable = true;
    std::int64_t stopTime = 0;  // stop rows
    QString source = QStringLiteral("Encode Device:Lobby Recorder");
    QString detail = QStringLiteral("Detail");
    QString typeText = QStringLiteral("Motion Detection Alarm");
    QString linkName;
};

class CPreviewFixture : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        ASSERT_TRUE(AddRoofRecorder(kRoofLogin));
        simsite::DeviceInfo host;
        host.guid = "AH-1";
        host.name = "Alarm Host";
        host.category = corvane::Device::AlarmHost;
        simsite::ElementInfo siren;
        siren.number = 1;
        siren.name = "Siren";
        host.channels = {siren};
        ASSERT_TRUE(Site().AddDevice(host));
        ASSERT_TRUE(Tree().ImportDevice2Group(corvane::IGroupManagerObserver::kNoID, "AH-1", kMarbPlugin,
                                              corvane::Device::AlarmHost, false));
        Deliver();

        simsite::ChannelMedia media = LiveMedia(kConnectDelayMs);
        media.recordings = {{kT0 - 600, kT0 + 3000, simsite::kScheduleRecord, simsite::kDVRFile, false, "a"}};
        Site().Media().SetDefault(media);
        Site().Media().SetClock([] { return (std::int64_t(kT0) + 3600) * 1000; });
        Livecore::RenderClock::SetDriven(true);
        Rewindcore::LibraryClock::SetDriven(true);

        m_users.everyRight = true;
        m_client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_client->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        m_cameraTree = CameraTreeModel();
        m_client->SetEncodeGroupMgrModel(m_cameraTree.get());
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        CorvaGUIToolkit::CDialogScript::Clear();
        CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::ReleaseInstance();
        m_model = std::make_unique<Corvane::CAlarmModel>();
        Center()->ClearAlarm();
    }

    void TearDown() override
    {
        m_dialog.reset();
        Settle(0);
        m_model.reset();
        CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::ReleaseInstance();
        Center()->ClearAlarm();
        Livecore::RenderClock::SetDriven(false);
        Rewindcore::LibraryClock::SetDriven(false);
        m_client->SetEncodeGroupMgrModel(nullptr);
        m_client->UninitController();
        m_cameraTree.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CDialogScript::Clear();
        ResourceSiteTest::TearDown();
    }

    // The camera's ID by its channel's name.
    static unsigned int Cam(const std::string& channel)
    {
        const char* device = channel == "Gate"    ? "Yard Recorder"
                             : channel == "Siren" ? "Alarm Host"
                             : channel == "Roof" || channel == "Attic" || channel == "Stairs" || channel == "Lift"
                                 ? "Roof Recorder"
                                 : "Lobby Recorder";
        return CameraID(channel + "_" + device);
    }

    static corvane::CPrioritizeDisplayLatestAlarmCenter* Center()
    {
        return Foundry::CSingleton<corvane::CPrioritizeDisplayLatestAlarmCenter>::Instance();
    }

    // The dialog over the model, built as the panel builds it (first alarm
    // 0), shown, with its playback clock at now.
    CAlarmPreviewDlg& Dialog(bool shown = true)
    {
        if (!m_dialog) {
            m_dialog = std::make_unique<CAlarmPreviewDlg>(0, m_model.get());
            Center()->UninitCenter();
            m_dialog->SetClock([this] { return m_now; });
            if (shown)
                m_dialog->show();
            Settle(0);
        }
        return *m_dialog;
    }

    // As the panel opens a row: one window, then the alarm.
    void Preview(unsigned int alarmIndex)
    {
        Dialog().SetAlarmShowCur(false);
        Dialog().SetAlarmId(alarmIndex);
        Settle(0);
    }

    // The row at the top of the list, as the model adds it; a previewable
    // row is announced as the model announces it.
    void AddRow(const AlarmRow& row)
    {
        QList<QStandardItem*> items;
        for (int column = 0; column < Corvane::AlarmColumnCount; ++column)
            items.append(new QStandardItem);
        items[Corvane::AlarmColumnID]->setText(QString::number(row.index));
        if (row.kind == 1)
            items[Corvane::AlarmColumnTime]->setData(QDateTime::fromSecsSinceEpoch(row.stopTime),
                                                     Corvane::AlarmRoleUser);
        QStandardItem* cell = items[Corvane::AlarmColumnPreview];
        cell->setData(row.previewable, Corvane::AlarmRoleUser);
        cell->setData(row.index, Corvane::AlarmRoleIndex);
        cell->setData(row.time, Corvane::AlarmRoleTime);
        cell->setData(row.source, Corvane::AlarmRoleSourceText);
        cell->setData(row.detail, Corvane::AlarmRoleDetailText);
        cell->setData(row.typeText, Corvane::AlarmRoleTypeText);
        cell->setData(row.kind, Corvane::AlarmRoleKind);
        cell->setData(row.alarmID, Corvane::AlarmRoleAlarmID);
        cell->setData(unsigned(row.type), Corvane::AlarmRoleAlarmType);
        cell->setData(unsigned(row.category), Corvane::AlarmRoleDeviceCategory);
        if (row.linkCamera != 0)
            cell->setData(row.linkCamera, Corvane::AlarmRoleLinkCamera);
        cell->setData(row.url, Corvane::AlarmRolePictureUrl);
        cell->setData(row.pulseNo, Corvane::AlarmRolePulseNo);
        cell->setData(row.linkName, Corvane::AlarmRoleLinkCameraName);
        cell->setData(row.subChannels, Corvane::AlarmRoleSubChannelIDs);
        cell->setData(row.fireWait, Corvane::AlarmRoleFireScanWaitMode);
        cell->setData(unsigned(row.urlType), Corvane::AlarmRolePictureUrlType);
        m_model->insertRow(0, items);
        if (row.previewable)
            emit m_model->SignalUpdateAlarm(row.index);
    }

    // Alarms 1 .. count, each a start on its camera of the list in turn.
    void AddAlarms(int count, const std::vector<unsigned int>& cameras)
    {
        for (int i = 1; i <= count; ++i) {
            AlarmRow row;
            row.index = unsigned(i);
            row.time = kT0 + unsigned(i) * 60;
            row.alarmID = 100 + unsigned(i);
            row.linkCamera = cameras[std::size_t(i - 1) % cameras.size()];
            AddRow(row);
        }
    }

    // Both libraries' work up to the time, then what they sent to the GUI thread.
    static void Settle(int milliseconds)
    {
        ASSERT_TRUE(Livecore::RenderClock::Advance(milliseconds));
        ASSERT_TRUE(Rewindcore::LibraryClock::Advance(milliseconds));
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents();
    }

    template <class T>
    T* Part(const char* objectName) const
    {
        return m_dialog->findChild<T*>(QLatin1String(objectName));
    }

    // A 640 x 360 JPEG that says which picture it is.
    static QByteArray NumberedPicture(int number)
    {
        QImage image(640, 360, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((number * 45) % 360, 120, 200));
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(96);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 90);
        return bytes;
    }

    // The storage server "SS-9", logged in under kServerLogin, records the
    // Roof camera as its channel 33 (so the camera's channel names it as its
    // storage server) and keeps the pictures named.
    static constexpr int kServerLogin = 90;
    void RecordRoofOnServer(const std::vector<std::string>& pictures)
    {
        simsite::DeviceInfo server;
        server.guid = "SS-9";
        server.name = "Roof Archive";
        server.category = corvane::Device::StorageServer;
        server.loginID = kServerLogin;
        server.startChannelNo = 33;
        server.recordings = {{33, "REC-9", 2}};
        ASSERT_TRUE(Site().AddDevice(server));
        ASSERT_TRUE(ImportMarb(server.guid));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const QByteArray jpeg = NumberedPicture(int(i) + 1);
            Site().StorePicture(pictures[i], std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()));
        }
    }

    // The picture area's first view asks for the storage server to be configured.
    bool ShowsConfigPrompt() const
    {
        const auto* frame = Part<QFrame>("m_pFrameAlarmPicture");
        const auto* first = frame ? frame->findChild<CAlarmPictureWnd*>() : nullptr;
        return first && first->GetShowTip() == QStringLiteral("Please config the storage server");
    }

    // The video windows in their play-window order.
    std::vector<CStreamPlayWindow*> Windows() const
    {
        std::vector<CStreamPlayWindow*> windows(4, nullptr);
        for (CStreamPlayWindow* window : m_dialog->findChildren<CStreamPlayWindow*>()) {
            if (window->GetWindowIndex() >= 0 && window->GetWindowIndex() < 4)
                windows[std::size_t(window->GetWindowIndex())] = window;
        }
        return windows;
    }
    CStreamPlayWindow* Window(int index) const { return Windows()[std::size_t(index)]; }
    // How many windows the dialog lays out.
    int ShownWindows() const
    {
        int shown = 0;
        for (CStreamPlayWindow* window : Windows())
            shown += window->isVisibleTo(m_dialog.get()) ? 1 : 0;
        return shown;
    }

    // The camera the window's live view shows; kNone without one.
    static unsigned int LiveCamera(const CStreamPlayWindow* window)
    {
        const Livecore::CPreviewICamera* preview = window->GetLiveViewController()->GetPreview();
        const corvane::ICamera* camera = preview && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
        return camera ? camera->GetCameraID() : kNone;
    }

    std::string ChannelGUID(unsigned int cameraID) const
    {
        const corvane::ICamera* camera = m_client->GetICameraByID(cameraID);
        return camera ? camera->GetChannelGUID() : std::string();
    }

    // The record searches of instant playbacks so far: channel GUID, begin, end.
    static std::vector<std::vector<std::string>> Searches()
    {
        std::vector<std::vector<std::string>> searches;
        for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetCalls("Rewindcore.SearchRecordFiles"))
            searches.push_back({call.arguments.at(0), call.arguments.at(1), call.arguments.at(2)});
        return searches;
    }

    // The texts of the notices on screen.
    static QStringList VisibleNotices() { return corvane::test::ShownNotices(); }

    QLabel* Tip() const { return Part<QLabel>("m_pNextLable"); }
    bool TipShown() const { return !Tip()->isHidden(); }

    client_controller_site::COperationLog m_log;
    client_controller_site::COperator m_users{m_log.operations};
    client_controller_site::CConfiguredSystem m_system{m_users};
    client_controller_site::CLocalRecords m_localData{&m_log};
    CPublicClientController* m_client = nullptr;
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_cameraTree;
    std::unique_ptr<Corvane::CAlarmModel> m_model;
    std::unique_ptr<CAlarmPreviewDlg> m_dialog;
    std::time_t m_now = std::time_t(kT0) + 3600;
};

}  // namespace alarm_preview_test
