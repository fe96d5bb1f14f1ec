// The task list of the frequent-person page over the page tests' recorders,
// with an operator who holds every right unless a test refuses one. The
// comparison tasks work on the playback library's clock, which a test moves;
// the progress a tab switch asks comes from the pool and is drained.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>

#include <mutex>

#include "CorvaGUIToolkit/DateTimeEdit.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "Dataloom/PublicClientController.h"
#include "FaceHighFrequencyDlgFixture.h"
#include "Rewindcore/HFPDRecords.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/CreatTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/DeleteTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDConflictTaskWidget.h"

namespace hfpd_task_list_test {

using corvane::test::FaceHighFrequencyDlgFixture;
using Corvane::CHFPDConflictTaskWidget;
using CorvaGUIToolkit::CDialogScript;

class FaceHighFrequencyDlgTasksTest : public FaceHighFrequencyDlgFixture
{
protected:
    void SetUp() override
    {
        FaceHighFrequencyDlgFixture::SetUp();
        // The site's task book outlives a test: each starts with none.
        for (const char* guid : {kFrequentGUID, kOtherGUID, kPlainGUID}) {
            for (const auto& task : simsite::CFrequentPersonTasks::Instance().Collisions(guid))
                simsite::CFrequentPersonTasks::Instance().Remove(guid, task.first);
        }
        m_operator.everyRight = true;
        Controller().InitController(&m_system, nullptr, nullptr, Host().GetIGroupManager());
        Controller().InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                       nullptr);
        Page();
        ShowTaskTab();
    }

    void ShowTaskTab() { Child<QTabWidget>("tabWidget")->setCurrentIndex(1); }

    // Lets every progress asked on the pool reach the rows.
    static void Drain()
    {
        QThreadPool::globalInstance()->waitForDone();
        Settle();
    }

    static QModelIndex DeviceRow(const QAbstractItemModel* model, const QString& guid,
                                 const QModelIndex& parent = QModelIndex())
    {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(CorvaGUIToolkit::DeviceGUIDRole).toString() == guid)
                return index;
            const QModelIndex below = DeviceRow(model, guid, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }

    // The creation dialog answered for the device with a day's span and that
    // threshold; an empty GUID closes it.
    void CreateTask(const std::string& guid, int threshold = 7, const QString& screenshot = QString())
    {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        CDialogScript::Answer answer;
        answer.Key = QStringLiteral("CCreatTaskWnd");
        answer.Fill = [this, guid, threshold, screenshot](CorvaGUIToolkit::CBaseDialog& dialog) {
            auto& create = static_cast<CCreatTaskWnd&>(dialog);
            if (guid.empty()) {
                create.GetCancelBtn()->click();
                return;
            }
            CorvaGUIToolkit::CTreeView* tree = create.ui.m_pServerView;
            tree->setCurrentIndex(DeviceRow(tree->model(), QString::fromStdString(guid)));
            create.ui.m_pDateTimeStart->setDateTime(m_begin);
            create.ui.m_pDateTimeEnd->setDateTime(m_begin.addDays(1));
            create.ui.m_pLineEditthreshold->setText(QString::number(threshold));
            corvane::test::Screenshot(screenshot, screenshot.isEmpty() ? nullptr : &dialog);
            create.GetConfirmBtn()->click();
        };
        CDialogScript::Push(answer);
        Child<QPushButton>("m_pPbtAdd")->click();
        Settle();
    }

