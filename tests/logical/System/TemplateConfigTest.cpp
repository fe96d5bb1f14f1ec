#include "logical/System/TemplateConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "DatabaseTest.h"
#include "System/ConfigTables.h"
#include "libFoundry/TimeUtil.h"

namespace corvane::test {
namespace template_config_test {

std::int64_t TimeOfDay(const std::string& time)
{
    std::int64_t t = 0;
    EXPECT_TRUE(Foundry::TimeUtil::StrTime2TimeT(time, t)) << time;
    return t;
}

TemplatePeriod Period(const std::string& begin, const std::string& end, std::int32_t type)
{
    TemplatePeriod period;
    period.BeginTime = TimeOfDay(begin);
    period.EndTime = TimeOfDay(end);
    period.PeriodType = type;
    return period;
}

// A stored period as text: begin, end, type, day ID, flag.
using PeriodRow = std::tuple<std::string, std::string, std::int64_t, std::int64_t, std::int64_t>;

std::vector<PeriodRow> StoredPeriods()
{
    Rowkeep::CSQLite3Recordset rs;
    ConfigDB().Execute("SELECT * FROM TemplatePeriod ORDER BY ID", rs);
    std::vector<PeriodRow> rows;
    for (; !rs.IsEOF(); rs.Next())
        rows.emplace_back(rs.GetString(1), rs.GetString(2), rs.GetInt64(3), rs.GetInt64(4), rs.GetInt64(5));
    return rows;
}

// Rows as the database ships them: every template gets `days` days (IDs
// from 100), each with one period 08:00:00-12:00:00 of the template's ID as
// type (IDs from 1000).
class TemplateRows
{
public:
    void Add(std::uint32_t id, Plan::PlanType type, std::int32_t index, const std::string& name, int days = 7)
    {
        ConfigDB().Execute("INSERT INTO PlanTemplate (ID, TemplateIndex, TemplateName, PlanType) VALUES (?, ?, ?, ?)",
                           {id, index, name, type});
        for (int d = 0; d < days; ++d) {
            const std::uint32_t dayID = m_nextDayID++;
            ConfigDB().Execute("INSERT INTO TemplateDay (ID, DayIndex, PlanTemplateID) VALUES (?, ?, ?)",
                               {dayID, d, id});
            ConfigDB().Execute(
                "INSERT INTO TemplatePeriod (ID, BeginTime, EndTime, PeriodType, TemplateDayID, PeriodFlag) "
                "VALUES (?, '08:00:00', '12:00:00', ?, ?, 1)",
                {m_nextPeriodID++, id, dayID});
        }
    }

private:
    std::uint32_t m_nextDayID = 100;
    std::uint32_t m_nextPeriodID = 1000;
};

class TemplateConfigTest : public DatabaseTest
{
protected:
    // Record templates 1 and 2, snapshot template 3, plan types 1 and 2.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ClearStoredTemplates();
        m_rows.Add(1, kRecord, 1, "All day");
        m_rows.Add(2, kRecord, 2, "Weekdays", 8);
        m_rows.Add(3, kSnapshot, 1, "Snapshots");
        m_config.InitConfig();
    }

    std::vector<PlanTemplate> Templates(Plan::PlanType type) const
    {
        std::vector<PlanTemplate> templates;
        EXPECT_TRUE(m_config.GetTemplates(templates, type));
        return templates;
    }

    static std::vector<PlanTemplate> Reloaded(Plan::PlanType type)
    {
        CTemplateConfig reloaded;
        reloaded.InitConfig();
        std::vector<PlanTemplate> templates;
        EXPECT_TRUE(reloaded.GetTemplates(templates, type));
        return templates;
    }

    static constexpr Plan::PlanType kRecord = 1;
    static constexpr Plan::PlanType kSnapshot = 2;

