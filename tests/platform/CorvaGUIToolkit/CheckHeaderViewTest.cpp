#include "CorvaGUIToolkit/CheckHeaderView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>

#include "CorvaGUIToolkit/HeaderView.h"
#include "CorvaGUIToolkit/TableWidget.h"

namespace corvane::test {
namespace check_header_view_test {

using CorvaGUIToolkit::CTableWidget;

// A one-column linkage list with a check box in its heading, laid out at a
// width and given its events.
class CheckHeaderViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_table.SetColumnCount(1);
        m_table.SetHeaderLabels({QStringLiteral("Channel Record Linkage")});
        m_table.SetHeaderCheckable(0, true);
        m_table.resize(400, 200);
        m_table.show();
        Settle();
        m_oneLine = Header().sectionSizeHint(0);
        m_oneLineHeight = Header().height();
    }

    QHeaderView& Header() { return *m_table.header(); }
    void SetWidth(int sectionWidth)
    {
        m_table.resize(sectionWidth + m_table.width() - Header().sectionSize(0), m_table.height());
        Settle();
    }
    static void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    CTableWidget m_table;
    int m_oneLine = 0;
    int m_oneLineHeight = 0;
};

TEST_F(CheckHeaderViewTest, AWrappingCaptionAsksForTwoLinesWidthAndGrowsOnlyWhereItIsNarrower)
{
    auto* header = qobject_cast<CorvaGUIToolkit::CCheckHeaderView*>(&Header());
    ASSERT_NE(header, nullptr);
    header->SetWrapsCaptions(true);
    Settle();
    const int least = Header().sectionSizeHint(0);
    const QFontMetrics metrics(Header().font());
    EXPECT_LT(least, m_oneLine - metrics.horizontalAdvance(QStringLiteral("Linkage")));
    EXPECT_GT(least, metrics.horizontalAdvance(QStringLiteral("Channel Record")))
        << "the longer of \"Channel Record\" and \"Linkage\" shows whole";
    EXPECT_EQ(Header().height(), m_oneLineHeight) << "one line where the section has room";

    SetWidth(least);
    EXPECT_EQ(Header().sectionSize(0), least);
    EXPECT_GE(Header().height(), m_oneLineHeight + metrics.ascent()) << "two lines, laid out by the view";

    SetWidth(m_oneLine);
    EXPECT_EQ(Header().height(), m_oneLineHeight) << "back on one line";
}

TEST_F(CheckHeaderViewTest, WithoutWrappingTheCaptionKeepsOneLine)
{
    SetWidth(m_oneLine / 2);
    EXPECT_EQ(Header().sectionSizeHint(0), m_oneLine);
    EXPECT_EQ(Header().height(), m_oneLineHeight);
}

}  // namespace check_header_view_test
}  // namespace corvane::test
