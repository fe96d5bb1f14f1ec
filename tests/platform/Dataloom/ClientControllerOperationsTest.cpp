#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "ClientControllerSite.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "NuvexSDK/NuvexSDK.h"
#include "Rewindcore/RewindcoreSite.h"
#include "SystemConfigStub.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/IEmailConfig.h"
#include "logical/PublicInterface/IToolbarConfig.h"
#include "logical/PublicInterface/LocalLogElementType.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "support/LogCapture.h"

namespace client_controller_operations_test {

using client_controller_site::CFileRecords;
using client_controller_site::CLocalRecords;
using client_controller_site::CMailConfig;
using client_controller_site::COperationLog;
using client_controller_site::COperator;
using client_controller_site::COperatorSystem;
using corvane::test::LogCapture;
using rewindcore_site::CSiteCamera;

corvane::CameraStruct Gate()
{
    corvane::CameraStruct camera;
    camera.CameraID = 9;
    camera.CameraName = "Gate";
    camera.DeviceName = "NVR";
    camera.DeviceCategory = corvane::Device::EncodeDevice;
    camera.GroupName = "Yard";
    return camera;
}

// A controller over one logged-in user, a log store and a file index, with
// a folder of real files for the entries to point at.
class ClientControllerOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_controller.InitController(&m_system, &m_localData, nullptr, nullptr);
        Dataloom::CInformationMgr().CloseAllNotices();
    }
    void TearDown() override { Dataloom::CInformationMgr().CloseAllNotices(); }

    // A file of that many bytes in the folder; its path.
    std::string File(const QString& name, int bytes) const
    {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
        return m_folder.filePath(name).toStdString();
    }

    static int VisibleNotices()
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += widget->objectName() == "InformationNotice" && widget->isVisible();
        return count;
    }

    QTemporaryDir m_folder;
    COperator m_operator;
    COperatorSystem m_system{m_operator};
    COperationLog m_log;
    CFileRecords m_files;
    CLocalRecords m_localData{&m_log, &m_files};
    CPublicClientController m_controller;
};

TEST_F(ClientControllerOperationsTest, LiveViewAndGroupCycleEntriesNameTheirObjectAndUser)
{
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(m_controller.WriteLiveViewLog(200, Gate()));
    ASSERT_TRUE(m_controller.WriteGroupCycleLog(202, "Yard", 3));
    ASSERT_EQ(m_log.operations.size(), 2u);

    const corvane::OperationLogStruct& preview = m_log.operations[0];
    EXPECT_EQ(preview.LogType, 200);
    EXPECT_GE(preview.OccurTime, before);
    EXPECT_EQ(preview.ElementName, "Gate");
    EXPECT_EQ(preview.ElementID, 9);
    EXPECT_EQ(preview.ElementType, corvane::LocalLog::Camera);
    EXPECT_EQ(preview.DeviceName, "NVR");
    EXPECT_EQ(preview.DeviceCategory, corvane::Device::EncodeDevice);
    EXPECT_EQ(preview.GroupName, "Yard");
    EXPECT_EQ(preview.UserName, "operator");
    EXPECT_EQ(preview.UserID, 5);
    EXPECT_EQ(preview.VideoFileID, -1);
    EXPECT_EQ(preview.PictureFileID, -1);

    const corvane::OperationLogStruct& cycle = m_log.operations[1];
    EXPECT_EQ(cycle.LogType, 202);
    EXPECT_EQ(cycle.GroupName, "Yard");
    EXPECT_EQ(cycle.ElementID, 3);
    EXPECT_EQ(cycle.UserName, "operator");
}

TEST_F(ClientControllerOperationsTest, NobodyLoggedInWritesNoEntryAndIndexesNoFile)
{
    m_operator.loggedIn = false;
    const std::string picture = File("Gate_1.jpg", 10);
    LogCapture capture;

    EXPECT_FALSE(m_controller.WriteLiveViewLog(201, Gate()));
    EXPECT_FALSE(m_controller.WriteSnapshotLog(204, Gate(), picture));
    EXPECT_FALSE(m_controller.WriteVideoLog(206, 100, Gate(), picture, std::string(), 50, 100));
    EXPECT_FALSE(m_controller.WriteGroupCycleLog(207, "Yard", 3));

    EXPECT_TRUE(m_log.operations.empty());
    EXPECT_TRUE(m_files.pictures.empty());
    EXPECT_TRUE(m_files.videos.empty());
    EXPECT_TRUE(capture.Contains("ERROR Dataloom No operation-log entry 204 written: nobody is logged in."));
}

