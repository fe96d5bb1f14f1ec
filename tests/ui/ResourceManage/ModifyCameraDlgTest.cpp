#include "ui/ResourceManage/ModifyCameraDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <set>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/PublicClientController.h"
#include "ResourceOperatorTest.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/SMSManagerDeletage.h"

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

TEST_F(ModifyCameraDlgTest, OnlyTheChangedSettingIsWritten)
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

TEST_F(ModifyCameraDlgTest, AnOtherMakersCameraKeepsAStreamTypeItsListDoesNotOffer)
{
    ASSERT_TRUE(Tree().ImportDevice2Group(kThirdPartyID, "", "TransportDevicePlugin",
                                          corvane::Device::TransportThirdPartyDevice, false));
    Deliver();
    const CameraPtr camera = PreparedCamera("Bay_Bay Camera", 3);
    CModifyCameraDlg dialog(camera, nullptr);
    dialog.SetName(QStringLiteral("Bay_Bay Camera"));
    EXPECT_EQ(Field<QComboBox>(dialog, "m_pComboxStreamType")->currentIndex(), -1);
    Choose(dialog, "m_pComboxProtocal", 0);

    EXPECT_EQ(PressOK(dialog), QDialog::Accepted);
    EXPECT_EQ(camera->GetStreamType(), 3) << "not turned into the main stream";
    EXPECT_EQ(camera->GetProtocolType(), 0);
    EXPECT_EQ(camera->GetSMSID(), 7u) << "no server was chosen";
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

}  // namespace modify_camera_dlg_test