    // The next confirmation answered with OK or Cancel.
    static void Confirm(bool yes)
    {
        CDialogScript::Answer answer;
        answer.Key = QStringLiteral("CDeleteTaskWnd");
        answer.Fill = [yes](CorvaGUIToolkit::CBaseDialog& dialog) {
            auto& confirm = static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog);
            (yes ? confirm.GetConfirmBtn() : confirm.GetCancelBtn())->click();
        };
        CDialogScript::Push(answer);
    }

    // The rows in list order.
    std::vector<CHFPDConflictTaskWidget*> Rows() const
    {
        std::vector<CHFPDConflictTaskWidget*> rows;
        QLayout* layout = Child<QScrollArea>("scrollArea")->widget()->layout();
        for (int i = 0; layout && i < layout->count(); ++i) {
            if (auto* row = qobject_cast<CHFPDConflictTaskWidget*>(layout->itemAt(i)->widget()))
                rows.push_back(row);
        }
        return rows;
    }

    static std::string TaskOf(const CHFPDConflictTaskWidget& row)
    {
        std::string id;
        row.GetTaskID(id);
        return id;
    }
    static int StatusOf(const CHFPDConflictTaskWidget& row)
    {
        int status = -1;
        row.GetCompleteStatus(status);
        return status;
    }
    static int ProgressOf(const CHFPDConflictTaskWidget& row) { return row.findChild<QProgressBar*>()->value(); }
    static bool CancelShown(const CHFPDConflictTaskWidget& row)
    {
        const auto* cancel = row.findChild<QPushButton*>(QStringLiteral("m_pDeletePbt"));
        return cancel && cancel->isVisibleTo(&row);
    }

    // A comparison task made on the device behind the page's back, listed by the page.
    std::string ListDeviceTask(const char* guid)
    {
        Rewindcore::HFPDCollisionInputData input{m_begin.toString(Qt::ISODate).toStdString(),
                                                 m_begin.addDays(1).toString(Qt::ISODate).toStdString(), 10, 85, 7};
        std::string task;
        EXPECT_TRUE(Manager().CreatHFPDCollisionTask(input, task, nullptr, Controller().GetIDeviceByGUID(guid)));
        EXPECT_TRUE(QMetaObject::invokeMethod(&*m_page, "AddDeviceHFPDTask", Q_ARG(std::string, task),
                                              Q_ARG(std::string, guid),
                                              Q_ARG(corvane::Device::DeviceCategory, corvane::Device::EncodeDevice)));
        return task;
    }

    static void FinishTasks() { Rewindcore::LibraryClock::Advance(int(simsite::kFrequentTaskMs)); }

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
};

TEST_F(FaceHighFrequencyDlgTasksTest, ACreatedTaskIsListedWithTheInputSentToItsDevice)
{
    CreateTask(kFrequentGUID, 9);
    const std::vector<CHFPDConflictTaskWidget*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());
    const std::map<std::string, simsite::FrequentTaskSpec> onDevice =
        simsite::CFrequentPersonTasks::Instance().Collisions(kFrequentGUID);
    ASSERT_EQ(onDevice.size(), 1u);
    EXPECT_EQ(onDevice.begin()->first, TaskOf(*rows[0]));
    EXPECT_EQ(onDevice.begin()->second.threshold, 9);
    EXPECT_EQ(StatusOf(*rows[0]), -1);
    EXPECT_EQ(ProgressOf(*rows[0]), 0);
    EXPECT_TRUE(CancelShown(*rows[0]));
    EXPECT_TRUE(Child<QPushButton>("m_pPbtDelAll")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("m_pPbtDel")->isEnabled());
}

TEST_F(FaceHighFrequencyDlgTasksTest, WhatCreationRefusesAddsNoRow)
{
    const struct
    {
        const char* shows;
        std::string guid;
        bool right;
        QStringList notices;
        bool asksTheDevice;
    } cases[] = {
        {"the dialog closed", "", true, {}, false},
        {"a device without comparison", kPlainGUID, true, {QStringLiteral("High frequency comparison not supported.")}, true},
        {"no right 101 on the device", kFrequentGUID, false,
         {QStringLiteral("You have no permission for this operation")}, false},
    };
    for (const auto& c : cases) {
        Site().ClearJournal();
        m_operator.refused.clear();
        if (!c.right)
            m_operator.refused.insert(corvane::Permission::DeviceParamConfig);
        CreateTask(c.guid);
        EXPECT_TRUE(Rows().empty()) << c.shows;
        const QStringList shown = corvane::test::ShownNotices();
        EXPECT_EQ(shown.size(), c.notices.size()) << c.shows;
        if (!c.notices.isEmpty() && !shown.isEmpty()) {
            EXPECT_TRUE(shown[0].startsWith(c.notices[0])) << c.shows << ": " << shown[0].toStdString();
        }
        EXPECT_EQ(!Calls("GetTaskHFPDCap").empty(), c.asksTheDevice) << c.shows;
        EXPECT_TRUE(Calls("CreatHFPDCollisionTask").empty()) << c.shows;
    }
}