TEST_F(ClientControllerOperationsTest, ASnapshotEntryLinksThePictureItIndexes)
{
    const std::string picture = File("Gate_20261217.jpg", 1234);

    ASSERT_TRUE(m_controller.WriteSnapshotLog(204, Gate(), picture));

    ASSERT_EQ(m_files.pictures.size(), 1u);
    const corvane::PictureFileStruct& record = m_files.pictures[0];
    EXPECT_EQ(record.CameraID, 9u);
    EXPECT_EQ(record.FileName, "Gate_20261217.jpg");
    EXPECT_EQ(record.FilePath, picture);
    EXPECT_EQ(record.FileSize, 1234u);
    ASSERT_EQ(m_log.operations.size(), 1u);
    EXPECT_EQ(m_log.operations[0].PictureFileID, std::int32_t(record.ID));
    EXPECT_EQ(m_log.operations[0].OccurTime, record.OccurTime);
}

TEST_F(ClientControllerOperationsTest, ARecordFileEntryLinksTheClipWithItsCoverAndTimes)
{
    const std::string clip = File("Gate_100_160.mp4", 4096);
    const std::string cover = File("Gate_100_160.jpg", 10);

    ASSERT_TRUE(m_controller.WriteVideoLog(206, 170, Gate(), clip, cover, 100, 160));

    ASSERT_EQ(m_files.videos.size(), 1u);
    const corvane::VideoFileStruct& record = m_files.videos[0];
    EXPECT_EQ(record.CameraID, 9u);
    EXPECT_EQ(record.FileName, "Gate_100_160.mp4");
    EXPECT_EQ(record.FilePath, clip);
    EXPECT_EQ(record.PicturePath, cover);
    EXPECT_EQ(record.OccurTime, 170);
    EXPECT_EQ(record.BeginTime, 100);
    EXPECT_EQ(record.EndTime, 160);
    EXPECT_EQ(record.FileSize, 4096u);
    ASSERT_EQ(m_log.operations.size(), 1u);
    EXPECT_EQ(m_log.operations[0].VideoFileID, std::int32_t(record.ID));
    EXPECT_EQ(m_log.operations[0].OccurTime, 170);
}

// A live-view recording and a playback clip are each logged as started and
// as stopped: the file is indexed once, the stop finishing the start's record.
TEST_F(ClientControllerOperationsTest, TheStopOfARecordingFinishesTheRecordItsStartMade)
{
    const struct
    {
        std::int32_t start;
        std::int32_t stop;
    } recordings[] = {{205, 206}, {807, 808}};
    for (const auto& recording : recordings) {
        SCOPED_TRACE(recording.start);
        m_files.videos.clear();
        m_log.operations.clear();
        const std::string clip = File("Gate_0001.mp4", 1024);
        ASSERT_TRUE(m_controller.WriteVideoLog(recording.start, 100, Gate(), clip, std::string(), 100, 130));
        const std::string cover = File("Gate_0001.jpg", 10);
        File("Gate_0001.mp4", 4096);

        ASSERT_TRUE(m_controller.WriteVideoLog(recording.stop, 170, Gate(), clip, cover, 100, 160));

        ASSERT_EQ(m_files.videos.size(), 1u);
        const corvane::VideoFileStruct& record = m_files.videos[0];
        EXPECT_EQ(record.OccurTime, 100) << "stamped when the recording started";
        EXPECT_EQ(record.BeginTime, 100);
        EXPECT_EQ(record.EndTime, 160);
        EXPECT_EQ(record.FileSize, 4096u);
        EXPECT_EQ(record.PicturePath, cover);
        ASSERT_EQ(m_log.operations.size(), 2u) << "both entries stay in the log";
        EXPECT_EQ(m_log.operations[0].LogType, recording.start);
        EXPECT_EQ(m_log.operations[0].OccurTime, 100);
        EXPECT_EQ(m_log.operations[1].LogType, recording.stop);
        EXPECT_EQ(m_log.operations[1].OccurTime, 170);
        EXPECT_EQ(m_log.operations[0].VideoFileID, std::int32_t(record.ID));
        EXPECT_EQ(m_log.operations[1].VideoFileID, std::int32_t(record.ID));
    }
}

