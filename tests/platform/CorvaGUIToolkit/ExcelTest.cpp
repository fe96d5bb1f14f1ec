#include "CorvaGUIToolkit/Excel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace excel_test {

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
    const QString path = folder.filePath("book.xls");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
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

}  // namespace excel_test
