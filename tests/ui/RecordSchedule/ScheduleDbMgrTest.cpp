#include "ui/RecordSchedule/ScheduleDbMgr.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ScheduleWidget.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/ConfigTables.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "support/DataDirTest.h"

namespace schedule_db_mgr_test {

using CorvaGUIToolkit::ScheduleData;
using CorvaGUIToolkit::ScheduleMap;

constexpr int kRecordPlan = 1;
constexpr int kMotionPlan = 2;

corvane::CSystemDBConn& ConfigDB()
{
    return *Foundry::CSingleton<corvane::CSystemDBConn>::Instance();
}

corvane::CTemplateConfig& Templates()
{
    return *Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetTemplateConfig();
}

ScheduleData Segment(QTime start, QTime end, int type)
{
    return ScheduleData{start, end, type, 0};
}

// Two stored templates per plan type as the shipped database holds them:
// template 1 records 08:00:00 to 11:59:59 every day (continuous), template 2
// records the whole day as events; the record templates have a holiday day.
class ScheduleDbMgrTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ConfigDB().Reopen();
        corvane::test::ClearStoredTemplates();
        for (int plan : {kRecordPlan, kMotionPlan}) {
            const int days = plan == kRecordPlan ? 8 : 7;
            AddTemplate(plan, 1, "", days, "08:00:00", "11:59:59", 0);
            AddTemplate(plan, 2, plan == kRecordPlan ? "Shop hours" : "", days, "00:00:00", "23:59:59",
                        plan == kRecordPlan ? 1 : 3);
        }
        Templates().InitConfig();
        for (int kind = 0; kind <= CScheduleDbMgr::StorageServerRecord; ++kind)
            Store().SetCustomTemplateData(static_cast<CScheduleDbMgr::ScheduleType>(kind), {});
    }
    void TearDown() override
    {
        Templates().UninitConfig();
        DataDirTest::TearDown();
    }

    void AddTemplate(int plan, int index, const std::string& name, int days, const std::string& begin,
                     const std::string& end, int periodType)
    {
        const int id = ++m_nextTemplateID;
        ASSERT_TRUE(ConfigDB().Execute(
            "INSERT INTO PlanTemplate (ID, TemplateIndex, TemplateName, PlanType) VALUES (?, ?, ?, ?)",
            {id, index, name, plan}));
        for (int d = 0; d < days; ++d) {
            const int dayID = ++m_nextDayID;
            ASSERT_TRUE(ConfigDB().Execute("INSERT INTO TemplateDay (ID, DayIndex, PlanTemplateID) VALUES (?, ?, ?)",
                                           {dayID, d, id}));
            ASSERT_TRUE(
                ConfigDB().Execute("INSERT INTO TemplatePeriod (ID, BeginTime, EndTime, PeriodType, "
                                   "TemplateDayID, PeriodFlag) VALUES (?, ?, ?, ?, ?, 1)",
                                   {++m_nextPeriodID, begin, end, periodType, dayID}));
        }
    }

    static CScheduleDbMgr& Store() { return *CScheduleDbMgr::Instance(); }

    static ScheduleMap Week(const ScheduleData& segment, int days = 7)
    {
        ScheduleMap schedule;
        for (int d = 0; d < days; ++d)
            schedule[d] = {segment};
        return schedule;
    }

    int m_nextTemplateID = 0;
    int m_nextDayID = 100;
    int m_nextPeriodID = 1000;
};

TEST_F(ScheduleDbMgrTest, StoredPeriodsLoadAsSegmentsEndingOnTheFullMinute)
{
    const QList<ScheduleMap> maps = Store().LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, true);
    ASSERT_EQ(maps.size(), 2);
    EXPECT_EQ(maps[0], Week(Segment(QTime(8, 0), QTime(12, 0), CorvaGUIToolkit::kContinuousSegment), 8));
    EXPECT_EQ(maps[1], Week(Segment(QTime(0, 0), QTime(23, 59, 59), CorvaGUIToolkit::kEventSegment), 8))
        << "an end of 23:59:59 stays the end of the day";
    EXPECT_EQ(Store().LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false)[0].size(), 7);
    EXPECT_EQ(Store().GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 0, false),
              Week(Segment(QTime(8, 0), QTime(12, 0), CorvaGUIToolkit::kContinuousSegment)));
    EXPECT_TRUE(Store().GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 1000, true).isEmpty());
    EXPECT_TRUE(Store().GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 11, true).isEmpty());
}

