#include "ui/EventManagement/SearchTreeViewWidget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "CorvaGUIToolkit/SearchLineEdit.h"
#include "CorvaGUIToolkit/TreeView.h"

namespace corvane::test {
namespace search_tree_view_widget_test {

const QColor kRed(220, 82, 82);

class SearchTreeViewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_widget.GetTreeView()->setModel(&m_model);
        m_widget.resize(357, 300);
        m_widget.show();
    }

    // Adds an item under parent (the root for null), with a second column.
    QStandardItem* Add(const QString& text, QStandardItem* parent = nullptr)
    {
        QList<QStandardItem*> row{new QStandardItem(text), new QStandardItem(text + " (detail)")};
        (parent ? parent : m_model.invisibleRootItem())->appendRow(row);
        return row.first();
    }

    // The hosts and readers of the text cases.
    void AddSite()
    {
        QStandardItem* alpha = Add("Alpha");
        Add("alpha door", alpha);
        Add("Beta", alpha);
        QStandardItem* gamma = Add("Gamma");
        Add("Delta", gamma);
        Add("A.B reader", gamma);
        Add("AxB");
    }

    CorvaGUIToolkit::CSearchLineEdit* Line()
    {
        return m_widget.findChild<CorvaGUIToolkit::CSearchLineEdit*>("lineEdit_");
    }
    void Type(const QString& text)
    {
        Line()->clear();
        QTest::keyClicks(Line(), text);
    }
    void Press() { QTest::keyClick(Line(), Qt::Key_Return); }
    QString Current() { return m_widget.GetTreeView()->currentIndex().data().toString(); }

    // The texts of column 0 shown in red, in tree order.
    QStringList Red()
    {
        QStringList red;
        std::function<void(QStandardItem*)> visit = [&](QStandardItem* item) {
            for (int row = 0; row < item->rowCount(); ++row) {
                QStandardItem* child = item->child(row, 0);
                if (child->foreground().color() == kRed)
                    red << child->text();
                visit(child);
            }
        };
        visit(m_model.invisibleRootItem());
        return red;
    }

    QStandardItemModel m_model;
    ACC::CSearchTreeViewWidget m_widget;
};

TEST_F(SearchTreeViewWidgetTest, BuildsTheSearchLineAboveTheTree)
{
    EXPECT_EQ(m_widget.objectName(), "CSearchTreeViewWidget");
    EXPECT_EQ(m_widget.windowTitle(), "CTreeViewWithSearcherWidget");
    EXPECT_TRUE(m_widget.GetTreeView()->isHeaderHidden());
    EXPECT_EQ(Line()->maxLength(), 1024);
    m_widget.GetTreeView()->setHeaderHidden(false);
    m_widget.Init();
    EXPECT_TRUE(m_widget.GetTreeView()->isHeaderHidden());
}

// Which items a search text marks red and which becomes current.
TEST_F(SearchTreeViewWidgetTest, MarksEveryItemHoldingTheTextInAnyCase)
{
    AddSite();
    const struct
    {
        const char* what;
        QString text;
        QStringList red;
        QString current;
    } cases[] = {
        {"lower case finds upper case anywhere", "alpha", {"Alpha", "alpha door"}, "Alpha"},
        {"a full stop stands for itself", "a.b", {"A.B reader"}, "A.B reader"},
        {"a parent of a match stays black", "delta", {"Delta"}, "Delta"},
        {"blanks around the text are dropped", "  beta ", {"Beta"}, "Beta"},
        {"only column 0 is searched", "detail", {}, ""},
        {"blanks only match nothing", "   ", {}, ""},
        {"a text of no item", "zeta", {}, ""},
    };
    for (const auto& c : cases) {
        QSignalSpy shown(&m_widget, &ACC::CSearchTreeViewWidget::SignalTraverseIndexChanged);
        Type(c.text);
        EXPECT_EQ(Red(), c.red) << c.what;
        EXPECT_EQ(Current(), c.current) << c.what;
        ASSERT_FALSE(shown.isEmpty()) << c.what;
        EXPECT_EQ(shown.last()[0].value<QModelIndex>().data().toString(), c.current) << c.what;
    }
}

