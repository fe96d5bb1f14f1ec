#pragma once

// What the live-view controller's tests share: a simulated recorder with two
// channels under the driven render clock, the client controller over a
// logged-in operator whose rights a test grants, a host that resolves camera
// ids, and a window with its menu and video widget.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/Livecore.h"
#include "Livecore/RenderClock.h"
#include "SimulatedSite/Site.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "platform/Rewindcore/RewindcoreSite.h"
#include "support/ShownNotices.h"

namespace live_view_test {

using Type = corvane::Permission::Type;
using StreamType = Livecore::CBasePreview::StreamType;

constexpr int kConnectDelayMs = 300;
constexpr int kFrameMs = 40;
constexpr int kLoginID = 1;
constexpr unsigned int kGateID = 9;
constexpr unsigned int kDeskID = 10;
constexpr unsigned int kUnknownID = 99;

// Every right of the live view, granted unless a test takes one away.
inline std::set<Type> AllRights()
{
    return {Type(1), Type(3), Type(4), Type(10), Type(200)};
}

// The logged-in operator; each right asked notes the number of log entries
// written by then, so a test sees what came before the check.
class CUsers : public client_controller_site::COperator
{
public:
    explicit CUsers(const std::vector<corvane::OperationLogStruct>& log) : COperator(log) { granted = AllRights(); }
};

using CSystem = client_controller_site::CConfiguredSystem;
using CLogStore = client_controller_site::COperationLog;
using CLocalData = client_controller_site::CLocalRecords;

// A camera of the site as the host's camera copies show it, with the
// transcoder stream and cloud talk flag a test sets.
class CCamera : public rewindcore_site::CSiteCamera
{
public:
    using rewindcore_site::CSiteCamera::CSiteCameraOf;

    std::uint32_t GetTranscoderStreamIDInfoID() const override { return transcoderStream; }
    corvane::IAbstractChannel::SkyletChannelCapability GetSkyletChannelCapability() const override
    {
        corvane::IAbstractChannel::SkyletChannelCapability capability;
        capability.PluginFlags[0] = cloudTalk;
        return capability;
    }

    std::uint32_t transcoderStream = 0xFFFFFFFF;
    bool cloudTalk = false;
};

class CHost : public CLiveViewControllerPlugin
{
public:
    corvane::ICamera* ConverIdToPointer(unsigned int id) const override
    {
        ++asked;
        const auto found = cameras.find(id);
        return found == cameras.end() ? nullptr : found->second.get();
    }

    std::map<unsigned int, std::unique_ptr<CCamera>> cameras;
    mutable int asked = 0;
};

inline corvane::CameraStruct CameraRecord(unsigned int id, const char* name, const char* channelGUID, int channelNo)
{
    corvane::CameraStruct record;
    record.CameraID = id;
    record.CameraName = name;
    record.ChannelGUID = channelGUID;
    record.ChannelNo = channelNo;
    record.UserID = kLoginID;
    record.DeviceCategory = corvane::Device::EncodeDevice;
    record.GroupID = 3;
    record.GroupName = "Yard";
    return record;
}

// The simulated site reset to one recorder with the channels of Gate and
// Desk, as the test adjusts it; false when the site refused it. A test that
// adjusts it keeps the rest of the site as it was.
inline bool ResetToRecorder(const std::function<void(simsite::DeviceInfo&)>& adjust = nullptr)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    if (adjust)
        site.ClearDevices();
    else
        site.Reset();
    simsite::DeviceInfo recorder;
    recorder.guid = "REC-1";
    recorder.name = "Lobby Recorder";
    recorder.loginID = kLoginID;
    recorder.channels = {{"CAM-1", 1, "Gate"}, {"CAM-2", 2, "Desk"}};
    if (adjust)
        adjust(recorder);
    return site.AddDevice(recorder);
}

// What the recorder's channels stream: a small main and sub stream that
// connect after kConnectDelayMs.
inline simsite::ChannelMedia RecorderMedia()
{
    simsite::ChannelMedia media;
    media.mainStream = {25, 320, 180, 512};
    media.subStream = {10, 160, 90, 128};
    media.connectDelayMs = kConnectDelayMs;
    return media;
}

// The texts of the notices on screen.
inline QStringList VisibleNotices()
{
    return corvane::test::ShownNotices();
}