TEST_F(ScheduleDbMgrTest, ADeviceScheduleIsMatchedToTheFirstEqualTemplateOfItsKind)
{
    const struct
    {
        const char* what;
        CScheduleDbMgr::ScheduleType kind;
        ScheduleMap schedule;
        int expected;
    } cases[] = {
        {"the record template", CScheduleDbMgr::RecordSchedule,
         Week(Segment(QTime(8, 0), QTime(12, 0), CorvaGUIToolkit::kContinuousSegment), 8), 0},
        {"a holiday the stored template has not is custom", CScheduleDbMgr::MotionDetection,
         Week(Segment(QTime(0, 0), QTime(23, 59, 59), CorvaGUIToolkit::kEventSegment), 8), 1000},
        {"the motion kind's event period type", CScheduleDbMgr::MotionDetection,
         Week(Segment(QTime(0, 0), QTime(23, 59, 59), CorvaGUIToolkit::kEventSegment)), 1},
        {"another end time is custom", CScheduleDbMgr::RecordSchedule,
         Week(Segment(QTime(8, 0), QTime(12, 30), CorvaGUIToolkit::kContinuousSegment), 8), 1000},
        {"another segment type is custom", CScheduleDbMgr::RecordSchedule,
         Week(Segment(QTime(8, 0), QTime(12, 0), CorvaGUIToolkit::kCommandSegment), 8), 1000},
    };
    for (const auto& c : cases) {
        Store().GetAllTemplateNames(c.kind);
        EXPECT_EQ(Store().GetTemplateType(c.schedule, 8), c.expected) << c.what;
    }
}

TEST_F(ScheduleDbMgrTest, StoredNamesReplaceTheDefaultsOfTheKind)
{
    const QList<QString> record = Store().GetAllTemplateNames(CScheduleDbMgr::RecordSchedule);
    ASSERT_EQ(record.size(), 11);
    EXPECT_EQ(record[0], QStringLiteral("Day Template"));
    EXPECT_EQ(record[1], QStringLiteral("Shop hours"));
    EXPECT_EQ(record[2], QStringLiteral("Event Template"));
    const QList<QString> motion = Store().GetAllTemplateNames(CScheduleDbMgr::MotionDetection);
    EXPECT_EQ(motion[2], QStringLiteral("Template01")) << "the event set";

    Store().GetAllTemplateNames(CScheduleDbMgr::RecordSchedule);
    Store().SaveTempNameToDatabase({QStringLiteral("Night"), QStringLiteral("Ignored")}, {true, false});
    EXPECT_EQ(Store().GetAllTemplateNames(CScheduleDbMgr::RecordSchedule).mid(0, 2),
              (QList<QString>{QStringLiteral("Night"), QStringLiteral("Shop hours")}));
}

TEST_F(ScheduleDbMgrTest, EditedTemplatesAreStoredOneSecondShortOfTheirEnd)
{
    Store().LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false);
    const ScheduleMap edited = Week(Segment(QTime(9, 0), QTime(17, 0), CorvaGUIToolkit::kEventSegment));
    Store().SaveTempToDatabase({edited, edited}, {true, true});

    Rowkeep::CSQLite3Recordset rs;
    ASSERT_TRUE(
        ConfigDB().Execute("SELECT p.BeginTime, p.EndTime, p.PeriodType FROM TemplatePeriod p JOIN TemplateDay d ON "
                           "p.TemplateDayID = d.ID WHERE d.PlanTemplateID = 1 AND d.DayIndex = 0",
                           rs));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetString(0), "09:00:00");
    EXPECT_EQ(rs.GetString(1), "16:59:59");
    EXPECT_EQ(rs.GetInt64(2), 1) << "an event segment of the record kind";
    EXPECT_EQ(Store().GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 0, false), edited);
    EXPECT_EQ(Store().GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 1, false),
              Week(Segment(QTime(0, 0), QTime(23, 59, 59), CorvaGUIToolkit::kEventSegment)))
        << "the last map is never written";
}

