#include "controller/DBOperation/DBPostProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFile>

#include "Migrix/MarbDeviceUpdate.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/FileUtil.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace db_post_process_test {

using simsite::CSite;
using simsite::Outcome;
using simsite::SdkCall;

const SdkCall kCanUpdateCall{"CMarbDeviceUpdate::CanUpdate", {}};
const SdkCall kClearCacheCall{"CMarbDeviceUpdate::ClearCache", {}};
const char kFileContent[] = "earlier layout";

class DBPostProcessTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_strPreviousExeDir = Foundry::FileUtil::GetCurExeDirUtf8();
        Foundry::FileUtil::InitCurExeDirUtf8(DataDir().toStdString());
        Site()->Reset();
    }

    void TearDown() override
    {
        Site()->Reset();
        Foundry::FileUtil::InitCurExeDirUtf8(m_strPreviousExeDir);
        DataDirTest::TearDown();
    }

    static CSite* Site() { return CSite::Instance(); }

    static void ScriptCanUpdate()
    {
        Site()->ScriptOutcome("CMarbDeviceUpdate::CanUpdate", Outcome::Failure(Migrix::kEarlierVersionFound));
    }

    void CreateDatabases(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            QFile file(QString::fromStdString(DataPath(QString::fromStdString(name))));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(kFileContent);
        }
    }

    std::string ContentOf(const std::string& name) const
    {
        QFile file(QString::fromStdString(DataPath(QString::fromStdString(name))));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
    }

    // The journalled update of the database file of that name.
    SdkCall Update(const std::string& operation, const std::string& name) const
    {
        return {"CMarbDeviceUpdate::" + operation, {DataPath(QString::fromStdString(name))}};
    }

private:
    std::string m_strPreviousExeDir;
};

bool LogsUnder(const LogCapture& log, const std::string& logger)
{
    return log.Text().find(" " + logger + " ") != std::string::npos;
}

TEST_F(DBPostProcessTest, NothingIsTouchedWhenTheLibraryCannotUpdate)
{
    CreateDatabases({"Entity", "Local", "System"});
    LogCapture log;

    EXPECT_TRUE(DBPostProcessV260());
    ClearDBProcessCache();

    EXPECT_EQ(Site()->GetJournal(), (std::vector<SdkCall>{kCanUpdateCall, kCanUpdateCall}));
    for (const char* name : {"Entity", "Local", "System"})
        EXPECT_EQ(ContentOf(name), kFileContent) << name;
    EXPECT_FALSE(LogsUnder(log, "Holt"));
}

TEST_F(DBPostProcessTest, ConvertsThePresentDatabasesInOrderAndSkipsMissingOnesSilently)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> present;
        std::vector<std::pair<std::string, std::string>> updates;  // operation, database
    };
    const Case cases[] = {
        {"all three",
         {"System", "Entity", "Local"},
         {{"UpdateEntityDB", "Entity"}, {"UpdateLocalDB", "Local"}, {"UpdateSystemDB", "System"}}},
        {"no Entity goes on to Local and System",
         {"Local", "System"},
         {{"UpdateLocalDB", "Local"}, {"UpdateSystemDB", "System"}}},
        {"only System", {"System"}, {{"UpdateSystemDB", "System"}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site()->Reset();
        for (const char* name : {"Entity", "Local", "System"})
            QFile::remove(QString::fromStdString(DataPath(name)));
        CreateDatabases(c.present);
        ScriptCanUpdate();
        LogCapture log;

        EXPECT_TRUE(DBPostProcessV260());

        std::vector<SdkCall> expected{kCanUpdateCall};
        for (const auto& [operation, database] : c.updates)
            expected.push_back(Update(operation, database));
        EXPECT_EQ(Site()->GetJournal(), expected);
        EXPECT_FALSE(LogsUnder(log, "Holt"));
    }
}

TEST_F(DBPostProcessTest, TheFirstFailedConversionIsLoggedAndLeavesTheLaterDatabasesAlone)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> present;
        const char* failing;
        std::vector<std::pair<std::string, std::string>> updates;
        const char* logged;
    };
    const Case cases[] = {
        {"Entity fails",
         {"Entity", "Local", "System"},
         "UpdateEntityDB",
         {{"UpdateEntityDB", "Entity"}},
         "DBPostProcessV260 error, failed to UpdateEntityDB."},
        {"Local fails",
         {"Entity", "Local", "System"},
         "UpdateLocalDB",
         {{"UpdateEntityDB", "Entity"}, {"UpdateLocalDB", "Local"}},
         "DBPostProcessV260 error, failed to ImportLocalDB."},
        {"System fails",
         {"Entity", "Local", "System"},
         "UpdateSystemDB",
         {{"UpdateEntityDB", "Entity"}, {"UpdateLocalDB", "Local"}, {"UpdateSystemDB", "System"}},
         "DBPostProcessV260 error, failed to ImportSystemDB."},
        {"Local fails with no Entity",
         {"Local", "System"},
         "UpdateLocalDB",
         {{"UpdateLocalDB", "Local"}},
         "DBPostProcessV260 error, failed to ImportLocalDB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site()->Reset();
        for (const char* name : {"Entity", "Local", "System"})
            QFile::remove(QString::fromStdString(DataPath(name)));
        CreateDatabases(c.present);
        ScriptCanUpdate();
        Site()->ScriptOutcome(std::string("CMarbDeviceUpdate::") + c.failing, Outcome::Failure(1));
        LogCapture log;

        EXPECT_FALSE(DBPostProcessV260());

        std::vector<SdkCall> expected{kCanUpdateCall};
        for (const auto& [operation, database] : c.updates)
            expected.push_back(Update(operation, database));
        EXPECT_EQ(Site()->GetJournal(), expected);
        EXPECT_EQ(log.Text(), std::string("ERROR Holt ") + c.logged + "\n");
    }
}

TEST_F(DBPostProcessTest, TheCacheIsClearedOnlyWhenTheLibraryCanUpdate)
{
    ScriptCanUpdate();
    ClearDBProcessCache();
    EXPECT_EQ(Site()->GetJournal(), (std::vector<SdkCall>{kCanUpdateCall, kClearCacheCall}));

    Site()->ClearJournal();
    ClearDBProcessCache();
    EXPECT_EQ(Site()->GetJournal(), std::vector<SdkCall>{kCanUpdateCall});
}

}  // namespace db_post_process_test
}  // namespace corvane::test
