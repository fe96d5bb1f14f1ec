#include "controller/DBOperation/EarlierVersion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Plugin/PluginHostTest.h"
#include "libFoundry/Encrypt.h"
#include "support/EarlierDatabase.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace earlier_version_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kUnchanged = QStringLiteral("unchanged");
const QString kBenchmarkMissing =
    QStringLiteral("Failed to copy benchmark database, benchmark database is not existed.");
const QString kCopyFailed = QStringLiteral("Failed to replace database, unable to copy database.");

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The program directory of the plug-in host holds copies of the shipped
// benchmarks; the earlier databases and the results are in the data directory.
class EarlierVersionTest : public PluginHostTest
{
protected:
    void SetUp() override
    {
        PluginHostTest::SetUp();
        m_previousParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        ASSERT_TRUE(CopyShippedBenchmarks(m_programDir.path()));
    }

    void TearDown() override
    {
        Foundry::Encrypt::SetAESParams(m_previousParams);
        PluginHostTest::TearDown();
    }

    QString ProgramBenchmark(const QString& name) const
    {
        return m_programDir.filePath(QStringLiteral("maintain/") + name + QStringLiteral(".benchmark"));
    }
    // Where the upgrade builds its targets: the gathering of a hand-over.
    QString Maintain(const QString& name) const
    {
        return DataDir() + QStringLiteral("maintain/handover.gathering/") + name;
    }
    QString Data(const QString& name) const { return DataDir() + name; }

    // What the gathering holds, with what "maintain/" holds besides, by name.
    std::vector<std::string> MaintainFiles() const
    {
        return Names(QDir(DataDir() + QStringLiteral("maintain")).entryList(QDir::Files, QDir::Name) +
                     QDir(Maintain(QString())).entryList(QDir::Files, QDir::Name));
    }
    // The source's own name and what it was moved aside to, in the data directory.
    std::vector<std::string> SourceFiles(const QString& name) const
    {
        return Names(QDir(DataDir()).entryList({name + QStringLiteral("*")}, QDir::Files, QDir::Name));
    }
    static std::vector<std::string> Names(const QStringList& list)
    {
        std::vector<std::string> names;
        for (const QString& name : list)
            names.push_back(name.toStdString());
        return names;
    }

    // An earlier target of the same name, for the upgrade to keep or replace.
    void PlaceOldTarget(const QString& name) const
    {
        QDir().mkpath(Maintain(QString()));
        QFile(Maintain(name)).open(QIODevice::WriteOnly);
        ExecSql(Maintain(name), "CREATE TABLE Marker (ID INTEGER)");
    }
    bool HasMarker(const QString& name) const
    {
        return QueryNumber(Maintain(name), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'Marker'") == 1;
    }

    Foundry::Encrypt::AESParams m_previousParams;
};

TEST_F(EarlierVersionTest, MissingSourcesAreNothingToDo)
{
    const std::vector<std::pair<const char*, std::function<bool(QString&)>>> cases = {
        {"system",
         [&](QString& e) { return CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(e, Data("NetSys.db"), true); }},
        {"resource",
         [&](QString& e) {
             return CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(e, Data("ResourceSys.db"), true);
         }},
    };
    for (const auto& [what, upgrade] : cases) {
        QString error = kUnchanged;
        EXPECT_TRUE(upgrade(error)) << what;
        EXPECT_EQ(error, kUnchanged) << what;
        EXPECT_THAT(MaintainFiles(), IsEmpty()) << what;
    }
}

TEST_F(EarlierVersionTest, AFullUpgradeBuildsEveryTargetAndLeavesTheSourceWhereItIs)
{
    WriteEarlierNetSys(Data("NetSys.db"), "1.0.2.0");
    AddEarlierNetSysSample(Data("NetSys.db"));
    PlaceOldTarget(QStringLiteral("Entity"));
    QString error = kUnchanged;

    ASSERT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Data("NetSys.db"), true)) << error.toStdString();

    EXPECT_EQ(error, kUnchanged);
    // Up to 1.0.3.0 the decoders come from the system database too.
    EXPECT_THAT(MaintainFiles(),
                ElementsAre("DecodeDevice", "Emap", "EncodeDevice", "Entity", "Local", "MainView", "System"));
    EXPECT_FALSE(HasMarker(QStringLiteral("Entity")));
    EXPECT_EQ(QueryNumber(Maintain("Entity"), "SELECT COUNT(*) FROM Camera"), 2);
    EXPECT_EQ(QueryNumber(Maintain("Local"), "SELECT COUNT(*) FROM OperationLog"), 1);
    EXPECT_EQ(QueryNumber(Maintain("DecodeDevice"), "SELECT COUNT(*) FROM DecodeDevice"), 1);
    // The start moves it aside only once the targets are handed over.
    EXPECT_THAT(SourceFiles(QStringLiteral("NetSys.db")), ElementsAre("NetSys.db"));

    CDBUpdateEarlierVersion::MoveSourceAside(Data("NetSys.db"));
    EXPECT_THAT(SourceFiles(QStringLiteral("NetSys.db")), ElementsAre(::testing::StartsWith("NetSys.db.bak.")));
}

