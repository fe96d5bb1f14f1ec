#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QIcon>
#include <QMimeData>

#include <memory>

#include "LiveViewApp/CameraTreeModel.h"
#include "LiveViewAppSite.h"

namespace camera_tree_model_test {

using LiveViewApp::CCameraTreeModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CameraTreeModelTest : public liveviewapp_site::LiveViewAppSiteTest
{
protected:
    void SetUp() override
    {
        LiveViewAppSiteTest::SetUp();
        m_pModel = std::make_unique<CCameraTreeModel>(Host().GetIGroupManager(), nullptr);
        Deliver();
    }
    void TearDown() override
    {
        m_pModel.reset();
        LiveViewAppSiteTest::TearDown();
    }

    std::unique_ptr<CCameraTreeModel> m_pModel;
};

TEST_F(CameraTreeModelTest, OnlyCameraRowsAreDraggedAndADragCarriesTheirIDs)
{
    const QModelIndex lobby = m_pModel->index(0, 0);
    const QModelIndex door = CameraRow(*m_pModel, "Door_Lobby Recorder");
    const QModelIndex gate = CameraRow(*m_pModel, "Gate_Yard Recorder");
    EXPECT_FALSE(m_pModel->flags(lobby) & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(m_pModel->flags(door) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(m_pModel->data(lobby, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(m_pModel->data(door, Qt::DecorationRole).value<QIcon>().isNull());

    std::unique_ptr<QMimeData> dragged(m_pModel->mimeData({lobby, gate, door}));
    ASSERT_NE(dragged, nullptr);
    EXPECT_THAT(CCameraTreeModel::DraggedCameras(dragged.get()),
                ElementsAre(CameraID("Gate_Yard Recorder"), CameraID("Door_Lobby Recorder")))
        << "in the order dragged, the group left out";
    EXPECT_EQ(std::unique_ptr<QMimeData>(m_pModel->mimeData({lobby})), nullptr) << "a group alone carries nothing";
}

TEST_F(CameraTreeModelTest, OtherDataCarriesNoCamera)
{
    QMimeData text;
    text.setText(QStringLiteral("7"));
    QMimeData truncated;
    truncated.setData(m_pModel->mimeTypes().front(), QByteArray("\x01\x02", 2));
    EXPECT_THAT(CCameraTreeModel::DraggedCameras(nullptr), IsEmpty());
    EXPECT_THAT(CCameraTreeModel::DraggedCameras(&text), IsEmpty());
    EXPECT_THAT(CCameraTreeModel::DraggedCameras(&truncated), IsEmpty());
}

}  // namespace camera_tree_model_test
