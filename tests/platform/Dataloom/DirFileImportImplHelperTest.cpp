#include "Dataloom/DirFileImportImplHelper.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include "SmallDatabase.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "support/Picture.h"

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

// Nothing the running client reads or writes changes under it: the widget
// layout and the map pictures are gathered for the hand-over.
TEST_F(DirFileImportImplHelperTest, AFileIsHandedOverForItsFolderUnderItsOwnName)
{
    struct Case
    {
        const char* source;
        const char* folder;
        const char* target;
        QByteArray content;
    };
    const Case cases[] = {
        {"export/Corvane/map/Floor 1.jpg", "map", "maintain/handover.gathering/map/Floor 1.jpg", PictureBytes(40, 30)},
        {"export/Corvane/CustomWidgetLayout.xml", "WidgetLayout",
         "maintain/handover.gathering/WidgetLayout/CustomWidgetLayout.xml", "<Layout/>"},
    };
    ASSERT_TRUE(QDir().mkpath(Path("map")));
    ASSERT_TRUE(WriteWhole(Path("map/Floor 1.jpg"), "older picture"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ASSERT_TRUE(WriteWhole(Path(c.source), c.content));
        QString message = "untouched";

        ASSERT_TRUE(m_importer.ImportDirFile2x(message, Path(c.source), c.folder));

        EXPECT_EQ(message, "untouched");
        EXPECT_EQ(ReadWhole(Path(c.target)), c.content);
        EXPECT_EQ(QDir(QFileInfo(Path(c.target)).absolutePath()).entryList(QDir::Files).size(), 1)
            << "no temporary file is left";
    }
    EXPECT_EQ(ReadWhole(Path("map/Floor 1.jpg")), "older picture");
}

TEST_F(DirFileImportImplHelperTest, AFolderThatIsNoPlainNameAFileUnfitOrAFailedCopyLeavesNothingBehind)
{
    ASSERT_TRUE(WriteWhole(Path("export/Corvane/map/a.jpg"), PictureBytes(40, 30)));
    ASSERT_TRUE(WriteWhole(Path("export/Corvane/map/text.jpg"), "no picture"));
    ASSERT_TRUE(QDir().mkpath(Path("maintain/handover.gathering")));
    ASSERT_TRUE(WriteWhole(Path("maintain/handover.gathering/map"), "a file where the folder would be"));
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
        {"a map file that is no picture", "export/Corvane/map/text.jpg", "map",
         "Failed to import database, no valid databasees."},
        {"a source that is missing", "export/Corvane/map/b.jpg", "WidgetLayout",
         "Failed to replace xml, unable to copy xml."},
        {"a file where the folder should be", "export/Corvane/map/a.jpg", "map",
         "Failed to replace xml, unable to copy xml."},
    };
    const QStringList before = QDir(DataDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The data directory's parent is shared with other programs: a file of
    // that name may lie there already; the import must leave it as it was.
    const auto outside = [this] {
        const QFileInfo file(DataDir() + "../a.jpg");
        return file.exists() ? QString::number(file.size()) + file.lastModified().toString(Qt::ISODateWithMs)
                             : QString();
    };
    const QString outsideBefore = outside();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString message;

        EXPECT_FALSE(m_importer.ImportDirFile2x(message, Path(c.source), c.folder));

        EXPECT_EQ(message.toStdString(), c.message);
        EXPECT_EQ(QDir(DataDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(QDir(Path("maintain/handover.gathering")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"map"});
        EXPECT_EQ(ReadWhole(Path("maintain/handover.gathering/map")), "a file where the folder would be");
        EXPECT_EQ(outside(), outsideBefore) << "nothing is written beside the data directory";
    }
}

}  // namespace dir_file_import_impl_helper_test
}  // namespace corvane::test
