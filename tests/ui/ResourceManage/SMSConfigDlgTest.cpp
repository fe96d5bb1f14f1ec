#include "ui/ResourceManage/SMSConfigDlg.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QPushButton>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/LogicNodeParam.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "Dataloom/ExpandTreeView.h"
#include "ResourceOperatorTest.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "support/Screenshot.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace sms_config_dlg_test {

constexpr std::uint32_t kServer = 7;
constexpr std::uint32_t kOtherServer = 8;
constexpr std::uint32_t kNoServer = 0xFFFFFFFFu;

// The resource site's recorders in their groups: Door streams through
// server 7, Desk through server 8, Yard and Gate through none.
class SMSConfigDlgTest : public resource_operator_test::ResourceOperatorTest
{
protected:
    void SetUp() override
    {
        ResourceOperatorTest::SetUp();
        Dataloom::LogicNodeParam cameras;
        cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
        m_pCameraTree = std::make_unique<Dataloom::CEncodeLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
        Controller()->SetEncodeGroupMgrModel(m_pCameraTree.get());
        Deliver();
        SetServer("Door_Lobby Recorder", kServer);
        SetServer("Desk_Lobby Recorder", kOtherServer);
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
        Controller()->SetEncodeGroupMgrModel(nullptr);
        m_pCameraTree.reset();
        ResourceOperatorTest::TearDown();
    }

    static void SetServer(const std::string& camera, std::uint32_t server)
    {
        ASSERT_TRUE(Tree().FindCameraByID(CameraID(camera))->SetSMSID(server));
    }
    static std::uint32_t ServerOf(const std::string& camera)
    {
        return Tree().FindCameraByID(CameraID(camera))->GetSMSID();
    }
    // The camera's row in the dialog's tree model.
    static QModelIndex Row(CSMSConfigDlg& dialog, const std::string& camera)
    {
        const QAbstractItemModel* shown = dialog.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree")->model();
        const auto* filter = qobject_cast<const QAbstractProxyModel*>(shown);
        QAbstractItemModel* tree = filter->sourceModel();
        for (int g = 0; g < tree->rowCount(); ++g)
            for (int c = 0; c < tree->rowCount(tree->index(g, 0)); ++c) {
                const QModelIndex row = tree->index(c, 0, tree->index(g, 0));
                if (row.data(CorvaGUIToolkit::CameraIDRole).toUInt() == CameraID(camera))
                    return row;
            }
        return QModelIndex();
    }

    std::unique_ptr<Dataloom::CEncodeLogicModel> m_pCameraTree;
    static void Tick(CSMSConfigDlg& dialog, const std::string& camera, Qt::CheckState state)
    {
        const QModelIndex row = Row(dialog, camera);
        const_cast<QAbstractItemModel*>(row.model())->setData(row, state, Qt::CheckStateRole);
    }
};

TEST_F(SMSConfigDlgTest, OkMovesTheTickedCamerasToTheServerAndTheUntickedOffIt)
{
    CSMSConfigDlg dialog(kServer, nullptr);
    EXPECT_EQ(Row(dialog, "Door_Lobby Recorder").data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Row(dialog, "Desk_Lobby Recorder").data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(Row(dialog, "Door_Lobby Recorder").parent().data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    Tick(dialog, "Desk_Lobby Recorder", Qt::Checked);
    Tick(dialog, "Door_Lobby Recorder", Qt::Unchecked);
    corvane::test::Screenshot(QStringLiteral("stream-media-server-config"), &dialog);
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ServerOf("Desk_Lobby Recorder"), kServer);
    EXPECT_EQ(ServerOf("Door_Lobby Recorder"), kNoServer);
    EXPECT_EQ(ServerOf("Yard_Lobby Recorder"), kNoServer);
}

TEST_F(SMSConfigDlgTest, CamerasTheOperatorMayNotConfigureAreHiddenAndNeverWritten)
{
    m_operator.refused.insert(corvane::Permission::CameraConfig);
    CSMSConfigDlg dialog(kServer, nullptr);
    const QModelIndex desk = Row(dialog, "Desk_Lobby Recorder");
    const auto* view = dialog.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
    const auto* filter = qobject_cast<const QAbstractProxyModel*>(view->model());
    const QModelIndex shown = filter->mapFromSource(desk);
    EXPECT_TRUE(view->isRowHidden(shown.row(), shown.parent()));
    // As a tick of the whole group would spread to its hidden cameras.
    Tick(dialog, "Desk_Lobby Recorder", Qt::Checked);
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(ServerOf("Desk_Lobby Recorder"), kOtherServer);
    EXPECT_EQ(ServerOf("Door_Lobby Recorder"), kServer);
}

TEST_F(SMSConfigDlgTest, AGroupDeletedMeanwhileIsSkippedAndToldAndTheOthersAreWritten)
{
    CSMSConfigDlg dialog(kServer, nullptr);
    Tick(dialog, "Gate_Yard Recorder", Qt::Checked);
    Tick(dialog, "Desk_Lobby Recorder", Qt::Checked);
    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Lobby Recorder")));
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ServerOf("Gate_Yard Recorder"), kServer);
    const QStringList notices = OpenNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_NE(notices.front().indexOf("Lobby Recorder"), -1) << notices.front().toStdString();
}

}  // namespace sms_config_dlg_test