    TemplateRows m_rows;
    CTemplateConfig m_config;
};

TEST_F(TemplateConfigTest, LoadingReadsEveryTemplateWithItsDaysAndPeriods)
{
    const std::vector<PlanTemplate> record = Templates(kRecord);
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].Name, "All day");
    EXPECT_EQ(record[1].TemplateIndex, 2);
    EXPECT_EQ(record[1].Days.size(), 8u);
    const TemplatePeriod& period = record[1].Days[7].Periods.at(0);
    EXPECT_EQ(period, Period("08:00:00", "12:00:00", 2));
    EXPECT_TRUE(period.PeriodFlag);
    EXPECT_EQ(period.DayID, record[1].Days[7].ID);
    EXPECT_EQ(Templates(kSnapshot).size(), 1u);
}

// Rows stored in no particular order: each template still gets its own days
// and each day its own periods, both in row-ID order, and rows of a missing
// template or day are left out.
TEST_F(TemplateConfigTest, InterleavedRowsReachTheirOwnTemplateAndDay)
{
    ClearStoredTemplates();
    for (const auto& [id, index, name] : {std::tuple<std::uint32_t, std::int32_t, const char*>{1, 1, "First"},
                                          {2, 2, "Second"}})
        ConfigDB().Execute("INSERT INTO PlanTemplate (ID, TemplateIndex, TemplateName, PlanType) VALUES (?, ?, ?, ?)",
                           {id, index, name, kRecord});
    // (day ID, day index, template ID); template 9 does not exist.
    for (const auto& [id, index, templateID] : {std::tuple<std::uint32_t, std::int32_t, std::uint32_t>{102, 1, 2},
                                                {100, 0, 2},
                                                {101, 0, 1},
                                                {103, 0, 9}})
        ConfigDB().Execute("INSERT INTO TemplateDay (ID, DayIndex, PlanTemplateID) VALUES (?, ?, ?)",
                           {id, index, templateID});
    // (period ID, type, day ID); day 999 does not exist.
    for (const auto& [id, type, dayID] : {std::tuple<std::uint32_t, std::int32_t, std::uint32_t>{1004, 4, 101},
                                          {1001, 1, 102},
                                          {1003, 3, 101},
                                          {1002, 2, 100},
                                          {1000, 0, 102},
                                          {1005, 5, 103},
                                          {1006, 6, 999}})
        ConfigDB().Execute("INSERT INTO TemplatePeriod (ID, BeginTime, EndTime, PeriodType, TemplateDayID) "
                           "VALUES (?, '08:00:00', '12:00:00', ?, ?)",
                           {id, type, dayID});
    m_config.InitConfig();

    const auto dayIDs = [](const PlanTemplate& stored) {
        std::vector<std::uint32_t> ids;
        for (const TemplateDay& day : stored.Days)
            ids.push_back(day.ID);
        return ids;
    };
    const auto periodTypes = [](const TemplateDay& day) {
        std::vector<std::int32_t> types;
        for (const TemplatePeriod& period : day.Periods)
            types.push_back(period.PeriodType);
        return types;
    };
    const std::vector<PlanTemplate> record = Templates(kRecord);
    ASSERT_EQ(record.size(), 2u);
    ASSERT_EQ(dayIDs(record[0]), std::vector<std::uint32_t>({101}));
    EXPECT_EQ(periodTypes(record[0].Days[0]), std::vector<std::int32_t>({3, 4}));
    ASSERT_EQ(dayIDs(record[1]), std::vector<std::uint32_t>({100, 102}));
    EXPECT_EQ(periodTypes(record[1].Days[0]), std::vector<std::int32_t>({2}));
    EXPECT_EQ(periodTypes(record[1].Days[1]), std::vector<std::int32_t>({0, 1}));
    EXPECT_EQ(record[1].Days[1].DayIndex, 1);
}

