#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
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
#include "logical/Local/ILocalFile.h"
#include "logical/Local/ILogcalLog.h"
#include "logical/Local/OperationLogStruct.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/System/IUserConfig.h"
#include "platform/Rewindcore/RewindcoreSite.h"

// What the camera playback controller's tests share: the playback library's
// site with one recorder channel under the driven library clock, a client
// controller whose logged-in operator holds the rights granted and whose
// operation log and file index are kept, save folders in a temporary
// directory, and a window and a full playback menu for the controller.
namespace playback_controller_site {

using rewindcore_site::kT0;
using Right = corvane::Permission::Type;

// The logged-in operator, holding the rights granted.
class COperator : public corvane::IUserConfig
{
public:
    bool VerifyCurrentUserPermission(Right type, std::int32_t, std::int32_t, const std::string&,
                                     const std::string&) const override
    {
        return granted.count(type) != 0;
    }
    bool GetCurrenUserInfo(std::uint32_t& id, std::string& name, corvane::UserRole::Type&) const override
    {
        id = 5;
        name = "operator";
        return true;
    }

    std::set<Right> granted;
};

class COperatorSystem : public corvane::ISystemManager
{
public:
    explicit COperatorSystem(COperator& user) : m_user(user) {}

    corvane::IUserConfig* GetUserConfig() const override { return &m_user; }
    corvane::ISystemConfig* GetSystemConfig() const override { return nullptr; }
    corvane::IEmailConfig* GetEmailConfig() const override { return nullptr; }
    corvane::IJoystickConfig* GetJoystickConfig() const override { return nullptr; }
    corvane::IKeyboardConfig* GetKeyboardConfig() const override { return nullptr; }
    corvane::IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return nullptr; }
    corvane::IUserConfigStornix* GetUserConfigStornix() const override { return nullptr; }
    corvane::IToolbarConfig* GetToolbarConfig() const override { return nullptr; }

private:
    COperator& m_user;
};

class COperationLog : public corvane::ILogcalLog
{
public:
    void AddOperationLog(const corvane::OperationLogStruct& log) override { operations.push_back(log); }
    void AddAlarmLog(const corvane::AlarmLogStruct&) override {}
    void AddThermometricLog(const corvane::ThermometricLogStruct&) override {}
    void AddSystemLog(const corvane::SystemLogStruct&) override {}
    unsigned MakeAlarmLogID() override { return 1; }
    void SetAlarmLogUrl(const std::string&, unsigned, unsigned, std::int64_t) override {}
    void SetAlarmLogComment(const std::string&, unsigned, unsigned, std::int64_t) override {}
    void SetAlarmLogDetail(const std::string&, unsigned, unsigned, std::int64_t) override {}

    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const corvane::OperationLogStruct& log : operations)
            types.push_back(log.LogType);
        return types;
    }

    std::vector<corvane::OperationLogStruct> operations;
};

// Keeps the video and picture records the log entries index.
class CFileRecords : public corvane::ILocalFile
{
public:
    std::uint32_t AddVideoFile(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                               const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                               std::int64_t endTime, std::uint32_t fileSize) override
    {
        videos.push_back(
            {m_nextID++, cameraID, fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize});
        return videos.back().ID;
    }
    std::uint32_t AddPictureFile(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                                 std::int64_t occurTime, std::uint32_t fileSize) override
    {
        pictures.push_back({m_nextID++, cameraID, fileName, filePath, occurTime, fileSize});
        return pictures.back().ID;
    }
    void ModifyVideoFile(std::uint32_t, const std::string&, const std::string&, const std::string&, std::int64_t,
                         std::int64_t, std::int64_t, std::uint32_t, std::uint32_t) override
    {
    }
    void RemoveVideoFile(std::uint32_t) override {}
    void RemoveVideoFileByPath(const std::string&) override {}
    bool FindVideoFile(corvane::VideoFileStruct&, std::uint32_t) const override { return false; }
    bool FindVideoFileByPath(corvane::VideoFileStruct&, const std::string&) const override { return false; }
    bool FindVideoFilesByCameraID(std::vector<corvane::VideoFileStruct>&, std::uint32_t, std::int64_t,
                                  std::int64_t) const override
    {
        return false;
    }
    bool FindVideoFilesByGroupID(std::vector<corvane::VideoFileStruct>&, std::uint32_t, std::int64_t,
                                 std::int64_t) const override
    {
        return false;
    }
    void RemovePictureFile(std::uint32_t) override {}
    bool FindPictureFile(corvane::PictureFileStruct&, std::uint32_t) const override { return false; }
    bool FindPictureFileByPath(corvane::PictureFileStruct&, const std::string&) const override { return false; }
    bool FindPictureFilesByCameraID(std::vector<corvane::PictureFileStruct>&, std::uint32_t, std::int64_t,
                                    std::int64_t) const override
    {
        return false;
    }
    bool FindPictureFilesByGroupID(std::vector<corvane::PictureFileStruct>&, std::uint32_t, std::int64_t,
                                   std::int64_t) const override
    {
        return false;
    }

    std::vector<corvane::VideoFileStruct> videos;
    std::vector<corvane::PictureFileStruct> pictures;

private:
    std::uint32_t m_nextID = 1;
};

class CLocalRecords : public corvane::ILocalDataManager
{
public:
    CLocalRecords(corvane::ILogcalLog& log, corvane::ILocalFile& files) : m_log(log), m_files(files) {}

    corvane::ILocalFile* GetLocalFile() const override { return &m_files; }
    corvane::ILogcalLog* GetLocalLog() const override { return &m_log; }

private:
    corvane::ILogcalLog& m_log;
    corvane::ILocalFile& m_files;
};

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
    CLocalRecords m_localRecords{m_log, m_fileRecords};
    const std::vector<std::unique_ptr<Rewindcore::CPlaybackFile>> m_files = RecordFiles();
    QWidget m_window;
    CorvaPlayWindow::CPlaybackMenuManager m_menu{nullptr};
    std::unique_ptr<CorvaPlayWindow::CBaseCameraPlaybackController> m_controller;
};

}  // namespace playback_controller_site