// Only a stop finishes a record, and only one of its own camera.
TEST_F(ClientControllerOperationsTest, AnotherCamerasOrAStartsEntryForAnIndexedFileIndexesItAnew)
{
    const std::string clip = File("Gate_0001.mp4", 1024);
    corvane::CameraStruct dock = Gate();
    dock.CameraID = 12;
    ASSERT_TRUE(m_controller.WriteVideoLog(205, 100, Gate(), clip, std::string(), 100, 130));

    ASSERT_TRUE(m_controller.WriteVideoLog(206, 170, dock, clip, std::string(), 100, 160));
    ASSERT_TRUE(m_controller.WriteVideoLog(205, 200, Gate(), clip, std::string(), 200, 230));

    ASSERT_EQ(m_files.videos.size(), 3u);
    EXPECT_EQ(m_files.videos[0].OccurTime, 100);
    EXPECT_EQ(m_files.videos[0].EndTime, 130) << "the first camera's record is left as it was";
    EXPECT_EQ(m_files.videos[1].CameraID, 12u);
    EXPECT_EQ(m_files.videos[2].OccurTime, 200);
}

// Whatever the operator typed as a name, the index only points at a file
// inside its folder; the entry itself is never lost.
TEST_F(ClientControllerOperationsTest, APathLeadingOutOfItsFolderIsNotIndexedButTheEntryIsWritten)
{
    const std::string folder = m_folder.path().toStdString();
    const struct
    {
        const char* what;
        std::string path;
    } cases[] = {
        {"parent step", folder + "/../escaped.jpg"},
        {"parent step at the end", folder + "/shots/.."},
        {"current step", folder + "/./Gate.jpg"},
        {"relative", "Gate.jpg"},
        {"relative parent", "../Gate.jpg"},
        {"empty", ""},
        {"folder only", folder + "/"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        m_log.operations.clear();
        LogCapture capture;

        ASSERT_TRUE(m_controller.WriteSnapshotLog(204, Gate(), test.path));
        ASSERT_TRUE(m_controller.WriteVideoLog(206, 1, Gate(), test.path, std::string(), 0, 1));

        EXPECT_TRUE(m_files.pictures.empty());
        EXPECT_TRUE(m_files.videos.empty());
        ASSERT_EQ(m_log.operations.size(), 2u);
        EXPECT_EQ(m_log.operations[0].PictureFileID, -1);
        EXPECT_EQ(m_log.operations[1].VideoFileID, -1);
        EXPECT_TRUE(capture.Contains("is not indexed: no plain absolute path."));
    }
}

TEST_F(ClientControllerOperationsTest, ACoverOutsideItsFolderIsLeftOutOfTheClipRecord)
{
    const std::string clip = File("Gate.mp4", 1);

    ASSERT_TRUE(m_controller.WriteVideoLog(206, 1, Gate(), clip, m_folder.path().toStdString() + "/../c.jpg", 0, 1));

    ASSERT_EQ(m_files.videos.size(), 1u);
    EXPECT_EQ(m_files.videos[0].PicturePath, "");
}

TEST_F(ClientControllerOperationsTest, AFileTheIndexRefusesLeavesTheEntryUnlinked)
{
    m_files.full = true;
    LogCapture capture;

    ASSERT_TRUE(m_controller.WriteSnapshotLog(204, Gate(), File("Gate.jpg", 1)));

    ASSERT_EQ(m_log.operations.size(), 1u);
    EXPECT_EQ(m_log.operations[0].PictureFileID, -1);
    EXPECT_TRUE(capture.Contains("could not be indexed."));
}

TEST_F(ClientControllerOperationsTest, WithoutAFileIndexTheEntryIsWrittenAlone)
{
    m_localData.files = nullptr;
    LogCapture capture;

    ASSERT_TRUE(m_controller.WriteSnapshotLog(204, Gate(), File("Gate.jpg", 1)));

    ASSERT_EQ(m_log.operations.size(), 1u);
    EXPECT_EQ(m_log.operations[0].PictureFileID, -1);
    EXPECT_TRUE(capture.Contains("ERROR Dataloom Operation-log entry 204 written without its file: no file index."));
}

TEST_F(ClientControllerOperationsTest, CameraRightsAreTheLoggedInUsersOnThatCamera)
{
    m_operator.granted = {corvane::Permission::LiveView, corvane::Permission::Capture};
    const struct
    {
        UserPermission::Type right;
        bool held;
    } cases[] = {
        {UserPermission::LiveView, true},     {UserPermission::PTZControl, false},  {UserPermission::Capture, true},
        {UserPermission::LocalRecord, false}, {UserPermission::TwoWayAudio, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(int(test.right));
        m_operator.asked.clear();
        EXPECT_EQ(m_controller.CheckCameraOperRight(test.right, 9, "Gate"), test.held);
        ASSERT_EQ(m_operator.asked.size(), 1u);
        EXPECT_EQ(int(m_operator.asked[0].right), int(test.right));
        EXPECT_EQ(m_operator.asked[0].iParam, 9) << "the right is asked for that camera";
    }
    EXPECT_FALSE(m_controller.CheckOtherOperRight(UserPermission::SendEmail));
    m_operator.granted.insert(corvane::Permission::SendEmail);
    EXPECT_TRUE(m_controller.CheckOtherOperRight(UserPermission::SendEmail));
}

TEST_F(ClientControllerOperationsTest, OpeningPagesAndTheRecorderLogSearchAreEveryLoggedInAccounts)
{
    // What a page then allows is the right its own actions check.
    for (const UserPermission::Type right : {UserPermission::OpenPage, UserPermission::StornixLogSearch}) {
        SCOPED_TRACE(int(right));
        m_operator.granted.clear();
        m_operator.asked.clear();
        m_operator.loggedIn = true;
        EXPECT_TRUE(m_controller.CheckOtherOperRight(right));
        EXPECT_TRUE(m_operator.asked.empty()) << "no user right stands for it";
        EXPECT_FALSE(m_controller.CheckOtherOperRight(UserPermission::UserManage)) << "nor does it bring others";
        m_operator.loggedIn = false;
        EXPECT_FALSE(m_controller.CheckOtherOperRight(right));
    }
}

TEST_F(ClientControllerOperationsTest, ARefusedVoiceTalkStartsNothingAndTellsTheOperator)
{
    CSiteCamera camera(Gate());
    QSignalSpy device(&m_controller, &CPublicClientController::SignalCameraVoiceTalkStateChanged);
    QSignalSpy channel(&m_controller, &CPublicClientController::SignalIPCameraVoiceTalkStateChanged);

    EXPECT_FALSE(m_controller.StartVoiceTalk(&camera, nullptr, std::string(), true));

    EXPECT_FALSE(m_controller.IsVoiceTalk());
    EXPECT_FALSE(m_controller.IsCameraVoiceTalk(&camera, true));
    EXPECT_EQ(device.count() + channel.count(), 0);
    EXPECT_TRUE(m_log.operations.empty());
    EXPECT_EQ(VisibleNotices(), 1);
    ASSERT_EQ(m_operator.asked.size(), 1u);
    EXPECT_EQ(m_operator.asked[0].right, corvane::Permission::TwoWayAudio);
}

TEST_F(ClientControllerOperationsTest, OneVoiceTalkRunsAtATimeAndReportsItsKind)
{
    m_operator.granted = {corvane::Permission::TwoWayAudio};
    corvane::CameraStruct other = Gate();
    other.CameraID = 10;
    CSiteCamera gate(Gate());
    CSiteCamera yard(other);
    QSignalSpy device(&m_controller, &CPublicClientController::SignalCameraVoiceTalkStateChanged);
    QSignalSpy channel(&m_controller, &CPublicClientController::SignalIPCameraVoiceTalkStateChanged);

    m_controller.SetVoiceChannel(2);
    ASSERT_TRUE(m_controller.StartVoiceTalk(&gate, nullptr, std::string(), false));
    EXPECT_EQ(m_controller.GetVoiceChannel(), 2u);
    EXPECT_TRUE(m_controller.IsVoiceTalk());
    EXPECT_TRUE(m_controller.IsCameraVoiceTalk(&gate, false));
    EXPECT_FALSE(m_controller.IsCameraVoiceTalk(&gate, true)) << "an IP-channel talk is no device talk";
    EXPECT_FALSE(m_controller.IsCameraVoiceTalk(&yard, false));
    ASSERT_EQ(channel.count(), 1);
    EXPECT_EQ(channel.at(0), (QList<QVariant>{9u, true}));

    EXPECT_FALSE(m_controller.StartVoiceTalk(&yard, nullptr, std::string(), true)) << "a talk runs already";
    EXPECT_FALSE(m_controller.StopVoiceTalk(&yard, std::string(), nullptr)) << "not that camera's talk";
    EXPECT_EQ(device.count(), 0);

    ASSERT_TRUE(m_controller.StopVoiceTalk(&gate, std::string(), nullptr));
    EXPECT_FALSE(m_controller.IsVoiceTalk());
    ASSERT_EQ(channel.count(), 2);
    EXPECT_EQ(channel.at(1), (QList<QVariant>{9u, false}));

    ASSERT_TRUE(m_controller.StartVoiceTalk(&yard, nullptr, std::string(), true));
    m_controller.UninitController();
    EXPECT_FALSE(m_controller.IsVoiceTalk()) << "the controller's stop ends the talk";
    ASSERT_EQ(device.count(), 2);
    EXPECT_EQ(device.at(1), (QList<QVariant>{10u, false}));
    EXPECT_FALSE(m_controller.StartVoiceTalk(nullptr, nullptr, std::string(), true));
}

TEST_F(ClientControllerOperationsTest, OptionsComeFromTheSystemConfigurationWithDefaultsWithoutIt)
{
    LogCapture capture;
    EXPECT_TRUE(m_controller.IsShowPlayWindowToolbar());
    EXPECT_FALSE(m_controller.IsEnableWheelControlZoom());
    EXPECT_EQ(m_controller.GetSnapshotPicType(), 0);
    EXPECT_FALSE(m_controller.IsEnablePreviewAfterWindowMinimized());
    EXPECT_FALSE(m_controller.IsEnableDisconnectMultiStreams());
    EXPECT_EQ(m_controller.GetPlayWindowScaleType(), corvane::ISystemConfig::kDisplayScaleFullScreen);
    EXPECT_TRUE(capture.Contains("No system configuration to ask for the snapshot format; the default applies."));
    EXPECT_TRUE(capture.Contains("No system configuration to ask for the play windows' picture scale"));

    dataloom_test::CSystemConfigStub config;
    config.toolBar = false;
    config.wheelZoom = true;
    config.pictureType = corvane::ISystemConfig::kSnapshotBMP;
    config.previewAfterMinimized = true;
    config.disconnectMultiStreams = true;
    config.displayScale = corvane::ISystemConfig::kDisplayScale16To9;
    m_system.systemConfig = &config;
    EXPECT_FALSE(m_controller.IsShowPlayWindowToolbar());
    EXPECT_TRUE(m_controller.IsEnableWheelControlZoom());
    EXPECT_EQ(m_controller.GetSnapshotPicType(), 1);
    EXPECT_TRUE(m_controller.IsEnablePreviewAfterWindowMinimized());
    EXPECT_TRUE(m_controller.IsEnableDisconnectMultiStreams());
    EXPECT_EQ(m_controller.GetPlayWindowScaleType(), corvane::ISystemConfig::kDisplayScale16To9);
    config.previewAfterMinimized = false;
    EXPECT_FALSE(m_controller.IsEnablePreviewAfterWindowMinimized()) << "asked anew each time";
    EXPECT_EQ(m_controller.GetSkyletTrans(), "Skylet") << "the cloud service's name, untranslated here";
}

TEST_F(ClientControllerOperationsTest, MailIsUnconfiguredWithoutServerOrRecipient)
{
    EXPECT_TRUE(m_controller.CheckEmailConfigEmpty()) << "no mail configuration";
    CMailConfig mail;
    m_system.mailConfig = &mail;
    const struct
    {
        const char* server;
        const char* recipient;
        bool empty;
    } cases[] = {
        {"", "", true},
        {"smtp.example.org", "", true},
        {"", "guard@example.org", true},
        {"smtp.example.org", "guard@example.org", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.server) + " / " + test.recipient);
        mail.server = test.server;
        mail.recipient = test.recipient;
        EXPECT_EQ(m_controller.CheckEmailConfigEmpty(), test.empty);
    }

    QSignalSpy configure(&m_controller, &CPublicClientController::SignalShowEmailConfig);
    QWidget parent;
    m_controller.ShowEMailConfigWindow(&parent);
    ASSERT_EQ(configure.count(), 1);
    EXPECT_EQ(configure.at(0).at(0).value<QWidget*>(), &parent) << "the main window opens the mail settings";
}

// A saved tool-bar layout that a test sets; it takes no observers.
class CSavedToolbar : public corvane::IToolbarConfig
{
public:
    const corvane::ToolbarStruct& GetToolbarStruct() const override { return layout; }
    bool RegisterObserver(corvane::IToolbarConfigObserver*) override { return false; }
    bool AsyncUnregisterObserver(corvane::IToolbarConfigObserver*) override { return false; }
    bool SyncUnregisterObserver(corvane::IToolbarConfigObserver*) override { return true; }

    corvane::ToolbarStruct layout;
};

TEST_F(ClientControllerOperationsTest, ThePlayWindowToolbarIsTheSavedLayoutUntilTheClientSetsOne)
{
    EXPECT_FALSE(m_controller.GetToolbarConfig()) << "no tool-bar configuration to read";

    CSavedToolbar saved;
    std::swap(saved.layout.iButtonID[1], saved.layout.iButtonID[2]);
    saved.layout.bVisible[0] = true;
    m_system.toolbarConfig = &saved;
    EXPECT_EQ(m_controller.GetToolbarConfig(), std::optional<corvane::ToolbarStruct>(saved.layout));

    corvane::ToolbarStruct set;
    set.bVisible[11] = true;
    QSignalSpy changed(&m_controller, &CPublicClientController::SignalCustomPlayWindowToolBarChanged);
    m_controller.SetToolbarConfig(set);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_controller.GetToolbarConfig(), std::optional<corvane::ToolbarStruct>(set));
}

