#include "Dataloom/DBCheckOperation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QString>

#include "Dataloom/BaseDBCheckImpl.h"
#include "Dataloom/InformationMgr.h"
#include "support/LogCapture.h"

namespace db_check_operation_test {

using Dataloom::CBaseDBCheckImpl;
using Dataloom::CDBCheckOperation;
using Dataloom::CInformationMgr;

// Answers each database from a script and notes which were checked.
class CScriptedCheck : public CBaseDBCheckImpl
{
public:
    struct Answer
    {
        int code;
        const char* message;
    };

    CScriptedCheck(std::vector<std::string> names, std::map<std::string, Answer> answers,
                   std::vector<std::string>& checked)
        : m_names(std::move(names)), m_answers(std::move(answers)), m_checked(checked)
    {
    }

    std::vector<std::string> GetDBNames() const override { return m_names; }
    int CheckDB(const std::string& name, QString& message) override
    {
        m_checked.push_back(name);
        const Answer& answer = m_answers.at(name);
        message = answer.message;
        return answer.code;
    }

private:
    std::vector<std::string> m_names;
    std::map<std::string, Answer> m_answers;
    std::vector<std::string>& m_checked;
};

class DBCheckOperationTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CInformationMgr().CloseAllNotices();
        CInformationMgr().ClearEventList();
    }
};

TEST_F(DBCheckOperationTest, EveryDatabaseIsCheckedAndTheFirstRefusalDecides)
{
    struct Case
    {
        const char* what;
        std::map<std::string, CScriptedCheck::Answer> answers;
        int result;
        QStringList events;
    };
    const Case cases[] = {
        {"all usable", {{"Entity", {0, ""}}, {"System", {0, ""}}, {"Local", {0, ""}}}, 0, {}},
        {"usable after a repair the operator is told of",
         {{"Entity", {0, ""}}, {"System", {0, "System was repaired."}}, {"Local", {0, ""}}},
         0,
         {"System was repaired."}},
        {"two unusable ones",
         {{"Entity", {0, ""}}, {"System", {2, "System is damaged."}}, {"Local", {1, "Local cannot be opened."}}},
         2,
         {"System is damaged.", "Local cannot be opened."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInformationMgr().ClearEventList();
        std::vector<std::string> checked;
        CDBCheckOperation operation(new CScriptedCheck({"Entity", "System", "Local"}, c.answers, checked));
        corvane::test::LogCapture log;

        EXPECT_EQ(operation.Exec(), c.result);

        EXPECT_EQ(checked, (std::vector<std::string>{"Entity", "System", "Local"}));
        EXPECT_EQ(CInformationMgr().GetEventList(), c.events);
        for (const auto& [name, answer] : c.answers) {
            EXPECT_EQ(log.Contains("ERROR Dataloom Database " + name + " cannot be used (code " +
                                   std::to_string(answer.code) + "): " + answer.message),
                      answer.code != 0);
        }
    }
}

TEST_F(DBCheckOperationTest, ACheckThatCannotRunIsNoSuccess)
{
    corvane::test::LogCapture log;

    EXPECT_NE(CDBCheckOperation(nullptr).Exec(), 0);
    EXPECT_TRUE(log.Contains("ERROR Dataloom The database check has no check object."));
}

}  // namespace db_check_operation_test