TEST_F(TemplateConfigTest, PlanTypesAreLoadedFromOneUpToTheirNumber)
{
    m_rows.Add(4, 4, 1, "Fourth type");
    m_config.InitConfig();
    EXPECT_EQ(Templates(1).size(), 2u);
    EXPECT_EQ(Templates(2).size(), 1u);
    EXPECT_EQ(Templates(3).size(), 0u) << "a missing type in between is there, empty";

    std::vector<PlanTemplate> untouched(1);
    EXPECT_FALSE(m_config.GetTemplates(untouched, 4)) << "three types were found, so type 4 is left out";
    EXPECT_EQ(untouched.size(), 1u);
    EXPECT_FALSE(m_config.SetTemplates({}, 4));
    EXPECT_EQ(m_config.GetMathedTemplate(PlanTemplate(), 4), -1);
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(PlanTemplate(), 4, 4), -1);

    m_config.UninitConfig();
    EXPECT_FALSE(m_config.GetTemplates(untouched, 1));
}

TEST_F(TemplateConfigTest, EditedTemplatesAreWrittenAndReloaded)
{
    std::vector<PlanTemplate> record = Templates(kRecord);
    record[0].Name = "It's all day";
    record[1].Days[2].Periods = {Period("00:00:00", "06:00:00", 5), Period("18:00:00", "23:59:59", 6)};
    record[1].Days[7].Periods.clear();
    ASSERT_TRUE(m_config.SetTemplates(record, kRecord));

    const std::vector<PlanTemplate> stored = Templates(kRecord);
    const std::vector<PlanTemplate> reloaded = Reloaded(kRecord);
    for (std::size_t i = 0; i < record.size(); ++i) {
        EXPECT_EQ(stored[i], record[i]) << i;
        EXPECT_EQ(reloaded[i], record[i]) << i;
        EXPECT_EQ(reloaded[i].Name, record[i].Name) << i;
    }
    EXPECT_EQ(reloaded[1].Days[2].Periods[1].DayID, reloaded[1].Days[2].ID);
    EXPECT_EQ(StoredCount("TemplatePeriod"), 7 + 8 + 7 - 1 + 1);
}

TEST_F(TemplateConfigTest, ARenameAloneLeavesThePeriodRowsAlone)
{
    const std::vector<PeriodRow> periodsBefore = StoredPeriods();
    std::vector<PlanTemplate> record = Templates(kRecord);
    record[1].Name = "Renamed";
    ASSERT_TRUE(m_config.SetTemplates(record, kRecord));
    EXPECT_EQ(StoredPeriods(), periodsBefore);
    EXPECT_EQ(StoredValue("SELECT TemplateName FROM PlanTemplate WHERE ID = 2"), "Renamed");
    EXPECT_EQ(StoredValue("SELECT TemplateName FROM PlanTemplate WHERE ID = 1"), "All day");
}

TEST_F(TemplateConfigTest, TemplatesThatDoNotPairUpAreRefused)
{
    const std::vector<PeriodRow> periodsBefore = StoredPeriods();
    std::vector<PlanTemplate> record = Templates(kRecord);
    record.pop_back();
    EXPECT_FALSE(m_config.SetTemplates(record, kRecord)) << "one template fewer";

    record = Templates(kRecord);
    record.push_back(record[0]);
    EXPECT_FALSE(m_config.SetTemplates(record, kRecord)) << "one template more";
    EXPECT_EQ(StoredPeriods(), periodsBefore);

    record = Templates(kRecord);
    record[0].Name = "First";
    record[1].Name = "Second";
    record[1].TemplateIndex = 5;
    EXPECT_FALSE(m_config.SetTemplates(record, kRecord)) << "another template index";
    EXPECT_EQ(StoredValue("SELECT TemplateName FROM PlanTemplate WHERE ID = 1"), "First")
        << "templates before the refused one keep their changes";
    EXPECT_EQ(StoredValue("SELECT TemplateName FROM PlanTemplate WHERE ID = 2"), "Weekdays");

    record = Templates(kRecord);
    record[1].Days.pop_back();
    record[1].Name = "Seven days";
    EXPECT_FALSE(m_config.SetTemplates(record, kRecord)) << "another number of days";
    EXPECT_EQ(Templates(kRecord)[1].Name, "Weekdays");
}