TEST_F(FaceHighFrequencyDlgTasksTest, ATaskAlreadyOnTheDeviceIsListedOnceAndNothingIsSent)
{
    Rewindcore::HFPDCollisionInputData input{"2026-03-02T10:00:00", "2026-03-03T10:00:00", 10, 85, 7};
    std::string existing;
    ASSERT_TRUE(Manager().CreatHFPDCollisionTask(input, existing, nullptr, Controller().GetIDeviceByGUID(kFrequentGUID)));
    Site().ClearJournal();
    CreateTask(kFrequentGUID);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(TaskOf(*Rows()[0]), existing);
    EXPECT_EQ(corvane::test::ShownNotices(),
              QStringList{QStringLiteral(
                  "The task already exists on the device. It is added to the client's task list automatically.")});
    EXPECT_TRUE(Calls("CreatHFPDCollisionTask").empty());

    CreateTask(kFrequentGUID);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{QStringLiteral("Task already exists.")});
}

TEST_F(FaceHighFrequencyDlgTasksTest, AClickFollowsATaskToItsResults)
{
    CreateTask(kFrequentGUID);
    CHFPDConflictTaskWidget& row = *Rows().at(0);
    Rewindcore::LibraryClock::Advance(int(simsite::kFrequentTaskMs / 2));
    emit row.SignalClicked();
    Settle();
    EXPECT_EQ(StatusOf(row), CHFPDConflictTaskWidget::kRunning);
    EXPECT_GT(ProgressOf(row), 0);
    EXPECT_LT(ProgressOf(row), 100);
    EXPECT_TRUE(Cells("m_pHumanConflictPicResult").empty());
    EXPECT_TRUE(Child<QPushButton>("m_pPbtDel")->isEnabled());

    FinishTasks();
    emit row.SignalClicked();
    Settle();
    EXPECT_EQ(StatusOf(row), CHFPDConflictTaskWidget::kSucceeded);
    EXPECT_EQ(ProgressOf(row), 100);
    EXPECT_FALSE(CancelShown(row));
    EXPECT_FALSE(Cells("m_pHumanConflictPicResult").empty()) << "the task's persons";
    EXPECT_TRUE(Child<QPushButton>("m_pExportBtnConflict")->isEnabled());
    // Their pictures come from the task's device, with its stored login.
    Drain();
    for (CorvaGUIToolkit::CPicLabel* cell : Cells("m_pHumanConflictPicResult"))
        EXPECT_FALSE(cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(FaceHighFrequencyDlgTasksTest, ACancelledTaskShowsWhatItFoundAndTurnsSucceededOnAClick)
{
    CreateTask(kFrequentGUID);
    CHFPDConflictTaskWidget& row = *Rows().at(0);
    Rewindcore::LibraryClock::Advance(int(simsite::kFrequentTaskMs * 3 / 10));
    Confirm(false);
    emit row.SignalDelete();
    EXPECT_TRUE(Calls("CancelHFPDTask").empty()) << "not confirmed";
    Confirm(true);
    emit row.SignalDelete();
    Settle();
    EXPECT_EQ(Calls("CancelHFPDTask").size(), 1u);
    EXPECT_EQ(StatusOf(row), CHFPDConflictTaskWidget::kStopped);
    EXPECT_FALSE(CancelShown(row));
    emit row.SignalClicked();
    Settle();
    EXPECT_EQ(StatusOf(row), CHFPDConflictTaskWidget::kSucceeded);
}

TEST_F(FaceHighFrequencyDlgTasksTest, ADeleteTheDeviceAnswers2152RemovesTheRowSilently)
{
    const struct
    {
        const char* shows;
        std::optional<std::uint32_t> failure;
        bool removed;
    } cases[] = {
        {"accepted", std::nullopt, true},
        {"the device has no such task", 2152u, true},
        {"refused otherwise", 23u, false},
    };
    for (const auto& c : cases) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        ListDeviceTask(kOtherGUID);
        CHFPDConflictTaskWidget* row = Rows().back();
        const std::size_t before = Rows().size();
        emit row->SignalClicked();
        Settle();
        if (c.failure)
            Site().ScriptOutcome("Rewindcore.DeleteHFPDTask.Answer", simsite::Outcome::Failure(*c.failure));
        Confirm(true);
        Child<QPushButton>("m_pPbtDel")->click();
        Settle();
        EXPECT_EQ(Rows().size(), c.removed ? before - 1 : before) << c.shows;
        EXPECT_EQ(corvane::test::ShownNotices().size(), c.removed ? 0 : 1) << c.shows;
        if (!c.removed && !corvane::test::ShownNotices().isEmpty()) {
            EXPECT_TRUE(corvane::test::ShownNotices()[0].startsWith(
                QStringLiteral("Deleting task for frequently appeared person comparison failed.")));
        }
        EXPECT_EQ(Child<QPushButton>("m_pPbtDel")->isEnabled(), !c.removed) << c.shows;
    }
}

TEST_F(FaceHighFrequencyDlgTasksTest, AClearWhoseSecondDeleteFailsKeepsTheRowsFromThere)
{
    for (int i = 0; i < 3; ++i)
        ListDeviceTask(kFrequentGUID);
    const std::vector<CHFPDConflictTaskWidget*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const std::string second = TaskOf(*rows[1]);
    const std::string third = TaskOf(*rows[2]);
    Site().ScriptOutcome("Rewindcore.DeleteHFPDTask.Answer", simsite::Outcome::Success());
    Site().ScriptOutcome("Rewindcore.DeleteHFPDTask.Answer", simsite::Outcome::Failure(23));
    Confirm(true);
    Child<QPushButton>("m_pPbtDelAll")->click();
    Settle();
    const std::vector<CHFPDConflictTaskWidget*> kept = Rows();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(TaskOf(*kept[0]), second);
    EXPECT_EQ(TaskOf(*kept[1]), third);
    EXPECT_EQ(Calls("DeleteHFPDTask").size(), 2u) << "the clear ends at the refusal";
    ASSERT_EQ(corvane::test::ShownNotices().size(), 1);
    EXPECT_TRUE(Child<QPushButton>("m_pPbtDelAll")->isEnabled());

    Confirm(true);
    Child<QPushButton>("m_pPbtDelAll")->click();
    Settle();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Child<QPushButton>("m_pPbtDelAll")->isEnabled());
}

