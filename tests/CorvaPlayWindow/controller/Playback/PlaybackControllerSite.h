#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/Rewindcore.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "platform/Rewindcore/RewindcoreSite.h"

// What the camera playback controller's tests share: the playback library's
// site with one recorder channel under the driven library clock, a client
// controller whose logged-in operator holds the rights granted and whose
// operation log and file index are kept, save folders in a temporary
// directory, and a window and a full playback menu for the controller.
namespace playback_controller_site {

using client_controller_site::CFileRecords;
using client_controller_site::CLocalRecords;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using client_controller_site::Right;
using rewindcore_site::kT0;

// The channel's record files as a search hands them over.
inline std::vector<std::unique_ptr<Rewindcore::CPlaybackFile>> RecordFiles()
{
    std::vector<std::unique_ptr<Rewindcore::CPlaybackFile>> files;
    for (const simsite::RecordSpan& span : rewindcore_site::Recordings())
        files.push_back(Rewindcore::MakeRecordFile(span.fileKind, span.fileName, span.begin, span.end, 0,
                                                   span.recordType, span.card));
    return files;
}

inline std::vector<Rewindcore::CPlaybackFile*> Pointers(
    const std::vector<std::unique_ptr<Rewindcore::CPlaybackFile>>& files)
{
    std::vector<Rewindcore::CPlaybackFile*> pointers;
    for (const auto& file : files)
        pointers.push_back(file.get());
    return pointers;
}

inline QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> EveryAction()
{
    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> types;
    for (int type = CorvaPlayWindow::PlaybackMenuParam::ReversePlay;
         type <= CorvaPlayWindow::PlaybackMenuParam::Preview; ++type)
        types << static_cast<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType>(type);
    return types;
}

class CPlaybackControllerSiteTest : public rewindcore_site::CRewindcoreSiteTest
{
protected:
    // The camera's playback log types.
    static constexpr int kStartPlayback = 802;
    static constexpr int kStopPlayback = 803;
    static constexpr int kSnapshotLog = 806;
    static constexpr int kStartClip = 807;
    static constexpr int kStopClip = 808;

    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_camera.Record().CompanyType = 1;
        Rewindcore::SetSaveFolders(Rewindcore::SaveFolders{Folder("snapshots"), Folder("clips"), false});
        m_operator.granted = {Right::RemotePlayback, Right::Capture, Right::RemoteRecord};
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(
            &m_system, &m_localRecords, nullptr, nullptr);
        CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
        monitor->SetSnapshotPath(m_dir.path().toStdString());
        monitor->SetRecordPath(m_dir.path().toStdString());
        monitor->SetMinFreeSpace(0);
        Information().ClearEventList();
        m_window.resize(320, 180);
        m_menu.CreateMenu(EveryAction());
        m_controller = NewController();
    }

    void TearDown() override
    {
        m_controller.reset();
        Information().CloseAllNotices();
        Information().ClearEventList();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ReleaseInstance();
        Rewindcore::SetSaveFolders(std::nullopt);
        CRewindcoreSiteTest::TearDown();
    }

    // A controller over the window with the camera's files set.
    std::unique_ptr<CorvaPlayWindow::CBaseCameraPlaybackController> NewController(
        CorvaPlayWindow::CPlaybackMenuManager* menu = nullptr)
    {
        auto controller = std::make_unique<CorvaPlayWindow::CBaseCameraPlaybackController>(nullptr);
        controller->SetPlaybackWnd(&m_window);
        controller->SetPlaybackMenuManager(menu ? menu : &m_menu);
        EXPECT_TRUE(controller->SetPlaybackParams(&m_camera, Pointers(m_files), false));
        return controller;
    }

    // Moves the library's time on and hands what it told to the controllers.
    static void Deliver(std::int64_t milliseconds = 0)
    {
        ASSERT_TRUE(Advance(milliseconds));
        QCoreApplication::processEvents();
    }

    // Starts forward (or backward) and lets the stream connect.
    void StartAt(std::time_t start, bool reverse = false)
    {
        ASSERT_TRUE(reverse ? m_controller->StartReversePlayback(start, false)
                            : m_controller->StartSequencePlayback(start));
        Deliver(rewindcore_site::kConnectDelayMs);
        ASSERT_FALSE(m_controller->IsAbortToPlayback());
    }

    bool Mapped(unsigned int number) const { return m_controller->GetMappedValue(number).toBool(); }

    long Logged(int type) const
    {
        const std::vector<int> types = m_log.Types();
        return std::count(types.begin(), types.end(), type);
    }

    static Dataloom::CInformationMgr& Information()
    {
        return *CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    // Whether the operator was told a text containing this: among the
    // events, or in a notice at the corner of the screen.
    static bool Told(const QString& text)
    {
        QCoreApplication::processEvents();
        QStringList told = Information().GetEventList();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (const auto* notice = qobject_cast<Dataloom::CInformationNotice*>(widget))
                told << notice->GetText();
        }
        return std::any_of(told.begin(), told.end(), [&](const QString& one) { return one.contains(text); });
    }

    std::string Folder(const char* name) const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CFileRecords m_fileRecords;
    CLocalRecords m_localRecords{&m_log, &m_fileRecords};
    const std::vector<std::unique_ptr<Rewindcore::CPlaybackFile>> m_files = RecordFiles();
    QWidget m_window;
    CorvaPlayWindow::CPlaybackMenuManager m_menu{nullptr};
    std::unique_ptr<CorvaPlayWindow::CBaseCameraPlaybackController> m_controller;
};

}  // namespace playback_controller_site