TEST_F(TemplateConfigTest, AFailedWriteLeavesTemplateAndRowsAsTheyWere)
{
    const std::vector<PeriodRow> periodsBefore = StoredPeriods();
    std::vector<PlanTemplate> record = Templates(kRecord);
    record[0].Days[0].Periods = {Period("01:00:00", "02:00:00", 3)};
    {
        CRefusedWrites refused("TemplatePeriod");
        EXPECT_FALSE(m_config.SetTemplates(record, kRecord));
    }
    EXPECT_EQ(StoredPeriods(), periodsBefore);
    EXPECT_NE(Templates(kRecord)[0], record[0]) << "memory does not claim what the table lacks";

    EXPECT_TRUE(m_config.SetTemplates(record, kRecord)) << "the same edit is written next time";
    EXPECT_EQ(Reloaded(kRecord)[0], record[0]);
}

TEST_F(TemplateConfigTest, TheFirstMatchingTemplateIsFound)
{
    m_rows.Add(5, kSnapshot, 2, "Same as the first");
    m_config.InitConfig();
    std::vector<PlanTemplate> snapshot = Templates(kSnapshot);
    ASSERT_EQ(snapshot.size(), 2u);
    // Both snapshot templates hold the same days once their period types agree.
    for (TemplateDay& day : snapshot[1].Days)
        day.Periods[0].PeriodType = 3;
    ASSERT_TRUE(m_config.SetTemplates(snapshot, kSnapshot));

    PlanTemplate schedule = snapshot[0];
    schedule.TemplateIndex = 0;
    EXPECT_EQ(m_config.GetMathedTemplate(schedule, kSnapshot), 1);
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(schedule, kSnapshot, 4), 1);

    schedule.Days[0].Periods[0].PeriodType = 9;
    EXPECT_EQ(m_config.GetMathedTemplate(schedule, kSnapshot), -1);
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(schedule, kSnapshot, 4), -1);
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(schedule, kSnapshot, 0), 1) << "day indexes only";

    const std::vector<PlanTemplate> record = Templates(kRecord);
    PlanTemplate sevenDays = record[1];
    sevenDays.Days.pop_back();
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(sevenDays, kRecord, 4), 2) << "the holiday is left out";
    EXPECT_EQ(m_config.GetMathedTemplate(sevenDays, kRecord), -1);
}

// A new database starts with the templates the schedule pages offer.
class TemplateDefaultsTest : public DatabaseTest
{
};

TEST_F(TemplateDefaultsTest, ANewDatabaseHoldsElevenTemplatesPerPlanAndKeepsThemOnReopen)
{
    const auto check = [] {
        CTemplateConfig config;
        config.InitConfig();
        for (Plan::PlanType type = 1; type <= 21; ++type) {
            std::vector<PlanTemplate> templates;
            ASSERT_TRUE(config.GetTemplates(templates, type)) << type;
            ASSERT_EQ(templates.size(), 11u) << type;
            for (const PlanTemplate& stored : templates)
                EXPECT_EQ(stored.Days.size(), 8u) << type;
        }
        std::vector<PlanTemplate> record;
        ASSERT_TRUE(config.GetTemplates(record, 1));
        for (const TemplateDay& day : record[0].Days)
            EXPECT_EQ(day.Periods, std::vector<TemplatePeriod>{Period("00:00:00", "23:59:59", 0)}) << day.DayIndex;
        for (const TemplateDay& day : record[1].Days) {
            const auto expected = day.DayIndex < 5 ? std::vector<TemplatePeriod>{Period("08:00:00", "17:59:59", 0)}
                                                   : std::vector<TemplatePeriod>{};
            EXPECT_EQ(day.Periods, expected) << day.DayIndex;
        }
        EXPECT_EQ(record[2].Days[0].Periods, std::vector<TemplatePeriod>{Period("00:00:00", "23:59:59", 1)});
        EXPECT_TRUE(record[3].Days[0].Periods.empty());
    };
    check();
    ConfigDB().Reopen();
    check();
    EXPECT_EQ(StoredCount("PlanTemplate"), 21 * 11) << "reopening adds nothing";
}

}  // namespace template_config_test
}  // namespace corvane::test
