// The collision task's dialogs and task row, and the frequent-person camera
// tree, over the resource site with the Roof Recorder logged in.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include "CorvaGUIToolkit/DateTimeEdit.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "Rewindcore/HFPDRecords.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/CreatTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/DeleteTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDConflictTaskWidget.h"

namespace hfpd_task_dialogs_test {

using Corvane::CHFPDConflictTaskWidget;

class HFPDTaskDialogsTest : public face_contrast_page_test::CFaceContrastPageFixture
{
protected:
    void SetUp() override
    {
        CFaceContrastPageFixture::SetUp();
        m_client->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    }

    static QModelIndex Row(const QAbstractItemModel* model, int role, const QString& value,
                           const QModelIndex& parent = QModelIndex())
    {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(role).toString() == value)
                return index;
            const QModelIndex below = Row(model, role, value, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }
};

TEST_F(HFPDTaskDialogsTest, ATaskSpansAtMostSevenDaysWithAThresholdOf5To100)
{
    const QDateTime start(QDate(2026, 12, 1), QTime(0, 0, 0));
    const struct
    {
        const char* shows;
        qint64 spanSeconds;
        const char* interval;
        const char* threshold;
        const char* refusal;
    } cases[] = {
        {"exactly seven days", 604800, "10", "7", nullptr},
        {"a second more", 604801, "10", "7", "Time interval cannot be longer than 7 days."},
        {"no span", 0, "10", "7", "The start time can't be later than or equal to end time."},
        {"no interval", 3600, "", "7", "The capture interval cannot be empty."},
        {"no threshold", 3600, "10", "", "The threshold cannot be empty."},
        {"threshold 4", 3600, "10", "4", "The threshold should be between 5 and 100."},
        {"threshold 5", 3600, "10", "5", nullptr},
        {"threshold 100", 3600, "10", "100", nullptr},
    };
    for (const auto& c : cases) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        CCreatTaskWnd dialog(nullptr);
        dialog.show();
        CorvaGUIToolkit::CTreeView* tree = dialog.ui.m_pServerView;
        tree->setCurrentIndex(Row(tree->model(), CorvaGUIToolkit::DeviceGUIDRole, QStringLiteral("REC-9")));
        dialog.ui.m_pDateTimeStart->setDateTime(start);
        dialog.ui.m_pDateTimeEnd->setDateTime(start.addSecs(c.spanSeconds));
        dialog.ui.m_pLineEditCapInterval->setText(QLatin1String(c.interval));
        dialog.ui.m_pLineEditthreshold->setText(QLatin1String(c.threshold));
        dialog.GetConfirmBtn()->click();
        if (c.refusal) {
            EXPECT_TRUE(dialog.isVisible()) << c.shows;
            EXPECT_EQ(corvane::test::ShownNotices(), QStringList{QLatin1String(c.refusal)}) << c.shows;
            continue;
        }
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted)) << c.shows;
        std::string guid;
        corvane::Device::DeviceCategory category = corvane::Device::UnknownCategory;
        dialog.GetIPDevice(guid, category);
        EXPECT_EQ(guid, "REC-9");
        Rewindcore::HFPDCollisionInputData data;
        dialog.GetCollisionTaskData(data);
        EXPECT_EQ(data.strStartTime, "2026-12-01T00:00:00");
        EXPECT_EQ(data.iCaptureInterval, 10);
        EXPECT_EQ(data.iSimilarity, 85) << "always 85";
        EXPECT_EQ(data.iFrequency, QByteArray(c.threshold).toInt());
    }
}

TEST_F(HFPDTaskDialogsTest, NoRowOrCancelChoosesNoDevice)
{
    CCreatTaskWnd dialog(nullptr);
    dialog.show();
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Please select a device."});
    EXPECT_TRUE(dialog.isVisible());
    dialog.GetCancelBtn()->click();
    std::string guid = "x";
    corvane::Device::DeviceCategory category = corvane::Device::EncodeDevice;
    dialog.GetIPDevice(guid, category);
    EXPECT_TRUE(guid.empty());
    EXPECT_EQ(category, corvane::Device::UnknownCategory);

    for (bool ok : {true, false}) {
        CDeleteTaskWnd question(nullptr);
        question.show();
        (ok ? question.GetConfirmBtn() : question.GetCancelBtn())->click();
        bool keep = !ok;
        question.GetKeepTaskStatus(keep);
        EXPECT_EQ(keep, ok);
    }
}

TEST(HFPDConflictTaskWidgetTest, EachOutcomeHasItsLookAndAFailureKeepsTheCount)
{
    CHFPDConflictTaskWidget row;
    row.show();
    int status = 0;
    row.GetCompleteStatus(status);
    EXPECT_EQ(status, -1);
    const auto label = [&row](const char* name) { return row.findChild<QLabel*>(QLatin1String(name)); };
    auto* progress = row.findChild<QProgressBar*>(QStringLiteral("m_pProgressBar"));
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(label("m_pLabelResult")->isVisible());

    row.SetCompleteStatus(0, 12, 100);
    EXPECT_EQ(label("m_pLabelResult")->text(), QStringLiteral("Success"));
    EXPECT_EQ(label("m_pLabelSearchResultData")->text(), QStringLiteral("12"));
    EXPECT_FALSE(progress->isVisible());
    row.SetCompleteStatus(1, 30, 40);
    EXPECT_EQ(label("m_pLabelResult")->text(), QStringLiteral("Failure"));
    EXPECT_EQ(label("m_pLabelSearchResultData")->text(), QStringLiteral("12")) << "a failure keeps the count";
    row.SetCompleteStatus(2, 5, 40);
    EXPECT_EQ(label("m_pLabelResult")->text(), QStringLiteral("40% Stopped"));
    EXPECT_EQ(label("m_pLabelSearchResultData")->text(), QStringLiteral("5"));
    row.SetCompleteStatus(9, 0, 0);
    row.GetCompleteStatus(status);
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(progress->isVisible()) << "running again";
    EXPECT_FALSE(label("m_pLabelSearchResult")->isVisible());

    QSignalSpy clicked(&row, &CHFPDConflictTaskWidget::SignalClicked);
    QSignalSpy deleted(&row, &CHFPDConflictTaskWidget::SignalDelete);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &right);
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &left);
    EXPECT_EQ(clicked.count(), 1);
    row.findChild<QPushButton*>(QStringLiteral("m_pDeletePbt"))->click();
    EXPECT_EQ(deleted.count(), 1);
}

TEST_F(HFPDTaskDialogsTest, TheCameraTreeIsHeadedAllAndHidesCamerasOfUncheckedGroups)
{
    Corvane::CFaceHighFrequencyModel model(Host().GetIGroupManager(), nullptr);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::EditRole).toString(), QStringLiteral("All"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole).toInt(), 1024);
    const QModelIndex roof = Row(&model, CorvaGUIToolkit::CameraIDRole, QString::number(Cam("Roof")));
    ASSERT_TRUE(roof.isValid());
    ASSERT_TRUE(model.setData(roof, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.GetCheckedCameras().size(), 1) << "its group is partly checked";
    QVector<unsigned int> ids;
    model.GetCheckedCameraIDs(ids);
    EXPECT_EQ(ids, QVector<unsigned int>{Cam("Roof")});
    model.ResetCheckState();
    EXPECT_TRUE(model.GetCheckedCameras().isEmpty());
}

}  // namespace hfpd_task_dialogs_test