// Had the 1.0.4.0 source been imported into the benchmark, its rows would
// have gone through the import; as new as the benchmark, it is copied as it
// is.
TEST_F(EarlierVersionTest, ASourceAsNewAsTheBenchmarkIsCopiedAsItIs)
{
    WriteEarlierNetSys(Data("NetSys.db"), "1.0.4.0");
    AddEarlierBulkRows(Data("NetSys.db"), 3, 6);
    QString error = kUnchanged;

    ASSERT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Data("NetSys.db"), true)) << error.toStdString();

    EXPECT_EQ(error, kUnchanged);
    EXPECT_THAT(MaintainFiles(), ElementsAre("Emap", "EncodeDevice", "Entity", "Local", "MainView", "System"));
    EXPECT_EQ(QueryNumber(Maintain("Local"), "SELECT COUNT(*) FROM SystemLog"), 2);
}

// Whichever target fails to convert, the upgrade fails whole: nothing it
// built is left in "maintain/", the targets of an earlier upgrade stay as
// they were, and the source keeps its name and bytes, so that the next start
// tries again rather than finding nothing to do.
TEST_F(EarlierVersionTest, AFailedConversionOfAnyTargetFailsAndKeepsTheSource)
{
    struct Case
    {
        const char* target;
        bool resourceSide;
        const char* version;
        // The table the source lacks; none: the target's benchmark lacks its own.
        const char* leftOut;
        const char* conversion;
    };
    const Case cases[] = {
        {"Entity", false, "1.0.4.0", "Cameras", "FromNetSysToEntity"},
        {"System", false, "1.0.4.0", "Users", "FromNetSysToSystem"},
        {"Local", false, "1.0.4.0", "Logs", "FromNetSysToLocal"},
        {"EncodeDevice", false, "1.0.4.0", "Devices", "FromNetSysToEncodeDevice"},
        // Only up to 1.0.3.0 does the system database hold the decoders.
        {"DecodeDevice", false, "1.0.2.0", nullptr, "FromNetSysToDecodeDevice"},
        {"Emap", false, "1.0.4.0", "Maps", "FromNetSysToEmap"},
        {"MainView", false, "1.0.4.0", "Views", "FromNetSysToMainView"},
        {"DecodeDevice", true, "1.0.4.0", "Decoders", "FromNetSysToDecodeDevice"},
        {"TVWall", true, "1.0.4.0", "WallScreens", "FromResourceSysToTVWall"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.resourceSide ? "resource " : "system ") + c.target;
        SCOPED_TRACE(what);
        ASSERT_TRUE(CopyShippedBenchmarks(m_programDir.path()));
        QDir(DataDir() + QStringLiteral("maintain")).removeRecursively();
        const QString name = QLatin1String(c.resourceSide ? "ResourceSys.db" : "NetSys.db");
        const std::vector<std::string> leftOut =
            c.leftOut ? std::vector<std::string>{c.leftOut} : std::vector<std::string>{};
        if (c.resourceSide)
            WriteEarlierResourceSys(Data(name), c.version, leftOut);
        else
            WriteEarlierNetSys(Data(name), c.version, leftOut);
        if (!c.leftOut) {
            const QString benchmark = ProgramBenchmark(QLatin1String(c.target));
            ASSERT_TRUE(QFile(benchmark).open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_TRUE(ExecSql(benchmark, "CREATE TABLE Marker (ID INTEGER)"));
        }
        const QByteArray source = Bytes(Data(name));
        PlaceOldTarget(QStringLiteral("Entity"));
        const auto upgrade = [&](QString& error) {
            return c.resourceSide ? CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(error, Data(name), true)
                                  : CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Data(name), true);
        };

        for (const char* run : {"first start", "next start"}) {
            SCOPED_TRACE(run);
            LogCapture log;
            QString error;

            EXPECT_FALSE(upgrade(error));

            EXPECT_FALSE(error.isEmpty());
            if (c.leftOut) {
                EXPECT_TRUE(error.contains(QLatin1String(c.leftOut))) << error.toStdString();
            }
            EXPECT_TRUE(log.Contains(std::string("Faile to ") + c.conversion + ", error code:")) << log.Text();
            EXPECT_THAT(SourceFiles(name), ElementsAre(name.toStdString()));
            EXPECT_EQ(Bytes(Data(name)), source);
            EXPECT_THAT(MaintainFiles(), ElementsAre("Entity")) << "no target, whole or partial, is left";
            EXPECT_TRUE(HasMarker(QStringLiteral("Entity")));
        }
        ASSERT_TRUE(QFile::remove(Data(name)));
    }
}