TEST_F(FaceHighFrequencyDlgTasksTest, WithoutRight101NoTaskIsCancelledOrDeleted)
{
    ListDeviceTask(kFrequentGUID);
    CHFPDConflictTaskWidget* row = Rows().at(0);
    emit row->SignalClicked();
    Settle();
    m_operator.refused.insert(corvane::Permission::DeviceParamConfig);
    Site().ClearJournal();
    Confirm(true);
    emit row->SignalDelete();
    Confirm(true);
    Child<QPushButton>("m_pPbtDel")->click();
    Confirm(true);
    Child<QPushButton>("m_pPbtDelAll")->click();
    Settle();
    EXPECT_TRUE(Calls("CancelHFPDTask").empty());
    EXPECT_TRUE(Calls("DeleteHFPDTask").empty());
    EXPECT_EQ(Rows().size(), 1u);
}

// A tab switch asks every open row's progress on the pool; the rows show
// the answers once they reach the GUI thread.
TEST_F(FaceHighFrequencyDlgTasksTest, ATabSwitchShowsTheOpenRowsProgressFromThePool)
{
    for (int i = 0; i < 3; ++i)
        ListDeviceTask(kFrequentGUID);
    std::vector<CHFPDConflictTaskWidget*> rows = Rows();
    FinishTasks();
    emit rows[0]->SignalClicked();
    Settle();
    ASSERT_EQ(StatusOf(*rows[0]), CHFPDConflictTaskWidget::kSucceeded);
    Child<QTabWidget>("tabWidget")->setCurrentIndex(0);
    Site().ClearJournal();
    std::mutex guard;
    std::vector<bool> offGui;
    Site().SetCallDelay([&](const std::string& function) {
        if (function == "Rewindcore.GetHFPDTaskProgress") {
            std::lock_guard<std::mutex> lock(guard);
            offGui.push_back(QThread::currentThread() != qApp->thread());
        }
    });
    ShowTaskTab();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(ProgressOf(*rows[1]), 0) << "nothing shown before the answers reach the GUI thread";
    Drain();
    Site().SetCallDelay(nullptr);
    EXPECT_EQ(offGui, (std::vector<bool>{true, true})) << "the two open rows only";
    EXPECT_EQ(ProgressOf(*rows[1]), 100);
    EXPECT_EQ(ProgressOf(*rows[2]), 100);
    EXPECT_FALSE(CancelShown(*rows[2]));
    EXPECT_EQ(StatusOf(*rows[1]), -1) << "a tab switch leaves the status";
    EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());

    // The device lost the third row's task: its row fails with the reason.
    simsite::CFrequentPersonTasks::Instance().Remove(kFrequentGUID, TaskOf(*rows[2]));
    Child<QTabWidget>("tabWidget")->setCurrentIndex(0);
    ShowTaskTab();
    Drain();
    EXPECT_EQ(StatusOf(*rows[2]), CHFPDConflictTaskWidget::kFailed);
    EXPECT_EQ(StatusOf(*rows[1]), -1);
    ASSERT_EQ(corvane::test::ShownNotices().size(), 1);
    EXPECT_TRUE(corvane::test::ShownNotices()[0].startsWith(QStringLiteral("Obtaining task progress failed. ")));
}