// The states of the live-view records a spy caught, in order.
inline std::vector<int> ReportedStates(const QSignalSpy& spy)
{
    std::vector<int> states;
    for (const QList<QVariant>& signal : spy)
        states.push_back(signal.at(0).value<CLiveViewEvent>().m_enumState);
    return states;
}

class LiveViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ResetToRecorder());
        simsite::CSite::Instance()->Media().SetDefault(RecorderMedia());
        Livecore::RenderClock::SetDriven(true);
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("snapshots") && QDir(m_dir.path()).mkpath("records"));
        Livecore::SetSaveFolders(Livecore::SaveFolders{Folder("snapshots"), Folder("records"), false});

        m_client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_client->InitController(&m_system, &m_localData, nullptr, nullptr);
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        CorvaGUIToolkit::CDialogScript::Clear();

        m_host.cameras[kGateID] = std::make_unique<CCamera>(CameraRecord(kGateID, "Gate", "CAM-1", 1));
        m_host.cameras[kDeskID] = std::make_unique<CCamera>(CameraRecord(kDeskID, "Desk", "CAM-2", 2));

        m_window.resize(320, 180);
        m_menu = new CLiveViewMenuMgr(&m_window);
        QList<CLiveViewMenuMgr::LiveViewActionType> actions;
        for (int kind = CLiveViewMenuMgr::ActionStopPreview; kind <= CLiveViewMenuMgr::ActionTemperatureDisplay; ++kind)
            actions << static_cast<CLiveViewMenuMgr::LiveViewActionType>(kind);
        m_menu->CreateMenu(actions);
        m_video = new QWidget(&m_window);
        m_video->resize(320, 180);
        m_window.show();
    }

    void TearDown() override
    {
        m_controller.reset();
        Livecore::RenderClock::SetDriven(false);
        Livecore::SetSaveFolders(std::nullopt);
        m_client->UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CDialogScript::Clear();
        simsite::CSite::Instance()->Reset();
    }

    std::string Folder(const char* name) const { return m_dir.filePath(name).toStdString(); }
    CCamera& Camera(unsigned int id) { return *m_host.cameras.at(id); }

    // The controller of the window; made once the test has set everything up.
    CLiveViewController& Controller(bool withMenu = true)
    {
        if (!m_controller)
            m_controller =
                std::make_unique<CLiveViewController>(&m_window, m_video, withMenu ? m_menu : nullptr, &m_host);
        return *m_controller;
    }

    // The render threads' work up to the time, then the reports on the GUI thread.
    static void Advance(int milliseconds)
    {
        ASSERT_TRUE(Livecore::RenderClock::Advance(milliseconds));
        QCoreApplication::processEvents();
    }

    // Started and past the connect delay, with the reports handled.
    void Started(unsigned int id = kGateID, StreamType streamType = Livecore::CBasePreview::kMainStream)
    {
        ASSERT_TRUE(Controller().StartLiveView(id, streamType));
        Advance(kConnectDelayMs);
    }

    std::vector<std::string> StartedStreams() const
    {
        std::vector<std::string> streams;
        for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetCalls("StartPreview"))
            streams.push_back(call.arguments.at(0) + ":" + call.arguments.at(1));
        return streams;
    }

    bool ActionEnabled(int kind) const
    {
        const CorvaGUIToolkit::CAction* action =
            m_menu->GetAction(static_cast<CLiveViewMenuMgr::LiveViewActionType>(kind));
        return action && action->isEnabled();
    }
    bool ActionVisible(int kind) const
    {
        const CorvaGUIToolkit::CAction* action =
            m_menu->GetAction(static_cast<CLiveViewMenuMgr::LiveViewActionType>(kind));
        return action && action->isVisible();
    }

    QTemporaryDir m_dir;
    CLogStore m_log;
    CUsers m_users{m_log.operations};
    CSystem m_system{m_users};
    CLocalData m_localData{&m_log};
    CPublicClientController* m_client = nullptr;
    CHost m_host;
    QWidget m_window;
    CLiveViewMenuMgr* m_menu = nullptr;
    QWidget* m_video = nullptr;
    std::unique_ptr<CLiveViewController> m_controller;
};

}  // namespace live_view_test
