// The target picker and the device selector of the one-to-one comparison,
// over the resource site with the Roof Recorder logged in.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "Dataloom/DataItemRole.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CameraSelect.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCmpCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/SelectDevice.h"

namespace face_compare_choosers_test {

QList<QPixmap> Faces(int count)
{
    QList<QPixmap> faces;
    for (int i = 0; i < count; ++i) {
        QPixmap face(60, 80);
        face.fill(QColor::fromHsv((i * 40) % 360, 200, 200));
        faces << face;
    }
    return faces;
}

TEST(MultiFacePictureDlgTest, RowsOfFiveAndTheCountInTheHeadline)
{
    const struct
    {
        int faces;
        int height;
    } cases[] = {{5, 175}, {7, 350}, {11, 525}};
    for (const auto& c : cases) {
        CMultiFacePictureDlg picker(nullptr);
        picker.ShowUI(Faces(c.faces));
        auto* list = picker.findChild<CorvaGUIToolkit::CPicLabelList*>(QStringLiteral("m_pPictureFrame"));
        EXPECT_EQ(list->height(), c.height) << c.faces;
        EXPECT_EQ(picker.findChild<CorvaGUIToolkit::CLabel*>(QStringLiteral("m_PicNumlabel"))->text(),
                  QStringLiteral("%1 target(s) found. Select a target to Compare.").arg(c.faces));
    }
}

TEST(MultiFacePictureDlgTest, ExactlyOneFaceIsChosenOrNone)
{
    corvane::test::CloseToolkitNotices();
    CMultiFacePictureDlg picker(nullptr);
    picker.ShowUI(Faces(3));
    picker.show();
    auto* list = picker.findChild<CorvaGUIToolkit::CPicLabelList*>(QStringLiteral("m_pPictureFrame"));
    picker.GetConfirmBtn()->click();
    EXPECT_TRUE(picker.isVisible()) << "nothing checked";
    EXPECT_EQ(corvane::test::ShownToolkitNotices(), QStringList{QStringLiteral("Select one target to search.")});

    list->SetPicChecked(1, true);
    list->SetPicChecked(3, true);
    EXPECT_EQ(list->GetCheckedPics(nullptr), QList<unsigned>{3}) << "the second check unchecks the first";
    picker.GetConfirmBtn()->click();
    EXPECT_EQ(picker.result(), int(QDialog::Accepted));
    EXPECT_EQ(picker.GetComparePic(), 3);

    CMultiFacePictureDlg cancelled(nullptr);
    cancelled.ShowUI(Faces(2));
    cancelled.show();
    cancelled.findChild<CorvaGUIToolkit::CPicLabelList*>(QStringLiteral("m_pPictureFrame"))->SetPicChecked(2, true);
    cancelled.GetCancelBtn()->click();
    EXPECT_EQ(cancelled.GetComparePic(), -1);
    EXPECT_FALSE(cancelled.isVisible());
}

class SelectDeviceTest : public face_contrast_page_test::CFaceContrastPageFixture
{
protected:
    void SetUp() override
    {
        CFaceContrastPageFixture::SetUp();
        // The controller finds the chosen device among the logged-in ones.
        m_client->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr,
                                    Host().GetIAbstractFerrantManager(), nullptr);
    }

    // The tree's row whose data under role is value; invalid when none.
    static QModelIndex Row(const QAbstractItemModel* model, int role, const QVariant& value,
                           const QModelIndex& parent = QModelIndex())
    {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(role).toString() == value.toString())
                return index;
            const QModelIndex below = Row(model, role, value, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }

    static void Categories(const QAbstractItemModel* model, QSet<int>& seen, const QModelIndex& parent = {})
    {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(Dataloom::DeviceCategoryRole).isValid())
                seen << index.data(Dataloom::DeviceCategoryRole).toInt();
            Categories(model, seen, index);
        }
    }
};

TEST_F(SelectDeviceTest, OnlyAKnownDeviceRowIsAChoice)
{
    CSelectDevice selector(nullptr);
    selector.show();
    auto* tree = selector.findChild<QTreeView*>(QStringLiteral("m_pServerView"));
    QSet<int> categories;
    Categories(tree->model(), categories);
    EXPECT_FALSE(categories.isEmpty());
    for (int category : categories)
        EXPECT_TRUE(QSet<int>({0, 1, 8, 101, 104}).contains(category)) << category;

    selector.GetConfirmBtn()->click();
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{QStringLiteral("Please select a device.")});
    EXPECT_TRUE(selector.isVisible());

    const QModelIndex roof = Row(tree->model(), CorvaGUIToolkit::DeviceGUIDRole, QStringLiteral("REC-9"));
    ASSERT_TRUE(roof.isValid());
    if (roof.parent().isValid()) {
        tree->setCurrentIndex(roof.parent());
        selector.GetConfirmBtn()->click();
        EXPECT_TRUE(selector.isVisible()) << "a row that is no device";
        EXPECT_EQ(selector.GetDevice(), nullptr);
    }
    tree->setCurrentIndex(roof);
    selector.GetConfirmBtn()->click();
    EXPECT_FALSE(selector.isVisible());
    ASSERT_NE(selector.GetDevice(), nullptr);
    EXPECT_EQ(selector.GetDevice()->GetDeviceName(), "Roof Recorder");
}

using CameraSelectTest = SelectDeviceTest;

TEST_F(CameraSelectTest, OnlyACameraRowIsConfirmedAndCloseReturnsNone)
{
    CCameraSelect chooser(nullptr);
    chooser.show();
    auto* tree = chooser.findChild<CTreeViewWidget*>(QStringLiteral("m_pCameraTreeViewWidget"));
    const QModelIndex roof = Row(tree->GetModel(), CorvaGUIToolkit::CameraIDRole, Cam("Roof"));
    ASSERT_TRUE(roof.isValid());
    tree->SetCurrentIndex(roof.parent());
    chooser.GetConfirmBtn()->click();
    EXPECT_TRUE(chooser.isVisible()) << "a group row";
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{QStringLiteral("Please select a camera.")});
    EXPECT_EQ(chooser.GetSelectCamera(), nullptr);

    tree->SetCurrentIndex(roof);
    chooser.GetConfirmBtn()->click();
    EXPECT_EQ(chooser.result(), int(QDialog::Accepted));
    ASSERT_NE(chooser.GetSelectCamera(), nullptr);
    EXPECT_EQ(chooser.GetSelectCamera()->GetCameraID(), Cam("Roof"));

    CCameraSelect closed(nullptr);
    closed.show();
    closed.GetCloseBtn()->click();
    EXPECT_EQ(closed.result(), 0);
    EXPECT_EQ(closed.GetSelectCamera(), nullptr);
}

TEST_F(CameraSelectTest, TheCheckableModelOffersOneCameraUnderAll)
{
    Corvane::CFaceImageCmpCameraModel model(Host().GetIGroupManager(), nullptr);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::EditRole).toString(), QStringLiteral("All"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole).toInt(), 1);
    const QModelIndex roof = Row(&model, CorvaGUIToolkit::CameraIDRole, Cam("Roof"));
    ASSERT_TRUE(roof.isValid());
    QVector<corvane::CameraStruct> records(2);
    model.GetCheckedCameraStructs(records);
    EXPECT_TRUE(records.isEmpty()) << "nothing checked, whatever the vector held";
    ASSERT_TRUE(model.setData(roof, Qt::Checked, Qt::CheckStateRole));
    model.GetCheckedCameraStructs(records);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].CameraID, Cam("Roof"));
}

}  // namespace face_compare_choosers_test
