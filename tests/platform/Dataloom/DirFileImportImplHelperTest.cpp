#include "Dataloom/DirFileImportImplHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "SmallDatabase.h"
#include "support/DataDirTest.h"

namespace corvane::test {
namespace dir_file_import_impl_helper_test {

class Importer : public Dataloom::CDirFileImportImplHelper
{
};

class DirFileImportImplHelperTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(Path("export/Corvane/map")));
    }

    QString Path(const QString& name) const { return DataDir() + name; }

    Importer m_importer;
};

// The running client writes its widget layout itself, so an imported one
// waits for the next start; map pictures are only read and go in at once.
TEST_F(DirFileImportImplHelperTest, AFileGoesIntoItsFolderUnderItsOwnNameOrIsHandedOver)
{
    struct Case
    {
        const char* source;
        const char* folder;
        const char* target;
    };
    const Case cases[] = {
        {"export/Corvane/map/Floor 1.jpg", "map", "map/Floor 1.jpg"},
        {"export/Corvane/CustomWidgetLayout.xml", "WidgetLayout", "maintain/WidgetLayout/CustomWidgetLayout.xml"},
    };
    ASSERT_TRUE(QDir().mkpath(Path("map")));
    ASSERT_TRUE(WriteWhole(Path("map/Floor 1.jpg"), "older picture"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const QByteArray content = QByteArray("content of ") + c.source;
        ASSERT_TRUE(WriteWhole(Path(c.source), content));
        QString message = "untouched";

        ASSERT_TRUE(m_importer.ImportDirFile2x(message, Path(c.source), c.folder));

        EXPECT_EQ(message, "untouched");
        EXPECT_EQ(ReadWhole(Path(c.target)), content);
        EXPECT_EQ(QDir(QFileInfo(Path(c.target)).absolutePath()).entryList(QDir::Files).size(), 1)
            << "no temporary file is left";
    }
}

TEST_F(DirFileImportImplHelperTest, AFolderThatIsNoPlainNameOrAFailedCopyLeavesNothingBehind)
{
    ASSERT_TRUE(WriteWhole(Path("export/Corvane/map/a.jpg"), "picture"));
    ASSERT_TRUE(WriteWhole(Path("map"), "a file where the folder would be"));
    struct Case
    {
        const char* what;
        const char* source;
        const char* folder;
        const char* message;
    };
    const Case cases[] = {
        {"a folder leaving the data directory", "export/Corvane/map/a.jpg", "..",
         "Failed to import database, no valid databasees."},
        {"a nested folder", "export/Corvane/map/a.jpg", "map/sub", "Failed to import database, no valid databasees."},
        {"a source that is missing", "export/Corvane/map/b.jpg", "WidgetLayout",
         "Failed to replace xml, unable to copy xml."},
        {"a file where the folder should be", "export/Corvane/map/a.jpg", "map",
         "Failed to replace xml, unable to copy xml."},
    };
    const QStringList before = QDir(DataDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString message;

        EXPECT_FALSE(m_importer.ImportDirFile2x(message, Path(c.source), c.folder));

        EXPECT_EQ(message.toStdString(), c.message);
        EXPECT_EQ(QDir(DataDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(ReadWhole(Path("map")), "a file where the folder would be");
        EXPECT_FALSE(QFile::exists(DataDir() + "../a.jpg"));
    }
}

}  // namespace dir_file_import_impl_helper_test
}  // namespace corvane::test
