#include "ui/ResourceManage/ModifyCameraDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include <functional>
#include <set>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/PublicClientController.h"
#include "ResourceOperatorTest.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/SMSManagerDeletage.h"
#include "support/ShownTip.h"
#include "ui/ResourceManage/ChanPicFrame.h"

namespace modify_camera_dlg_test {

using CameraPtr = Foundry::CScopedRefptr<corvane::CCamera>;

// The settings the dialog may write, as the camera holds them.
struct Stored
{
    int protocol;
    int streamType;
    int playbackStreamType;
    int streamProtocol;
    std::uint32_t serverID;
    std::uint32_t displayBits;

    bool operator==(const Stored& other) const
    {
        return protocol == other.protocol && streamType == other.streamType &&
               playbackStreamType == other.playbackStreamType && streamProtocol == other.streamProtocol &&
               serverID == other.serverID && displayBits == other.displayBits;
    }
};

Stored Read(const corvane::CCamera& camera)
{
    return {camera.GetProtocolType(),       camera.GetStreamType(), camera.GetPlaybackStreamType(),
            camera.GetStreamProtocolType(), camera.GetSMSID(),      camera.GetStreamTypeDisplay()};
}

class ModifyCameraDlgTest : public resource_operator_test::ResourceOperatorTest
{
protected:
    // A camera with settings of its own, and a stream media server nobody
    // lists: what the dialog does not change must stay so.
    CameraPtr PreparedCamera(const std::string& name, int streamType)
    {
        CameraPtr camera = Tree().FindCameraByID(CameraID(name));
        EXPECT_TRUE(camera);
        if (!camera)
            return camera;
        EXPECT_TRUE(camera->SetProtocolType(corvane::Stream::ProtocolType(5)));
        EXPECT_TRUE(camera->SetStreamType(corvane::Stream::StreamType(streamType)));
        EXPECT_TRUE(camera->SetStreamProtocolType(corvane::Stream::StreamProtocolType(0)));
        EXPECT_TRUE(camera->SetSMSID(7));
        return camera;
    }

