#include "Dataloom/DBImportImplHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "SmallDatabase.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace db_import_impl_helper_test {

class Importer : public Dataloom::CDBImportImplHelper
{
};

class DBImportImplHelperTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(Path("export")));
    }

    QString Path(const QString& name) const { return DataDir() + name; }
    QStringList Maintained() const
    {
        return QDir(Path("maintain/handover.gathering")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    Importer m_importer;
};

TEST_F(DBImportImplHelperTest, ASoundDatabaseIsHandedOverWholeForTheNextStartAndTheRunningOneStays)
{
    MakeSmallDatabase(Path("Entity"), "running");
    const QByteArray running = ReadWhole(Path("Entity"));
    MakeSmallDatabase(Path("export/Entity"), "imported");
    QString message = "untouched";

    ASSERT_TRUE(m_importer.ImportSingleDB2x(message, Path("export/Entity"), "Entity"));

    EXPECT_EQ(message, "untouched");
    EXPECT_EQ(ReadWhole(Path("maintain/handover.gathering/Entity")), ReadWhole(Path("export/Entity")));
    EXPECT_EQ(ReadWhole(Path("Entity")), running);
    EXPECT_EQ(Maintained(), QStringList{"Entity"});

    // A second import replaces the one handed over before.
    MakeSmallDatabase(Path("export/Entity"), "again");
    ASSERT_TRUE(m_importer.ImportSingleDB2x(message, Path("export/Entity"), "Entity"));
    EXPECT_EQ(ReadNotes(Path("maintain/handover.gathering/Entity")), "again,imported");
}

TEST_F(DBImportImplHelperTest, NoValidDatabaseOrNameIsRefusedAndNothingIsHandedOver)
{
    struct Case
    {
        const char* what;
        QString source;
        const char* name;
        const char* message;
    };
    MakeSmallDatabase(Path("export/Entity"), "imported");
    ASSERT_TRUE(WriteWhole(Path("export/text"), QByteArray("no database; ").repeated(400)));
    ASSERT_TRUE(QDir().mkpath(Path("maintain/handover.gathering/System")));
    MakeSmallDatabase(Path("maintain/handover.gathering/Entity"), "handed over before");
    const QByteArray before = ReadWhole(Path("maintain/handover.gathering/Entity"));
    const Case cases[] = {
        {"no database", Path("export/text"), "Entity", "Failed to import database, no valid databasees."},
        {"a missing file", Path("export/missing"), "Entity", "Failed to import database, no valid databasees."},
        {"a name leaving the folder", Path("export/Entity"), "../Entity",
         "Failed to import database, no valid databasees."},
        {"a folder in the way", Path("export/Entity"), "System",
         "Failed to replace database, unable to copy database."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString message;
        LogCapture log;

        EXPECT_FALSE(m_importer.ImportSingleDB2x(message, c.source, c.name));

        EXPECT_EQ(message.toStdString(), c.message);
        EXPECT_TRUE(log.Contains(std::string("ERROR Dataloom Database ") + c.name + " not imported from " +
                                 c.source.toStdString()))
            << log.Text();
        EXPECT_EQ(ReadWhole(Path("maintain/handover.gathering/Entity")), before);
        EXPECT_EQ(Maintained(), (QStringList{"Entity", "System"})) << "no half-written file is left";
        EXPECT_FALSE(QFile::exists(Path("Entity")));
    }
}

}  // namespace db_import_impl_helper_test
}  // namespace corvane::test