TEST_F(EarlierVersionTest, TheResourceSideBuildsDecodersAndWallsOrNothing)
{
    WriteEarlierResourceSys(Data("ResourceSys.db"), "1.0.2.0");
    AddEarlierResourceSysSample(Data("ResourceSys.db"));
    QString error;
    ASSERT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(error, Data("ResourceSys.db"), true))
        << error.toStdString();
    EXPECT_THAT(MaintainFiles(), ElementsAre("DecodeDevice", "TVWall"));
    EXPECT_EQ(QueryNumber(Maintain("TVWall"), "SELECT COUNT(*) FROM TVWallScreen"), 1);
    EXPECT_THAT(SourceFiles(QStringLiteral("ResourceSys.db")), ElementsAre("ResourceSys.db"));

    // The decoders convert, the walls do not: the decoders are not left.
    QDir(DataDir() + QStringLiteral("maintain")).removeRecursively();
    WriteEarlierResourceSys(Data("ResourceSys.db"), "1.0.4.0", {"WallScreens"});
    LogCapture log;
    EXPECT_FALSE(CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(error, Data("ResourceSys.db"), true));
    EXPECT_TRUE(log.Contains("Faile to FromResourceSysToTVWall, error code:")) << log.Text();
    EXPECT_THAT(MaintainFiles(), IsEmpty());
    EXPECT_THAT(SourceFiles(QStringLiteral("ResourceSys.db")), ElementsAre("ResourceSys.db"));
}

// The import passes the flag clear: the plug-in databases are the targets,
// "Local" is left alone and the source keeps its name. From 1.0.3.0 on the
// decoders are not the system database's.
TEST_F(EarlierVersionTest, AnImportConvertsThePluginDatabasesItKnows)
{
    Host().Init();
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"1.0.3.0", {"EncodeDevice", "Entity", "System"}},
        {"1.0.2.0", {"DecodeDevice", "EncodeDevice", "Entity", "System"}},
    };
    for (const auto& [version, expected] : cases) {
        QDir(DataDir() + QStringLiteral("maintain")).removeRecursively();
        WriteEarlierNetSys(Data("Chosen.db"), version);
        AddEarlierNetSysSample(Data("Chosen.db"));
        QString error = kUnchanged;

        EXPECT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Data("Chosen.db"), false)) << version;

        EXPECT_EQ(error, kUnchanged) << version;
        EXPECT_EQ(MaintainFiles(), expected) << version;
        EXPECT_THAT(SourceFiles(QStringLiteral("Chosen.db")), ElementsAre("Chosen.db")) << version;
    }
}

// The work copy is deleted at the end; a file picked under its name is
// not that copy.
TEST_F(EarlierVersionTest, ASourcePickedUnderTheWorkCopysNameSurvives)
{
    QDir().mkpath(Maintain(QString()));
    WriteEarlierNetSys(Maintain("NetSys.db"), "1.0.3.0");
    AddEarlierNetSysSample(Maintain("NetSys.db"));
    const QByteArray source = Bytes(Maintain("NetSys.db"));
    QString error;

    ASSERT_TRUE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Maintain("NetSys.db"), false))
        << error.toStdString();
    EXPECT_EQ(Bytes(Maintain("NetSys.db")), source);
    EXPECT_THAT(MaintainFiles(), ElementsAre("Entity", "NetSys.db", "System"));
}

