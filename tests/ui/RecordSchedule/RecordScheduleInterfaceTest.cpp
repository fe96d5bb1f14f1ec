#include "ui/RecordSchedule/RecordScheduleInterface.h"

#include <gtest/gtest.h>

#include <memory>

#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include "CorvaGUIToolkit/DialogScript.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleDialog.h"

namespace record_schedule_interface_test {

using CorvaGUIToolkit::CDialogScript;

TEST(RecordScheduleInterfaceTest, TheEntryMakesThePageOnceAndAnswersForIt)
{
    auto entry = std::make_unique<Corvane::CRecordScheduleInterface>();
    EXPECT_EQ(entry->GetFrameID(), QStringLiteral("RecordSchedule"));
    EXPECT_EQ(entry->GetTabName(), QStringLiteral("Record Schedule"));
    EXPECT_EQ(entry->GetMenuName(), entry->GetPanelName());
    EXPECT_EQ(entry->GetPanelDescription(), QStringLiteral("Configure the recording schedule and related parameters."));
    for (const QPixmap& icon : {entry->GetPanelIcon(), entry->GetTabIcon(), entry->GetMenuIcon()})
        EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(entry->GetOperatorView(), nullptr) << "no page before InitUi";
    EXPECT_FALSE(entry->IsWorking());
    entry->UpdateAfterSwitchUser();

    entry->InitUi();
    QPointer<QWidget> page = entry->GetOperatorView();
    ASSERT_NE(qobject_cast<Corvane::CRecordSchedule*>(page.data()), nullptr);
    entry->InitUi();
    EXPECT_EQ(entry->GetOperatorView(), page.data()) << "a second InitUi keeps the first page";
    EXPECT_TRUE(entry->ShowView());
    EXPECT_FALSE(entry->IsWorking()) << "an unchanged page asks nothing";
    entry.reset();
    EXPECT_TRUE(page.isNull()) << "the page goes with its entry";
}

TEST(RecordScheduleInterfaceTest, APageTakenAlongByItsWindowIsNotDeletedTwice)
{
    auto entry = std::make_unique<Corvane::CRecordScheduleInterface>();
    entry->InitUi();
    {
        QWidget window;
        entry->GetOperatorView()->setParent(&window);
    }
    EXPECT_EQ(entry->GetOperatorView(), nullptr);
}

TEST(RecordScheduleInterfaceTest, TheDialogClosesThroughItsPage)
{
    Corvane::CRecordScheduleDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Record Schedule"));
    EXPECT_EQ(dialog.GetCancelBtn()->text(), QStringLiteral("Close"));
    EXPECT_EQ(dialog.size(), QSize(800, 600));
    EXPECT_NE(dialog.findChild<Corvane::CRecordSchedule*>(), nullptr);
    CDialogScript::Push(
        {QString(), std::nullopt, [&dialog](CorvaGUIToolkit::CBaseDialog&) { dialog.GetCancelBtn()->click(); }});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(CDialogScript::PendingCount(), 0);
    CDialogScript::Clear();
}

}  // namespace record_schedule_interface_test