TEST(ClientControllerErrorTextTest, TheLastErrorIsReadBackWithItsText)
{
    CPublicClientController controller;
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, std::int32_t(NVX_ERR_PASSWORD)});

    std::int32_t module = -1;
    std::int32_t code = -1;
    controller.GetErrorCode(module, code);
    EXPECT_EQ(module, Foundry::Error::kSourceNetSDK);
    EXPECT_EQ(code, std::int32_t(NVX_ERR_PASSWORD));
    EXPECT_EQ(controller.GetErrorInfo(), "Incorrect user name or password.");

    EXPECT_EQ(controller.GetErrorInfoByCode(Foundry::Error::kSourceNetSDK, std::int32_t(NVX_ERR_NOT_CONNECTED)),
              "Connecting to the device failed.");
    EXPECT_EQ(controller.GetErrorInfoByCode(Foundry::Error::kSourceNetSDK, 9999), "Device error (9999).");
    EXPECT_EQ(controller.GetErrorInfoByCode(Foundry::Error::kSourceKPX, 3), "Error 3 of module 6.");
    Foundry::Error::SetLastError({});
    EXPECT_EQ(controller.GetErrorInfo(), "No error.");
}

// The failure box and the event list as the live view uses them.
class InformationFailureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_notices.CloseAllNotices();
        m_notices.ClearEventList();
    }
    void TearDown() override { SetUp(); }

    static QList<Dataloom::CInformationNotice*> Open()
    {
        QList<Dataloom::CInformationNotice*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* notice = qobject_cast<Dataloom::CInformationNotice*>(widget);
            if (notice && notice->isVisible())
                open.append(notice);
        }
        return open;
    }

    Dataloom::CInformationMgr m_notices;
};