TEST_F(EarlierVersionTest, AMissingEarlierBenchmarkIsNamed)
{
    WriteEarlierNetSys(Data("NetSys.db"), "1.0.2.0");
    WriteEarlierResourceSys(Data("ResourceSys.db"), "1.0.2.0");
    ASSERT_TRUE(QFile::remove(ProgramBenchmark(QStringLiteral("NetSys.db"))));
    ASSERT_TRUE(QFile::remove(ProgramBenchmark(QStringLiteral("ResourceSys.db"))));
    QString error;

    EXPECT_FALSE(CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(error, Data("NetSys.db"), true));
    EXPECT_EQ(error,
              kBenchmarkMissing + QStringLiteral(" File path: ") + ProgramBenchmark(QStringLiteral("NetSys.db")));
    EXPECT_FALSE(CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(error, Data("ResourceSys.db"), true));
    EXPECT_EQ(error, kBenchmarkMissing);
    EXPECT_THAT(SourceFiles(QStringLiteral("NetSys.db")), ElementsAre("NetSys.db"));
}

TEST_F(EarlierVersionTest, TargetsMatchTheEndOfTheirNameWithCase)
{
    const QString work = Data("Work.db");
    WriteEarlierNetSys(work, "1.0.4.0");
    AddEarlierNetSysSample(work);
    ASSERT_TRUE(QFile::copy(ProgramBenchmark(QStringLiteral("Entity")), ProgramBenchmark(QStringLiteral("XEntity"))));
    QDir().mkpath(Maintain(QString()));
    QString error = kUnchanged;
    QStringList created;

    EXPECT_TRUE(CDBUpdateEarlierVersion::UpdateNetSysDB(error, created, work, Maintain("entity"), true));
    EXPECT_TRUE(CDBUpdateEarlierVersion::UpdateNetSysDB(error, created, work, Maintain("Local"), false));
    EXPECT_THAT(created, IsEmpty());
    EXPECT_TRUE(CDBUpdateEarlierVersion::UpdateNetSysDB(error, created, work, Maintain("XEntity"), false));
    ASSERT_THAT(created, ElementsAre(CDBUpdateEarlierVersion::BuildingPath(Maintain("XEntity"))));
    EXPECT_EQ(QueryNumber(created.front(), "SELECT COUNT(*) FROM Camera"), 2);
    EXPECT_EQ(error, kUnchanged);
}

// A missing "<name>.db" or "<name>.db.benchmark" is looked for without its
// ".db"; a folder whose name holds ".db" is never changed.
TEST_F(EarlierVersionTest, CopyFileStripsOnlyTheFilesOwnDbExtension)
{
    QDir(DataDir()).mkpath(QStringLiteral("store.db"));
    QDir(DataDir()).mkpath(QStringLiteral("store"));
    WriteBytes(Data("Plain"), "plain");
    WriteBytes(Data("Foo.benchmark"), "foo");
    WriteBytes(Data("store/Item"), "item");
    struct CopyCase
    {
        const char* source;
        bool copied;
        QByteArray content;
    };
    const CopyCase cases[] = {
        {"Plain.db", true, "plain"},
        {"Foo.db.benchmark", true, "foo"},
        {"store.db/Item", false, QByteArray()},
        {"store.db/Item.db", false, QByteArray()},
    };
    for (const CopyCase& c : cases) {
        const QString destination = Data("copy");
        QFile::remove(destination);
        QString error = kUnchanged;
        EXPECT_EQ(CDBUpdateEarlierVersion::CopyFile(error, Data(c.source), destination), c.copied) << c.source;
        EXPECT_EQ(Bytes(destination), c.content) << c.source;
        EXPECT_EQ(error, c.copied ? kUnchanged : kBenchmarkMissing) << c.source;
    }
}

TEST_F(EarlierVersionTest, CopyFileReplacesTheDestinationWholeOrNotAtAll)
{
    WriteBytes(Data("destination"), "old");
    WriteBytes(Data("source"), QByteArray(3 << 20, 'n'));
    QDir(DataDir()).mkpath(QStringLiteral("unreadable"));
    QString error;

    // A folder exists but cannot be read as a file.
    EXPECT_FALSE(CDBUpdateEarlierVersion::CopyFile(error, Data("unreadable"), Data("destination")));
    EXPECT_EQ(error, kCopyFailed);
    EXPECT_EQ(Bytes(Data("destination")), "old");

    EXPECT_TRUE(CDBUpdateEarlierVersion::CopyFile(error, Data("source"), Data("destination")));
    EXPECT_EQ(Bytes(Data("destination")), QByteArray(3 << 20, 'n'));
    EXPECT_THAT(Names(QDir(DataDir()).entryList({QStringLiteral("destination*")}, QDir::Files)),
                ElementsAre("destination"));
}

}  // namespace earlier_version_test
}  // namespace corvane::test
