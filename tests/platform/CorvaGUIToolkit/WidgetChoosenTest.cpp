#include "CorvaGUIToolkit/WidgetChoosen.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

#include "CorvaGUIToolkit/TableDelegate.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/WarningExDlg.h"
#include "CorvaGUIToolkit/DialogScript.h"

namespace widget_choosen_test {

// Ten 32-pixel buttons on a strip.
class WidgetChoosenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 10; ++i) {
            auto* button = new QPushButton(QString::number(i));
            button->setFixedSize(32, 32);
            m_strip.AddWidget(button);
        }
        m_strip.show();
    }

    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (int i = 0; i < m_strip.Widgets().size(); ++i) {
            if (m_strip.Widgets().at(i)->isVisible())
                shown.push_back(i);
        }
        return shown;
    }

    CorvaGUIToolkit::CWidgetChoosen m_strip;
};

TEST_F(WidgetChoosenTest, ANarrowStripShowsARunOfWidgetsAndScrolls)
{
    m_strip.resize(600, 34);
    EXPECT_EQ(Shown().size(), 10u) << "all fit";
    m_strip.resize(200, 34);
    const std::vector<int> first = Shown();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    for (std::size_t i = 1; i < first.size(); ++i)
        EXPECT_EQ(first[i], first[i - 1] + 1) << "no gap in the run";
    EXPECT_LT(first.size(), 10u);
    m_strip.ScrollRight();
    EXPECT_EQ(Shown().front(), 1);
    m_strip.ScrollLeft();
    m_strip.ScrollLeft();
    EXPECT_EQ(Shown().front(), 0) << "never before the first";
}

TEST_F(WidgetChoosenTest, AWidgetItsOwnerHidesTakesNoRoom)
{
    m_strip.resize(600, 34);
    m_strip.Widgets().at(3)->hide();
    m_strip.resize(601, 34);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
}

TEST(TableDelegateTest, AButtonCellCarriesItsPictureAndIsClickedAsOne)
{
    CorvaGUIToolkit::CTableWidget table;
    table.SetColumnCount(2);
    table.setItemDelegate(new CorvaGUIToolkit::CTableDelegate(&table));
    table.AddBottomLevelItem();
    table.SetButtonState(0, 0, QStringLiteral(":/CorvaGUIToolkit/Button/Images/Button/ButtonSelected.png"));
    table.SetUserDefineData(0, 1, 42, Qt::UserRole);
    EXPECT_FALSE(table.GetData(0, 0, CorvaGUIToolkit::ActionIconRole).value<QPixmap>().isNull());
    EXPECT_EQ(table.GetUserDefineData(0, 1, Qt::UserRole).toInt(), 42);
    CorvaGUIToolkit::CTableDelegate delegate;
    QStyleOptionViewItem option;
    EXPECT_GE(delegate.sizeHint(option, table.GetIndex(0, 0)).height(), 20) << "room for the picture";
}

TEST(WarningExDlgTest, TheExtendedWarningAnswersThroughTheScript)
{
    CorvaGUIToolkit::CDialogScript::Clear();
    CorvaGUIToolkit::CDialogScript::Push(1);
    CorvaGUIToolkit::CWarningExDlg warning(nullptr, true);
    EXPECT_EQ(warning.GetTitle(), QStringLiteral("Warning"));
    EXPECT_FALSE(warning.GetCancelBtn()->isVisibleTo(&warning)) << "only OK";
    EXPECT_EQ(warning.exec(), 1);
    CorvaGUIToolkit::CDialogScript::Clear();
}

}  // namespace widget_choosen_test