TEST_F(InformationFailureTest, AFailureNamesObjectActionAndErrorAndIsListed)
{
    const struct
    {
        const char* object;
        const char* expected;
    } cases[] = {
        {"Gate", "Gate starts preview failed. Incorrect user name or password."},
        {"", "starts preview failed. Incorrect user name or password."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.object);
        SetUp();
        m_notices.ShowLastErrorInfo("Incorrect user name or password.", test.object, "starts preview failed.", nullptr);

        const QList<Dataloom::CInformationNotice*> open = Open();
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open[0]->GetText(), test.expected);
        EXPECT_TRUE(open[0]->property("warning").toBool());
        EXPECT_EQ(m_notices.GetEventList(), QStringList{test.expected});
    }
}

TEST_F(InformationFailureTest, EventInformationIsListedWithoutANoticeAndASnapshotNamesItsPicture)
{
    m_notices.ShowEventInformation("Gate voice talk exception.");
    EXPECT_TRUE(Open().isEmpty());
    EXPECT_EQ(m_notices.GetEventList(), QStringList{"Gate voice talk exception."});

    m_notices.ShowSnapshotAtScreenRightBottom("/pictures/Gate_1.jpg", nullptr);
    const QList<Dataloom::CInformationNotice*> open = Open();
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open[0]->GetText().contains("/pictures/Gate_1.jpg"));
    EXPECT_EQ(m_notices.GetEventList().size(), 1) << "a snapshot notice is no event";
}

}  // namespace client_controller_operations_test