TEST_F(SearchTreeViewWidgetTest, TheMarksOfAnEarlierSearchGoAndOtherColumnsKeepTheirColour)
{
    AddSite();
    m_model.item(0, 1)->setForeground(QBrush(Qt::blue));
    Type("alpha");
    Type("gamma");
    EXPECT_EQ(Red(), QStringList({"Gamma"}));
    EXPECT_EQ(m_model.item(0, 0)->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(m_model.item(0, 1)->foreground().color(), QColor(Qt::blue));
}

TEST_F(SearchTreeViewWidgetTest, PressesStepThroughTheMatchesAndWrapAround)
{
    Add("Reader 1");
    QStandardItem* host = Add("Host");
    Add("Reader 2", host);
    Add("Reader 3", host);
    Type("reader");
    EXPECT_EQ(Current(), "Reader 1");
    QStringList shown;
    for (int press = 0; press < 3; ++press) {
        Press();
        shown << Current();
    }
    EXPECT_EQ(shown, QStringList({"Reader 2", "Reader 3", "Reader 1"}));
}

TEST_F(SearchTreeViewWidgetTest, WithoutMatchesAPressClearsForBlanksAndDoesNothingForNoText)
{
    AddSite();
    Type("   ");
    m_widget.GetTreeView()->setCurrentIndex(m_model.index(0, 0));
    QSignalSpy shown(&m_widget, &ACC::CSearchTreeViewWidget::SignalTraverseIndexChanged);
    Press();
    EXPECT_EQ(Current(), "");
    ASSERT_EQ(shown.count(), 1);
    EXPECT_FALSE(shown[0][0].value<QModelIndex>().isValid());

    Line()->clear();
    m_widget.GetTreeView()->setCurrentIndex(m_model.index(0, 0));
    shown.clear();
    Press();
    EXPECT_EQ(Current(), "Alpha");
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(SearchTreeViewWidgetTest, AClickOnAMatchMovesTheNextPressOnFromIt)
{
    Add("x one");
    Add("x two");
    Add("x three");
    Type("x");
    QSignalSpy shown(&m_widget, &ACC::CSearchTreeViewWidget::SignalTraverseIndexChanged);
    const QModelIndex second = m_model.index(1, 0);
    QTest::mouseClick(m_widget.GetTreeView()->viewport(), Qt::LeftButton, {},
                      m_widget.GetTreeView()->visualRect(second).center());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0][0].value<QModelIndex>(), second);
    Press();
    EXPECT_EQ(Current(), "x three");
}

// A click on a leaf that is no match: the next press shows the first match
// under the next sibling of the leaf's parent, not the leaf's own sibling.
TEST_F(SearchTreeViewWidgetTest, AClickOnANonMatchLooksUnderTheNextSiblingOfItsParent)
{
    QStandardItem* first = Add("Group 1");
    QStandardItem* leaf = Add("plain", first);
    Add("x near", first);
    QStandardItem* second = Add("Group 2");
    Add("x far", second);
    m_widget.GetTreeView()->expandAll();
    Type("x");
    EXPECT_EQ(m_widget.DFSearchGoodItem(leaf).data().toString(), "x far");
    QTest::mouseClick(m_widget.GetTreeView()->viewport(), Qt::LeftButton, {},
                      m_widget.GetTreeView()->visualRect(leaf->index()).center());
    Press();
    EXPECT_EQ(Current(), "x far");
    Press();
    EXPECT_EQ(Current(), "x near") << "and on round from there";
}

TEST_F(SearchTreeViewWidgetTest, AClickFindingNoMatchLeavesThePosition)
{
    Add("x first");
    QStandardItem* group = Add("Group");
    QStandardItem* leaf = Add("plain", group);
    Add("x near", group);
    m_widget.GetTreeView()->expandAll();
    Type("x");
    Press();
    EXPECT_EQ(Current(), "x near");
    QTest::mouseClick(m_widget.GetTreeView()->viewport(), Qt::LeftButton, {},
                      m_widget.GetTreeView()->visualRect(leaf->index()).center());
    EXPECT_FALSE(m_widget.DFSearchGoodItem(leaf).isValid()) << "the group has no next sibling";
    Press();
    EXPECT_EQ(Current(), "x first") << "the press goes on from the last match shown";
}

TEST_F(SearchTreeViewWidgetTest, SettingAMatchCurrentMovesThePosition)
{
    Add("x one");
    Add("x two");
    Add("x three");
    Type("x");
    m_widget.SetCurrentIndex(QModelIndex());
    EXPECT_EQ(Current(), "x one") << "an invalid index does nothing";
    m_widget.SetCurrentIndex(m_model.index(2, 0));
    Press();
    EXPECT_EQ(Current(), "x one");
}

TEST_F(SearchTreeViewWidgetTest, WithoutRowsTheRefreshChangesNothing)
{
    QSignalSpy shown(&m_widget, &ACC::CSearchTreeViewWidget::SignalTraverseIndexChanged);
    Type("x");
    EXPECT_EQ(shown.count(), 0);
}

}  // namespace search_tree_view_widget_test
}  // namespace corvane::test