using CorvaGUIToolkit::CDialogScript;
using CorvaGUIToolkit::ScheduleWidget;

// What the operator does in the editor before it closes with result.
void RunEditor(int result, const std::function<void(ScheduleWidget&)>& work)
{
    CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::ScheduleWidget"), result,
                         [work](CorvaGUIToolkit::CBaseDialog& shown) { work(static_cast<ScheduleWidget&>(shown)); }});
}

TEST_F(ScheduleDbMgrTest, TheEditorKeepsTheCustomScheduleOfItsKindOrOfTheStorageServer)
{
    QWidget page;
    Corvane::CScheduleTemplate editor(&page);
    const ScheduleMap night = Week(Segment(QTime(20, 0), QTime(23, 59, 59), CorvaGUIToolkit::kEventSegment));
    const struct
    {
        const char* what;
        bool useCustom;
        int result;
        CScheduleDbMgr::ScheduleType keptUnder;
        bool kept;
    } cases[] = {
        {"OK on the custom schedule keeps it under the kind", false, QDialog::Accepted, CScheduleDbMgr::RecordSchedule,
         true},
        {"a handed-in custom schedule goes to the storage server's slot", true, QDialog::Accepted,
         CScheduleDbMgr::StorageServerRecord, true},
        {"Cancel keeps nothing", false, QDialog::Rejected, CScheduleDbMgr::RecordSchedule, false},
    };
    for (const auto& c : cases) {
        Store().SetCustomTemplateData(CScheduleDbMgr::RecordSchedule, {});
        Store().SetCustomTemplateData(CScheduleDbMgr::StorageServerRecord, {});
        if (c.useCustom)
            editor.UseCustomTemplate(Week(Segment(QTime(1, 0), QTime(2, 0), CorvaGUIToolkit::kContinuousSegment)));
        bool startedEmpty = false;
        RunEditor(c.result, [&](ScheduleWidget& shown) {
            startedEmpty = shown.GetRecordParameters().isEmpty();
            EXPECT_EQ(shown.GetCurrentTemplate(), ScheduleWidget::kCustomTemplate) << c.what;
            EXPECT_EQ(shown.GetMaxItemNum(), 4) << c.what;
            shown.SetTemplateData(night);
        });
        editor.ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, 1000, false, 4);
        EXPECT_EQ(startedEmpty, !c.useCustom) << c.what;
        EXPECT_EQ(Store().CustomTemplateData(c.keptUnder), c.kept ? night : ScheduleMap()) << c.what;
    }
    CDialogScript::Push(QDialog::Accepted);
    editor.ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, 11, false, 8);
    EXPECT_EQ(CDialogScript::PendingCount(), 1) << "index 11 opens nothing";
    CDialogScript::Clear();
}

TEST_F(ScheduleDbMgrTest, TemplatesSavedInTheEditorAreStoredEvenWhenItIsCancelled)
{
    QWidget page;
    Corvane::CScheduleTemplate editor(&page);
    std::vector<CScheduleDbMgr::ScheduleType> renamed;
    QObject::connect(&editor, &Corvane::CScheduleTemplate::SignalUpdateTempName,
                     [&renamed](CScheduleDbMgr::ScheduleType type) { renamed.push_back(type); });
    const ScheduleMap edited = Week(Segment(QTime(6, 0), QTime(7, 0), CorvaGUIToolkit::kCommandSegment), 8);
    RunEditor(QDialog::Rejected, [&](ScheduleWidget& shown) {
        EXPECT_EQ(shown.GetCurrentTemplate(), 0);
        shown.SetTemplateData(edited);
        shown.findChild<QLineEdit*>("m_pNameEdit")->setText(QStringLiteral("Early"));
        QTest::mouseClick(shown.findChild<QPushButton*>("m_pSaveBtn"), Qt::LeftButton);
    });
    editor.ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, 0, true, 8);

    EXPECT_EQ(Store().GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 0, true), edited);
    EXPECT_EQ(Store().GetAllTemplateNames(CScheduleDbMgr::RecordSchedule).front(), QStringLiteral("Early"));
    EXPECT_EQ(renamed, std::vector<CScheduleDbMgr::ScheduleType>{CScheduleDbMgr::RecordSchedule});
}

}  // namespace schedule_db_mgr_test
