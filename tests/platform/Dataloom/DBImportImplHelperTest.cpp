#include "Dataloom/DBImportImplHelper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "support/LogCapture.h"

namespace db_import_impl_helper_test {

class Importer : public Dataloom::CDBImportImplHelper
{
};

TEST(DBImportImplHelperTest, EarlierVersionImportIsRefusedWithAMessageAndALogRecordAndLeavesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("EncodeDevice");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier layout");
    file.close();
    corvane::test::LogCapture log;
    Importer importer;
    QString message = "left from before";

    EXPECT_FALSE(importer.ImportSingleDB2x(message, source, "EncodeDevice"));

    EXPECT_EQ(message, "Failed to import database, the import of earlier-version databases is not available.");
    EXPECT_TRUE(log.Contains("ERROR Dataloom Database EncodeDevice not imported from " + source.toStdString() +
                             ": the import of earlier-version databases is not available."));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "earlier layout");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"EncodeDevice"});
}

}  // namespace db_import_impl_helper_test
