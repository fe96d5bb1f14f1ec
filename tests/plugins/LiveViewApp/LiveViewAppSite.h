#pragma once

// What the plug-in's tests share: the resource trees' site (the plug-in host
// with the device plug-ins, two recorders imported into groups) whose
// channels stream small pictures and hold two recordings on one day, under
// the driven render and library clocks; the client controller over an
// operator who holds every right; the client's view model over the test's
// data directory; and the plug-in itself, linked in and initialised over the
// host's group manager and that view model on first use.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "LiveViewApp/LiveViewAppPlugin.h"
#include "Livecore/Livecore.h"
#include "Livecore/RenderClock.h"
#include "ResourceSiteTest.h"
#include "Rewindcore/LibraryClock.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/ViewManager.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "logical/PublicInterface/ViewManagerDelegate.h"
#include "platform/Dataloom/ClientControllerSite.h"

namespace liveviewapp_site {

using client_controller_site::CConfiguredSystem;
using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;

constexpr int kConnectDelayMs = 300;
// The day the channels recorded on, and what: [08:00, 09:00) and [13:00, 13:30).
inline QDate RecordedDay()
{
    return QDate(2024, 3, 5);
}
inline std::time_t At(int hour, int minute = 0)
{
    return QDateTime(RecordedDay(), QTime(hour, minute)).toSecsSinceEpoch();
}

class LiveViewAppSiteTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        m_operator.everyRight = true;
        LogInRecorders();
        simsite::ChannelMedia media;
        media.mainStream = {25, 320, 180, 512};
        media.subStream = {10, 160, 90, 128};
        media.connectDelayMs = kConnectDelayMs;
        media.recordings = std::vector<simsite::RecordSpan>{
            {At(8), At(9), simsite::kScheduleRecord, simsite::kDVRFile, false, "a", 0},
            {At(13), At(13, 30), simsite::kMotionRecord, simsite::kDVRFile, false, "b", 0}};
        Site().Media().SetDefault(media);
        Livecore::RenderClock::SetDriven(true);
        Rewindcore::LibraryClock::SetDriven(true);
        ASSERT_TRUE(m_folders.isValid());
        ASSERT_TRUE(QDir(m_folders.path()).mkpath("snapshots") && QDir(m_folders.path()).mkpath("records"));
        Livecore::SetSaveFolders(Livecore::SaveFolders{m_folders.filePath("snapshots").toStdString(),
                                                       m_folders.filePath("records").toStdString(), false});
        InitClient();
        LoadViews();
    }

    void TearDown() override
    {
        if (m_pPlugin) {
            m_pPlugin->OnUnloading();
            m_pPlugin.reset();
        }
        Advance(0);
        Client().UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CDialogScript::Clear();
        Livecore::SetSaveFolders(std::nullopt);
        Rewindcore::LibraryClock::SetDriven(false);
        Livecore::RenderClock::SetDriven(false);
        ResourceSiteTest::TearDown();
    }

    // The resource trees' site describes its devices without logins; the
    // playback library searches only logged-in recorders. Devices, elements
    // and accounts keep their GUIDs and IDs.
    static void LogInRecorders()
    {
        const std::vector<simsite::CloudAccountInfo> accounts = Site().GetCloudAccounts();
        std::vector<simsite::DeviceInfo> devices;
        for (simsite::DeviceFamily family : {simsite::DeviceFamily::Marb, simsite::DeviceFamily::Cloud,
                                             simsite::DeviceFamily::AlarmPanel, simsite::DeviceFamily::ThirdParty}) {
            for (const simsite::DeviceInfo& device : Site().GetDevices(family))
                devices.push_back(device);
        }
        Site().ClearDevices();
        for (const simsite::CloudAccountInfo& account : accounts)
            ASSERT_TRUE(Site().AddCloudAccount(account));
        int loginID = 1;
        for (const simsite::DeviceInfo& device : devices) {
            const bool recorder = device.family == simsite::DeviceFamily::Marb && !device.channels.empty();
            ASSERT_TRUE(recorder ? Site().AddDevice(loginID++, device) : Site().AddDevice(device)) << device.name;
        }
    }

    // Over a group manager of its own, as the client's start gives it, so that
    // the host may stop and start again under the controller.
    void InitClient() { Client().InitController(&m_system, &m_localData, nullptr, &m_clientGroups); }

    // The views as the client's start loads them from the data directory.
    void LoadViews()
    {
        m_pViewDelegate.reset();
        m_pViews = std::make_unique<corvane::CViewManager>();
        m_pViews->InitManager();
        m_pViewDelegate = std::make_unique<corvane::CViewManagerDelegate>(*m_pViews);
    }

    LiveViewApp::CLiveViewAppPlugin& Plugin()
    {
        if (!m_pPlugin) {
            m_pPlugin = std::make_unique<LiveViewApp::CLiveViewAppPlugin>();
            m_pPlugin->SetGroupManager(Host().GetIGroupManager());
            m_pPlugin->SetViewManager(m_pViewDelegate.get());
            EXPECT_TRUE(m_pPlugin->Initialize());
        }
        return *m_pPlugin;
    }

    // The client stops the plug-in, as at its end, and starts again over the
    // same data directory: the views are loaded anew, the plug-in is made
    // again on next use.
    void Restart()
    {
        m_pPlugin->OnUnloading();
        m_pPlugin->Finalize();
        m_pPlugin.reset();
        Advance(0);
        corvane::test::CRunningLoops::Flush();
        LoadViews();
    }

    static CPublicClientController& Client()
    {
        return *CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    // Both libraries' threads do what is due up to the time, then the GUI
    // thread handles what they reported.
    static void Advance(int milliseconds)
    {
        ASSERT_TRUE(Livecore::RenderClock::Advance(milliseconds));
        ASSERT_TRUE(Rewindcore::LibraryClock::Advance(milliseconds));
        QCoreApplication::processEvents();
    }

    // The row of the camera in a camera tree.
    static QModelIndex CameraRow(const QAbstractItemModel& model, const std::string& name)
    {
        for (int group = 0; group < model.rowCount(); ++group) {
            const QModelIndex parent = model.index(group, 0);
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex camera = model.index(row, 0, parent);
                if (camera.data().toString().toStdString() == name)
                    return camera;
            }
        }
        ADD_FAILURE() << "no camera row " << name;
        return {};
    }

    corvane::CGroupManagerDeletage m_clientGroups;
    COperationLog m_log;
    CLocalRecords m_localData{&m_log};
    COperator m_operator;
    CConfiguredSystem m_system{m_operator};
    QTemporaryDir m_folders;
    std::unique_ptr<corvane::CViewManager> m_pViews;
    std::unique_ptr<corvane::CViewManagerDelegate> m_pViewDelegate;
    std::unique_ptr<LiveViewApp::CLiveViewAppPlugin> m_pPlugin;
};

}  // namespace liveviewapp_site
