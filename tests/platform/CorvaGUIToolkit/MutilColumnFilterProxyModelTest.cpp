#include "CorvaGUIToolkit/MutilColumnFilterProxyModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/FilterLineEdit.h"

namespace mutil_column_filter_test {

// A row stays when the custom text is in any of its columns.
TEST(MutilColumnFilterProxyModelTest, KeepsRowsWithTheTextInAnyColumn)
{
    QStandardItemModel source;
    source.appendRow({new QStandardItem("Door"), new QStandardItem("10.0.0.9"), new QStandardItem("SN-A")});
    source.appendRow({new QStandardItem("Desk"), new QStandardItem("10.0.0.19"), new QStandardItem("SN-B")});
    CorvaGUIToolkit::CMutilColumnFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    const struct
    {
        const char* text;
        QRegExp::PatternSyntax syntax;
        int rows;
    } cases[] = {
        {"", QRegExp::FixedString, 2},         {"sn-b", QRegExp::FixedString, 1}, {"0.9", QRegExp::FixedString, 1},
        {"10.0.0.9", QRegExp::FixedString, 1}, {"D.o", QRegExp::FixedString, 0},  {"D.o", QRegExp::RegExp, 1},
    };
    for (const auto& c : cases) {
        proxy.SetCoustomFilter(QRegExp(QString::fromLatin1(c.text), Qt::CaseInsensitive, c.syntax));
        proxy.setFilterRegExp(QRegExp());
        EXPECT_EQ(proxy.rowCount(), c.rows) << c.text;
    }
}

TEST(MutilColumnFilterProxyModelTest, TheFilterLineReportsEveryChangeOfItsText)
{
    CorvaGUIToolkit::CFilterLineEdit line;
    QSignalSpy changed(&line, &CorvaGUIToolkit::CFilterLineEdit::SignalFilterChanged);
    line.setText(QStringLiteral("Do"));
    line.clear();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Do"));
    EXPECT_TRUE(changed.at(1).at(0).toString().isEmpty());
}

}  // namespace mutil_column_filter_test
