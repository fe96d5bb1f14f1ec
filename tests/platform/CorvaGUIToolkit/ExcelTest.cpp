#include "CorvaGUIToolkit/Excel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/FileSizeLimit.h"

namespace excel_test {

// book.xls in folder, holding "old".
QString OldBook(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("book.xls");
    QFile old(path);
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    return path;
}

TEST(ExcelTest, SheetNamesAreMadeOnesTheProgramsAccept)
{
    CorvaGUIToolkit::QExcel excel;
    excel.AddSheet("Gate: 1/2 [north]");
    excel.AddSheet("gate_ 1_2 _north_");
    excel.AddSheet(QString(40, QLatin1Char('x')));
    excel.AddSheet(QString());
    EXPECT_EQ(excel.SheetNames(), (QStringList{"Gate_ 1_2 _north_", "gate_ 1_2 _north_ (2)", QString(31, 'x'), "Sheet"}));
}

TEST(ExcelTest, TextIsEscapedAndAFailedSaveLeavesTheFileAlone)
{
    QTemporaryDir folder;
    const QString path = OldBook(folder);
    CorvaGUIToolkit::QExcel excel;
    excel.AddRow({QStringLiteral("<Lobby & Hall>"), 12});
    ASSERT_TRUE(excel.Save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray book = file.readAll();
    EXPECT_TRUE(book.contains("&lt;Lobby &amp; Hall&gt;"));
    EXPECT_TRUE(book.contains("ss:Name=\"Sheet1\""));

    int reported = 0;
    QObject::connect(&excel, &CorvaGUIToolkit::QExcel::SignalException, [&](int code) { reported = code; });
    EXPECT_FALSE(excel.Save(folder.filePath("none/book.xls")));
    EXPECT_NE(reported, 0);
}

// The disk fills up while the workbook is written: the earlier file stays
// whole, no part file is left, and the failure is reported.
TEST(ExcelTest, ADiskThatFillsUpLeavesTheEarlierFile)
{
    QTemporaryDir folder;
    const QString path = OldBook(folder);
    CorvaGUIToolkit::QExcel excel;
    for (int row = 0; row < 50; ++row)
        excel.AddRow({QStringLiteral("Region %1").arg(row), row});
    int reported = 0;
    QObject::connect(&excel, &CorvaGUIToolkit::QExcel::SignalException, [&](int code) { reported = code; });
    {
        const corvane::test::FileSizeLimit full(256);
        EXPECT_FALSE(excel.Save(path));
    }
    EXPECT_NE(reported, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xls"});
}

}  // namespace excel_test