// A running task, a finished one whose results show, and a cancelled one.
TEST_F(FaceHighFrequencyDlgTasksTest, TheListShowsEachRowsStateAndTheSelectedTasksResults)
{
    ListDeviceTask(kOtherGUID);
    CreateTask(kFrequentGUID, 7, QStringLiteral("hfpd-task-dialog"));
    ListDeviceTask(kFrequentGUID);
    std::vector<CHFPDConflictTaskWidget*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    FinishTasks();
    const std::string stopped = ListDeviceTask(kFrequentGUID);
    rows = Rows();
    Rewindcore::LibraryClock::Advance(int(simsite::kFrequentTaskMs * 4 / 10));
    Confirm(true);
    emit rows[3]->SignalDelete();
    const std::string running = ListDeviceTask(kOtherGUID);
    rows = Rows();
    Rewindcore::LibraryClock::Advance(int(simsite::kFrequentTaskMs * 3 / 10));
    emit rows[4]->SignalClicked();
    Child<QTabWidget>("tabWidget")->setCurrentIndex(0);
    ShowTaskTab();
    Drain();
    emit rows[1]->SignalClicked();
    Settle();
    const std::vector<int> statuses{StatusOf(*rows[0]), StatusOf(*rows[1]), StatusOf(*rows[2]), StatusOf(*rows[3]),
                                    StatusOf(*rows[4])};
    EXPECT_EQ(statuses, (std::vector<int>{-1, CHFPDConflictTaskWidget::kSucceeded, -1,
                                          CHFPDConflictTaskWidget::kStopped, CHFPDConflictTaskWidget::kRunning}));
    EXPECT_FALSE(Cells("m_pHumanConflictPicResult").empty());
    EXPECT_EQ(ProgressOf(*rows[2]), 100) << "the tab switch's answer";
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    corvane::test::Screenshot(QStringLiteral("hfpd-task-tab"), &*m_page);
}

TEST_F(FaceHighFrequencyDlgTasksTest, RowsNarrowForTheScrollBarFromSevenOn)
{
    auto* holder = Child<Corvane::CResizeWidget>("m_pWidgetTaskList");
    for (int rows = 1; rows <= 7; ++rows) {
        ListDeviceTask(kFrequentGUID);
        emit holder->SignalResizeEvent();
        const int expected = holder->width() - (rows >= 7 ? 33 : 16);
        EXPECT_EQ(Rows().back()->width(), expected) << rows << " rows";
        EXPECT_EQ(Rows().front()->height(), (holder->height() - 14) / 6) << rows << " rows";
    }
}

}  // namespace hfpd_task_list_test
