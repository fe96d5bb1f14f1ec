#include "Dataloom/DBCheckOperation.h"

#include <gtest/gtest.h>

#include <QString>

#include "Dataloom/BaseDBCheckImpl.h"
#include "Dataloom/InformationMgr.h"
#include "support/LogCapture.h"
#include "support/ShownNotices.h"

namespace db_check_operation_test {

using Dataloom::CBaseDBCheckImpl;
using Dataloom::CDBCheckOperation;
using Dataloom::CInformationMgr;

// Answers as scripted and counts its runs, which outlive it.
class CScriptedCheck : public CBaseDBCheckImpl
{
public:
    CScriptedCheck(bool result, QString message, int& runs, bool& deleted)
        : m_result(result), m_message(std::move(message)), m_runs(runs), m_deleted(deleted)
    {
    }
    ~CScriptedCheck() override { m_deleted = true; }

    bool CheckDBExisted() override
    {
        ++m_runs;
        return m_result;
    }
    QString GetLastErrorMsg() const override { return m_message; }

private:
    bool m_result;
    QString m_message;
    int& m_runs;
    bool& m_deleted;
};

class DBCheckOperationTest : public ::testing::Test
{
protected:
    void SetUp() override { CInformationMgr().ClearEventList(); }
    void TearDown() override
    {
        CInformationMgr().CloseAllNotices();
        CInformationMgr().ClearEventList();
    }
};

// The start tells a failure in its own box before it ends: a notice at the
// lower right would only repeat it, and go with the client.
TEST_F(DBCheckOperationTest, ZeroMeansTheCheckSucceededAndAFailureIsLoggedAndListed)
{
    struct Case
    {
        const char* what;
        bool result;
        const char* message;
        bool failed;
        QStringList events;
    };
    const Case cases[] = {
        {"succeeded", true, "", false, {}},
        {"failed", false, "The database Entity cannot be opened.", true, {"The database Entity cannot be opened."}},
        {"failed without a word", false, "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CInformationMgr().ClearEventList();
        int runs = 0;
        bool deleted = false;
        corvane::test::LogCapture log;
        {
            CDBCheckOperation operation(new CScriptedCheck(c.result, c.message, runs, deleted));

            const int result = operation.Exec();

            EXPECT_EQ(result != 0, c.failed);
            EXPECT_FALSE(deleted);
        }
        EXPECT_TRUE(deleted) << "the operation owns the check";
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(CInformationMgr().GetEventList(), c.events);
        EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());
        EXPECT_EQ(log.Contains(std::string("ERROR Dataloom The database check failed: ") + c.message), c.failed)
            << log.Text();
    }
}

TEST_F(DBCheckOperationTest, ACheckThatCannotRunIsNoSuccess)
{
    corvane::test::LogCapture log;

    EXPECT_NE(CDBCheckOperation(nullptr).Exec(), 0);
    EXPECT_TRUE(log.Contains("ERROR Dataloom The database check has no implementation to run."));
}

}  // namespace db_check_operation_test