    template <class Widget>
    static Widget* Field(CModifyCameraDlg& dialog, const char* name)
    {
        auto* field = dialog.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    static void Choose(CModifyCameraDlg& dialog, const char* combo, int code)
    {
        QComboBox* list = Field<QComboBox>(dialog, combo);
        ASSERT_GE(list->findData(code), 0) << combo << " offers " << code;
        list->setCurrentIndex(list->findData(code));
    }
    // Presses OK; the dialog's result, or -1 while it stays open.
    static int PressOK(CModifyCameraDlg& dialog)
    {
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.OnOKBtnClicked();
        return finished.isEmpty() ? -1 : finished.first().first().toInt();
    }
};

TEST_F(ModifyCameraDlgTest, ANewNameAloneClosesAcceptedAndWritesNothing)
{
    const CameraPtr camera = PreparedCamera("Door_Lobby Recorder", 2);
    const Stored before = Read(*camera);
    CModifyCameraDlg dialog(camera, nullptr);
    dialog.SetName(QStringLiteral("Door_Lobby Recorder"));
    Field<QLineEdit>(dialog, "m_pEditName")->setText(QStringLiteral("  Front Door "));

    EXPECT_EQ(PressOK(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.GetName(), QStringLiteral("Front Door"));
    EXPECT_EQ(Read(*camera), before);
    EXPECT_EQ(camera->GetCameraName(), "Door_Lobby Recorder") << "the opener renames";
    EXPECT_TRUE(OpenNotices().isEmpty());
}

TEST_F(ModifyCameraDlgTest, NothingChangedClosesRejectedWithoutAWord)
{
    const CameraPtr camera = PreparedCamera("Door_Lobby Recorder", 2);
    const Stored before = Read(*camera);
    CModifyCameraDlg dialog(camera, nullptr);
    dialog.SetName(QStringLiteral("Door_Lobby Recorder"));

    EXPECT_EQ(PressOK(dialog), QDialog::Rejected);
    EXPECT_EQ(Read(*camera), before);
    EXPECT_TRUE(OpenNotices().isEmpty());
}

TEST_F(ModifyCameraDlgTest, TheChangedSettingReachesTheCameraAndTheOthersStay)
{
    struct Case
    {
        const char* what;
        const char* combo;
        int code;
        Stored expected;
    };
    // Prepared: protocol 5, stream 2 (display bits 7 by default), stream protocol 0, server 7.
    const Case cases[] = {
        {"protocol", "m_pComboxProtocal", 1, {1, 2, 0, 0, 7, 7}},
        {"stream type", "m_pComboxStreamType", 4, {5, 4, 0, 0, 7, 7 | 16}},
        {"stream protocol", "m_pComboxStreamProtocol", 1, {5, 2, 0, 1, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CameraPtr camera = PreparedCamera("Desk_Lobby Recorder", 2);
        ASSERT_TRUE(camera->SetStreamTypeDisplay(7));
        CModifyCameraDlg dialog(camera, nullptr);
        dialog.SetName(QStringLiteral("Desk_Lobby Recorder"));
        Choose(dialog, c.combo, c.code);

        EXPECT_EQ(PressOK(dialog), QDialog::Accepted);
        EXPECT_EQ(Read(*camera), c.expected);
        EXPECT_EQ(OpenNotices(),
                  QStringList{QStringLiteral("Save successful. It will take effect after reconnecting.")});
        CloseNotices();
    }
}

// Its list offers the main and the sub stream only: a stream type above them
// shows as no item, which OK reads as the main stream.
TEST_F(ModifyCameraDlgTest, AnOtherMakersCameraGetsTheMainStreamForATypeItsListLacks)
{
    ASSERT_TRUE(Tree().ImportDevice2Group(kThirdPartyID, "", "TransportDevicePlugin",
                                          corvane::Device::TransportThirdPartyDevice, false));
    Deliver();
    const CameraPtr camera = PreparedCamera("Bay_Bay Camera", 3);
    CModifyCameraDlg dialog(camera, nullptr);
    dialog.SetName(QStringLiteral("Bay_Bay Camera"));
    EXPECT_EQ(Field<QComboBox>(dialog, "m_pComboxStreamType")->currentIndex(), -1);

    EXPECT_EQ(PressOK(dialog), QDialog::Accepted) << "untouched, yet a change";
    EXPECT_EQ(camera->GetStreamType(), 0);
    EXPECT_EQ(camera->GetProtocolType(), 5);
    EXPECT_EQ(camera->GetSMSID(), 7u) << "no server was chosen";
    EXPECT_EQ(OpenNotices(), QStringList{QStringLiteral("Save successful. It will take effect after reconnecting.")});
}

TEST_F(ModifyCameraDlgTest, WithStreamMediaServersAServerNobodyChoseIsNotStored)
{
    corvane::CSMSManagerDeletage servers;
    Controller()->UninitAlarmListener();
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), &servers, nullptr, nullptr, nullptr,
                                    nullptr);
    const CameraPtr camera = PreparedCamera("Door_Lobby Recorder", 2);
    CModifyCameraDlg dialog(camera, nullptr);
    dialog.SetName(QStringLiteral("Door_Lobby Recorder"));
    ASSERT_TRUE(Field<QCheckBox>(dialog, "m_pCheckBoxUseSMS")->isChecked()) << "the camera uses a server";
    Choose(dialog, "m_pComboxProtocal", 1);

    EXPECT_EQ(PressOK(dialog), QDialog::Accepted);
    EXPECT_EQ(camera->GetProtocolType(), 1);
    EXPECT_EQ(camera->GetSMSID(), 7u) << "the list shows no server, so none was chosen";
}

// Ticks the camera of that ID in the copy dialog's tree.
void TickTarget(CorvaGUIToolkit::CBaseDialog& dialog, unsigned int cameraID)
{
    auto* tree = dialog.findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    QAbstractItemModel* model = tree->model();
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex parent = model->index(group, 0);
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex camera = model->index(row, 0, parent);
            if (camera.data(CorvaGUIToolkit::CameraIDRole).toUInt() == cameraID)
                model->setData(camera, Qt::Checked, Qt::CheckStateRole);
        }
    }
}

TEST_F(ModifyCameraDlgTest, CopyingGivesTheTargetTheSettingsAndLogsIt)
{
    const CameraPtr camera = PreparedCamera("Door_Lobby Recorder", 2);
    const CameraPtr target = PreparedCamera("Gate_Yard Recorder", 0);
    CModifyCameraDlg dialog(camera, nullptr);
    dialog.SetName(QStringLiteral("Door_Lobby Recorder"));
    Choose(dialog, "m_pComboxProtocal", 1);
    const unsigned int targetID = target->GetID();
    CorvaGUIToolkit::CDialogScript::Push(
        {QStringLiteral("CCopytoDlg"), QDialog::Accepted,
         [targetID](CorvaGUIToolkit::CBaseDialog& copyTo) { TickTarget(copyTo, targetID); }});
    QTest::mouseClick(Field<QPushButton>(dialog, "m_pBtnCopy"), Qt::LeftButton);
    const std::size_t logged = m_log.operations.size();

    EXPECT_EQ(PressOK(dialog), QDialog::Accepted);
    EXPECT_EQ(camera->GetProtocolType(), 1);
    EXPECT_EQ(target->GetProtocolType(), 1);
    EXPECT_EQ(target->GetStreamType(), 2) << "the source's stream type";
    EXPECT_EQ(target->GetSMSID(), 7u);
    ASSERT_EQ(m_log.operations.size(), logged + 1);
    EXPECT_EQ(m_log.operations.back().ElementID, int(targetID));
}

// A save writes every setting of the form, so the camera shows the stream
// type it uses among its display types even when only the protocol changed,
// and chosen copy targets save this camera too, changed or not.
TEST_F(ModifyCameraDlgTest, ASaveWritesTheWholeFormToTheCamera)
{
    const CameraPtr target = PreparedCamera("Gate_Yard Recorder", 0);
    struct Case
    {
        const char* what;
        std::function<void(CModifyCameraDlg&)> act;
        int protocol;
        std::size_t logged;
    };
    const Case cases[] = {
        {"the protocol changed", [](CModifyCameraDlg& dialog) { Choose(dialog, "m_pComboxProtocal", 1); }, 1, 0},
        {"nothing changed, a copy target chosen",
         [&target](CModifyCameraDlg& dialog) {
             const unsigned int targetID = target->GetID();
             CorvaGUIToolkit::CDialogScript::Push(
                 {QStringLiteral("CCopytoDlg"), QDialog::Accepted,
                  [targetID](CorvaGUIToolkit::CBaseDialog& copyTo) { TickTarget(copyTo, targetID); }});
             QTest::mouseClick(Field<QPushButton>(dialog, "m_pBtnCopy"), Qt::LeftButton);
         },
         5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CameraPtr camera = PreparedCamera("Desk_Lobby Recorder", 2);
        ASSERT_TRUE(camera->SetStreamTypeDisplay(1));
        const std::size_t logged = m_log.operations.size();
        CModifyCameraDlg dialog(camera, nullptr);
        dialog.SetName(QStringLiteral("Desk_Lobby Recorder"));
        c.act(dialog);

        EXPECT_EQ(PressOK(dialog), QDialog::Accepted);
        EXPECT_EQ(Read(*camera), (Stored{c.protocol, 2, 0, 0, 7, 1 | 4})) << "the third stream's display bit joins";
        EXPECT_EQ(m_log.operations.size(), logged + c.logged) << "a copy target's save is logged, this camera's not";
        CloseNotices();
    }
}

TEST_F(ModifyCameraDlgTest, AnEmptyNameKeepsTheDialogOpen)
{
    const CameraPtr camera = PreparedCamera("Door_Lobby Recorder", 2);
    CModifyCameraDlg dialog(camera, nullptr);
    dialog.SetName(QStringLiteral("Door_Lobby Recorder"));
    Field<QLineEdit>(dialog, "m_pEditName")->setText(QStringLiteral("   "));
    Choose(dialog, "m_pComboxProtocal", 1);

    EXPECT_EQ(PressOK(dialog), -1);
    EXPECT_EQ(camera->GetProtocolType(), 5);
}

TEST_F(ModifyCameraDlgTest, FieldsFollowTheOperatorsRights)
{
    struct Case
    {
        const char* what;
        std::set<corvane::Permission::Type> refused;
        bool nameEnabled;
        bool settingsEnabled;
    };
    const Case cases[] = {
        {"every right", {}, true, true},
        {"no group management", {corvane::Permission::GroupManage}, false, true},
        {"no camera configuration", {corvane::Permission::CameraConfig}, true, false},
    };
    const CameraPtr camera = PreparedCamera("Door_Lobby Recorder", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_operator.refused = c.refused;
        CModifyCameraDlg dialog(camera, nullptr);
        EXPECT_EQ(Field<QLineEdit>(dialog, "m_pEditName")->isEnabled(), c.nameEnabled);
        for (const char* combo : {"m_pComboxProtocal", "m_pComboxStreamType", "m_pComboxStreamProtocol"})
            EXPECT_EQ(Field<QComboBox>(dialog, combo)->isEnabled(), c.settingsEnabled) << combo;
    }
}

// Refresh asks the camera for a capture and shows it; when the camera cannot
// take one the button says why and the picture stays.
TEST_F(ModifyCameraDlgTest, RefreshShowsTheCamerasNewPicture)
{
    ASSERT_TRUE(AddRoofRecorder(5));
    const CameraPtr camera = Tree().FindCameraByID(CameraID("Roof_Roof Recorder"));
    ASSERT_TRUE(camera);
    const QString capture = QString::fromStdString(camera->GetCapturePath());
    const std::string channel = Site().FindDeviceByGUID("REC-9")->channels[0].guid;
    ASSERT_TRUE(Site().SetElementOnline(channel, false));
    ASSERT_TRUE(WaitForCameraState("Roof_Roof Recorder", false, true));
    QFile::remove(capture);
    CModifyCameraDlg dialog(camera, nullptr);
    dialog.SetName(QStringLiteral("Roof_Roof Recorder"));
    dialog.show();
    auto* frame = dialog.findChild<CChanPicFrame*>(QStringLiteral("m_pChanPicFrame"));
    ASSERT_NE(frame, nullptr);
    const QString placeholder = frame->ShownPicture();
    ASSERT_NE(placeholder, capture) << "an offline camera has no capture yet";

    struct Step
    {
        const char* what;
        bool online;
        bool captured;
        const char* tip;
    };
    const Step steps[] = {
        {"offline", false, false, "The camera is offline."},
        {"back online", true, true, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(Site().SetElementOnline(channel, step.online));
        ASSERT_TRUE(WaitForCameraState("Roof_Roof Recorder", step.online, true));
        QTest::mouseClick(Field<QPushButton>(dialog, "m_pRefreshPicBtn"), Qt::LeftButton);
        Deliver();
        EXPECT_EQ(frame->ShownPicture(), step.captured ? capture : placeholder);
        EXPECT_EQ(QFileInfo::exists(capture), step.captured);
        const QLabel* picture = frame->findChild<QLabel*>(QStringLiteral("label"));
        ASSERT_NE(picture, nullptr);
        if (step.captured) {
            EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull()) << "the capture is painted";
        }
        const QLabel* tip = corvane::test::ShownTip();
        EXPECT_EQ(tip ? tip->text().toStdString() : std::string(), step.tip ? step.tip : "");
        QToolTip::hideText();
    }
}

// The name field shows a name from its first letter, as wide as the name
// within bounds; a longer one reads whole in the tool tip.
TEST_F(ModifyCameraDlgTest, TheNameFieldShowsTheStartOfTheName)
{
    const QString names[] = {
        QStringLiteral("Door_Lobby Recorder"),
        QStringLiteral("Entrance Walkway_Campus Intelligent Recorder"),
        QString(64, QLatin1Char('W')),
    };
    const CameraPtr camera = PreparedCamera("Door_Lobby Recorder", 2);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        CModifyCameraDlg dialog(camera, nullptr);
        const int width = dialog.width();
        dialog.SetName(name);
        dialog.show();
        QCoreApplication::processEvents();
        auto* edit = Field<QLineEdit>(dialog, "m_pEditName");
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_EQ(edit->selectedText(), name) << "selected whole, to be typed over";
        EXPECT_EQ(edit->toolTip(), name);
        EXPECT_GE(dialog.width(), width) << "the dialog only widens";
        const int needed = edit->fontMetrics().horizontalAdvance(name);
        if (needed < 390) {
            EXPECT_GT(edit->width(), needed) << "the whole name shows";
        }
        EXPECT_LE(dialog.width(), width + 260) << "a long name does not stretch the dialog without end";
    }
}

}  // namespace modify_camera_dlg_test
